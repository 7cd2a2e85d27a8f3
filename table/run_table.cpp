#include "table/run_table.h"

#include <algorithm>
#include <array>
#include <deque>

#include "table/csv_writer.h"
#include "table/header.h"
#include "table/model1986_columns.h"
#include "table/model2006_columns.h"
#include "table/text_util.h"
#include "model/particle_size.h"
#include "model/texture_class.h"

namespace texwater::table {

namespace {

// Bytes of the first line looked at to tell text from a binary file.
constexpr std::size_t kFirstLineChecked = 4096;
// Bytes of rows read ahead, at most, to find the input's decimal mark.
constexpr std::size_t kLookAheadBytes = std::size_t{4} << 20;

// True when the header record that follows, split at the reader's
// separator, names every required quantity.
bool HasRequiredColumnsAhead(CsvReader& reader, const TableSettings& settings, std::span<const Quantity> quantities) {
    CsvRecord record;
    reader.PeekRecord(reader.Separator(), record);
    std::vector<std::string> names(record.fields.begin(), record.fields.begin() + static_cast<std::ptrdiff_t>(record.count));
    names.resize(EarlierResultsStart(names));
    return HasRequiredColumns(names, settings.columns, quantities);
}

}  // namespace

void ReadHeaderRecord(CsvReader& reader, CsvRecord& record, const TableSettings& settings) {
    reader.SkipEmptyLines();
    std::string_view head = reader.Peek(kFirstLineChecked);
    if (head.empty()) throw InputError("empty: no header line");
    // Controls say binary; bytes that are not UTF-8 get their own message
    // with the header's line, once it is read.
    const std::string_view firstLine = head.substr(0, head.find('\n'));
    if (std::any_of(firstLine.begin(), firstLine.end(), IsControl)) throw InputError("not text");
    const auto quantities = QuantitiesRead(settings.model, settings.organicCarbon);
    const bool detected = !settings.separator;
    reader.SetSeparator(settings.separator.value_or(DetectSeparator(reader, settings.columns, quantities)));
    const bool blanks = detected && !HasRequiredColumnsAhead(reader, settings, quantities) &&
                        SplitByBlanks(reader, settings.columns, quantities);
    reader.Next(record);
    if (blanks) {
        throw InputError("the header's columns are set apart by blanks, not by a comma, semicolon or tab: " +
                             settings.words->WithValue(Setting::Separator, "space") + " reads such a table",
                         record.line);
    }
}

namespace {

// Reads the header record and checks its columns; a table set apart by
// blanks gets a message that names the separator setting.
InputHeader ReadInputHeader(CsvReader& reader, CsvRecord& record, const TableSettings& settings) {
    ReadHeaderRecord(reader, record, settings);
    const auto quantities = QuantitiesRead(settings.model, settings.organicCarbon);
    InputHeader header;
    try {
        header = ReadHeader(record, settings.columns, quantities, *settings.words);
    } catch (const InputError& e) {
        // A 2006 table with organic carbon only: say how to read it.
        const std::vector<std::string> names(record.fields.begin(),
                                             record.fields.begin() + static_cast<std::ptrdiff_t>(record.count));
        if (settings.model != SoilModel::Saxton2006 || settings.organicCarbon ||
            !HasRequiredColumns(names, settings.columns, kQuantities2006FromCarbon)) {
            throw;
        }
        throw InputError(std::string(e.what()) + "; for its organic carbon column, " +
                             settings.words->Name(Setting::OrganicCarbon) +
                             " reads organic matter as 1.724 x organic carbon",
                         e.line);
    }
    if (header.Has(kDensityFactor) && header.Has(kBulkDensity)) {
        throw InputError("the header has a density factor column (\"" + header.names[header.Column(kDensityFactor)] +
                             "\") and a bulk density column (\"" + header.names[header.Column(kBulkDensity)] +
                             "\"): the density factor comes from one of them; rename or remove the other",
                         record.line);
    }
    if (settings.organicCarbon && header.Has(kOrganicMatter)) {
        throw InputError("the header has an organic matter column (\"" + header.names[header.Column(kOrganicMatter)] +
                             "\"): " + settings.words->Name(Setting::OrganicCarbon) +
                             " reads organic carbon only for tables without one",
                         record.line);
    }
    return header;
}

// The data rows: blank lines (empty, blanks or separators only) skipped,
// every row checked for UTF-8 (a decoder's output is UTF-8 already).
class RowReader {
public:
    RowReader(CsvReader& reader, bool checkUtf8, const SettingWords& words)
        : reader_(reader), checkUtf8_(checkUtf8), words_(words) {}

