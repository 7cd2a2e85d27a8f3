#include "table/csv_parser.h"

#include "table/text_util.h"

namespace texwater::table {

namespace {

constexpr char kQuote = '"';
// A field buffer larger than this is released rather than reused.
constexpr std::size_t kKeepCapacity = 64 * 1024;

// Line breaks in text: LF, CR LF and a CR alone each count once. A CR at the
// very end counts: the caller only passes one when no LF can follow.
long LineBreaks(std::string_view text) {
    long n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') ++n;
        else if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ++n;
    }
    return n;
}

}  // namespace

bool CsvRecord::IsBlank() const {
    if (sawQuote) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Trimmed(fields[i]).empty()) return false;
    }
    return true;
}

void CsvParser::Start(CsvRecord& record) {
    record.count = 0;
    record.line = line_;
    record.sawQuote = record.unclosedQuote = false;
    record.lineEnd = LineEnd::None;
    state_ = State::FieldStart;
    StartField(record);
}

std::string& CsvParser::StartField(CsvRecord& record) {
    if (record.count == kMaxFields) {
        throw InputError("more than " + std::to_string(kMaxFields) + " fields", record.line);
    }
    if (record.count == record.fields.size()) record.fields.emplace_back();
    std::string& field = record.fields[record.count++];
    if (field.capacity() > kKeepCapacity) field = std::string();  // after a huge field
    field.clear();
    return field;
}

std::size_t CsvParser::ParseQuoted(std::string_view data, bool endOfInput, CsvRecord& record) {
    const std::size_t quote = data.find(kQuote);
    std::string_view text = data.substr(0, quote);
    if (quote == std::string_view::npos && !endOfInput && !text.empty() && text.back() == '\r') {
        text.remove_suffix(1);  // a LF may follow: CR LF is one line break
    }
    line_ += LineBreaks(text);
    record.fields[record.count - 1].append(text);
    if (quote == std::string_view::npos) return text.size();
    state_ = State::AfterQuote;
    return quote + 1;
}

CsvParser::Step CsvParser::Parse(std::string_view data, bool endOfInput, CsvRecord& record) {
    std::size_t i = 0;
    const std::size_t n = data.size();
    while (i < n) {
        if (state_ == State::Quoted) {
            const std::size_t used = ParseQuoted(data.substr(i), endOfInput, record);
            if (used == 0) return {i, false};
            i += used;
            continue;
        }
        const char c = data[i];
        if (c == '\n' || c == '\r') {
            if (c == '\n') {
                record.lineEnd = LineEnd::Lf;
                ++i;
            } else if (i + 1 < n) {
                record.lineEnd = data[i + 1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
                i += record.lineEnd == LineEnd::CrLf ? 2 : 1;
            } else if (endOfInput) {
                record.lineEnd = LineEnd::Cr;
                ++i;
            } else {
                return {i, false};  // a LF may follow
            }
            ++line_;
            state_ = State::FieldStart;
            return {i, true};
        }
        if (c == ' ' && separator_ == ' ' && state_ == State::FieldStart && record.fields[record.count - 1].empty()) {
            ++i;  // blanks apart: a run of them, or blanks that start a line, part no field
            continue;
        }
        if (c == separator_) {
            ++i;
            StartField(record);
            state_ = State::FieldStart;
        } else if (c == kQuote && state_ == State::FieldStart) {
            ++i;
            record.sawQuote = true;
            state_ = State::Quoted;
        } else if (c == kQuote && state_ == State::AfterQuote) {
            ++i;  // "" inside a quoted field: one quote, still quoted
            record.fields[record.count - 1].push_back(kQuote);
            state_ = State::Quoted;
        } else {
            // Plain text up to the next byte that matters here.
            std::size_t stop = i + 1;
            while (stop < n && data[stop] != separator_ && data[stop] != '\n' && data[stop] != '\r') ++stop;
            record.fields[record.count - 1].append(data.substr(i, stop - i));
            i = stop;
            state_ = State::Unquoted;
        }
    }
    if (!endOfInput) return {n, false};
    if (state_ == State::Quoted) record.unclosedQuote = true;
    state_ = State::FieldStart;
    return {n, true};
}

namespace {

// Checks UTF-8, ASCII byte by byte (most fields are ASCII); Controls:
// whether IsControl bytes are refused.
template <bool Controls>
bool CheckUtf8(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            if (Controls && IsControl(*p)) return false;
            ++p;
            continue;
        }
        const std::size_t length = DecodeUtf8(std::string_view(p, static_cast<std::size_t>(end - p))).length;
        if (length == 0) return false;
        p += length;
    }
    return true;
}

}  // namespace

bool IsControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F;
}

bool IsUtf8(std::string_view text) { return CheckUtf8<false>(text); }

bool IsText(std::string_view text) { return CheckUtf8<true>(text); }

}  // namespace texwater::table
