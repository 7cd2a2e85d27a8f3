/*
 * Works out from the header record how a table is laid out, and names the result columns so that
 * they do not clash with the input's. DetectSeparator and SplitByBlanks only peek, so the record
 * is still there to be read and passed to ReadHeader, whose InputHeader UnitsRow then needs.
 * DetectSeparator and ReadHeader both cut off earlier results before looking for quantities, so
 * that this program's own output columns are not matched as inputs.
 */
#include "table/header.h"

#include <algorithm>
#include <array>
#include <set>

#include "table/class_columns.h"
#include "table/model1986_columns.h"
#include "table/model2006_columns.h"
#include "table/text_util.h"

namespace texwater::table {

namespace {

constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
constexpr std::string_view kToldApart = "_result";

// A name as names are told apart: ASCII case and blanks around it aside.
std::string Key(std::string_view name) { return AsciiLowered(Trimmed(name)); }

// name without a "_result" or "_resultN" suffix.
std::string_view WithoutToldApart(std::string_view name) {
    // Digits go first, then the suffix: "silt_result2" gives "silt". A name such as "water_15"
    // loses its digits only in stem, and comes back whole because no suffix is left at its end.
    std::string_view stem = name;
    while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.remove_suffix(1);
    if (!stem.ends_with(kToldApart)) return name;
    stem.remove_suffix(kToldApart.size());
    return stem;
}

// Every name a result column, or the error column, may have had in a run
// of this program with any options: how its results are known in its own
// output.
std::vector<std::string> AllResultColumnNames() {
    std::vector<std::string> names;
    const auto add = [&](const std::vector<std::string>& more) {
        names.insert(names.end(), more.begin(), more.end());
    };
    // Both modes are needed because a column's name can depend on how it is shown: volume
    // fractions shown as whole percents end in "_pct".
    for (const NumberMode mode : {NumberMode::Exact, NumberMode::AsShown}) {
        add(ColumnNames(Model1986Columns(), mode));
        add(ColumnNames(Model2006Columns(), mode));
    }
    add(ClassColumnNames({{ClassSystem::Hypres, ClassSystem::Uk, ClassSystem::Ka5}}));
    names.push_back("error");
    return names;
}

// Only the first count entries of fields belong to this record, since its buffers are reused from
// one record to the next.
std::vector<std::string> Names(const CsvRecord& record) {
    return {record.fields.begin(), record.fields.begin() + static_cast<std::ptrdiff_t>(record.count)};
}

}  // namespace

char DetectSeparator(CsvReader& reader, const ColumnOptions& options, std::span<const Quantity> quantities) {
    char best = kSeparators[0];
    std::size_t bestCount = 0;
    CsvRecord record;
    for (const char separator : kSeparators) {
        reader.PeekRecord(separator, record);
        std::vector<std::string> names = Names(record);
        names.resize(EarlierResultsStart(names));
        if (HasRequiredColumns(names, options, quantities)) return separator;
        // Reached only when the required columns were not found. The strict comparison leaves a
        // tie with the earlier separator: "a,b;c" has two fields under ',' and two under ';', so
        // ',' stays.
        if (record.count > bestCount) {
            best = separator;
            bestCount = record.count;
        }
    }
    return best;
}

bool SplitByBlanks(CsvReader& reader, const ColumnOptions& options, std::span<const Quantity> quantities) {
    CsvRecord record;
    reader.PeekRecord(' ', record);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < record.count; ++i) {
        // A run of blanks parses as empty fields between the names, so dropping these makes the
        // run count as one separator.
        if (!record.fields[i].empty()) names.push_back(record.fields[i]);
    }
    return names.size() > 1 && HasRequiredColumns(names, options, quantities);
}

