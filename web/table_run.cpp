/*
 * Runs a table through the engine for the page and answers in JSON, and reports which columns a
 * header offers for each quantity. In a run the engine pulls bytes from the source and pushes text
 * into ChunkSink, while RowErrors hears of bad rows and progress; the closing answer is built from
 * the engine's counts and the rows RowErrors kept. The header query uses the same settings but
 * reads just the header record. Unreadable settings and the engine's input errors become
 * "ok":false answers instead of leaving as exceptions.
 */
#include "web/table_run.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "table/header.h"
#include "table/memory_io.h"
#include "table/run_table.h"
#include "web/json_writer.h"
#include "web/page_words.h"
#include "web/table_settings.h"

namespace texwater::web {

namespace {

// Gathers the engine's writes into chunks of kOutputChunkBytes.
class ChunkSink final : public table::TextSink {
public:
    // Keeps a reference to the callback, not a copy, so the function passed in must outlive the
    // sink.
    explicit ChunkSink(const std::function<void(std::string_view)>& write) : write_(write) {
        chunk_.reserve(kOutputChunkBytes);
    }
    void Write(std::string_view text) override {
        // The text is appended whole before the size is checked, so a write is never split between
        // chunks and a chunk can be longer than kOutputChunkBytes.
        chunk_.append(text);
        if (chunk_.size() >= kOutputChunkBytes) Flush();
    }
    // The last, partly filled chunk leaves only through an explicit call, as destroying the sink
    // writes nothing. The callback never gets an empty chunk, and its view is valid only until it
    // returns, since the buffer is then cleared and refilled.
    void Flush() {
        if (chunk_.empty()) return;
        write_(chunk_);
        chunk_.clear();
    }

private:
    const std::function<void(std::string_view)>& write_;
    std::string chunk_;
};

struct RowError {
    long line;
    std::string message;
};

// The first bad rows, and progress every kProgressRows rows.
class RowErrors final : public table::RowReport {
public:
    explicit RowErrors(const std::function<void(long)>& progress) : progress_(progress) {}
    void Bad(long line, std::string_view problem) override {
        // Bad rows beyond the limit are not stored, which bounds the memory a table full of errors
        // can take; Done still accounts for them from the engine's count.
        if (static_cast<long>(listed_.size()) < kRowErrorsListed) listed_.push_back({line, std::string(problem)});
    }
    void RowDone(long rows) override {
        // The callback is optional: an empty std::function would throw when called, hence the
        // test.
        if (rows % kProgressRows == 0 && progress_) progress_(rows);
    }
    const std::vector<RowError>& Listed() const { return listed_; }

private:
    const std::function<void(long)>& progress_;
    std::vector<RowError> listed_;
};

// The engine's "not text" (control characters in the first line) said for
// someone who dropped a workbook or a picture on the page.
std::string InPageTerms(const table::InputError& error) {
    // Compares the engine's exact wording; any other message passes through unchanged.
    if (std::string_view(error.what()) != "not text") return error.what();
    return "not text: this file looks binary (a spreadsheet workbook, a picture or an archive), not a CSV table; "
           "save the table as CSV (comma- or semicolon-separated) and choose that file";
}

std::string Refusal(std::string_view error, long line = 0) {
    JsonWriter json;
    json.BeginObject().BoolMember("ok", false).StringMember("error", error).IntMember("line", line).EndObject();
    return json.Text();
}

std::string Done(const table::TableCounts& counts, const RowErrors& errors, const std::optional<std::string>& svg) {
    JsonWriter json;
    json.BeginObject().BoolMember("ok", true).IntMember("rows", counts.rows).IntMember("bad", counts.bad);
    json.IntMember("warned", counts.warned).Key("rowErrors").BeginArray();
    for (const RowError& error : errors.Listed()) {
        json.BeginObject().IntMember("line", error.line).StringMember("message", error.message).EndObject();
    }
    // Bad rows counted but not listed: 12 bad with 10 listed gives 2.
    json.EndArray().IntMember("moreRowErrors", counts.bad - static_cast<long>(errors.Listed().size()));
    json.Key("plot");
    if (svg) json.String(*svg);
    else json.Null();
    json.EndObject();
    return json.Text();
}

// The header's fields, less the columns an earlier run added.
std::vector<std::string> HeaderNames(const table::CsvRecord& record) {
    // The header's length is record.count, not the size of the fields vector, so only that many
    // entries are copied.
    std::vector<std::string> names(record.fields.begin(), record.fields.begin() + static_cast<std::ptrdiff_t>(record.count));
    names.resize(table::EarlierResultsStart(names));
    return names;
}

std::string ColumnsAnswer(const std::vector<std::string>& names, char separator, const table::TableSettings& settings) {
    const auto read = table::QuantitiesRead(settings.model, settings.organicCarbon);
    // Every quantity optional: the columns found, none missing refused.
    std::vector<table::Quantity> optional(read.begin(), read.end());
    // Only this copy is relaxed; read keeps the real flags, which the answer reports as
    // "required".
    for (table::Quantity& quantity : optional) quantity.required = false;
    const table::QuantityColumns found = table::FindQuantityColumns(names, settings.columns, 1, optional, PageWords());
    JsonWriter json;
    json.BeginObject().BoolMember("ok", true).StringMember("separator", std::string(1, separator));
    json.Key("columns").BeginArray();
    for (const std::string& name : names) json.String(name);
    json.EndArray().Key("quantities").BeginArray();
    for (std::size_t q = 0; q < read.size(); ++q) {
        json.BeginObject().StringMember("quantity", read[q].name).BoolMember("required", read[q].required);
        json.Key("column");
        // found.columns follows the order of the quantities passed in, a copy of read, so q
        // indexes both.
        if (found.columns[q]) json.String(names[*found.columns[q]]);
        else json.Null();
        json.Key("closest").BeginArray();
        for (std::size_t column : table::ClosestColumns(names, read[q], read)) json.String(names[column]);
        json.EndArray().EndObject();
    }
    json.EndArray().EndObject();
    return json.Text();
}

}  // namespace

std::string RunTableJson(table::ByteSource& source, std::string_view settingsJson, const TableCallbacks& callbacks) {
    const std::variant<TableRequest, std::string> read = ReadTableRequest(settingsJson);
    if (const auto* error = std::get_if<std::string>(&read)) return Refusal(*error);
    const TableRequest& request = std::get<TableRequest>(read);
    ChunkSink sink(callbacks.write);
    RowErrors errors(callbacks.progress);
    std::optional<table::PlotSamples> plot;
    // Samples are gathered only when a plot was asked for; otherwise the engine gets a null
    // pointer.
    if (request.plot) plot.emplace();
    try {
        const table::TableCounts counts = table::RunTable(source, sink, request.settings, errors, plot ? &*plot : nullptr);
        // Must follow the run, or the end of the output would never reach the callback. If the run
        // throws, this is skipped: chunks already handed over stay with the caller and the
        // buffered rest is dropped.
        sink.Flush();
        std::optional<std::string> svg;
        if (plot) {
            svg = table::PlotSvg(request.settings.plotSystem, *plot, request.plotTitle,
                                 request.settings.classes.inputLimitUm);
        }
        return Done(counts, errors, svg);
    } catch (const table::InputError& e) {
        return Refusal(InPageTerms(e), e.line);
    } catch (const std::bad_alloc&) {
        return Refusal("out of memory");
    }
}

std::string HeaderColumnsJson(std::string_view firstBytes, std::string_view settingsJson) {
    const std::variant<TableRequest, std::string> read = ReadTableRequest(settingsJson);
    if (const auto* error = std::get_if<std::string>(&read)) return Refusal(*error);
    // Refers into read, which therefore has to stay alive to the end of the function.
    const table::TableSettings& settings = std::get<TableRequest>(read).settings;
    try {
        table::MemorySource source(firstBytes);
        table::CsvReader reader(source);
        // Comes before the header is read, so that a byte-order mark does not become part of the
        // first column's name.
        reader.SkipByteOrderMark();
        table::CsvRecord record;
        table::ReadHeaderRecord(reader, record, settings);
        return ColumnsAnswer(HeaderNames(record), reader.Separator(), settings);
    } catch (const table::InputError& e) {
        return Refusal(InPageTerms(e), e.line);
    }
}

// For "utf-8" this gives "not valid utf-8 text; choose the table's encoding with the encoding
// choice".
std::string UndecodableProblem(std::string_view encoding) {
    return "not valid " + std::string(encoding) + " text; choose the table's encoding with " +
           PageWords().Name(table::Setting::Encoding);
}

}  // namespace texwater::web
