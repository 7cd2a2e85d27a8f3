// The result columns of the 1986 model: one table of them, each column's
// name, how it is shown and its value in a computed texture.
//
// Glossary
//   exact      each stored double in its shortest text that reads back to the
//              same double (WriteShortest); for further computation
//   as shown   every quantity as the window shows it, through RoundHalfEven
//              and NumberText, without its unit: volume fractions as whole
//              percents, liters and liters per hour with one decimal, hours
//              whole, ksat_cm_h (which the window does not show) unrounded
//   column     the window's soil column, 30 cm deep under 1 m² (300 liters)
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "table/number_style.h"
#include "table/result_columns.h"
#include "table/sample.h"
#include "model/soilwater.h"

namespace texwater::table {

// A texture and the model's record of it: what the 1986 columns read.
struct Computed1986 {
    explicit Computed1986(const UsedTexture& texture)
        : texture(texture), props(ComputeSoilWater(texture.clay, texture.sand)) {}

    UsedTexture texture;  // as the model took it, whole percents
    TSoilWaterProps props;
};

// The result columns, in order (the error column not included): clay_used,
// sand_used, silt, texture_class, then the columns both models share
// (shared_columns.h): the volume fractions, ksat_cm_h, the soil column's
// liters and hours, the tension profile.
std::span<const ResultColumn<Computed1986>> Model1986Columns();

// Appends every column's value of computed, each after a separator, as CSV
// (result_writer.h). classEnd, when given, receives the size of out just
// after texture_class.
void AppendModel1986Row(std::string& out, const Computed1986& computed, NumberStyle style, char separator,
                        std::size_t* classEnd = nullptr);

}  // namespace texwater::table
