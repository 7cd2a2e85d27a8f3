// The input quantities a table may give, and how its header names them.
//
// Glossary
//   quantity     a measured property with a column of its own: clay, sand,
//                silt (percent by mass of the mineral fraction); for the 2006
//                model also om (organic matter, percent by weight),
//                density_factor, gravel (percent by weight of the whole
//                soil), ec (dS/m) and oc (organic carbon, percent by weight)
//   column name  a header field. Matched to a quantity leniently: without
//                regard to ASCII case and surrounding blanks, after a unit in
//                brackets or parentheses ("Clay (%)", "Sand [%]") and a "%",
//                "_pct" or "_percent" suffix are dropped, against the
//                quantity's name and the names soil databases use for it
//                ("claytotal_r", "claytotest")
//   chosen       a column the user names for a quantity (on the command
//                line --NAME COLUMN): matched exactly, case and surrounding
//                blanks aside, overriding the match by name
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/setting_words.h"

namespace texwater::table {

struct Quantity {
    std::string_view name;                   // as in messages, and the option --NAME
    bool required;                           // a table without it cannot be read
    std::array<std::string_view, 6> aliases;  // other column names, as matched; "" unused
};

enum QuantityIndex : std::size_t { kClay, kSand, kSilt, kOrganicMatter, kDensityFactor, kGravel, kEc, kOrganicCarbon };

// One row per quantity, in QuantityIndex order; adding a quantity is adding
// a row (and its index). The 1986 model reads the texture only.
inline constexpr std::array<Quantity, 3> kQuantities = {{
    {"clay", true, {"claytotal", "claytotal_r", "claytotest"}},
    {"sand", true, {"sandtotal", "sandtotal_r", "sandtotest"}},
    {"silt", false, {"silttotal", "silttotal_r", "silttotest"}},
}};
// The 2006 model reads organic matter (required), the density factor,
// gravel (percent by weight of the whole soil) and EC as well; with
// --om-from-oc, organic carbon instead of organic matter.
inline constexpr std::array<Quantity, 8> kQuantities2006 = {{
    kQuantities[0], kQuantities[1], kQuantities[2],
    {"om", true, {"organic_matter", "organic matter", "organicmatter", "om_r"}},
    {"density_factor", false, {"density factor", "densityfactor", "df"}},
    {"gravel", false, {}},
    {"ec", false, {"ece", "ec_e", "ec_r"}},
    {"oc", false, {"soc", "organic_carbon", "organic carbon", "organiccarbon"}},
}};
inline constexpr std::array<Quantity, 8> kQuantities2006FromCarbon = [] {
    auto table = kQuantities2006;
    table[kOrganicMatter].required = false;
    table[kOrganicCarbon].required = true;
    return table;
}();

// The model a run computes: the window's (Saxton et al. 1986) or Saxton and
// Rawls (2006).
enum class SoilModel { Saxton1986, Saxton2006 };

// The table of the quantities a run reads; organicCarbon: organic matter is
// read as 1.724 x organic carbon (2006 only).
std::span<const Quantity> QuantitiesRead(SoilModel model, bool organicCarbon);

// Chosen column names, by quantity name.
using ColumnOptions = std::map<std::string, std::string, std::less<>>;

// The quantity called name ("clay", "om"), of any model, or nullptr.
const Quantity* QuantityNamed(std::string_view name);

// A column name as matched: lower case, without blanks around it, a unit in
// brackets or parentheses, or a "%", "_pct" or "_percent" suffix.
std::string MatchedName(std::string_view columnName);

// The column of each quantity in names (nullopt for an optional quantity
// that is absent). Throws InputError (on line) when a required quantity has
// no column, naming the columns that come closest and the setting that
// chooses one (in words); when two columns match one quantity; or when a
// chosen column is not there.
// quantities: the table of the quantities read (kQuantities,
// kQuantities2006 ..), in QuantityIndex order.
std::vector<std::optional<std::size_t>> FindQuantityColumns(const std::vector<std::string>& names,
                                                           const ColumnOptions& options, long line,
                                                           std::span<const Quantity> quantities,
                                                           const SettingWords& words);

// True when names has a column for every required quantity (for choosing
// the separator).
bool HasRequiredColumns(const std::vector<std::string>& names, const ColumnOptions& options,
                        std::span<const Quantity> quantities = kQuantities);

}  // namespace texwater::table
