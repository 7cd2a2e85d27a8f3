/*
 * Writes one sample's 2006 results as fields of a CSV row, and the matching header names. Each
 * number passes through Writer, which puts the separator before the field and chooses between the
 * double itself and a rounded form. The row is built from texture, shared quantities, the model's
 * own quantities and the warning, and this order has to match Model2006ColumnNames field for
 * field. A row without results gets kColumns empty fields instead, so a new column has to be added
 * to the names, the values and the count together.
 */
#include "batch/model2006_columns.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "batch/csv_writer.h"
#include "model/extended.h"
#include "model/numbertext.h"
#include "model/shown_quantities.h"
#include "model/texture_class.h"

namespace texwater::batch {

namespace {

using X = Extended;

// Decimals of the quantities that are not volume fractions, as shown.
constexpr int kPercentDecimals = 1;       // clay_used, sand_used, silt
constexpr int kConductivityDecimals = 2;  // ksat_cm_h, ksat_whole_cm_h
constexpr int kHourDecimals = 0;          // drainage_h
constexpr int kDensityDecimals = 2;       // matric_density, bulk_density
constexpr int kTensionDecimals = 1;       // air_entry_kpa, osmotic_kpa_*

// Columns before the tension profile, the profile's, and after it.
constexpr std::size_t kLeadingColumns = 12;
constexpr std::size_t kOwnColumns = 8;  // the 2006 quantities and warning
// The 12 leading columns are 4 from AppendTexture and the first 8 of AppendShared; the 8 own ones
// are 7 from AppendOwn and the warning.
constexpr std::size_t kColumns = kLeadingColumns + 2 * kTensionRows + kOwnColumns;

// The 1986 record's fields that the soil column's quantities read, from
// the 2006 results: the same formulas then give the same meaning.
TSoilWaterProps SharedProps(const TSoilWater2006& p) {
    // Fields not set below stay zero, so a shared quantity that comes to read another field needs
    // it copied here.
    TSoilWaterProps shared{};
    shared.FieldCapacity = p.FieldCapacity;
    shared.WiltingPoint = p.WiltingPoint;
    shared.Saturation = p.Saturation;
    shared.AvailableWater = p.AvailableWater;
    shared.Conductivity = static_cast<double>(X(p.Conductivity) / 10);  // mm/h -> cm/h
    shared.Rows = TensionRows2006(p);
    return shared;
}

// scaled (a value times 10^decimals) rounded half to even, written with
// exactly that many decimals: 150 at 2 decimals -> "1.50".
std::string FixedText(X scaled, int decimals, char decimal) {
    const std::int64_t n = RoundHalfEven(scaled);
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Zeros in front leave a digit before the decimal mark: 5 at 2 decimals becomes 005 and then
    // 0.05.
    if (decimals > 0) {
        const auto width = static_cast<std::size_t>(decimals) + 1;
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        digits.insert(digits.end() - decimals, decimal);
    }
    // The sign comes from the rounded number, so a small negative value that rounds to 0 is
    // written without a minus.
    return (n < 0 ? "-" : "") + digits;
}

X PowerOfTen(int decimals) {
    X scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return scale;
}

class Writer {
public:
    Writer(std::string& out, NumberStyle style, char separator) : out_(out), style_(style), separator_(separator) {}

    void Text(std::string_view text) {
        out_.push_back(separator_);
        AppendField(out_, text, separator_);
    }
    // A volume fraction: the double, or the whole percent.
    void Fraction(double fraction) {
        if (style_.mode == NumberMode::Exact) return Exact(fraction);
        out_.push_back(separator_);
        out_.append(std::to_string(WholePercent(fraction)));
    }
    // Any other quantity: the double, or the value at fixed decimals.
    void Value(X value, int decimals) {
        if (style_.mode == NumberMode::Exact) return Exact(static_cast<double>(value));
        out_.push_back(separator_);
        // For 1.504 at 2 decimals, FixedText gets 150.4, rounds it to 150 and writes 1.50.
        out_.append(FixedText(value * PowerOfTen(decimals), decimals, style_.decimal));
    }
    // A quantity counted in tenths: the double of tenths / 10, or one decimal.
    void Tenths(X tenths) {
        // The quantity itself is a tenth of the argument: 37 gives 3.7 in both modes.
        if (style_.mode == NumberMode::Exact) return Exact(static_cast<double>(tenths / 10));
        out_.push_back(separator_);
        out_.append(FixedText(tenths, 1, style_.decimal));
    }

private:
    void Exact(double value) {
        char buffer[32];
        // to_chars gives the shortest text that reads back as the same double and ignores the
        // locale, so the mark to replace is a point. 32 bytes hold any double in this form.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        if (style_.decimal != '.') std::replace(buffer, end, '.', style_.decimal);
        out_.push_back(separator_);
        out_.append(buffer, end);
    }