    bool Next(CsvRecord& record) {
        while (reader_.Next(record)) {
            for (std::size_t i = 0; checkUtf8_ && i < record.count; ++i) {
                if (!IsUtf8(record.fields[i])) throw InputError(NotUtf8Problem(words_), record.line);
            }
            if (!record.IsBlank()) return true;
        }
        return false;
    }

private:
    CsvReader& reader_;
    bool checkUtf8_;
    const SettingWords& words_;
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

// Why the row's fields cannot be read as a sample, or "".
std::string RecordProblem(CsvRecord& record, const InputHeader& header) {
    if (record.unclosedQuote) return "a quoted field is not closed before the end of the input";
    if (!FitToHeader(record, header)) return FieldCountProblem(record, header.fields);
    return {};
}

// The field of quantity q, when the table has its column.
std::optional<std::string_view> FieldOf(const CsvRecord& record, const InputHeader& header, QuantityIndex q) {
    if (!header.Has(q)) return std::nullopt;
    return record.Field(header.Column(q));
}

SampleTexts TextureTexts(const CsvRecord& record, const InputHeader& header) {
    return {record.Field(header.Column(kClay)), record.Field(header.Column(kSand)), FieldOf(record, header, kSilt)};
}

SampleTexts2006 Texts2006(const CsvRecord& record, const InputHeader& header, bool organicCarbon) {
    SampleTexts2006 texts;
    texts.texture = TextureTexts(record, header);
    if (organicCarbon) texts.organicCarbon = FieldOf(record, header, kOrganicCarbon);
    else texts.organicMatter = FieldOf(record, header, kOrganicMatter);
    texts.densityFactor = FieldOf(record, header, kDensityFactor);
    texts.gravel = FieldOf(record, header, kGravel);
    texts.ec = FieldOf(record, header, kEc);
    texts.bulkDensity = FieldOf(record, header, kBulkDensity);
    return texts;
}

// True when the row has no texture at all: it fits the header and its
// clay, sand (and silt) are all missing. The plot counts such rows apart
// from rows with errors.
bool WithoutTexture(const CsvRecord& record, const InputHeader& header) {
    if (record.count != header.fields) return false;
    for (const QuantityIndex q : {kClay, kSand, kSilt}) {
        if (!header.Has(q)) continue;
        if (ParseNumber(record.Field(header.Column(q)), false).status != NumberStatus::Missing) return false;
    }
    return true;
}

// The column settings.plotGroupColumn names (blanks around and ASCII case
// aside, as --clay COLUMN), or nullopt when none is named.
std::optional<std::size_t> PlotGroupColumn(const InputHeader& header, const TableSettings& settings,
                                           long line) {
    const std::string& given = settings.plotGroupColumn;
    if (given.empty()) return std::nullopt;
    for (std::size_t i = 0; i < header.names.size(); ++i) {
        if (SameIgnoringAsciiCase(Trimmed(header.names[i]), Trimmed(given))) return i;
    }
    throw InputError(
        "the header has no column \"" + given + "\" (" + settings.words->Name(Setting::PlotGroup) + ")",
        line);
}

// The result columns of a row (each after a separator), or why it has none.
struct RowResults {
    std::string_view columns;
    std::size_t classEnd = 0;                // in columns, just after texture_class
    std::size_t classStart = 0;              // in columns, at texture_class (after its separator)
    std::string_view textureClass = {};      // "": columns' texture_class; else its field as written
    std::optional<UsedTexture> texture = {};  // computed: the texture, for class columns and plot
    std::string problem = {};                 // "" when computed
    bool warned = false;                      // computed, with a warning
};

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
        std::size_t classEnd = 0;    // in text, just after texture_class
        std::size_t classStart = 0;  // in text, where texture_class begins
    };

    ResultCache(NumberStyle style, char sep) : style_(style), sep_(sep), columns_(101 * 101) {
        for (int c = 0; c < kTextureClassCount; ++c) {
            AppendField(classFields_[static_cast<std::size_t>(c)], ClassName(ClassSystem::Usda, c), sep_);
        }
    }

    const Columns& Of(const UsedTexture& texture) {
        Columns& c = columns_[static_cast<std::size_t>(texture.clay * 101 + texture.sand)];
        if (c.text.empty()) {
            AppendModel1986Row(c.text, Computed1986(texture), style_, sep_, &c.classEnd);
            const int usdaClass = static_cast<int>(TextureClassOf(texture.clay, texture.sand));
            c.classStart = c.classEnd - ClassField(usdaClass).size();
        }
        return c;
    }

