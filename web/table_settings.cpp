/*
 * Turns the page's flat JSON settings into a TableRequest, or into one sentence saying why not.
 * Each member goes to a reader chosen by its key, which checks the value and stores it in the
 * request or returns a refusal; the first refusal ends the reading. Checks and defaults that hang
 * on several keys, the model's fit and the plot title, wait until all members are in, so the keys
 * may come in any order. A key left out keeps its default.
 */
#include "web/table_settings.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "table/triangle_plot.h"
#include "web/json_object.h"
#include "web/page_words.h"

namespace texwater::web {

namespace {

using table::TableSettings;

constexpr std::string_view kColumnPrefix = "column.";

// A key's reading: nullopt when the value is right, else why not.
using Reading = std::function<std::optional<std::string>(const FlatValue&, TableRequest&)>;

// Gives the refusals one form: Expected("plot", "true or false") reads "plot" takes true or false,
// with the key in quotes.
std::string Expected(std::string_view key, std::string_view values) {
    return "\"" + std::string(key) + "\" takes " + std::string(values);
}

// A key whose text value is one of a few words.
template <class Value>
Reading Choice(std::string_view key, std::string_view values, std::map<std::string, Value, std::less<>> words,
               std::function<void(Value, TableRequest&)> set) {
    // Copies everything it uses, since the reading outlives this call. key and values are copied
    // only as views, so they must point to text that lasts as long, as the string literals in
    // Readings do.
    return [=](const FlatValue& value, TableRequest& request) -> std::optional<std::string> {
        const std::string* text = std::get_if<std::string>(&value);
        // A value that is no text goes the same way as an unknown word, so the number 1986 without
        // quotes is refused with the list of words.
        const auto word = text ? words.find(*text) : words.end();
        if (word == words.end()) return Expected(key, values);
        set(word->second, request);
        return std::nullopt;
    };
}

Reading Flag(std::string_view key, std::function<void(bool, TableRequest&)> set) {
    return [=](const FlatValue& value, TableRequest& request) -> std::optional<std::string> {
        if (!std::holds_alternative<bool>(value)) return Expected(key, "true or false");
        set(std::get<bool>(value), request);
        return std::nullopt;
    };
}

// set judges the text itself and may refuse it, unlike in Choice and Flag, where it can only
// store.
Reading Text(std::string_view key, std::function<std::optional<std::string>(const std::string&, TableRequest&)> set) {
    return [=](const FlatValue& value, TableRequest& request) -> std::optional<std::string> {
        const std::string* text = std::get_if<std::string>(&value);
        if (!text) return Expected(key, "a text");
        return set(*text, request);
    };
}

const std::map<std::string, Reading, std::less<>>& Readings() {
    using table::NumberMode, table::SoilModel, table::ValueScale;
    // Built on the first call and kept for the program's life. A new setting needs its key twice,
    // as the map's key and as the name its messages use.
    static const std::map<std::string, Reading, std::less<>> readings = {
        {"model", Choice<SoilModel>("model", "\"1986\" or \"2006\"",
                                    {{"1986", SoilModel::Saxton1986}, {"2006", SoilModel::Saxton2006}},
                                    [](SoilModel m, TableRequest& r) { r.settings.model = m; })},
        {"mode", Choice<NumberMode>("mode", "\"exact\" or \"shown\"",
                                    {{"exact", NumberMode::Exact}, {"shown", NumberMode::AsShown}},
                                    [](NumberMode m, TableRequest& r) { r.settings.mode = m; })},
        {"units", Choice<ValueScale>("units", "\"guess\", \"percent\", \"g/kg\" or \"fraction\"",
                                     {{"guess", ValueScale::Guess},
                                      {"percent", ValueScale::Percent},
                                      {"g/kg", ValueScale::GramsPerKilogram},
                                      {"fraction", ValueScale::Fraction}},
                                     [](ValueScale s, TableRequest& r) { r.settings.scale = s; })},
        {"decimal", Choice<std::optional<char>>("decimal", "\"\", \"point\" or \"comma\"",
                                                {{"", std::nullopt}, {"point", '.'}, {"comma", ','}},
                                                [](std::optional<char> c, TableRequest& r) { r.settings.decimal = c; })},
        {"separator",
         Choice<std::optional<char>>(
             "separator", "\"\", \"comma\", \"semicolon\", \"tab\" or \"space\"",
             {{"", std::nullopt}, {"comma", ','}, {"semicolon", ';'}, {"tab", '\t'}, {"space", ' '}},
             [](std::optional<char> c, TableRequest& r) { r.settings.separator = c; })},
        {"normalize", Flag("normalize", [](bool on, TableRequest& r) { r.settings.normalize = on; })},
        {"omFromOc", Flag("omFromOc", [](bool on, TableRequest& r) { r.settings.organicCarbon = on; })},
        {"plot", Flag("plot", [](bool on, TableRequest& r) { r.plot = on; })},
        {"classes", Text("classes",
                         [](const std::string& text, TableRequest& r) -> std::optional<std::string> {
                             const auto systems = table::ParseClassList(text);
                             if (!systems) return Expected("classes", "a list of usda, hypres, uk, ka5");
                             r.settings.classes.columns = *systems;
                             return std::nullopt;
                         })},
        {"sandLimit", Text("sandLimit",
                           [](const std::string& text, TableRequest& r) -> std::optional<std::string> {
                               const auto limit = table::ParseSandLimit(text);
                               if (!limit) return Expected("sandLimit", "\"50\", \"60\" or \"63\"");
                               r.settings.classes.inputLimitUm = *limit;
                               return std::nullopt;
                           })},
        {"plotSystem", Text("plotSystem",
                            [](const std::string& text, TableRequest& r) -> std::optional<std::string> {
                                // Checked even when no plot is asked for, so a wrong system name
                                // stops the run either way.
                                const auto system = table::ParsePlotSystem(text);
                                if (!system) return Expected("plotSystem", "usda, hypres, uk or ka5");
                                r.settings.plotSystem = *system;
                                return std::nullopt;
                            })},
        {"plotGroup", Text("plotGroup",
                           [](const std::string& text, TableRequest& r) -> std::optional<std::string> {
                               // Taken as it comes: the header is not read yet, so whether the
                               // column exists cannot be told here.
                               r.settings.plotGroupColumn = text;
                               return std::nullopt;
                           })},
    };
    return readings;
}

// "column.clay": the column chosen for a quantity of the run's model.
std::optional<std::string> ReadColumn(std::string_view quantity, const FlatValue& value, TableRequest& request) {
    // Tests just that the quantity exists; whether the model reads it is left to ModelProblem, as
    // "model" may still follow in the object.
    if (!table::QuantityNamed(quantity)) return "no quantity is called \"" + std::string(quantity) + "\"";
    const std::string* column = std::get_if<std::string>(&value);
    if (!column) return Expected(std::string(kColumnPrefix) + std::string(quantity), "a column name");
    // An empty choice leaves no entry behind, so it counts as no choice, also in ModelProblem.
    if (!column->empty()) request.settings.columns[std::string(quantity)] = *column;
    return std::nullopt;
}

// Settings only the 2006 model reads are refused with 1986, not ignored.
std::optional<std::string> ModelProblem(const TableSettings& settings) {
    if (settings.model == table::SoilModel::Saxton2006) return std::nullopt;
    if (settings.organicCarbon) return "the organic carbon box needs the 2006 model";
    const auto read = table::QuantitiesRead(table::SoilModel::Saxton1986, false);
    for (const auto& chosen : settings.columns) {
        const std::string& name = chosen.first;  // not a structured binding: clang 14 lambdas
        const bool known = std::any_of(read.begin(), read.end(), [&](const table::Quantity& q) { return q.name == name; });
        if (!known) return "the " + name + " column choice needs the 2006 model";
    }
    return std::nullopt;
}

}  // namespace

std::variant<TableRequest, std::string> ReadTableRequest(std::string_view settingsJson) {
    const FlatObjectResult read = ReadFlatObject(settingsJson);
    if (!read.object) return read.error;
    TableRequest request;
    // The request keeps a pointer to the page's words and does not own them.
    request.settings.words = &PageWords();
    std::optional<std::string> title;
    std::string fileName = "the table";
    for (const auto& member : *read.object) {
        const std::string& key = member.first;
        const FlatValue& value = member.second;
        std::optional<std::string> problem;
        // Kept out of Readings because null is a right value here: it leaves byteOrderMark at its
        // default, where the readings there would refuse it.
        if (key == "bom") {
            if (const bool* on = std::get_if<bool>(&value)) request.settings.byteOrderMark = *on;
            else if (!std::holds_alternative<std::monostate>(value)) problem = Expected(key, "true, false or null");
        } else if (key == "plotTitle" || key == "fileName") {
            // Both are just remembered, as the title depends on which of them come, and fileName
            // may follow plotTitle.
            const std::string* text = std::get_if<std::string>(&value);
            if (!text) problem = Expected(key, "a text");
            else if (key == "plotTitle") title = *text;
            else fileName = *text;
        } else if (key.starts_with(kColumnPrefix)) {
            problem = ReadColumn(std::string_view(key).substr(kColumnPrefix.size()), value, request);
        } else if (const auto reading = Readings().find(key); reading != Readings().end()) {
            problem = reading->second(value, request);
        } else {
            // Unknown keys are refused, not skipped, so a misspelt setting cannot silently run
            // with its default.
            problem = "unknown setting \"" + key + "\"";
        }
        if (problem) return *problem;
    }
    // Has to follow the loop: {"omFromOc":true,"model":"2006"} is right, but would be refused if
    // tested after its first member, while the model is still 1986.
    if (auto problem = ModelProblem(request.settings)) return *problem;
    // title is optional so that a sent empty title stays empty and is not replaced by the default
    // one.
    request.plotTitle = title.value_or(table::DefaultPlotTitle(fileName));
    return request;
}

}  // namespace texwater::web
