// Reading CSV records one at a time from a file descriptor (RFC 4180).
//
// Glossary
//   record     one row: fields split at the separator outside quotes, ending
//              at a line feed outside quotes (a CR right before it is part of
//              the line end)
//   line       physical line number, 1-based; a record's line is the one it
//              starts on (a quoted field may hold line breaks)
//   separator  ',' ';' or '\t', chosen from the header line
//
// Lenient where RFC 4180 is strict: a quote inside an unquoted field is kept
// as text, and text after a closing quote is appended to the field. Memory is
// the read buffer plus the current record; a record longer than
// kMaxRecordBytes or with more than kMaxFields fields is refused rather than
// held.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace texwater::batch {

inline constexpr std::size_t kMaxHeaderBytes = std::size_t{1} << 20;   // 1 MiB
inline constexpr std::size_t kMaxRecordBytes = std::size_t{16} << 20;  // 16 MiB
inline constexpr std::size_t kMaxFields = 65536;                       // per record

// The input cannot be read on: a read error, a line too long, not text.
// line is the input line concerned, 0 when none is.
struct InputError : std::runtime_error {
    InputError(const std::string& what, long line = 0) : std::runtime_error(what), line(line) {}
    long line;
};

struct CsvRecord {
    std::vector<std::string> fields;  // only the first count are this record's
    std::size_t count = 0;
    long line = 0;
    bool sawQuote = false;       // some field was quoted
    bool unclosedQuote = false;  // the input ended inside a quoted field
    bool crlf = false;           // the record ended with CR LF

    std::string_view Field(std::size_t i) const { return fields[i]; }
    // No fields, or one unquoted field of blanks only: a line to skip.
    bool IsBlank() const;
};

class CsvReader {
public:
    // Reads from fd, which stays owned by the caller.
    explicit CsvReader(int fd);

    // Drops a UTF-8 byte-order mark at the very start; true when there was one.
    bool SkipByteOrderMark();

    // Drops empty lines (LF or CR LF alone) before the next record.
    void SkipEmptyLines();

    // The next physical line (without its line end), read ahead but not
    // consumed; cut at kMaxHeaderBytes + 1 bytes when longer, so a result
    // longer than kMaxHeaderBytes means "too long". The view lives until the
    // next call.
    std::string_view PeekLine();

    void SetSeparator(char separator) { separator_ = separator; }
    char Separator() const { return separator_; }
    long Line() const { return line_; }

    // The next record into record (its buffers are reused); false at the end
    // of the input. Throws InputError on a read error, or for a record longer
    // than kMaxRecordBytes or with more than kMaxFields fields.
    bool Next(CsvRecord& record);

private:
    bool Fill();  // more bytes into the buffer; false at the end of the input
    bool Available() { return begin_ < end_ || Fill(); }

    int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0;  // unread bytes: buffer_[begin_, end_)
    bool eof_ = false;
    long line_ = 1;
    char separator_ = ',';
};

// Splits one line (no line ends) at separator, with quotes as in a record.
std::vector<std::string> SplitLine(std::string_view line, char separator);

// True when text is UTF-8 with no control characters other than tab, CR and
// LF. With cut, a sequence left incomplete at the very end is accepted (the
// text is the start of something longer).
bool IsText(std::string_view text, bool cut = false);

}  // namespace texwater::batch