    // The texture_class field of a USDA class as written (quoted where the
    // separator needs it): the same 12 texts on every row.
    std::string_view ClassField(int usdaClass) const { return classFields_[static_cast<std::size_t>(usdaClass)]; }

private:
    NumberStyle style_;
    char sep_;
    std::vector<Columns> columns_;  // by clay * 101 + sand; empty until met
    std::array<std::string, kTextureClassCount> classFields_;
};

// Writes the header and the rows: the input's columns (less earlier
// results), then the results and the error column.
class TableWriter {
public:
    TableWriter(TextSink& output, const InputHeader& header, std::vector<std::string> resultNames,
                const ClassChoice& classes, char sep, std::string_view lineEnd)
        : output_(output), header_(header), resultNames_(std::move(resultNames)), classes_(classes), sep_(sep),
          lineEnd_(lineEnd) {}

    void Header() {
        row_.clear();
        AppendInputColumns(header_.names, header_.kept);
        std::vector<std::string> results = resultNames_;
        const std::vector<std::string> classes = ClassColumnNames(classes_);
        results.insert(std::find(results.begin(), results.end(), kTextureClassColumn) + 1, classes.begin(),
                       classes.end());
        results.push_back("error");
        for (const std::string& name : UniqueColumnNames(header_.names, results)) {
            row_.push_back(sep_);
            AppendField(row_, name, sep_);
        }
        End();
    }

    // Writes the row with its results, or with its problem.
    void Row(const CsvRecord& record, const RowResults& results) {
        row_.clear();
        if (record.count != header_.fields) {
            AppendMisfitColumns(row_, record, header_.kept, sep_);
        } else {
            AppendInputColumns(record.fields, header_.kept);
        }
        if (!results.problem.empty()) {
            row_.append(resultNames_.size(), sep_);  // empty results
            AppendEmptyClassColumns(row_, classes_, sep_);
            row_.push_back(sep_);
            AppendField(row_, results.problem, sep_);
        } else {
            if (results.textureClass.empty()) {
                row_.append(results.columns.substr(0, results.classEnd));
            } else {
                row_.append(results.columns.substr(0, results.classStart));
                row_.append(results.textureClass);
            }
            AppendClassColumns(row_, classes_, results.texture->clayValue, results.texture->sandValue, sep_);
            row_.append(results.columns.substr(results.classEnd));
            row_.push_back(sep_);  // no error
        }
        End();
    }

    // Writes a row of units under the header as it is, with no results and
    // no error.
    void UnitsRow(const CsvRecord& record) {
        row_.clear();
        if (record.count != header_.fields) AppendMisfitColumns(row_, record, header_.kept, sep_);
        else AppendInputColumns(record.fields, header_.kept);
        row_.append(resultNames_.size(), sep_);
        AppendEmptyClassColumns(row_, classes_, sep_);
        row_.push_back(sep_);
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

    TextSink& output_;
    const InputHeader& header_;
    std::vector<std::string> resultNames_;
    const ClassChoice& classes_;
    char sep_;
    std::string_view lineEnd_;
    std::string row_;  // reused: no allocation per row once grown
};

// Each row's results with the run's model.
class RowComputer {
public:
    RowComputer(const TableSettings& settings, const InputHeader& header, NumberStyle style, char sep,
                const SampleRules& rules)
        : settings_(settings), header_(header), rules_(rules), cache1986_(style, sep), results2006_(style, sep) {}

    std::vector<std::string> ResultNames() const {
        return settings_.model == SoilModel::Saxton2006 ? ColumnNames(Model2006Columns(), settings_.mode)
                                                        : ColumnNames(Model1986Columns(), settings_.mode);
    }

