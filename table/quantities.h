// The input quantities a table may give, and how its header names them.
//
// Glossary
//   quantity     a measured property with a column of its own: clay, sand,
//                silt (percent by mass of the mineral fraction); for the 2006
//                model also om (organic matter, percent by weight),
//                density_factor, gravel (percent by weight of the whole
//                soil), ec (dS/m) and oc (organic carbon, percent by weight)
//   column name  a header field. Matched to a quantity leniently: without
//                regard to ASCII case, surrounding blanks and line breaks,
//                after a unit in one of the forms units.h reads ("Clay (%)",
//                "Sand [g/kg]", "Clay, %", "clay_pct") is taken off, against
//                the quantity's name and the names soil databases and the
//                languages soil tables are written in use for it
//                ("claytotal_r", "argila", "Ton")
//   unit         the unit the matched column's name states (units.h); a unit
//                the program does not read, or one of another kind, is an
//                error, never ignored
//   chosen       a column the user names for a quantity (on the command
//                line --NAME COLUMN): matched exactly, case and surrounding
//                blanks aside, overriding the match by name; its unit is read
//                from its name as well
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
#include "table/units.h"

namespace texwater::table {

struct Quantity {
    std::string_view name;                   // as in messages, and the option --NAME
    bool required;                           // a table without it cannot be read
    UnitKind kind;                           // which units it may be given in
    std::array<std::string_view, 10> aliases;  // other column names, as matched; "" unused
};

enum QuantityIndex : std::size_t {
    kClay, kSand, kSilt, kOrganicMatter, kDensityFactor, kGravel, kEc, kOrganicCarbon, kBulkDensity
};

// One row per quantity, in QuantityIndex order; adding a quantity is adding
// a row (and its index). The 1986 model reads the texture only.
// Besides the databases' names: Portuguese, Spanish, French, German and
// Italian (argila, arcilla, argile, Ton, argilla ..) and the US names of
// European databases (USCLAY).
inline constexpr std::array<Quantity, 3> kQuantities = {{
    {"clay", true, UnitKind::MassShare,
     {"claytotal", "claytotal_r", "claytotest", "usclay", "argila", "arcilla", "argile", "ton", "argilla"}},
    {"sand", true, UnitKind::MassShare,
     {"sandtotal", "sandtotal_r", "sandtotest", "ussand", "areia", "arena", "sable", "sabbia"}},
    {"silt", false, UnitKind::MassShare,
     {"silttotal", "silttotal_r", "silttotest", "ussilt", "silte", "limo", "limon", "schluff"}},
}};
// The 2006 model reads organic matter (required), the density factor or a
// measured bulk density (g/cm³, of the fine earth), gravel (percent by
// weight of the whole soil) and EC as well; with --om-from-oc, organic
// carbon instead of organic matter.
inline constexpr std::array<Quantity, 9> kQuantities2006 = {{
    kQuantities[0], kQuantities[1], kQuantities[2],
    {"om", true, UnitKind::MassShare, {"organic_matter", "organic matter", "organicmatter", "om_r", "humus"}},
    {"density_factor", false, UnitKind::Factor, {"density factor", "densityfactor", "df"}},
    {"gravel", false, UnitKind::MassShare, {}},
    {"ec", false, UnitKind::Conductivity, {"ece", "ec_e", "ec_r"}},
    {"oc", false, UnitKind::MassShare, {"soc", "organic_carbon", "organic carbon", "organiccarbon"}},
    {"bulk_density", false, UnitKind::Density, {"bulk density", "bulkdensity", "bd", "db", "rho_b", "rhob"}},
}};
inline constexpr std::array<Quantity, 9> kQuantities2006FromCarbon = [] {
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

// A column name as matched when it names no quantity: lower case, without
// blanks around it or a unit in brackets (for ranking the closest names).
std::string MatchedName(std::string_view columnName);

// The columns of names that may hold quantity, closest first: those whose
// name holds the quantity's name (or a long alias) first, then by edit
// distance; columns that name another of quantities are left out. For the
// "closest" of a missing column's message, and a list to pick one from.
std::vector<std::size_t> ClosestColumns(const std::vector<std::string>& names, const Quantity& quantity,
                                        std::span<const Quantity> quantities);

// The column of each quantity in a header, and the unit its name states.
struct QuantityColumns {
    std::vector<std::optional<std::size_t>> columns;  // nullopt: an optional quantity absent
    std::vector<Unit> units;                          // Unit::None where the name states none
};

// The column of each quantity in names. Throws InputError (on line) when a
// required quantity has no column, naming the columns that come closest
// (those of the optional texture and organic quantities too) and the setting
// that chooses one (in words); when two columns match one quantity; when a
// chosen column is not there; or when a column states a unit the program
// does not read for its quantity.
// quantities: the table of the quantities read (kQuantities,
// kQuantities2006 ..), in QuantityIndex order.
QuantityColumns FindQuantityColumns(const std::vector<std::string>& names, const ColumnOptions& options, long line,
                                    std::span<const Quantity> quantities, const SettingWords& words);

// True when names has a column for every required quantity (for choosing
// the separator).
bool HasRequiredColumns(const std::vector<std::string>& names, const ColumnOptions& options,
                        std::span<const Quantity> quantities = kQuantities);

}  // namespace texwater::table
