/*
 * Builds the header names and the matching value fields for one sample's results. The two
 * functions share no column table: names and values line up only because both list the columns in
 * the same order, so a column added, moved or dropped in one must change in the other.
 */
#include "table/results.h"

#include "table/result_writer.h"
#include "model/numbertext.h"
#include "model/shown_quantities.h"
#include "model/texture_class.h"

namespace texwater::table {

std::vector<std::string> ResultColumnNames(NumberMode mode) {
    const std::string pct = mode == NumberMode::AsShown ? "_pct" : "";
    std::vector<std::string> names = {
        "clay_used", "sand_used", "silt", "texture_class",
        "saturation" + pct, "field_capacity" + pct, "wilting_point" + pct, "available_water" + pct,
        "ksat_cm_h", "available_water_l", "drainage_l_h", "drainage_h",
    };
    // All water columns come before all air columns; i = 2 gives "water_30", or "water_30_pct" as
    // shown.
    for (const char* kind : {"water_", "air_"}) {
        for (int i = 1; i <= kTensionRows; ++i) names.push_back(kind + std::to_string(15 * i) + pct);
    }
    return names;
}

void AppendResults(std::string& out, const UsedTexture& texture, const TSoilWaterProps& props,
                   NumberStyle style, char separator, std::size_t* classEnd) {
    ResultWriter w(out, style, separator);
    w.Integer(texture.clay);
    w.Integer(texture.sand);
    // Silt is the remainder, so the three written percents sum to 100.
    w.Integer(100 - texture.clay - texture.sand);
    w.Text(TextureClassName(TextureClassOf(texture.clay, texture.sand)));
    // An offset into the whole of out, including text already there before this call.
    if (classEnd) *classEnd = out.size();
    w.Fraction(props.Saturation);
    w.Fraction(props.FieldCapacity);
    w.Fraction(props.WiltingPoint);
    w.Fraction(props.AvailableWater);
    w.Unshown(props.Conductivity);
    w.Tenths(ColumnAvailableWaterTenths(props));
    if (DrainageShown(props)) {
        w.Tenths(DrainageTenthsPerHour(props));
        w.Whole(DrainageHours(props));
    } else {
        // Two empty fields stand in for the two drainage values, keeping the later columns under
        // their names.
        w.Empty();
        w.Empty();
    }
    for (const TTensionRow& row : props.Rows) w.Fraction(row.Water);
    for (const TTensionRow& row : props.Rows) w.Fraction(row.Air);
}

}  // namespace texwater::table
