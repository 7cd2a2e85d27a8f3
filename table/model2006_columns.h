// The result columns of the 2006 model (--model 2006): one table of them,
// each column's name, how it is shown and its value in a computed sample;
// and a row's sample computed and written.
//
// Glossary
//   shared     the columns both models write, with the 1986 names and
//              meaning: clay_used, sand_used, silt, texture_class, then those
//              of shared_columns.h: the four volume fractions, ksat_cm_h
//              (KS / 10), the soil column's available_water_l, drainage_l_h
//              and drainage_h, and the tension profile's water_15 ..
//              water_225 and air_15 .. air_225
//   own        matric_density, air_entry_kpa, bulk_density,
//              available_water_whole, ksat_whole_cm_h, osmotic_kpa_sat,
//              osmotic_kpa_fc, then warning
//   exact      every stored double in its shortest text that reads back to
//              the same double, as in 1986 mode
//   as shown   volume fractions as whole percents (names ending in "_pct"),
//              everything else rounded half to even at fixed decimals:
//              clay_used, sand_used, silt, liters and kPa 1, conductivities
//              and densities 2, hours 0
//   clay, sand used as given, not rounded; silt = 100 - clay - sand, worked
//              out on the decimal texts where the sand is the input's own
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "table/number_style.h"
#include "table/result_columns.h"
#include "table/sample2006.h"
#include "model/extended.h"
#include "model/soilwater.h"
#include "model/soilwater2006.h"

namespace texwater::table {

// A sample and the model's result for it: what the 2006 columns read. It
// refers to both, which must outlive it.
struct Computed2006 {
    // Precondition: result.IsComputed(). silt: 100 - clay - sand as the
    // decimal texts give it, when known.
    Computed2006(const SoilSample2006& sample, const SoilWater2006Result& result,
                 std::optional<double> silt = std::nullopt);

    const SoilSample2006& sample;  // as the model took it: sand at 50 µm
    const SoilWater2006Result& result;
    Extended silt;  // 100 - clay - sand, percent
    TSoilWaterProps props;  // the 1986 record's fields that the shared columns
                            // read, formed from result
};

// The result columns, in order (the error column not included): the shared
// columns, the own columns, warning.
std::span<const ResultColumn<Computed2006>> Model2006Columns();

// Appends every column's value of computed, each after a separator, as CSV
// (result_writer.h). classEnd, when given, receives the size of out just
// after texture_class.
void AppendModel2006Row(std::string& out, const Computed2006& computed, NumberStyle style, char separator,
                        std::size_t* classEnd = nullptr);

// A row's sample computed and written, one row after another.
class Model2006Results {
public:
    Model2006Results(NumberStyle style, char separator) : style_(style), separator_(separator) {}

    // Computes the sample of texts, its sand moved from the input's
    // silt/sand limit (inputLimitUm, µm) to the model's 50 µm: true when
    // computed, with the result columns in Text() (each after a separator),
    // ClassEnd() just after texture_class, Texture() (whole percents at
    // 50 µm for the plot, the input's values for the class columns) and
    // Warned() telling whether the warning column says anything; false with
    // the reason in Problem() (the inputs' or the model's refusal).
    bool Compute(const SampleTexts2006& texts, const SampleRules& rules, double inputLimitUm);

    const std::string& Text() const { return text_; }
    std::size_t ClassEnd() const { return classEnd_; }
    const UsedTexture& Texture() const { return texture_; }
    const std::string& Problem() const { return problem_; }
    bool Warned() const { return warned_; }

private:
    NumberStyle style_;
    char separator_;
    std::string text_;  // reused: no allocation per row once grown
    std::size_t classEnd_ = 0;
    UsedTexture texture_{};
    std::string problem_;
    bool warned_ = false;
};

}  // namespace texwater::table
