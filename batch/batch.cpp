#include "batch/batch.h"

#include "batch/csv_reader.h"
#include "batch/csv_writer.h"
#include "batch/header.h"
#include "model/soilwater.h"

namespace texwater::batch {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads the header line, chooses the separator and checks the columns.
InputHeader ReadInputHeader(CsvReader& reader, CsvRecord& record) {
    reader.SkipEmptyLines();
    const std::string_view line = reader.PeekLine();
    if (line.size() > kMaxHeaderBytes) {
        if (!IsText(line.substr(0, kMaxHeaderBytes), true)) throw InputError("not text");
        throw InputError("the header line is longer than 1 MiB", reader.Line());
    }
    if (!IsText(line)) throw InputError("not text");
    reader.SetSeparator(DetectSeparator(line));
    if (!reader.Next(record)) throw InputError("empty: no header line");
    return ReadHeader(record);
}

// Appends the input columns of a row whose field count differs from the
// header's: missing fields stay empty; surplus fields are kept together, as
// CSV, in the last column, so nothing is lost or shifted into the results.
void AppendMisfitColumns(std::string& row, const CsvRecord& record, std::size_t columns, char sep) {
    for (std::size_t i = 0; i < columns; ++i) {
        if (i > 0) row.push_back(sep);
        if (i + 1 < columns || record.count <= columns) {
            if (i < record.count) AppendField(row, record.Field(i), sep);
            continue;
        }
        std::string rest;
        for (std::size_t j = i; j < record.count; ++j) {
            if (j > i) rest.push_back(sep);
            AppendField(rest, record.Field(j), sep);
        }
        AppendField(row, rest, sep);
    }
}

std::string FieldCountProblem(const CsvRecord& record, std::size_t columns) {
    std::string problem = std::to_string(record.count) + (record.count == 1 ? " field" : " fields") +
                          " where the header has " + std::to_string(columns);
    if (record.count > columns) problem += "; the last column holds the surplus";
    return problem;
}

// The result columns of every texture met so far, as written. The model is
// deterministic and works in whole percents, so a table has at most 5151
// different results: each is computed and formatted once (a few MiB at
// most), and rows with a texture seen before copy its text.
class ResultCache {
public:
    ResultCache(NumberStyle style, char sep) : style_(style), sep_(sep), texts_(101 * 101) {}

    const std::string& Columns(const UsedTexture& texture) {
        std::string& text = texts_[static_cast<std::size_t>(texture.clay * 101 + texture.sand)];
        if (text.empty()) AppendResults(text, texture, ComputeSoilWater(texture.clay, texture.sand), style_, sep_);
        return text;
    }

private:
    NumberStyle style_;
    char sep_;
    std::vector<std::string> texts_;  // by clay * 101 + sand; empty until met
};

class TableWriter {
public:
    TableWriter(Output& output, const InputHeader& header, NumberStyle style, char sep, std::string_view lineEnd)
        : output_(output), header_(header), results_(style, sep), sep_(sep), lineEnd_(lineEnd) {}

    void Header(const CsvRecord& record, NumberMode mode) {
        row_.clear();
        AppendInputColumns(record);
        for (const std::string& name : ResultColumnNames(mode)) {
            row_.push_back(sep_);
            row_.append(name);
        }
        row_.push_back(sep_);
        row_.append("error");
        End();
    }

    // Writes the row; returns its problem, "" when it was computed.
    std::string Row(const CsvRecord& record) {
        row_.clear();
        std::string problem;
        if (record.unclosedQuote) {
            problem = "a quoted field is not closed before the end of the input";
        } else if (record.count != header_.columns) {
            problem = FieldCountProblem(record, header_.columns);
        }
        if (!problem.empty()) {
            AppendMisfitColumns(row_, record, header_.columns, sep_);
            return Failed(std::move(problem));
        }
        AppendInputColumns(record);
        auto sample = CheckSample(record.Field(header_.clay), record.Field(header_.sand), sep_ != ',');
        if (auto* reason = std::get_if<std::string>(&sample)) return Failed(std::move(*reason));
        row_.append(results_.Columns(std::get<UsedTexture>(sample)));
        row_.push_back(sep_);  // no error
        End();
        return {};
    }

private:
    void AppendInputColumns(const CsvRecord& record) {
        for (std::size_t i = 0; i < record.count; ++i) {
            if (i > 0) row_.push_back(sep_);
            AppendField(row_, record.Field(i), sep_);
        }
    }
    std::string Failed(std::string problem) {
        AppendEmptyResults(row_, sep_);
        row_.push_back(sep_);
        AppendField(row_, problem, sep_);
        End();
        return problem;
    }
    void End() {
        row_.append(lineEnd_);
        output_.Write(row_);
    }

    Output& output_;
    const InputHeader& header_;
    ResultCache results_;
    char sep_;
    std::string_view lineEnd_;
    std::string row_;  // reused: no allocation per row once grown
};

}  // namespace

int RunBatch(int inputFd, const std::string& inputName, Output& output, NumberMode mode, std::FILE* messages) {
    CsvReader reader(inputFd);
    const bool byteOrderMark = reader.SkipByteOrderMark();
    CsvRecord record;
    const InputHeader header = ReadInputHeader(reader, record);
    const char sep = reader.Separator();
    // A semicolon is what spreadsheets with a decimal comma write: numbers
    // follow them.
    const NumberStyle style{mode, sep == ';' ? ',' : '.'};
    const std::string_view lineEnd = record.crlf ? "\r\n" : "\n";

    if (byteOrderMark) output.Write(kByteOrderMark);
    TableWriter table(output, header, style, sep, lineEnd);
    table.Header(record, mode);
    int exitCode = kAllRowsGood;
    while (reader.Next(record)) {
        if (record.IsBlank()) continue;
        const std::string problem = table.Row(record);
        if (problem.empty()) continue;
        exitCode = kSomeRowsBad;
        std::fprintf(messages, "texwater-batch: %s:%ld: %s\n", inputName.c_str(), record.line, problem.c_str());
    }
    return exitCode;
}

}  // namespace texwater::batch
