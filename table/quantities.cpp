/*
 * Header names are matched to the quantities a model reads, giving a column index and a unit for
 * each. FindQuantityColumns drives this: a column chosen in the options wins, otherwise every name
 * is tried through Matching, and the unit text found is then checked against the quantity's kind.
 * Ambiguous columns and unusable units throw at once, while missing required columns are gathered
 * so that one error lists them together with the closest names.
 */
#include "table/quantities.h"

#include <algorithm>
#include <numeric>

#include "table/csv_parser.h"
#include "table/text_util.h"

namespace texwater::table {

namespace {

constexpr std::size_t kClosestShown = 3;
// An alias at least this long found inside a column name ("Teneur argile")
// ranks the column first among the closest; shorter ones ("ton") would be
// found by chance ("cotton").
constexpr std::size_t kHeldAliasLength = 4;

// The comparison is exact, so name must already be in the lower-case form of the tables. Empty
// aliases are the unused slots of the fixed-size array and must not match an empty name.
bool NamesQuantity(std::string_view name, const Quantity& quantity) {
    if (name == quantity.name) return true;
    return std::any_of(quantity.aliases.begin(), quantity.aliases.end(),
                       [&](std::string_view alias) { return !alias.empty() && name == alias; });
}

// The reading of columnName that names quantity, if one does: the whole
// name, or the name less a unit (after a comma only a unit the program
// reads, as "Clay, total" is a name, not a unit).
std::optional<NameAndUnit> Matching(std::string_view columnName, const Quantity& quantity) {
    // The loop variable is a non-const reference so that the matching reading can be moved out;
    // the vector of readings is a temporary that lives until the loop ends.
    for (NameAndUnit& reading : NameReadings(columnName)) {
        if (!NamesQuantity(reading.name, quantity)) continue;
        if (reading.form == UnitForm::Comma && !UnitSpelled(reading.unit)) continue;
        return std::move(reading);
    }
    return std::nullopt;
}

bool Matches(std::string_view columnName, const Quantity& quantity) {
    return Matching(columnName, quantity).has_value();
}

// Columns chosen by --NAME are matched exactly, case and blanks aside.
bool SameName(std::string_view a, std::string_view b) { return SameIgnoringAsciiCase(Trimmed(a), Trimmed(b)); }

// Levenshtein distance, with insertion, deletion and substitution costing 1 each, kept in a single
// row: "clai" to "clay" gives 1. Before round i, row[j] is the distance from the first i - 1
// characters of a to the first j of b.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, as it is the diagonal neighbour of
            // the next column.
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The names of columns, quoted, at most kClosestShown of them; "none".
std::string Closest(const std::vector<std::string>& names, const Quantity& quantity,
                    std::span<const Quantity> quantities) {
    const std::vector<std::size_t> closest = ClosestColumns(names, quantity, quantities);
    if (closest.empty()) return "none";
    std::string text;
    for (std::size_t k = 0; k < std::min(kClosestShown, closest.size()); ++k) {
        text += (k > 0 ? ", \"" : "\"") + names[closest[k]] + "\"";
    }
    return text;
}

std::size_t ChosenColumn(const std::vector<std::string>& names, const Quantity& quantity, const std::string& given,
                         long line, const SettingWords& words) {
    // If several columns have the chosen name, the first is taken.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameName(names[i], given)) return i;
    }
    throw InputError("the header has no column \"" + given + "\" (" + words.Name(Setting::Column, quantity.name) + ")",
                     line);
}

// The unit a chosen column's name states: in brackets, as a suffix, or after
// a comma when it spells one.
std::string ChosenUnitText(std::string_view columnName) {
    for (const NameAndUnit& reading : NameReadings(columnName)) {
        if (reading.form == UnitForm::Bracket || reading.form == UnitForm::Suffix) return reading.unit;
        if (reading.form == UnitForm::Comma && UnitSpelled(reading.unit)) return reading.unit;
    }
    return {};
}

// The unit of text for quantity; throws InputError for a unit it is not
// read in.
Unit UnitOfColumn(const std::string& columnName, std::string_view text, const Quantity& quantity, long line) {
    if (text.empty()) return Unit::None;
    // An unknown unit and a known unit of the wrong kind end in the same error.
    const std::optional<Unit> unit = UnitSpelled(text);
    if (unit && UnitFits(*unit, quantity.kind)) return *unit;
    throw InputError("the " + std::string(quantity.name) + " column \"" + columnName + "\" states the unit \"" +
                         std::string(text) + "\", which is not one " + std::string(quantity.name) +
                         " is read in: " + UnitsOfKind(quantity.kind),
                     line);
}

// The optional quantities a header without clay or sand should name as
// well, when the table has them: silt, and organic matter or carbon when
// neither has a column.
bool ListedWhenMissing(std::size_t q, const QuantityColumns& found) {
    // The bounds check is needed because the 1986 table has only three quantities, so the organic
    // indices lie past the end of found.columns.
    const auto has = [&](std::size_t other) { return other < found.columns.size() && found.columns[other]; };
    if (q == kSilt) return true;
    return (q == kOrganicMatter || q == kOrganicCarbon) && !has(kOrganicMatter) && !has(kOrganicCarbon);
}

}  // namespace

