#include "batch/batch.h"

#include <algorithm>
#include <deque>

#include "batch/csv_reader.h"
#include "batch/csv_writer.h"
#include "batch/header.h"
#include "batch/input_decoder.h"
#include "model/soilwater.h"

namespace texwater::batch {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Bytes of the first line looked at to tell text from a binary file.
constexpr std::size_t kFirstLineChecked = 4096;
// Bytes of rows read ahead, at most, to find the input's decimal mark.
constexpr std::size_t kLookAheadBytes = std::size_t{4} << 20;

bool HasControls(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F) return true;
    }
    return false;
}

// Reads the header record, choosing the separator, and checks its columns.
InputHeader ReadInputHeader(CsvReader& reader, CsvRecord& record, const BatchSettings& settings) {
    reader.SkipEmptyLines();
    std::string_view head = reader.Peek(kFirstLineChecked);
    if (head.empty()) throw InputError("empty: no header line");
    if (HasControls(head.substr(0, head.find('\n')))) throw InputError("not text");
    reader.SetSeparator(DetectSeparator(reader, settings.columns));
    reader.Next(record);
    return ReadHeader(record, settings.columns);
}

// The data rows: blank lines (empty, blanks or separators only) skipped,
// every row checked for UTF-8 (a decoder's output is UTF-8 already).
class RowReader {
public:
    RowReader(CsvReader& reader, bool checkUtf8) : reader_(reader), checkUtf8_(checkUtf8) {}

    bool Next(CsvRecord& record) {
        while (reader_.Next(record)) {
            for (std::size_t i = 0; checkUtf8_ && i < record.count; ++i) {
                if (!IsUtf8(record.fields[i])) throw InputError(kNotUtf8, record.line);
            }
            if (!record.IsBlank()) return true;
        }
        return false;
    }

private:
    CsvReader& reader_;
    bool checkUtf8_;
};

// The first rows, read ahead to find the decimal mark: at most
// kLookAheadRows, and no more once kLookAheadBytes of fields are held.
std::deque<CsvRecord> ReadAhead(RowReader& rows) {
    std::deque<CsvRecord> ahead;
    CsvRecord record;
    for (std::size_t bytes = 0; ahead.size() < kLookAheadRows && bytes < kLookAheadBytes && rows.Next(record);) {
        for (std::size_t i = 0; i < record.count; ++i) bytes += record.fields[i].size();
        ahead.push_back(record);
    }
    return ahead;
}

// The decimal mark the input's numbers use in rows: the more frequent of
// ',' and '.' in the quantities' fields; else the separator's convention (a
// semicolon is what spreadsheets with a decimal comma write).
char InputDecimalMark(const std::deque<CsvRecord>& rows, const InputHeader& header, char sep) {
    long commas = 0, points = 0;
    for (const CsvRecord& row : rows) {
        for (const auto& column : header.quantities) {
            if (!column || *column >= row.count) continue;
            const std::string_view text = row.Field(*column);
            commas += sep != ',' && text.find(',') != std::string_view::npos;
            points += text.find('.') != std::string_view::npos;
        }
    }
    if (commas != points) return commas > points ? ',' : '.';
    return sep == ';' ? ',' : '.';
}

// Spreadsheets leave off trailing empty fields, or add some: surplus empty
// fields are dropped, and a short row is filled up with empty fields when it
// holds every quantity's column. True when the row then fits the header.
bool FitToHeader(CsvRecord& record, const InputHeader& header) {
    while (record.count > header.fields && record.fields[record.count - 1].empty()) --record.count;
    const bool holdsQuantities = std::all_of(header.quantities.begin(), header.quantities.end(),
                                             [&](const auto& column) { return !column || *column < record.count; });
    if (record.count < header.fields && holdsQuantities) {
        record.fields.resize(std::max(record.fields.size(), header.fields));
        for (std::size_t i = record.count; i < header.fields; ++i) record.fields[i].clear();
        record.count = header.fields;
    }
    return record.count == header.fields;
}

std::string FieldCountProblem(const CsvRecord& record, std::size_t columns) {
    std::string problem = std::to_string(record.count) + (record.count == 1 ? " field" : " fields") +
                          " where the header has " + std::to_string(columns);
    if (record.count > columns) problem += "; the last column holds the surplus";
    return problem;
}