    std::string& out_;
    NumberStyle style_;
    char separator_;
};

void AppendTexture(Writer& w, const TSoilSample2006& sample) {
    // Silt is not read from the sample but is what clay and sand leave of 100: 20 and 40 leave 40.
    const X silt = (X(100) - X(sample.Clay)) - X(sample.Sand);
    w.Value(sample.Clay, kPercentDecimals);
    w.Value(sample.Sand, kPercentDecimals);
    w.Value(silt, kPercentDecimals);
    w.Text(TextureClassName(ClassifyTexture<double>(sample.Clay, sample.Sand, static_cast<double>(silt))));
}

void AppendShared(Writer& w, const TSoilWaterProps& shared) {
    w.Fraction(shared.Saturation);
    w.Fraction(shared.FieldCapacity);
    w.Fraction(shared.WiltingPoint);
    w.Fraction(shared.AvailableWater);
    w.Value(shared.Conductivity, kConductivityDecimals);
    w.Tenths(ColumnAvailableWaterTenths(shared));
    w.Tenths(DrainageTenthsPerHour(shared));  // FC < saturation always
    w.Value(DrainageHours(shared), kHourDecimals);
    // The water columns all come before the first air column, as in the header names, although
    // each row holds both.
    for (const TTensionRow& row : shared.Rows) w.Fraction(row.Water);
    for (const TTensionRow& row : shared.Rows) w.Fraction(row.Air);
}

void AppendOwn(Writer& w, const TSoilWater2006& p) {
    w.Value(p.MatricDensity, kDensityDecimals);
    w.Value(p.AirEntryTension, kTensionDecimals);
    w.Value(p.BulkDensity, kDensityDecimals);
    w.Fraction(p.AvailableWaterWhole);
    // From mm/h to cm/h, as SharedProps does for the other conductivity.
    w.Value(X(p.ConductivityWhole) / 10, kConductivityDecimals);
    w.Value(p.OsmoticAtSaturation, kTensionDecimals);
    w.Value(p.OsmoticAtFieldCapacity, kTensionDecimals);
}

}  // namespace

std::vector<std::string> Model2006ColumnNames(NumberMode mode) {
    // Only volume fractions get the suffix, since they alone change to whole percent when written
    // as shown.
    const std::string pct = mode == NumberMode::AsShown ? "_pct" : "";
    std::vector<std::string> names = {
        "clay_used", "sand_used", "silt", "texture_class",
        "saturation" + pct, "field_capacity" + pct, "wilting_point" + pct, "available_water" + pct,
        "ksat_cm_h", "available_water_l", "drainage_l_h", "drainage_h",
    };
    for (const char* kind : {"water_", "air_"}) {
        // i = 2 gives water_30, or water_30_pct as shown.
        for (int i = 1; i <= kTensionRows; ++i) names.push_back(kind + std::to_string(15 * i) + pct);
    }
    for (const std::string& own : {std::string("matric_density"), std::string("air_entry_kpa"),
                                   std::string("bulk_density"), "available_water_whole" + pct,
                                   std::string("ksat_whole_cm_h"), std::string("osmotic_kpa_sat"),
                                   std::string("osmotic_kpa_fc"), std::string("warning")}) {
        names.push_back(own);
    }
    return names;
}

void AppendModel2006Results(std::string& out, const TSoilSample2006& sample, const TSoilWater2006Result& result,
                            NumberStyle style, char separator) {
    Writer w(out, style, separator);
    AppendTexture(w, sample);
    AppendShared(w, SharedProps(result.Props));
    AppendOwn(w, result.Props);
    w.Text(result.Warning);
}

// Each field starts with its separator, so kColumns separators make exactly that many empty
// fields.
void AppendEmptyModel2006Results(std::string& out, char separator) { out.append(kColumns, separator); }

}  // namespace texwater::batch
