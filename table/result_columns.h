// The result columns as data: each column's name, how its value is shown,
// and how the value is read from a model's computed record. Each model has
// one table of them (model1986_columns.h, model2006_columns.h): the header's
// names and every written value come from it, so a column is added in one
// place. Nothing here knows of CSV: the CSV row is result_writer.h's,
// and anything else that writes results by column (a raster band per
// column, say) reads the same table.
//
// Glossary
//   record     what one model's columns read for one sample: the texture as
//              the model took it and the model's results
//   value      a number in the column's unit, a text (a class name, a
//              warning), or none: the window shows nothing there, and the
//              column stays empty
//   exact      every number as its double (its shortest text reads back to
//              the same double)
//   as shown   as the window shows the number: ShownAs and decimals
//   _pct       as shown a volume fraction is a whole percent, and its
//              column's name ends in "_pct"
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "table/number_style.h"
#include "model/extended.h"

namespace texwater::table {

enum class ShownAs {
    Count,      // a whole number, written whole either way
    Percent,    // a volume fraction (0..1), as its whole percent
    Rounded,    // rounded half to even to decimals, then as the window writes
                // numbers: no trailing zeros ("91.5", "92")
    Fixed,      // rounded half to even to decimals, all of them written ("92.0")
    Unrounded,  // as the window writes numbers, up to 15 significant digits
    ClassName,  // a class name: text, quoted only where the separator is a blank
    Text,       // any text
};

struct Shown {
    ShownAs as = ShownAs::Count;
    int decimals = 0;  // Rounded and Fixed: decimals after the mark, 0..9
};

inline constexpr Shown kCount{ShownAs::Count};
inline constexpr Shown kPercent{ShownAs::Percent};
inline constexpr Shown kUnrounded{ShownAs::Unrounded};
inline constexpr Shown kClassName{ShownAs::ClassName};
inline constexpr Shown kText{ShownAs::Text};
constexpr Shown RoundedTo(int decimals) { return {ShownAs::Rounded, decimals}; }
constexpr Shown FixedTo(int decimals) { return {ShownAs::Fixed, decimals}; }

// A record's value in one column: none (std::monostate), a number in the
// column's unit, or a text.
using ResultValue = std::variant<std::monostate, Extended, std::string_view>;

// One column of a model's table; Record is the model's computed record.
// The tables are constant arrays, so that a writer that walks one at compile
// time (AppendResultRow) calls each getter directly.
template <class Record>
struct ResultColumn {
    std::string_view name;  // exact; as shown, see ColumnName
    Shown shown;
    ResultValue (*value)(const Record&) = nullptr;  // a text value lives as long as the record
};

// A table made of parts, one after another.
template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> Joined(const std::array<T, N>&... parts) {
    std::array<T, (N + ...)> all{};
    auto next = all.begin();
    ((next = std::copy(parts.begin(), parts.end(), next)), ...);
    return all;
}

// The column the class columns of other systems follow.
inline constexpr std::string_view kTextureClassColumn = "texture_class";

// Where the class columns go in columns: the index just after texture_class.
template <class Record>
constexpr std::size_t ClassColumnsAt(std::span<const ResultColumn<Record>> columns) {
    std::size_t at = 0;
    while (at < columns.size() && columns[at].name != kTextureClassColumn) ++at;
    return std::min(at + 1, columns.size());
}

template <class Record>
std::string ColumnName(const ResultColumn<Record>& column, NumberMode mode) {
    const bool percent = mode == NumberMode::AsShown && column.shown.as == ShownAs::Percent;
    return std::string(column.name) + (percent ? "_pct" : "");
}

template <class Record>
std::vector<std::string> ColumnNames(std::span<const ResultColumn<Record>> columns, NumberMode mode) {
    std::vector<std::string> names;
    names.reserve(columns.size());
    for (const ResultColumn<Record>& column : columns) names.push_back(ColumnName(column, mode));
    return names;
}

}  // namespace texwater::table
