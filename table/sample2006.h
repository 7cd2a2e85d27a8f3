// One sample's inputs to the 2006 model, from the texts of their fields, or
// the reason the row cannot be computed.
//
// Glossary
//   texture   clay and sand in percent as CheckTexture reads them (fractions,
//             measured silt, --normalize, units), not rounded
//   om        organic matter, percent by weight (never a fraction of 1
//             without a unit); or with --om-from-oc 1.724 x organic carbon,
//             the conventional factor (organic matter is about 58 % carbon).
//             Both read in the unit the header states (units.h), percent
//             when it states none; then an organic carbon over 20 or an
//             organic matter over 35 gets a warning that it looks like g/kg
//   ec        dS/m (= mS/cm), or mS/m, µS/cm as the header states; over
//             100 dS/m (twice seawater's 50) is refused as implausible
//   bulk density  measured, of the fine earth, g/cm³ or kg/m³: gives the
//             density factor DF = ρB / ρN (the model's equation 7 read
//             backwards), which must lie in the model's 0.9 to 1.3
//   optional  density_factor (or bulk_density), gravel and ec: a missing
//             column or a missing value (empty, NA, ...) takes the model's
//             default (1, 0, 0)
//   ranges    checked by the model, whose refusal becomes the row's error;
//             where it names a value this table derived (organic matter from
//             carbon, a density factor from a bulk density) the value is
//             written to 6 significant digits with what it came from
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "table/sample.h"
#include "model/soilwater2006.h"

namespace texwater::table {

// Organic matter per organic carbon, by weight.
inline constexpr double kOrganicMatterPerCarbon = 1.724;
// The highest EC of a saturated extract read, dS/m: twice seawater's.
inline constexpr double kLargestEc = 100;
// Values without a unit above which organic carbon and organic matter look
// like g/kg, percent by weight (no mineral soil holds more).
inline constexpr double kLargestPlainCarbon = 20, kLargestPlainOrganicMatter = 35;

struct SampleTexts2006 {
    SampleTexts texture;
    std::optional<std::string_view> organicMatter;   // when the table has the column
    std::optional<std::string_view> organicCarbon;   // read instead with --om-from-oc
    std::optional<std::string_view> densityFactor, gravel, ec, bulkDensity;
};

// A sample ready for the model, and what the table says of it beside the
// model's words.
struct Sample2006 {
    SoilSample2006 sample;  // its sand moved to the model's 50 µm
    double inputSand = 0;   // percent, at the input's own silt/sand limit
    std::optional<double> silt;  // 100 - clay - sand on the decimal texts, where the sand was not moved
    std::string warning;  // "" or why a value looks like it is in another unit
    // How derived inputs are told in messages: the model's text of each,
    // and the text that replaces it; the longer texts of one value first.
    std::vector<std::pair<std::string, std::string>> derived;
    // The model's message with derived values told as above.
    std::string Said(std::string message) const;
};

// The sample, its sand moved from the input's silt/sand limit (inputLimitUm,
// µm) to the model's 50 µm, or why there is none: the texture's problems, om
// (or oc) missing, any value not a number, an EC over kLargestEc, a density
// factor from a bulk density outside the model's range. Problems are joined
// with "; ".
std::variant<Sample2006, std::string> CheckSample2006(const SampleTexts2006& texts, const SampleRules& rules,
                                                     double inputLimitUm);

}  // namespace texwater::table