std::vector<std::size_t> ClosestColumns(const std::vector<std::string>& names, const Quantity& quantity,
                                        std::span<const Quantity> quantities) {
    std::vector<std::pair<std::size_t, std::size_t>> scored;  // (score, column)
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The test covers all of quantities, so when quantity is among them, columns that already
        // match it are left out too.
        const bool other = std::any_of(quantities.begin(), quantities.end(),
                                       [&](const Quantity& q) { return Matches(names[i], q); });
        if (other) continue;  // another quantity's column
        const std::string name = MatchedName(names[i]);
        const bool holds = name.find(quantity.name) != std::string::npos ||
                           std::any_of(quantity.aliases.begin(), quantity.aliases.end(), [&](std::string_view alias) {
                               return alias.size() >= kHeldAliasLength && name.find(alias) != std::string::npos;
                           });
        // The added 1 keeps names that contain the quantity's name or a long alias, at 0, ahead of
        // those ranked by distance: "clai" scores 2 for clay. Equal scores stay in header order,
        // since the column index is the second part of the pair.
        scored.emplace_back(holds ? 0 : 1 + EditDistance(name, quantity.name), i);
    }
    std::stable_sort(scored.begin(), scored.end());
    std::vector<std::size_t> columns;
    for (const auto& entry : scored) columns.push_back(entry.second);
    return columns;
}

// The 1986 model ignores organicCarbon. The two 2006 tables have the same rows in the same order
// and differ only in which are required, so QuantityIndex works for both. The spans view constants
// and stay valid for the whole run.
std::span<const Quantity> QuantitiesRead(SoilModel model, bool organicCarbon) {
    if (model == SoilModel::Saxton1986) return kQuantities;
    return organicCarbon ? std::span<const Quantity>(kQuantities2006FromCarbon) : kQuantities2006;
}

// Searching the 2006 table is enough, as its first three rows are those of the 1986 model. Aliases
// are not accepted here.
const Quantity* QuantityNamed(std::string_view name) {
    for (const Quantity& quantity : kQuantities2006) {
        if (name == quantity.name) return &quantity;
    }
    return nullptr;
}

std::string MatchedName(std::string_view columnName) {
    const std::vector<NameAndUnit> readings = NameReadings(columnName);
    for (const NameAndUnit& reading : readings) {
        if (reading.form == UnitForm::Bracket || reading.form == UnitForm::Suffix) return reading.name;
    }
    // A unit after a comma stays in the name here. This relies on NameReadings giving at least one
    // reading.
    return readings.front().name;
}

QuantityColumns FindQuantityColumns(const std::vector<std::string>& names, const ColumnOptions& options, long line,
                                    std::span<const Quantity> quantities, const SettingWords& words) {
    // Both vectors get one entry per quantity, absent and without a unit until a column is found.
    QuantityColumns found{std::vector<std::optional<std::size_t>>(quantities.size()),
                          std::vector<Unit>(quantities.size(), Unit::None)};
    std::string missing;
    std::vector<std::pair<std::size_t, std::string>> unmatched;  // optional quantities: (index, message)
    for (std::size_t q = 0; q < quantities.size(); ++q) {
        const Quantity& quantity = quantities[q];
        std::string unitText;
        if (const auto given = options.find(quantity.name); given != options.end()) {
            found.columns[q] = ChosenColumn(names, quantity, given->second, line, words);
            unitText = ChosenUnitText(names[*found.columns[q]]);
        }
        // The loop is skipped entirely for a chosen column, so choosing one also settles a header
        // with two matches. It does not stop at the first match, because a second one has to be
        // reported.
        for (std::size_t i = 0; i < names.size() && !options.contains(quantity.name); ++i) {
            const std::optional<NameAndUnit> reading = Matching(names[i], quantity);
            if (!reading) continue;
            if (found.columns[q]) {
                throw InputError("the header has two " + std::string(quantity.name) + " columns, \"" +
                                     names[*found.columns[q]] + "\" and \"" + names[i] + "\": name one with " +
                                     words.WithValue(Setting::Column, "COLUMN", quantity.name),
                                 line);
            }
            found.columns[q] = i;
            unitText = reading->unit;
        }
        if (found.columns[q]) {
            found.units[q] = UnitOfColumn(names[*found.columns[q]], unitText, quantity, line);
            continue;
        }
        const std::string lack = "no " + std::string(quantity.name) + " column (closest: " +
                                 Closest(names, quantity, quantities) + "; name it with " +
                                 words.WithValue(Setting::Column, "COLUMN", quantity.name) + ")";
        // Missing required quantities do not throw yet, so that a header without clay and sand
        // gets one message naming both.
        if (quantity.required) Join(missing, lack);
        else unmatched.emplace_back(q, lack);
    }
    if (!missing.empty()) {
        std::string also;
        // This has to wait until every quantity has been looked up, as ListedWhenMissing checks
        // both organic columns. For a 2006 header with only sand and om, the error names clay and
        // adds silt, but not oc. Missing optional quantities alone are no error.
        for (const auto& [q, lack] : unmatched) {
            if (ListedWhenMissing(q, found)) Join(also, lack);
        }
        if (!also.empty()) missing += "; and, if the table has one, " + also;
        throw InputError("the header has " + missing, line);
    }
    return found;
}

bool HasRequiredColumns(const std::vector<std::string>& names, const ColumnOptions& options,
                        std::span<const Quantity> quantities) {
    // The answer is false for any InputError, so two columns for one quantity, a chosen column
    // that is absent or a unit that does not fit count against the header as well. The line number
    // 0 is never seen, as the message is dropped.
    try {
        (void)FindQuantityColumns(names, options, 0, quantities, PlainSettingWords());
        return true;
    } catch (const InputError&) {
        return false;
    }
}

}  // namespace texwater::table
