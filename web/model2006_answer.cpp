/*
 * Answers one calculation by writing the inputs as a two-line comma-separated table, running it
 * through the table engine in memory and turning the resulting row into JSON. Control passes from
 * ReadFlatObject to ReadRequest, table::RunTable and Answer, and a problem reported before Answer
 * ends in Refusal instead. The order and length of kInputKeys tie the two ends together: they lay
 * out the table going in and tell Answer how many leading output columns to pass over.
 */
#include "web/model2006_answer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "table/csv_reader.h"
#include "table/csv_writer.h"
#include "table/memory_io.h"
#include "table/run_table.h"
#include "web/json_object.h"
#include "web/json_writer.h"
#include "web/page_words.h"

namespace texwater::web {

namespace {

struct InputKey {
    std::string_view key;     // in the page's JSON
    std::string_view column;  // in the one-row table's header
};
// The order here is the column order of the built table. Answer skips as many output columns as
// there are entries.
constexpr std::array<InputKey, 6> kInputKeys = {{{"clay", "clay"},
                                                 {"sand", "sand"},
                                                 {"organicMatter", "om"},
                                                 {"densityFactor", "density_factor"},
                                                 {"gravel", "gravel"},
                                                 {"ec", "ec"}}};
constexpr std::string_view kWarningColumn = "warning";
constexpr std::string_view kErrorColumn = "error";

struct Request {
    std::string table;  // header and the one row, comma-separated
    table::TableSettings settings;
};

// Keeps the one row's problem, if any.
class OneRowReport final : public table::RowReport {
public:
    // Copied into a string, so the text stays valid after the engine's view is gone. The first
    // argument is not used, as there is just one row.
    void Bad(long, std::string_view problem) override { problem_ = std::string(problem); }
    const std::optional<std::string>& Problem() const { return problem_; }

private:
    std::optional<std::string> problem_;
};

std::string Refusal(std::string_view error) {
    JsonWriter json;
    json.BeginObject().BoolMember("ok", false).StringMember("error", error).EndObject();
    return json.Text();
}

// The request of the page's inputs, or the reason there is none.
std::variant<Request, std::string> ReadRequest(const FlatObject& inputs) {
    Request request;
    request.settings.model = table::SoilModel::Saxton2006;
    // A pointer to a static object, so it stays valid when the Request is moved or copied out of
    // this function.
    request.settings.words = &PageWords();
    std::string header, row;
    // Each key gets its header name and its comma even when it has no value, which keeps header
    // and row aligned. Clay "20" and sand "40" alone give the row 20,40,,,, with six fields.
    for (const InputKey& input : kInputKeys) {
        if (!header.empty()) {
            header.push_back(',');
            row.push_back(',');
        }
        header.append(input.column);
        const auto it = inputs.find(input.key);
        if (it == inputs.end() || std::holds_alternative<std::monostate>(it->second)) continue;
        const std::string* text = std::get_if<std::string>(&it->second);
        // Null was passed over above, so what is not a string here is a bool.
        if (!text) return "\"" + std::string(input.key) + "\" must be a text";
        // A typed text can itself hold a comma, as in 2,5, so it goes through the table's field
        // writer, which is told the separator, instead of being appended raw.
        table::AppendField(row, *text, ',');
    }
    request.table = header + "\n" + row + "\n";
    // The second pass refuses whatever the first did not use, so a misspelled key is reported
    // instead of ignored. A wrongly typed input is reported before an unknown key, since the first
    // pass returns earlier.
    for (const auto& member : inputs) {
        // Named, not bound: clang 14 (emscripten 3.1.6) lets no lambda capture a structured binding.
        const std::string& key = member.first;
        const FlatValue& value = member.second;
        const bool isInput = std::any_of(kInputKeys.begin(), kInputKeys.end(),
                                         [&](const InputKey& k) { return k.key == key; });
        if (isInput) continue;
        // Comparing variants compares the held type as well, so a mode of true or null matches
        // neither text and ends in the refusal below.
        if (key == "mode" && value == FlatValue(std::string("shown"))) {
            request.settings.mode = table::NumberMode::AsShown;
        } else if (key == "mode" && value == FlatValue(std::string("exact"))) {
            request.settings.mode = table::NumberMode::Exact;
        } else if (key == "fractions" && std::holds_alternative<bool>(value)) {
            // False does not force percents: it selects Guess, the engine's own reading of the
            // scale.
            request.settings.scale = std::get<bool>(value) ? table::ValueScale::Fraction : table::ValueScale::Guess;
        } else {
            return "unknown key or value: \"" + key + "\"";
        }
    }
    return request;
}

// The engine's header and row, split into fields.
std::array<table::CsvRecord, 2> OutputRecords(const std::string& output) {
    table::MemorySource source(output);
    table::CsvReader reader(source);
    reader.SetSeparator(',');
    std::array<table::CsvRecord, 2> records;
    reader.Next(records[0]);
    reader.Next(records[1]);
    return records;
}

std::string Answer(const std::string& output) {
    const auto [names, values] = OutputRecords(output);
    JsonWriter json;
    json.BeginObject().BoolMember("ok", true).Key("outputs").BeginArray();
    std::string_view warnings;
    // Starts at index 6, after the echoed inputs, and relies on the engine writing those first and
    // in order. The shorter of the two records ends the loop.
    for (std::size_t i = kInputKeys.size(); i < names.count && i < values.count; ++i) {
        const std::string_view name = names.Field(i);
        if (name == kWarningColumn) warnings = values.Field(i);
        // The warning goes to its own member after the array. The error column is dropped, because
        // a row with a problem was already refused before Answer is called.
        if (name == kWarningColumn || name == kErrorColumn) continue;
        json.BeginObject().StringMember("column", name).StringMember("text", values.Field(i)).EndObject();
    }
    json.EndArray().StringMember("warnings", warnings).EndObject();
    return json.Text();
}

}  // namespace

std::string Calculate2006Json(std::string_view inputsJson) {
    const FlatObjectResult inputs = ReadFlatObject(inputsJson);
    if (!inputs.object) return Refusal(inputs.error);
    const std::variant<Request, std::string> read = ReadRequest(*inputs.object);
    if (const auto* error = std::get_if<std::string>(&read)) return Refusal(*error);
    // Points into read, which lives to the end of the function, so the table text is not copied.
    const Request* request = &std::get<Request>(read);
    // Only InputError becomes a refusal here; other exceptions pass on to the caller.
    try {
        table::MemorySource source(request->table);
        table::StringSink sink;
        OneRowReport report;
        const table::TableCounts counts = table::RunTable(source, sink, request->settings, report);
        // Comes before the row count, so that a bad row is answered with its own reason and not
        // with "nothing entered".
        if (report.Problem()) return Refusal(*report.Problem());
        // A row of empty fields is a blank line, which the engine skips.
        if (counts.rows == 0) return Refusal("nothing entered: clay, sand and organic matter are needed");
        return Answer(sink.Text());
    } catch (const table::InputError& e) {
        return Refusal(e.what());
    }
}

}  // namespace texwater::web
