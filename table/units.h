// The units a table's header (or a row of units under it) states for a
// column, and how a value in that unit is brought to the unit the models
// take.
//
// Glossary
//   kind        what a quantity measures, and so which units it may take:
//               a mass share (clay, sand, silt, organic matter and carbon,
//               gravel; taken in percent by weight), a conductivity (EC;
//               taken in dS/m), a density (bulk density; taken in g/cm³) or
//               a factor (the density factor; no unit)
//   spelling    how a header writes a unit: compared in ASCII lower case,
//               without blanks, '.', '·' and '^', with '⁻' '¹' '³' read as
//               '-' '1' '3' and 'µ' 'μ' as 'u' ("g kg-1", "g.kg⁻¹" and
//               "G/KG" are one spelling of g/kg)
//   shift       every unit read is a power of ten of its kind's base unit:
//               a value converts by moving its decimal point (g/kg 253 ->
//               25.3 %, shift -1), exactly on the decimal text, never by a
//               binary multiplication (253 x 0.1 = 25.299999999999997)
//   forms       where a header name carries its unit: in brackets or
//               parentheses ("Clay (g/kg)", "Clay [%]"), after a comma
//               ("Clay, %"), or as a suffix after '_' or a blank ("clay_pct",
//               "clay %", "clay%")
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace texwater::table {

enum class UnitKind { MassShare, Conductivity, Density, Factor };

enum class Unit {
    None,                        // the header states none: the kind's default
    Percent,                     // mass share, base
    GramsPerKilogram,            // mass share, per mille
    DecigramsPerKilogram,        // mass share, per ten thousand
    Fraction,                    // mass share, of 1
    DeciSiemensPerMeter,         // conductivity, base (= mS/cm)
    MilliSiemensPerMeter,        // conductivity
    MicroSiemensPerCentimeter,   // conductivity
    GramsPerCubicCentimeter,     // density, base (= Mg/m³ = t/m³)
    KilogramsPerCubicMeter,      // density
    Dimensionless,               // a factor written with "-" or "1"
};

// The unit text spelled, or nullopt for one the program does not read.
std::optional<Unit> UnitSpelled(std::string_view text);

// True when unit may be given to a quantity of kind (None always may).
bool UnitFits(Unit unit, UnitKind kind);

// The power of ten that takes a value in unit to its kind's base unit
// (g/kg: -1; fraction: 2; None: 0).
int UnitShift(Unit unit);

// The unit as messages write it: "g/kg", "mS/m" ("" for None).
std::string_view UnitName(Unit unit);

// The units a quantity of kind may take, with their main spellings, for a
// message: "percent (%, pct, percent, g/100g, dag/kg), g/kg (...), ...".
std::string UnitsOfKind(UnitKind kind);

// A header name split into the name it is matched by and the unit text it
// carries in one of the forms above ("" when none).
enum class UnitForm { None, Bracket, Comma, Suffix };

struct NameAndUnit {
    std::string name;  // lower case, blanks and '_' around it dropped
    std::string unit;  // as written, blanks around it dropped; "" with UnitForm::None,
                       // and for brackets that qualify the name ("Clay (USDA)")
    UnitForm form = UnitForm::None;
};

// The ways a header name may be read, most literal first: the whole name,
// then the name less a bracketed unit, less a unit after a comma, less a
// unit suffix. Line breaks in the name count as blanks. A form that does
// not apply is left out.
std::vector<NameAndUnit> NameReadings(std::string_view columnName);

}  // namespace texwater::table
