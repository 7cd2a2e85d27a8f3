/*
 * Turns the bytes of a descriptor into CSV records with a small state machine that the end of the
 * buffer may interrupt at any byte. The reading methods share one window of unread bytes; Fill
 * moves it to the front of the buffer and adds to it, so pointers into the buffer do not outlast a
 * Fill. The byte-order mark has to be skipped before anything is consumed, and the separator set
 * before the records that need it. PeekLine consumes nothing, so Next still gets the line it
 * showed.
 */
#include "batch/csv_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace texwater::batch {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr char kQuote = '"';
// A field buffer larger than this is released rather than reused.
constexpr std::size_t kKeepCapacity = 64 * 1024;

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool CsvRecord::IsBlank() const {
    if (count == 0) return true;
    return count == 1 && !sawQuote && std::all_of(fields[0].begin(), fields[0].end(), IsBlankChar);
}

CsvReader::CsvReader(int fd) : fd_(fd), buffer_(kReadChunk) {}

bool CsvReader::Fill() {
    if (eof_) return false;
    if (begin_ > 0) {  // keep the unread bytes, at the front
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // Leaves room for a whole chunk even when unread bytes are kept: with 10 kept, the buffer
    // grows to 65546. A read into no room would return 0 and pass for the end of the input.
    if (buffer_.size() - end_ < kReadChunk) buffer_.resize(end_ + kReadChunk);
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            eof_ = true;
            return false;
        }
        if (errno != EINTR) throw InputError(std::string("cannot read: ") + std::strerror(errno));
    }
}

bool CsvReader::SkipByteOrderMark() {
    // One read may bring fewer than three bytes, so this goes on until the mark can be compared or
    // the input ends.
    while (end_ - begin_ < 3 && Fill()) {
    }
    if (end_ - begin_ >= 3 && std::memcmp(buffer_.data() + begin_, "\xEF\xBB\xBF", 3) == 0) {
        begin_ += 3;
        return true;
    }
    return false;
}

void CsvReader::SkipEmptyLines() {
    while (Available()) {
        if (buffer_[begin_] == '\n') {
            ++begin_;
            ++line_;
        } else if (buffer_[begin_] == '\r') {
            // The byte after the CR may not be buffered yet. A CR that ends the input, or that has
            // no LF after it, stays unread for Next.
            if (end_ - begin_ < 2 && !Fill()) return;
            if (buffer_[begin_ + 1] != '\n') return;
            begin_ += 2;
            ++line_;
        } else {
            return;
        }
    }
}

std::string_view CsvReader::PeekLine() {
    std::size_t scanned = 0;  // bytes after begin_ known to hold no line feed
    bool more = true;
    for (;;) {
        // Fill may move or reallocate the buffer: take its address afresh.
        const char* start = buffer_.data() + begin_;
        const std::size_t size = end_ - begin_;
        const void* lf = std::memchr(start + scanned, '\n', size - scanned);
        // A line feed at offset kMaxHeaderBytes still leaves a line of the allowed length; one
        // beyond it, or none in more than that many bytes, gives the cut view.
        if (size > kMaxHeaderBytes && (!lf || static_cast<const char*>(lf) - start > static_cast<long>(kMaxHeaderBytes))) {
            return {start, kMaxHeaderBytes + 1};
        }
        if (lf || !more) {
            std::string_view line(start, lf ? static_cast<const char*>(lf) - start : size);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            return line;
        }
        scanned = size;
        more = Fill();
    }
}

