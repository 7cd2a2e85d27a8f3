// The 2006 soil-water model's results for samples read from stdin, for the
// independent reference (soilwater2006_reference.py) to check.
//
// Input: one sample a line, "sand clay om density_factor gravel ec", numbers
// as shortest round-trip decimal texts. Output, one line a sample:
//   refused<TAB>message
//   computed<TAB>outside<TAB>name=value name=value ...
// where outside is SoilWater2006::Outside and every value is the shortest
// text that reads back to the same double. Besides the stored fields it gives
// the curve at fixed tensions (theta_at_<kPa>) and, at fixed contents
// (content_<i>), the tension and Kθ there.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/soilwater2006.h"

namespace texwater {
namespace {

using Named = std::vector<std::pair<std::string, double>>;

const double kTensions[] = {0, 0.5, 2, 5, 10, 20, 33, 50, 100, 330, 1000, 1500, 3000};

std::string Text(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

Named Fields(const SoilWater2006& p) {
    return {{"wilting_point", p.WiltingPoint},
            {"field_capacity", p.FieldCapacity},
            {"saturation", p.Saturation},
            {"available_water", p.AvailableWater},
            {"ks", p.Conductivity},
            {"matric_density", p.MatricDensity},
            {"air_entry", p.AirEntryTension},
            {"a", p.CoefA},
            {"b", p.CoefB},
            {"lambda", p.Lambda},
            {"gravel_volume", p.GravelVolume},
            {"bulk_density", p.BulkDensity},
            {"available_water_whole", p.AvailableWaterWhole},
            {"ks_whole", p.ConductivityWhole},
            {"osmotic_sat", p.OsmoticAtSaturation},
            {"osmotic_fc", p.OsmoticAtFieldCapacity}};
}

// Contents over the whole curve: below the wilting point, both anchors,
// between them, on the line and at saturation.
std::vector<double> Contents(const SoilWater2006& p) {
    const double wp = p.WiltingPoint, fc = p.FieldCapacity, sat = p.Saturation;
    return {0.5 * wp, wp, 0.5 * (wp + fc), fc, 0.5 * (fc + sat), sat};
}

Named Curve(const SoilWater2006& p) {
    Named values;
    for (const double tension : kTensions) {
        values.push_back({"theta_at_" + Text(tension), ContentAtTension2006(p, tension)});
    }
    const std::vector<double> contents = Contents(p);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const std::string at = std::to_string(i);
        values.push_back({"content_" + at, contents[i]});
        // The tension at θS is ψe, within a few thousandths of a kPa of 0 for
        // some sandy soils, where the last bit of θS moves it by more than
        // any relative tolerance: the model's tests check that anchor.
        if (contents[i] != p.Saturation) values.push_back({"tension_" + at, TensionAtContent2006(p, contents[i])});
        values.push_back({"k_" + at, ConductivityAtContent2006(p, contents[i])});
    }
    return values;
}

std::string Line(const SoilSample2006& sample) {
    const SoilWater2006Result r = ComputeSoilWater2006(sample);
    if (!r.IsComputed()) return "refused\t" + r.Refusal;
    std::string line = "computed\t" + std::to_string(r.Props.Outside) + "\t";
    Named values = Fields(r.Props);
    const Named curve = Curve(r.Props);
    values.insert(values.end(), curve.begin(), curve.end());
    for (const auto& [name, value] : values) line += name + "=" + Text(value) + " ";
    line.pop_back();
    return line;
}

bool Parse(const std::string& text, double& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace
}  // namespace texwater

int main() {
    using namespace texwater;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string text[6];
        double v[6];
        for (int i = 0; i < 6; ++i) {
            if (!(fields >> text[i]) || !Parse(text[i], v[i])) {
                std::cerr << "unreadable sample line: " << line << '\n';
                return 2;
            }
        }
        std::cout << Line({v[0], v[1], v[2], v[3], v[4], v[5]}) << '\n';
    }
    return 0;
}
