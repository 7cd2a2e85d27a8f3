// Every stored double and every display text of the model, one line per
// input, for comparing two builds of the model bit for bit (the software
// Extended against the hardware one): compare_model_bits.py runs two such
// programs and names the lines that differ.
//
// Output lines:
//   1986 <clay> <sand> <hex of each double of ComputeSoilWater> | <texts>
//   2006 <sand> <clay> <om> <df> <gravel> <ec> <refusal or "computed">
//        | <warning> | <hex of every stored double and curve value>
// Doubles are written as the 16 hex digits of their bits, so signs of zero
// and NaN payloads count; texts are NumberText with '.' and ','.
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/numbertext.h"
#include "model/shown_quantities.h"
#include "model/soilwater.h"
#include "model/soilwater2006.h"

namespace texwater {
namespace {

void Bits(std::string& line, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char text[20];
    std::snprintf(text, sizeof text, " %016" PRIx64, bits);
    line += text;
}

void Texts(std::string& line, Extended value) {
    line += ' ' + NumberText(value) + ' ' + NumberText(value, ',');
}

// The record, its tension rows, and what the window and the batch program
// show of it, rounded and unrounded.
std::string Line1986(std::int32_t clay, std::int32_t sand) {
    const TSoilWaterProps p = ComputeSoilWater(clay, sand);
    std::string line = "1986 " + std::to_string(clay) + " " + std::to_string(sand);
    for (const double v : {p.CoefA, p.CoefB, p.FieldCapacity, p.WiltingPoint, p.Saturation,
                           p.Conductivity, p.AvailableWater}) {
        Bits(line, v);
    }
    for (const TTensionRow& row : p.Rows) {
        for (const double v : {row.Tension, row.Content, row.Water, row.Air}) Bits(line, v);
    }
    line += " |";
    for (const double f : {p.FieldCapacity, p.WiltingPoint, p.AvailableWater, p.Saturation}) {
        Texts(line, Extended(WholePercent(f)));
        Texts(line, f);
    }
    for (const Extended v : {DrainageTenthsPerHour(p), ColumnAvailableWaterTenths(p)}) {
        Texts(line, OneDecimal(v));
        Texts(line, v);
    }
    Texts(line, Extended(RoundHalfEven(DrainageHours(p))));
    Texts(line, DrainageHours(p));
    for (const double v : {p.CoefA, p.CoefB, p.Conductivity}) Texts(line, v);
    for (const TTensionRow& row : p.Rows) Texts(line, Extended(WholePercent(row.Content)));
    return line;
}

void Props2006(std::string& line, const SoilWater2006& p) {
    for (const double v : {p.WiltingPoint, p.FieldCapacity, p.Saturation, p.AvailableWater,
                           p.Conductivity, p.MatricDensity, p.AirEntryTension, p.CoefA, p.CoefB,
                           p.Lambda, p.GravelVolume, p.BulkDensity, p.AvailableWaterWhole,
                           p.ConductivityWhole, p.OsmoticAtSaturation, p.OsmoticAtFieldCapacity}) {
        Bits(line, v);
    }
    line += " " + std::to_string(p.Outside);
    for (const TTensionRow& row : TensionRows2006(p)) {
        for (const double v : {row.Tension, row.Content, row.Water, row.Air}) Bits(line, v);
    }
    for (const double tension : {0.0, 5.0, 20.0, 33.0, 100.0, 330.0, 1500.0, 3000.0}) {
        Bits(line, ContentAtTension2006(p, tension));
    }
    const double wp = p.WiltingPoint, fc = p.FieldCapacity, sat = p.Saturation;
    for (const double content : {0.5 * wp, wp, 0.5 * (wp + fc), fc, 0.5 * (fc + sat), sat}) {
        Bits(line, TensionAtContent2006(p, content));
        Bits(line, ConductivityAtContent2006(p, content));
    }
}

std::string Line2006(const SoilSample2006& s) {
    char head[160];
    std::snprintf(head, sizeof head, "2006 %g %g %g %g %g %g ", s.Sand, s.Clay, s.OrganicMatter,
                  s.DensityFactor, s.Gravel, s.ElectricalConductivity);
    const SoilWater2006Result r = ComputeSoilWater2006(s);
    std::string line = head + (r.IsComputed() ? std::string("computed") : r.Refusal) + " | " + r.Warning + " |";
    if (r.IsComputed()) Props2006(line, r.Props);
    return line;
}

}  // namespace
}  // namespace texwater

int main() {
    using namespace texwater;
    for (std::int32_t clay = 0; clay <= 100; ++clay) {
        for (std::int32_t sand = 0; clay + sand <= 100; ++sand) std::puts(Line1986(clay, sand).c_str());
    }
    // Sand and clay every 5 % with fractional textures between, organic
    // matter from none beyond the fitted 8 %, the density factor's ends and
    // inside, without and with gravel and salinity.
    const double textures[] = {0, 2.5, 5, 10, 15, 17.5, 20, 25, 30, 33.3, 35, 40, 45, 50,
                               55, 60, 62.5, 65, 70, 75, 80, 85, 90, 95, 100};
    for (const double sand : textures) {
        for (const double clay : textures) {
            if (sand + clay > 100) continue;
            for (const double om : {0.0, 0.5, 2.5, 6.0, 12.0}) {
                for (const double df : {0.9, 1.0, 1.13, 1.3}) {
                    std::puts(Line2006({sand, clay, om, df, 0, 0}).c_str());
                    std::puts(Line2006({sand, clay, om, df, 20, 1.5}).c_str());
                }
            }
        }
    }
    return 0;
}