bool CsvReader::Next(CsvRecord& record) {
    if (!Available()) return false;
    // For "a""b"c the text a leads to AfterQuote, the next quote adds one quote and returns to
    // Quoted, b follows, and after the closing quote c is plain text. The field is a"bc.
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };
    State state = State::FieldStart;
    record.count = 0;
    record.line = line_;
    record.sawQuote = record.unclosedQuote = record.crlf = false;
    std::size_t bytes = 0;
    bool pendingCR = false;  // a CR outside quotes, kept back until we know it ends the line

    auto startField = [&]() -> std::string& {
        if (record.count == kMaxFields) {
            throw InputError("more than " + std::to_string(kMaxFields) + " fields", record.line);
        }
        if (record.count == record.fields.size()) record.fields.emplace_back();
        std::string& field = record.fields[record.count++];
        // clear keeps the capacity, so without this one huge field would hold its memory through
        // the later records.
        if (field.capacity() > kKeepCapacity) field = std::string();  // after a huge field
        field.clear();
        return field;
    };
    std::string* field = &startField();

    while (Available()) {
        const char* p = buffer_.data() + begin_;
        const char* const e = buffer_.data() + end_;
        bool done = false;
        while (p < e && !done) {
            if (state == State::Quoted) {
                // Everything up to the next quote is field text.
                const char* q = static_cast<const char*>(std::memchr(p, kQuote, e - p));
                const char* stop = q ? q : e;
                line_ += std::count(p, stop, '\n');
                field->append(p, stop);
                p = stop;
                if (q) {
                    ++p;
                    state = State::AfterQuote;
                }
                continue;
            }
            const char c = *p;
            // state and pendingCR outlive a buffer pass, so a CR that is the last byte of one
            // chunk is still matched with an LF that opens the next.
            if (pendingCR) {
                pendingCR = false;
                if (c == '\n') {
                    record.crlf = true;
                } else {
                    // The CR was text after all. Unquoted makes a quote right after it text too,
                    // not an opening or a doubled one.
                    field->push_back('\r');
                    state = State::Unquoted;
                }
            }
            if (c == '\n') {
                ++p;
                ++line_;
                done = true;
            } else if (c == separator_) {
                ++p;
                // Growing fields may move its strings, so the pointer is taken afresh.
                field = &startField();
                state = State::FieldStart;
            } else if (c == '\r') {
                ++p;
                pendingCR = true;
            } else if (c == kQuote && state == State::FieldStart) {
                ++p;
                record.sawQuote = true;
                state = State::Quoted;
            } else if (c == kQuote && state == State::AfterQuote) {
                ++p;  // "" inside a quoted field: one quote, still quoted
                field->push_back(kQuote);
                state = State::Quoted;
            } else {
                // Plain text up to the next byte that matters here.
                const char* stop = p + 1;
                while (stop < e && *stop != separator_ && *stop != '\n' && *stop != '\r') ++stop;
                field->append(p, stop);
                p = stop;
                state = State::Unquoted;
            }
        }
        bytes += static_cast<std::size_t>(p - (buffer_.data() + begin_));
        begin_ = static_cast<std::size_t>(p - buffer_.data());
        // Checked once per buffer pass, with quotes and line end counted, so a record can run over
        // the limit by part of a buffer before it is refused.
        if (bytes > kMaxRecordBytes) {
            throw InputError("line longer than " + std::to_string(kMaxRecordBytes >> 20) + " MiB",
                             record.line);
        }
        if (done) return true;
    }
    // End of input without a final line feed; a lone CR there ends the line.
    if (state == State::Quoted) record.unclosedQuote = true;
    return true;
}

// Looks one byte ahead for a doubled quote, which works because the whole line is in memory. An
// empty line gives one empty field.
std::vector<std::string> SplitLine(std::string_view line, char separator) {
    std::vector<std::string> fields(1);
    bool quoted = false, atStart = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != kQuote) {
                fields.back().push_back(c);
            } else if (i + 1 < line.size() && line[i + 1] == kQuote) {
                fields.back().push_back(kQuote);
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == separator) {
            fields.emplace_back();
            atStart = true;
            continue;
        } else if (c == kQuote && atStart) {
            quoted = true;
        } else {
            fields.back().push_back(c);
        }
        // A separator skips this line through continue, so a quote opens a quoted field only as
        // the field's first byte.
        atStart = false;
    }
    return fields;
}

bool IsText(std::string_view text, bool cut) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const e = p + text.size();
    while (p < e) {
        const unsigned char c = *p;
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return false;
            ++p;
            continue;
        }
        // Lead byte: length and the smallest code point it may encode
        // (shorter forms are overlong, hence invalid).
        int length;
        char32_t code, minimum;
        if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1F, minimum = 0x80;
        else if (c >= 0xE0 && c <= 0xEF) length = 3, code = c & 0x0F, minimum = 0x800;
        else if (c >= 0xF0 && c <= 0xF4) length = 4, code = c & 0x07, minimum = 0x10000;
        else return false;
        for (int i = 1; i < length; ++i) {
            if (p + i == e) return cut;
            if ((p[i] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // E0 80 80 would decode to 0, below 800 hex, and F4 90 80 80 to 110000 hex; both are
        // refused, as are the surrogates D800 to DFFF.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        p += length;
    }
    return true;
}

}  // namespace texwater::batch
