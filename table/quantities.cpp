#include "table/quantities.h"

#include <algorithm>
#include <numeric>

#include "table/csv_parser.h"
#include "table/text_util.h"

namespace texwater::table {

namespace {

constexpr std::size_t kClosestShown = 3;

bool RemoveSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

// A trailing "(unit)" or "[unit]".
void RemoveUnit(std::string_view& text) {
    for (const auto& [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}}) {
        const std::size_t start = text.rfind(open);
        if (start != std::string_view::npos && start > 0 && text.back() == close) text = text.substr(0, start);
    }
}

bool Matches(std::string_view columnName, const Quantity& quantity) {
    const std::string name = MatchedName(columnName);
    if (name == quantity.name) return true;
    return std::any_of(quantity.aliases.begin(), quantity.aliases.end(),
                       [&](std::string_view alias) { return !alias.empty() && name == alias; });
}

// Columns chosen by --NAME are matched exactly, case and blanks aside.
bool SameName(std::string_view a, std::string_view b) { return SameIgnoringAsciiCase(Trimmed(a), Trimmed(b)); }

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The columns whose names come closest to the quantity's: those holding its
// name first, then by edit distance.
std::string Closest(const std::vector<std::string>& names, const Quantity& quantity,
                    std::span<const Quantity> quantities) {
    std::vector<std::pair<std::size_t, std::size_t>> scored;  // (score, column)
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool other = std::any_of(quantities.begin(), quantities.end(),
                                       [&](const Quantity& q) { return Matches(names[i], q); });
        if (other) continue;  // another quantity's column
        const std::string name = MatchedName(names[i]);
        const bool holds = name.find(quantity.name) != std::string::npos;
        scored.emplace_back(holds ? 0 : 1 + EditDistance(name, quantity.name), i);
    }
    std::stable_sort(scored.begin(), scored.end());
    if (scored.empty()) return "none";
    std::string text;
    for (std::size_t k = 0; k < std::min(kClosestShown, scored.size()); ++k) {
        text += (k > 0 ? ", \"" : "\"") + names[scored[k].second] + "\"";
    }
    return text;
}

std::optional<std::size_t> ChosenColumn(const std::vector<std::string>& names, const Quantity& quantity,
                                        const std::string& given, long line, const SettingWords& words) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameName(names[i], given)) return i;
    }
    throw InputError("the header has no column \"" + given + "\" (" + words.Name(Setting::Column, quantity.name) + ")",
                     line);
}

}  // namespace

std::span<const Quantity> QuantitiesRead(SoilModel model, bool organicCarbon) {
    if (model == SoilModel::Saxton1986) return kQuantities;
    return organicCarbon ? std::span<const Quantity>(kQuantities2006FromCarbon) : kQuantities2006;
}

const Quantity* QuantityNamed(std::string_view name) {
    for (const Quantity& quantity : kQuantities2006) {
        if (name == quantity.name) return &quantity;
    }
    return nullptr;
}

std::string MatchedName(std::string_view columnName) {
    const std::string lower = AsciiLowered(Trimmed(columnName));
    std::string_view name = lower;
    RemoveUnit(name);
    name = Trimmed(name);
    RemoveSuffix(name, "%");
    name = TrimmedBy(name, [](char c) { return IsBlank(c) || c == '_'; });
    if (RemoveSuffix(name, "_pct") || RemoveSuffix(name, "_percent")) name = Trimmed(name);
    return std::string(name);
}

std::vector<std::optional<std::size_t>> FindQuantityColumns(const std::vector<std::string>& names,
                                                           const ColumnOptions& options, long line,
                                                           std::span<const Quantity> quantities,
                                                           const SettingWords& words) {
    std::vector<std::optional<std::size_t>> columns(quantities.size());
    std::string missing;
    for (std::size_t q = 0; q < quantities.size(); ++q) {
        const Quantity& quantity = quantities[q];
        if (const auto given = options.find(quantity.name); given != options.end()) {
            columns[q] = ChosenColumn(names, quantity, given->second, line, words);
            continue;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!Matches(names[i], quantity)) continue;
            if (columns[q]) {
                throw InputError("the header has two " + std::string(quantity.name) + " columns, \"" +
                                     names[*columns[q]] + "\" and \"" + names[i] + "\": name one with " +
                                     words.WithValue(Setting::Column, "COLUMN", quantity.name),
                                 line);
            }
            columns[q] = i;
        }
        if (!columns[q] && quantity.required) {
            Join(missing, "no " + std::string(quantity.name) + " column (closest: " +
                              Closest(names, quantity, quantities) + "; name it with " +
                              words.WithValue(Setting::Column, "COLUMN", quantity.name) + ")");
        }
    }
    if (!missing.empty()) throw InputError("the header has " + missing, line);
    return columns;
}

bool HasRequiredColumns(const std::vector<std::string>& names, const ColumnOptions& options,
                        std::span<const Quantity> quantities) {
    try {
        (void)FindQuantityColumns(names, options, 0, quantities, PlainSettingWords());
        return true;
    } catch (const InputError&) {
        return false;
    }
}

}  // namespace texwater::table
