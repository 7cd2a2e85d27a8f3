/*
 * Keeps a window of unread bytes over a ByteSource and feeds it to a CsvParser until a record
 * ends. Fill is the one place that reads the source: peeking grows the window and leaves the
 * unread bytes in it, while Next and the skipping calls move begin_ past them. A view into the
 * buffer must not be held across Fill, which may move or reallocate the bytes.
 */
#include "table/csv_reader.h"

#include <cstring>

#include "table/text_util.h"

namespace texwater::table {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

CsvReader::CsvReader(ByteSource& source) : source_(source), buffer_(kReadChunk) {}

bool CsvReader::Fill() {
    if (eof_) return false;
    if (begin_ > 0) {  // keep the unread bytes, at the front
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // Leaves room for a whole chunk behind the unread bytes, so a long peek grows the buffer: 10
    // unread bytes in the first 65536 make it 65546.
    if (buffer_.size() - end_ < kReadChunk) buffer_.resize(end_ + kReadChunk);
    const std::size_t n = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
    end_ += n;
    eof_ = n == 0;
    return n > 0;
}

bool CsvReader::SkipByteOrderMark() {
    if (Peek(kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        begin_ += kUtf8ByteOrderMark.size();
        return true;
    }
    return false;
}

void CsvReader::SkipEmptyLines() {
    for (;;) {
        const std::string_view next = Peek(2);
        std::size_t skip = 0;
        if (next.starts_with("\r\n")) skip = 2;
        else if (!next.empty() && (next[0] == '\n' || next[0] == '\r')) skip = 1;
        if (skip == 0) return;
        begin_ += skip;
        // The new parser counts the dropped line, so later line numbers stay right; CR LF counts
        // once.
        parser_ = CsvParser(parser_.Separator(), parser_.Line() + 1);
    }
}

std::string_view CsvReader::Peek(std::size_t size) {
    while (end_ - begin_ < size && Fill()) {
    }
    const std::string_view unread = Unread();
    return unread.substr(0, size);
}

void CsvReader::PeekRecord(char separator, CsvRecord& record) {
    // A parser of its own leaves parser_ untouched, so one record can be tried with several
    // separators.
    CsvParser parser(separator, parser_.Line());
    parser.Start(record);
    std::size_t offset = 0;  // bytes after begin_ parsed so far
    for (;;) {
        const auto step = parser.Parse(Unread(offset), eof_, record);
        offset += step.consumed;
        if (step.ended) return;
        if (offset > kMaxHeaderBytes) throw InputError("the header line is longer than 1 MiB", record.line);
        Fill();  // at the end of the input, the next Parse ends the record
    }
}

bool CsvReader::Next(CsvRecord& record) {
    if (!Available()) return false;
    parser_.Start(record);
    std::size_t bytes = 0;
    for (;;) {
        const auto step = parser_.Parse(Unread(), eof_, record);
        // Parsed bytes are given up before Fill, so a long record need not grow the buffer as it
        // does in PeekRecord.
        begin_ += step.consumed;
        bytes += step.consumed;
        if (step.ended) return true;
        if (bytes > kMaxRecordBytes) {
            throw InputError("line longer than " + std::to_string(kMaxRecordBytes >> 20) + " MiB", record.line);
        }
        Fill();
    }
}

}  // namespace texwater::table
