// One sample's inputs to the 2006 model, from the texts of their fields, or
// the reason the row cannot be computed.
//
// Glossary
//   texture   clay and sand in percent as CheckTexture reads them (fractions,
//             measured silt, --normalize), not rounded
//   om        organic matter, percent by weight, always a percent (never a
//             fraction of 1); or with --om-from-oc 1.724 x organic carbon,
//             the conventional factor (organic matter is about 58 % carbon)
//   optional  density_factor, gravel and ec: a missing column or a missing
//             value (empty, NA, ...) takes the model's default (1, 0, 0)
//   ranges    checked by the model, whose refusal becomes the row's error
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "table/sample.h"
#include "model/soilwater2006.h"

namespace texwater::table {

// Organic matter per organic carbon, by weight.
inline constexpr double kOrganicMatterPerCarbon = 1.724;

struct SampleTexts2006 {
    SampleTexts texture;
    std::optional<std::string_view> organicMatter;   // when the table has the column
    std::optional<std::string_view> organicCarbon;   // read instead with --om-from-oc
    std::optional<std::string_view> densityFactor, gravel, ec;
};

// The sample, or why there is none: the texture's problems, om (or oc)
// missing, or any value not a number. Problems are joined with "; ".
std::variant<SoilSample2006, std::string> CheckSample2006(const SampleTexts2006& texts, const SampleRules& rules);

}  // namespace texwater::table
