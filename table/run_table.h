// The whole table: header, then one output row per input row, streamed from
// a source of bytes to a sink of text. Each face (the command line, a page)
// brings its own source, sink, and words for the settings that messages
// name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "table/class_columns.h"
#include "table/csv_reader.h"
#include "table/number_style.h"
#include "table/plot_samples.h"
#include "table/quantities.h"
#include "table/sample.h"
#include "table/setting_words.h"

namespace texwater::table {

// Rows read ahead, at most, to find the input's decimal mark.
inline constexpr std::size_t kLookAheadRows = 100;

// What the table's rows are read and written as.
struct TableSettings {
    SoilModel model = SoilModel::Saxton1986;
    bool organicCarbon = false;  // organic matter = 1.724 x organic carbon (2006)
    NumberMode mode = NumberMode::Exact;
    ValueScale scale = ValueScale::Guess;  // texture columns whose header states no unit
    bool normalize = false;
    ColumnOptions columns;        // chosen columns, by quantity name
    std::optional<char> decimal;  // the decimal mark written; nullopt: as the input's
    std::optional<char> separator;  // ',' ';' '\t' or ' ' (runs of blanks); nullopt: found from the header
    // Whether the output starts with a UTF-8 byte-order mark; nullopt: when
    // the input had one or its source decoded it from another encoding.
    std::optional<bool> byteOrderMark;
    ClassChoice classes;          // class columns and the input's sand limit
    ClassSystem plotSystem = ClassSystem::Usda;  // the classes a plot is gathered for
    std::string plotGroupColumn;                 // the column whose values colour a plot's dots; "": none
    const SettingWords* words = &PlainSettingWords();  // how messages name settings
};

// Where the table's text goes. Write may throw; the run then ends with that
// exception.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(std::string_view text) = 0;
};

struct TableCounts {
    long rows = 0;    // data rows
    long bad = 0;     // rows with an error
    long warned = 0;  // rows computed with a warning
};

// Told of each row that has an error or a warning, as it is written, and of
// the counts at the end.
class RowReport {
public:
    virtual ~RowReport() = default;
    virtual void Bad(long line, std::string_view problem) = 0;
    virtual void Warned(long /*line*/) {}
    // After each data row is written: rows written so far (for a progress bar).
    virtual void RowDone(long /*rows*/) {}
    virtual void Finished(const TableCounts& /*counts*/) {}
};

// Reads CSV from source and writes the table to sink; each bad row goes to
// report with its line, then the counts. Throws InputError when the input
// cannot be read on. plot, when given, gathers every row for the plot of
// settings.plotSystem, grouped by settings.plotGroupColumn when named (an
// InputError when the header has no such column).
TableCounts RunTable(ByteSource& source, TextSink& sink, const TableSettings& settings, RowReport& report,
                     PlotSamples* plot = nullptr);

// The header record as RunTable reads it, before its columns are matched:
// empty lines skipped, the separator set on reader (found unless the
// settings name it). Throws InputError for an empty input, a first line that
// is not text, and a header set apart by blanks when no separator is named.
// For a face that offers the header's columns before a run.
void ReadHeaderRecord(CsvReader& reader, CsvRecord& record, const TableSettings& settings);

}  // namespace texwater::table