std::optional<std::vector<Unit>> UnitsRow(const CsvRecord& record, const InputHeader& header,
                                          std::span<const Quantity> quantities) {
    std::vector<Unit> units(header.quantities.size(), Unit::None);
    bool any = false;
    for (std::size_t q = 0; q < header.quantities.size(); ++q) {
        // A quantity without a column, or a row too short to reach it, keeps Unit::None, just as
        // an empty field does.
        if (!header.quantities[q] || *header.quantities[q] >= record.count) continue;
        const std::string_view text = Trimmed(record.Field(*header.quantities[q]));
        if (text.empty()) continue;
        const std::optional<Unit> unit = UnitSpelled(text);
        if (!unit) return std::nullopt;
        units[q] = *unit;
        // "-" and "1" may be a data row's values: they only count beside a unit.
        any = any || *unit != Unit::Dimensionless;
    }
    // Errors are thrown only after this point. Until a real unit is seen the row may be data, for
    // example "-" in each quantity's field, and must be handed back as such instead of refused.
    if (!any) return std::nullopt;
    for (std::size_t q = 0; q < units.size(); ++q) {
        const std::string name(quantities[q].name);
        if (!UnitFits(units[q], quantities[q].kind)) {
            throw InputError("the units row gives " + name + " the unit \"" +
                                 std::string(Trimmed(record.Field(*header.quantities[q]))) + "\", which is not one " +
                                 name + " is read in: " + UnitsOfKind(quantities[q].kind),
                             record.line);
        }
        // Only two stated units can disagree; when one side is silent, the other stands.
        if (units[q] != Unit::None && header.units[q] != Unit::None && units[q] != header.units[q]) {
            throw InputError("the units row gives " + name + " in " + std::string(UnitName(units[q])) +
                                 ", its header name in " + std::string(UnitName(header.units[q])),
                             record.line);
        }
    }
    return units;
}

std::size_t EarlierResultsStart(const std::vector<std::string>& names) {
    const std::vector<std::string> results = AllResultColumnNames();
    auto isResult = [&](const std::string& name) {
        return std::find(results.begin(), results.end(), WithoutToldApart(name)) != results.end();
    };
    // The error column closes every block of results, so a table that does not end in it has
    // nothing to cut.
    if (names.empty() || WithoutToldApart(names.back()) != "error") return names.size();
    // Walks back over result names, then forward to clay_used. For id, silt, clay_used, sand_used,
    // error the walk back stops at 1, on the input's own silt, and the walk forward ends at 2.
    // With no clay_used in the run, start returns to names.size() and nothing is cut.
    std::size_t start = names.size();
    while (start > 0 && isResult(names[start - 1])) --start;
    // The block starts with clay_used; a result-like input name before it stays.
    while (start < names.size() && WithoutToldApart(names[start]) != "clay_used") ++start;
    return start;
}

std::string NotUtf8Problem(const SettingWords& words) {
    return "not UTF-8 text: name the table's encoding with " + words.Name(Setting::Encoding) + ", for example " +
           words.WithValue(Setting::Encoding, "windows-1252");
}

InputHeader ReadHeader(const CsvRecord& record, const ColumnOptions& options, std::span<const Quantity> quantities,
                       const SettingWords& words) {
    for (std::size_t i = 0; i < record.count; ++i) {
        // This test precedes IsText because its message tells the user which setting to change.
        if (!IsUtf8(record.fields[i])) throw InputError(NotUtf8Problem(words), record.line);
        if (!IsText(record.fields[i])) throw InputError("not text: the header is not UTF-8 text", record.line);
    }
    InputHeader header;
    header.fields = record.count;
    header.names = Names(record);
    header.kept = EarlierResultsStart(header.names);
    header.names.resize(header.kept);
    // Looks among the kept names alone, which is why they are cut first; header.fields still holds
    // the full width of the row.
    QuantityColumns found = FindQuantityColumns(header.names, options, record.line, quantities, words);
    header.quantities = std::move(found.columns);
    header.units = std::move(found.units);
    return header;
}

std::vector<std::string> UniqueColumnNames(const std::vector<std::string>& inputNames,
                                           const std::vector<std::string>& resultNames) {
    std::set<std::string> taken;
    for (const std::string& name : inputNames) taken.insert(Key(name));
    std::vector<std::string> unique;
    for (const std::string& name : resultNames) {
        std::string candidate = name;
        // With "Silt" and "silt_result" in the input, the result "silt" is taken, n = 1 gives
        // "silt_result", also taken, and n = 2 gives "silt_result2". Each accepted name joins
        // taken, so two results cannot end up alike either.
        for (int n = 1; taken.count(Key(candidate)) > 0; ++n) {
            candidate = name + std::string(kToldApart) + (n > 1 ? std::to_string(n) : "");
        }
        taken.insert(Key(candidate));
        unique.push_back(std::move(candidate));
    }
    return unique;
}

}  // namespace texwater::table
