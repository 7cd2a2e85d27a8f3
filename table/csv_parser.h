// The CSV grammar (RFC 4180, lenient), with no I/O: bytes in; fields, record
// ends and line numbers out. The reader (csv_reader.h) feeds it from a file,
// and the separator is chosen by running it over the header. Also the checks
// that a field is UTF-8, and text.
//
// Glossary
//   record     one row: fields split at the separator outside quotes, ending
//              at a line end outside quotes
//   line end   LF, CR LF or a CR alone (older spreadsheets); CR LF is one
//   line       physical line number, 1-based; a record's line is the one it
//              starts on (a quoted field may hold line breaks)
//   separator  ',' ';' '\t', or ' ' for a table set apart by blanks: then a
//              run of blanks is one separator, and blanks that start a line
//              are none
//   text       UTF-8 without control bytes but tab, CR and LF: what a header
//              holds, and what a binary file's first line does not
//
// Lenient where RFC 4180 is strict: a quote inside an unquoted field is kept
// as text, and text after a closing quote is appended to the field.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace texwater::table {

inline constexpr std::size_t kMaxFields = 65536;  // per record

// The input cannot be read on: a read error, a line too long, not text.
// line is the input line concerned, 0 when none is.
struct InputError : std::runtime_error {
    InputError(const std::string& what, long line = 0) : std::runtime_error(what), line(line) {}
    long line;
};

enum class LineEnd { None, Lf, CrLf, Cr };

struct CsvRecord {
    std::vector<std::string> fields;  // only the first count are this record's
    std::size_t count = 0;
    long line = 0;
    bool sawQuote = false;       // some field was quoted
    bool unclosedQuote = false;  // the input ended inside a quoted field
    LineEnd lineEnd = LineEnd::None;

    std::string_view Field(std::size_t i) const { return fields[i]; }
    // No fields, or only unquoted fields of blanks ("", ";;", "  "): a line
    // to skip.
    bool IsBlank() const;
};

class CsvParser {
public:
    explicit CsvParser(char separator = ',', long firstLine = 1) : separator_(separator), line_(firstLine) {}

    // Clears record for the next record, which starts on Line().
    void Start(CsvRecord& record);

    struct Step {
        std::size_t consumed;  // bytes of data used
        bool ended;            // the record is complete
    };
    // Parses data into record, stopping after its line end. endOfInput: no
    // byte follows data. Without it, a CR that data ends with is left
    // unconsumed (a LF may follow). With it, the record ends with data, an
    // unclosed quoted field setting record.unclosedQuote. Throws InputError
    // for more than kMaxFields fields.
    Step Parse(std::string_view data, bool endOfInput, CsvRecord& record);

    long Line() const { return line_; }
    char Separator() const { return separator_; }

private:
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };
    std::string& StartField(CsvRecord& record);
    std::size_t ParseQuoted(std::string_view data, bool endOfInput, CsvRecord& record);

    char separator_;
    long line_;
    State state_ = State::FieldStart;
};

// True when text is valid UTF-8 (any characters).
bool IsUtf8(std::string_view text);

// True for a C0 control other than tab, CR and LF, and for DEL: bytes that
// text never holds.
bool IsControl(char c);

// True when text is UTF-8 with no control characters (IsControl).
bool IsText(std::string_view text);

}  // namespace texwater::table
