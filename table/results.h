// The result columns of one computed sample, as text.
//
// Glossary
//   exact      each stored double in its shortest text that reads back to the
//              same double (std::to_chars); for further computation
//   as shown   every quantity as the window shows it, through RoundHalfEven
//              and NumberText, without its unit: volume fractions as whole
//              percents, liters and liters per hour with one decimal, hours
//              whole
//   column     the window's soil column, 30 cm deep under 1 m² (300 liters)
#pragma once

#include <string>
#include <vector>

#include "table/number_style.h"
#include "table/sample.h"
#include "model/soilwater.h"

namespace texwater::table {

// Names of the result columns, in order (the error column not included):
// clay_used, sand_used, silt, texture_class, saturation, field_capacity,
// wilting_point, available_water, ksat_cm_h, available_water_l,
// drainage_l_h, drainage_h, water_15 .. water_225, air_15 .. air_225. As
// shown, the volume fractions are percents and their names end in "_pct".
std::vector<std::string> ResultColumnNames(NumberMode mode);

// Appends every result column of texture, each after a separator.
// drainage_l_h and drainage_h stay empty where field capacity is not below
// saturation, as the window hides them. classEnd, when given, receives the
// size of out just after texture_class (where class columns go).
void AppendResults(std::string& out, const UsedTexture& texture, const TSoilWaterProps& props,
                   NumberStyle style, char separator, std::size_t* classEnd = nullptr);

}  // namespace texwater::table
