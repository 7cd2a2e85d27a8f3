#include "table/model2006_columns.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "table/class_columns.h"
#include "table/result_writer.h"
#include "model/extended.h"
#include "model/numbertext.h"
#include "model/shown_quantities.h"
#include "model/texture_class.h"

namespace texwater::table {

namespace {

using X = Extended;

// Decimals of the quantities that are not volume fractions, as shown.
constexpr int kPercentDecimals = 1;       // clay_used, sand_used, silt
constexpr int kConductivityDecimals = 2;  // ksat_cm_h, ksat_whole_cm_h
constexpr int kLiterDecimals = 1;         // available_water_l, drainage_l_h
constexpr int kHourDecimals = 0;          // drainage_h
constexpr int kDensityDecimals = 2;       // matric_density, bulk_density
constexpr int kTensionDecimals = 1;       // air_entry_kpa, osmotic_kpa_*

// The 1986 record's fields that the soil column's quantities read, from
// the 2006 results: the same formulas then give the same meaning. CoefA and
// CoefB, the 1986 curve's, have no 2006 counterpart; nothing here reads them.
TSoilWaterProps SharedProps(const SoilWater2006& p) {
    TSoilWaterProps shared{};
    shared.FieldCapacity = p.FieldCapacity;
    shared.WiltingPoint = p.WiltingPoint;
    shared.Saturation = p.Saturation;
    shared.AvailableWater = p.AvailableWater;
    shared.Conductivity = static_cast<double>(X(p.Conductivity) / 10);  // mm/h -> cm/h
    shared.Rows = TensionRows2006(p);
    return shared;
}

void AppendTexture(ResultWriter& w, const SoilSample2006& sample) {
    const X silt = (X(100) - X(sample.Clay)) - X(sample.Sand);
    w.Fixed(sample.Clay, kPercentDecimals);
    w.Fixed(sample.Sand, kPercentDecimals);
    w.Fixed(silt, kPercentDecimals);
    w.Text(TextureClassName(ClassifyTexture<double>(sample.Clay, sample.Sand, static_cast<double>(silt))));
}

void AppendShared(ResultWriter& w, const TSoilWaterProps& shared) {
    w.Fraction(shared.Saturation);
    w.Fraction(shared.FieldCapacity);
    w.Fraction(shared.WiltingPoint);
    w.Fraction(shared.AvailableWater);
    w.Fixed(shared.Conductivity, kConductivityDecimals);
    w.Fixed(ColumnAvailableWaterTenths(shared) / 10, kLiterDecimals);
    w.Fixed(DrainageTenthsPerHour(shared) / 10, kLiterDecimals);  // FC < saturation always
    w.Fixed(DrainageHours(shared), kHourDecimals);
    for (const TTensionRow& row : shared.Rows) w.Fraction(row.Water);
    for (const TTensionRow& row : shared.Rows) w.Fraction(row.Air);
}

void AppendOwn(ResultWriter& w, const SoilWater2006& p) {
    w.Fixed(p.MatricDensity, kDensityDecimals);
    w.Fixed(p.AirEntryTension, kTensionDecimals);
    w.Fixed(p.BulkDensity, kDensityDecimals);
    w.Fraction(p.AvailableWaterWhole);
    w.Fixed(X(p.ConductivityWhole) / 10, kConductivityDecimals);
    w.Fixed(p.OsmoticAtSaturation, kTensionDecimals);
    w.Fixed(p.OsmoticAtFieldCapacity, kTensionDecimals);
}

}  // namespace

std::vector<std::string> Model2006ColumnNames(NumberMode mode) {
    const std::string pct = mode == NumberMode::AsShown ? "_pct" : "";
    // The quantities both models share keep the 1986 names and meaning.
    std::vector<std::string> names = ResultColumnNames(mode);
    for (const std::string& own : {std::string("matric_density"), std::string("air_entry_kpa"),
                                   std::string("bulk_density"), "available_water_whole" + pct,
                                   std::string("ksat_whole_cm_h"), std::string("osmotic_kpa_sat"),
                                   std::string("osmotic_kpa_fc"), std::string("warning")}) {
        names.push_back(own);
    }
    return names;
}

void AppendModel2006Results(std::string& out, const SoilSample2006& sample, const SoilWater2006Result& result,
                            NumberStyle style, char separator, std::size_t* classEnd) {
    ResultWriter w(out, style, separator);
    AppendTexture(w, sample);
    if (classEnd) *classEnd = out.size();
    AppendShared(w, SharedProps(result.Props));
    AppendOwn(w, result.Props);
    w.Field(result.Warning);
}

bool Model2006Results::Compute(const SampleTexts2006& texts, const SampleRules& rules, double inputLimitUm) {
    text_.clear();
    warned_ = false;
    auto sample = CheckSample2006(texts, rules);
    if (auto* problem = std::get_if<std::string>(&sample)) {
        problem_ = std::move(*problem);
        return false;
    }
    SoilSample2006& s = std::get<SoilSample2006>(sample);
    const double inputSand = s.Sand;
    s.Sand = SandAtSystemLimit(ClassSystem::Usda, s.Clay, inputSand, inputLimitUm);
    SoilWater2006Result result = ComputeSoilWater2006(s);
    if (!result.IsComputed()) {
        problem_ = std::move(result.Refusal);
        return false;
    }
    AppendModel2006Results(text_, s, result, style_, separator_, &classEnd_);
    texture_ = UsedAtModelLimit(s.Clay, s.Sand, inputSand);
    warned_ = !result.Warning.empty();
    return true;
}

}  // namespace texwater::table
