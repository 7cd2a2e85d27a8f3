/*
 * Turns one row's texts into the text of its 2006 result columns. Compute checks the texts, runs
 * the model, wraps sample and result in a Computed2006 and has AppendModel2006Row write it by
 * kColumns, the same table that Model2006Columns gives out, so names and values keep one order.
 * After a true return the text, class end and texture belong to this row; after a false one only
 * Problem does.
 */
#include "table/model2006_columns.h"

#include <array>
#include <string_view>
#include <utility>

#include "table/class_columns.h"
#include "table/result_writer.h"
#include "table/shared_columns.h"
#include "table/text_util.h"
#include "model/extended.h"
#include "model/texture_class.h"

namespace texwater::table {

namespace {

using X = Extended;
using R = Computed2006;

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
    // The braces give the fields not set below a definite value instead of an indeterminate one.
    TSoilWaterProps shared{};
    shared.FieldCapacity = p.FieldCapacity;
    shared.WiltingPoint = p.WiltingPoint;
    shared.Saturation = p.Saturation;
    shared.AvailableWater = p.AvailableWater;
    // A conductivity of 25 mm/h becomes 2.5 cm/h; the division is done in Extended and rounded to
    // double once.
    shared.Conductivity = static_cast<double>(X(p.Conductivity) / 10);  // mm/h -> cm/h
    shared.Rows = TensionRows2006(p);
    return shared;
}

// Used when the decimal texts give no silt. Each operand is widened first, so neither subtraction
// is done in plain double.
X Silt(const SoilSample2006& s) { return (X(100) - X(s.Clay)) - X(s.Sand); }

// clang-format off
constexpr std::array<ResultColumn<R>, 4> kTextureColumns = {{
    {"clay_used", FixedTo(kPercentDecimals), [](const R& r) -> ResultValue { return r.sample.Clay; }},
    {"sand_used", FixedTo(kPercentDecimals), [](const R& r) -> ResultValue { return r.sample.Sand; }},
    {"silt", FixedTo(kPercentDecimals), [](const R& r) -> ResultValue { return r.silt; }},
    {kTextureClassColumn, kClassName,
     [](const R& r) -> ResultValue {
         // Classifies with the same silt that the silt column writes, narrowed to double, so the
         // two columns rest on one value.
         return TextureClassName(ClassifyTexture<double>(r.sample.Clay, r.sample.Sand, static_cast<double>(r.silt)));
     }},
}};

// The warning column hands out a view into result.Warning, so its value must be written while the
// result is still alive.
constexpr std::array<ResultColumn<R>, 8> kOwnColumns = {{
    {"matric_density", FixedTo(kDensityDecimals),
     [](const R& r) -> ResultValue { return r.result.Props.MatricDensity; }},
    {"air_entry_kpa", FixedTo(kTensionDecimals),
     [](const R& r) -> ResultValue { return r.result.Props.AirEntryTension; }},
    {"bulk_density", FixedTo(kDensityDecimals),
     [](const R& r) -> ResultValue { return r.result.Props.BulkDensity; }},
    {"available_water_whole", kPercent,
     [](const R& r) -> ResultValue { return r.result.Props.AvailableWaterWhole; }},
    {"ksat_whole_cm_h", FixedTo(kConductivityDecimals),
     [](const R& r) -> ResultValue { return X(r.result.Props.ConductivityWhole) / 10; }},  // mm/h -> cm/h
    {"osmotic_kpa_sat", FixedTo(kTensionDecimals),
     [](const R& r) -> ResultValue { return r.result.Props.OsmoticAtSaturation; }},
    {"osmotic_kpa_fc", FixedTo(kTensionDecimals),
     [](const R& r) -> ResultValue { return r.result.Props.OsmoticAtFieldCapacity; }},
    {"warning", kText, [](const R& r) -> ResultValue { return std::string_view(r.result.Warning); }},
}};
// clang-format on

constexpr auto kColumns = Joined(
    kTextureColumns,
    SharedColumns<R>({FixedTo(kConductivityDecimals), FixedTo(kLiterDecimals), FixedTo(kHourDecimals)}),
    kOwnColumns);

}  // namespace

// Inside the initialisers silt and sample mean the parameters, not the members. A silt taken from
// the texts wins over the computed difference.
Computed2006::Computed2006(const SoilSample2006& sample, const SoilWater2006Result& result,
                           std::optional<double> silt)
    : sample(sample), result(result), silt(silt ? X(*silt) : Silt(sample)), props(SharedProps(result.Props)) {}

std::span<const ResultColumn<Computed2006>> Model2006Columns() { return kColumns; }

void AppendModel2006Row(std::string& out, const Computed2006& computed, NumberStyle style, char separator,
                        std::size_t* classEnd) {
    AppendResultRow<kColumns>(out, computed, style, separator, classEnd);
}

bool Model2006Results::Compute(const SampleTexts2006& texts, const SampleRules& rules, double inputLimitUm) {
    // Text and warning flag are reset before any check, so a refused row does not show those of
    // the row before.
    text_.clear();
    warned_ = false;
    auto checked = CheckSample2006(texts, rules, inputLimitUm);
    if (auto* problem = std::get_if<std::string>(&checked)) {
        problem_ = std::move(*problem);
        return false;
    }
    // Both references point into checked, which has to stay alive and unchanged until the row is
    // written.
    const Sample2006& sample = std::get<Sample2006>(checked);
    const SoilSample2006& s = sample.sample;
    SoilWater2006Result result = ComputeSoilWater2006(s);
    if (!result.IsComputed()) {
        problem_ = sample.Said(std::move(result.Refusal));
        Join(problem_, sample.warning);  // a value in another unit may be why
        return false;
    }
    // The sample's warning must be joined in before the row is appended, because the warning
    // column reads result.Warning; joined later, it would set warned_ but be absent from the text.
    result.Warning = sample.Said(std::move(result.Warning));
    Join(result.Warning, sample.warning);
    AppendModel2006Row(text_, Computed2006(s, result, sample.silt), style_, separator_, &classEnd_);
    texture_ = UsedAtModelLimit(s.Clay, s.Sand, sample.inputSand);
    warned_ = !result.Warning.empty();
    return true;
}

}  // namespace texwater::table
