// Reading CSV records one at a time from a source of UTF-8 bytes, through
// the one CSV grammar of csv_parser.h.
//
// Memory is the read buffer plus the current record; a record longer than
// kMaxRecordBytes or with more than kMaxFields fields is refused rather than
// held.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "table/csv_parser.h"

namespace texwater::table {

inline constexpr std::size_t kMaxHeaderBytes = std::size_t{1} << 20;   // 1 MiB
inline constexpr std::size_t kMaxRecordBytes = std::size_t{16} << 20;  // 16 MiB

// Where the bytes come from: a file, or a decoder in front of one.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer; 0 at the end of the input. Throws
    // InputError when the input cannot be read.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // The bytes are a decoder's output, valid UTF-8 already: not checked again.
    virtual bool Decoded() const { return false; }
    // The input started with a UTF-16 byte-order mark, which the decoder
    // dropped (a UTF-8 one is left to the reader); known once read from.
    virtual bool Utf16ByteOrderMark() const { return false; }
};

class CsvReader {
public:
    // Reads from source, which must outlive the reader.
    explicit CsvReader(ByteSource& source);

    // Drops a UTF-8 byte-order mark at the very start; true when there was one.
    bool SkipByteOrderMark();

    // Drops empty lines (any line end alone) before the next record.
    void SkipEmptyLines();

    // Up to size bytes of what follows, read ahead but not consumed (fewer
    // at the end of the input). The view lives until the next call.
    std::string_view Peek(std::size_t size);

    // The next record as separator would split it, read ahead but not
    // consumed. Throws InputError when it is longer than kMaxHeaderBytes.
    void PeekRecord(char separator, CsvRecord& record);

    void SetSeparator(char separator) { parser_ = CsvParser(separator, parser_.Line()); }
    char Separator() const { return parser_.Separator(); }
    long Line() const { return parser_.Line(); }

    // The next record into record (its buffers are reused); false at the end
    // of the input. Throws InputError on a read error, or for a record longer
    // than kMaxRecordBytes or with more than kMaxFields fields.
    bool Next(CsvRecord& record);

private:
    bool Fill();  // more bytes into the buffer; false at the end of the input
    bool Available() { return begin_ < end_ || Fill(); }
    std::string_view Unread(std::size_t from = 0) const {
        return {buffer_.data() + begin_ + from, end_ - begin_ - from};
    }

    ByteSource& source_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0;  // unread bytes: buffer_[begin_, end_)
    bool eof_ = false;
    CsvParser parser_;
};

}  // namespace texwater::table