    RowResults Of(CsvRecord& record) {
        std::string problem = RecordProblem(record, header_);
        if (!problem.empty()) return {{}, 0, 0, {}, {}, std::move(problem)};
        const double inputLimitUm = settings_.classes.inputLimitUm;
        if (settings_.model == SoilModel::Saxton2006) {
            if (!results2006_.Compute(Texts2006(record, header_, settings_.organicCarbon), rules_, inputLimitUm)) {
                return {{}, 0, 0, {}, {}, results2006_.Problem()};
            }
            return {results2006_.Text(), results2006_.ClassEnd(), 0, {}, results2006_.Texture(), {},
                    results2006_.Warned()};
        }
        auto sample = CheckSample(TextureTexts(record, header_), rules_);
        if (auto* reason = std::get_if<std::string>(&sample)) return {{}, 0, 0, {}, {}, std::move(*reason)};
        UsedTexture& texture = std::get<UsedTexture>(sample);
        MoveToModelLimit(texture, inputLimitUm);
        const ResultCache::Columns& columns = cache1986_.Of(texture);
        // The class of the texture as measured; the model gets whole percents.
        // A whole-percent texture at 50 µm has the class of the one used.
        if (texture.clayValue == texture.clay && texture.sandValue == texture.sand &&
            inputLimitUm == kUsdaSandLimitUm) {
            return {columns.text, columns.classEnd, columns.classStart, {}, texture};
        }
        const int measured = SampleClass(ClassSystem::Usda, texture.clayValue, texture.sandValue, inputLimitUm);
        return {columns.text, columns.classEnd, columns.classStart, cache1986_.ClassField(measured), texture};
    }

private:
    const TableSettings& settings_;
    const InputHeader& header_;
    SampleRules rules_;
    ResultCache cache1986_;
    Model2006Results results2006_;
};

}  // namespace

TableCounts RunTable(ByteSource& source, TextSink& sink, const TableSettings& settings, RowReport& report,
                     PlotSamples* plot) {
    CsvReader reader(source);
    const bool byteOrderMark = reader.SkipByteOrderMark() || source.Utf16ByteOrderMark();
    CsvRecord record;
    const InputHeader header = ReadInputHeader(reader, record, settings);
    if (settings.normalize && !header.Has(kSilt)) {
        throw InputError(settings.words->Name(Setting::Normalize) + " needs a silt column", record.line);
    }
    const char sep = reader.Separator();
    const std::string_view lineEnd = record.lineEnd == LineEnd::CrLf ? "\r\n" : "\n";

    RowReader rows(reader, !source.Decoded(), *settings.words);
    std::deque<CsvRecord> ahead = ReadAhead(rows);
    const auto quantities = QuantitiesRead(settings.model, settings.organicCarbon);
    std::optional<CsvRecord> unitsRow;
    SampleRules rules{settings.scale, settings.normalize, sep != ',', settings.words};
    std::copy(header.units.begin(), header.units.end(), rules.units.begin());
    if (!ahead.empty()) {
        if (const auto units = UnitsRow(ahead.front(), header, quantities)) {
            for (std::size_t q = 0; q < units->size(); ++q) {
                if ((*units)[q] != Unit::None) rules.units[q] = (*units)[q];
            }
            unitsRow = std::move(ahead.front());
            ahead.pop_front();
        }
    }
    const NumberStyle style{settings.mode, settings.decimal.value_or(InputDecimalMark(ahead, header, sep))};

    if (settings.byteOrderMark.value_or(byteOrderMark || source.Decoded())) sink.Write(kUtf8ByteOrderMark);
    const std::optional<std::size_t> groupColumn =
        plot ? PlotGroupColumn(header, settings, record.line) : std::nullopt;
    if (groupColumn) plot->GroupBy(header.names[*groupColumn]);
    RowComputer computer(settings, header, style, sep, rules);
    TableWriter table(sink, header, computer.ResultNames(), settings.classes, sep, lineEnd);
    table.Header();
    if (unitsRow) table.UnitsRow(*unitsRow);
    TableCounts counts;
    auto process = [&](CsvRecord& row) {
        ++counts.rows;
        const RowResults results = computer.Of(row);
        if (plot) {
            if (results.texture) {
                const std::string_view group = groupColumn && *groupColumn < row.count
                                                   ? Trimmed(row.Field(*groupColumn))
                                                   : std::string_view();
                AddToPlot(*plot, settings.plotSystem, settings.classes.inputLimitUm, *results.texture, group);
            } else if (WithoutTexture(row, header)) {
                plot->AddWithoutTexture();
            } else {
                plot->AddLeftOut();
            }
        }
        table.Row(row, results);
        if (!results.problem.empty()) {
            ++counts.bad;
            report.Bad(row.line, results.problem);
        }
        if (results.warned) {
            ++counts.warned;
            report.Warned(row.line);
        }
        report.RowDone(counts.rows);
    };
    for (; !ahead.empty(); ahead.pop_front()) process(ahead.front());
    while (rows.Next(record)) process(record);
    report.Finished(counts);
    return counts;
}

}  // namespace texwater::table
