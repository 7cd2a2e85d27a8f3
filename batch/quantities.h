// The input quantities a table may give, and how its header names them.
//
// Glossary
//   quantity     a measured property with a column of its own: clay, sand,
//                silt (percent by mass of the mineral fraction)
//   column name  a header field. Matched to a quantity leniently: without
//                regard to ASCII case and surrounding blanks, after a unit in
//                brackets or parentheses ("Clay (%)", "Sand [%]") and a "%",
//                "_pct" or "_percent" suffix are dropped, against the
//                quantity's name and the names soil databases use for it
//                ("claytotal_r", "claytotest")
//   option       --NAME COLUMN names the column of quantity NAME exactly
//                (case and surrounding blanks aside), overriding the match
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace texwater::batch {

struct Quantity {
    std::string_view name;                   // as in messages, and the option --NAME
    bool required;                           // a table without it cannot be read
    std::array<std::string_view, 6> aliases;  // other column names, as matched; "" unused
};

// One row per quantity; adding a quantity is adding a row (and its index).
inline constexpr std::array<Quantity, 3> kQuantities = {{
    {"clay", true, {"claytotal", "claytotal_r", "claytotest"}},
    {"sand", true, {"sandtotal", "sandtotal_r", "sandtotest"}},
    {"silt", false, {"silttotal", "silttotal_r", "silttotest"}},
}};
enum QuantityIndex : std::size_t { kClay, kSand, kSilt };

// Column names chosen on the command line, by quantity name.
using ColumnOptions = std::map<std::string, std::string, std::less<>>;

// The quantity named --NAME ("--clay"), or nullptr.
const Quantity* QuantityOfOption(std::string_view option);

// A column name as matched: lower case, without blanks around it, a unit in
// brackets or parentheses, or a "%", "_pct" or "_percent" suffix.
std::string MatchedName(std::string_view columnName);

// The column of each quantity in names (nullopt for an optional quantity
// that is absent). Throws InputError (on line) when a required quantity has
// no column, naming the columns that come closest and the option to use;
// when two columns match one quantity; or when a column given by option is
// not there.
std::vector<std::optional<std::size_t>> FindQuantityColumns(const std::vector<std::string>& names,
                                                           const ColumnOptions& options, long line);

// True when names has a column for every required quantity (for choosing
// the separator).
bool HasRequiredColumns(const std::vector<std::string>& names, const ColumnOptions& options);

}  // namespace texwater::batch