// The sample of a row, as the model is given it, or why there is none.
std::variant<UsedTexture, std::string> SampleOf(CsvRecord& record, const InputHeader& header,
                                                const SampleRules& rules) {
    if (record.unclosedQuote) return "a quoted field is not closed before the end of the input";
    if (!FitToHeader(record, header)) return FieldCountProblem(record, header.fields);
    SampleTexts texts{record.Field(header.Column(kClay)), record.Field(header.Column(kSand)), std::nullopt};
    if (header.Has(kSilt)) texts.silt = record.Field(header.Column(kSilt));
    return CheckSample(texts, rules);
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

// The result columns of every texture met so far, as written. The model is
// deterministic and works in whole percents, so a table has at most 5151
// different results: each is computed and formatted once (a few MiB at
// most), and rows with a texture seen before copy its text.
class ResultCache {
public:
    struct Columns {
        std::string text;
        std::size_t classEnd = 0;  // in text, just after texture_class
    };

    ResultCache(NumberStyle style, char sep) : style_(style), sep_(sep), columns_(101 * 101) {}

    const Columns& Of(const UsedTexture& texture) {
        Columns& c = columns_[static_cast<std::size_t>(texture.clay * 101 + texture.sand)];
        if (c.text.empty()) {
            AppendResults(c.text, texture, ComputeSoilWater(texture.clay, texture.sand), style_, sep_, &c.classEnd);
        }
        return c;
    }

private:
    NumberStyle style_;
    char sep_;
    std::vector<Columns> columns_;  // by clay * 101 + sand; empty until met
};

// Writes the header and the rows: the input's columns (less earlier
// results), then the results and the error column.
class TableWriter {
public:
    TableWriter(Output& output, const InputHeader& header, NumberStyle style, const ClassChoice& classes, char sep,
                std::string_view lineEnd)
        : output_(output), header_(header), results_(style, sep), classes_(classes), sep_(sep), lineEnd_(lineEnd) {}

    void Header(NumberMode mode) {
        row_.clear();
        AppendInputColumns(header_.names, header_.kept);
        std::vector<std::string> results = ResultColumnNames(mode);
        const std::vector<std::string> classes = ClassColumnNames(classes_);
        results.insert(std::find(results.begin(), results.end(), "texture_class") + 1, classes.begin(), classes.end());
        results.push_back("error");
        for (const std::string& name : UniqueColumnNames(header_.names, results)) {
            row_.push_back(sep_);
            AppendField(row_, name, sep_);
        }
        End();
    }

    // Writes the row with its results, or with its problem.
    void Row(const CsvRecord& record, const std::variant<UsedTexture, std::string>& sample) {
        row_.clear();
        if (record.count != header_.fields) {
            AppendMisfitColumns(row_, record, header_.kept, sep_);
        } else {
            AppendInputColumns(record.fields, header_.kept);
        }
        if (const auto* problem = std::get_if<std::string>(&sample)) {
            AppendEmptyResults(row_, sep_);
            AppendEmptyClassColumns(row_, classes_, sep_);
            row_.push_back(sep_);
            AppendField(row_, *problem, sep_);
        } else {
            const UsedTexture& texture = std::get<UsedTexture>(sample);
            const ResultCache::Columns& results = results_.Of(texture);
            row_.append(results.text, 0, results.classEnd);
            AppendClassColumns(row_, classes_, texture.clayValue, texture.sandValue, sep_);
            row_.append(results.text, results.classEnd);
            row_.push_back(sep_);  // no error
        }
        End();
    }

private:
    void AppendInputColumns(const std::vector<std::string>& fields, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) row_.push_back(sep_);
            AppendField(row_, fields[i], sep_);
        }
    }
    void End() {
        row_.append(lineEnd_);
        output_.Write(row_);
    }

    Output& output_;
    const InputHeader& header_;
    ResultCache results_;
    const ClassChoice& classes_;
    char sep_;
    std::string_view lineEnd_;
    std::string row_;  // reused: no allocation per row once grown
};

// The bad rows' messages: the first kRowMessagesShown, then counts.
class RowMessages {
public:
    RowMessages(std::FILE* stream, const std::string& inputName) : stream_(stream), inputName_(inputName) {}

    void Bad(long line, const std::string& problem) {
        if (++bad_ <= kRowMessagesShown) {
            std::fprintf(stream_, "texwater-batch: %s:%ld: %s\n", inputName_.c_str(), line, problem.c_str());
        }
    }
    void End(long rows) const {
        if (bad_ > kRowMessagesShown) {
            std::fprintf(stream_, "texwater-batch: %ld more rows had errors, not shown here\n",
                         bad_ - kRowMessagesShown);
        }
        if (bad_ > 0) {
            std::fprintf(stream_, "texwater-batch: %ld of %ld %s had errors (see the error column)\n", bad_, rows,
                         rows == 1 ? "row" : "rows");
        }
    }
    bool Any() const { return bad_ > 0; }

private:
    std::FILE* stream_;
    const std::string& inputName_;
    long bad_ = 0;
};

}  // namespace

int RunBatch(int inputFd, const std::string& inputName, Output& output, const BatchSettings& settings,
             std::FILE* messages, PlotSamples* plot) {
    InputDecoder decoder(inputFd, settings.encoding);
    CsvReader reader(decoder);
    const bool byteOrderMark = reader.SkipByteOrderMark() || decoder.Utf16ByteOrderMark();
    CsvRecord record;
    const InputHeader header = ReadInputHeader(reader, record, settings);
    if (settings.normalize && !header.Has(kSilt)) throw InputError("--normalize needs a silt column", record.line);
    const char sep = reader.Separator();
    const std::string_view lineEnd = record.lineEnd == LineEnd::CrLf ? "\r\n" : "\n";

    RowReader rows(reader, decoder.Encoding().empty());
    std::deque<CsvRecord> ahead = ReadAhead(rows);
    const NumberStyle style{settings.mode, settings.decimal.value_or(InputDecimalMark(ahead, header, sep))};
    const SampleRules rules{settings.scale, settings.normalize, sep != ','};

    if (byteOrderMark) output.Write(kByteOrderMark);
    TableWriter table(output, header, style, settings.classes.choice, sep, lineEnd);
    table.Header(settings.mode);
    RowMessages bad(messages, inputName);
    long rowCount = 0;
    auto process = [&](CsvRecord& row) {
        ++rowCount;
        auto sample = SampleOf(row, header, rules);
        if (auto* texture = std::get_if<UsedTexture>(&sample)) {
            MoveToModelLimit(*texture, settings.classes.choice.inputLimitUm);
            if (plot) AddToPlot(*plot, settings.classes, *texture);
        } else if (plot) {
            plot->AddLeftOut();
        }
        table.Row(row, sample);
        if (const auto* problem = std::get_if<std::string>(&sample)) bad.Bad(row.line, *problem);
    };
    for (; !ahead.empty(); ahead.pop_front()) process(ahead.front());
    while (rows.Next(record)) process(record);
    bad.End(rowCount);
    return bad.Any() ? kSomeRowsBad : kAllRowsGood;
}

}  // namespace texwater::batch
