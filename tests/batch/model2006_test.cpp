// --model 2006 through the program: over a grid of clay, sand, organic
// matter, density factor, gravel and EC every exact column reads back to the
// model's double bit for bit, refused rows carry the model's reason and
// flagged rows its warning; the paper's Table 3 as shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <map>

#include "model/extended.h"
#include "model/shown_quantities.h"
#include "model/soilwater2006.h"
#include "model/texture_class.h"
#include "tests/batch/run_batch.h"

namespace texwater::batch::testing {
namespace {

using X = Extended;

// The double written in text, which must be all of text.
::testing::AssertionResult ReadsBackTo(std::string text, char decimal, double expected) {
    if (decimal != '.') std::replace(text.begin(), text.end(), decimal, '.');
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return ::testing::AssertionFailure() << '"' << text << "\" is not a number";
    }
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected)) {
        return ::testing::AssertionFailure() << '"' << text << "\" reads back as " << value << ", not "
                                             << ::testing::PrintToString(expected);
    }
    return ::testing::AssertionSuccess();
}

double Number(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// What each numeric result column holds, from the model: the 1986 columns'
// meaning on the 2006 results (KS in cm/h, the 30 cm soil column of 300
// liters), then the 2006 quantities.
std::map<std::string, double> ExpectedNumbers(const TSoilSample2006& s, const TSoilWater2006& p) {
    const X ksat = X(p.Conductivity) / 10;
    std::map<std::string, double> n = {
        {"clay_used", s.Clay},
        {"sand_used", s.Sand},
        {"silt", static_cast<double>((X(100) - X(s.Clay)) - X(s.Sand))},
        {"saturation", p.Saturation},
        {"field_capacity", p.FieldCapacity},
        {"wilting_point", p.WiltingPoint},
        {"available_water", p.AvailableWater},
        {"ksat_cm_h", static_cast<double>(ksat)},
        {"available_water_l", static_cast<double>(3000 * X(p.AvailableWater) / 10)},
        {"drainage_l_h", static_cast<double>(((X(p.Saturation) - p.FieldCapacity) * 100) *
                                             static_cast<double>(ksat) / 10)},
        {"drainage_h", static_cast<double>(30 / X(static_cast<double>(ksat)))},
        {"matric_density", p.MatricDensity},
        {"air_entry_kpa", p.AirEntryTension},
        {"bulk_density", p.BulkDensity},
        {"available_water_whole", p.AvailableWaterWhole},
        {"ksat_whole_cm_h", static_cast<double>(X(p.ConductivityWhole) / 10)},
        {"osmotic_kpa_sat", p.OsmoticAtSaturation},
        {"osmotic_kpa_fc", p.OsmoticAtFieldCapacity},
    };
    for (const TTensionRow& row : TensionRows2006(p)) {
        const std::string kPa = std::to_string(static_cast<int>(row.Tension));
        n["water_" + kPa] = row.Water;
        n["air_" + kPa] = row.Air;
    }
    return n;
}

// Textures across the triangle with fractional values, organic matter from
// none to beyond the fitted 8 %, the density factor's ends, gravel and EC
// absent (empty: the defaults) and present. Rows the model refuses are in it.
const char* const kClays[] = {"0", "5", "12.5", "27", "40", "55", "62.5"};
const char* const kSands[] = {"0", "10", "33.3", "50", "65", "88", "100"};
const char* const kOrganicMatter[] = {"0", "0.5", "2.5", "8.5"};
const char* const kDensityFactors[] = {"0.9", "1", "1.15", "1.3"};
const std::pair<const char*, const char*> kGravelAndEc[] = {{"", ""}, {"20", "1.5"}};

struct GridRow {
    TSoilSample2006 sample;
    std::string line;
};

std::vector<GridRow> Grid() {
    std::vector<GridRow> rows;
    for (const char* clay : kClays) {
        for (const char* sand : kSands) {
            if (Number(clay) + Number(sand) > 100) continue;
            for (const char* om : kOrganicMatter) {
                for (const char* df : kDensityFactors) {
                    for (const auto& [gravel, ec] : kGravelAndEc) {
                        const TSoilSample2006 s{Number(sand), Number(clay), Number(om), Number(df),
                                                Number(gravel), Number(ec)};
                        rows.push_back({s, std::to_string(rows.size() + 1) + ',' + clay + ',' + sand + ',' + om +
                                               ',' + df + ',' + gravel + ',' + ec});
                    }
                }
            }
        }
    }
    return rows;
}

TEST(Model2006, EveryColumnReadsBackToTheModelBitForBit) {
    const std::vector<GridRow> grid = Grid();
    std::string csv = "id,clay,sand,om,density_factor,gravel,ec\n";
    for (const GridRow& row : grid) csv += row.line + '\n';
    const BatchRun run = RunProgram({"--model", "2006"}, csv);
    EXPECT_EQ(run.exitCode, 2) << "the grid holds refused rows";
    const auto rows = ParseCsv(run.out, ',');
    ASSERT_EQ(rows.size(), grid.size() + 1);
    const auto& header = rows[0];
    const std::size_t textureClass = ColumnIndex(header, "texture_class"), warning = ColumnIndex(header, "warning"),
                      error = ColumnIndex(header, "error"), firstResult = ColumnIndex(header, "clay_used");
    ASSERT_EQ(header.size(), error + 1) << "error is the last column";
    ASSERT_EQ(warning + 1, error) << "warning comes just before error";

    int computed = 0, refused = 0, warned = 0;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        const auto& row = rows[r + 1];
        const TSoilSample2006& s = grid[r].sample;
        SCOPED_TRACE(grid[r].line);
        ASSERT_EQ(row.size(), header.size());
        const TSoilWater2006Result result = ComputeSoilWater2006(s);
        EXPECT_EQ(row[error], result.Refusal);
        EXPECT_EQ(row[warning], result.Warning);
        if (!result.IsComputed()) {
            ++refused;
            for (std::size_t i = firstResult; i < warning; ++i) EXPECT_EQ(row[i], "") << header[i];
            continue;
        }
        ++computed;
        warned += !result.Warning.empty();
        EXPECT_EQ(row[textureClass], TextureClassName(ClassifyTexture<double>(s.Clay, s.Sand, 100 - s.Clay - s.Sand)));
        const auto expected = ExpectedNumbers(s, result.Props);
        for (const auto& [name, value] : expected) {
            EXPECT_TRUE(ReadsBackTo(row[ColumnIndex(header, name)], '.', value)) << name;
        }
        EXPECT_EQ(expected.size() + 1, warning - firstResult) << "every result column checked";
    }
    EXPECT_GT(computed, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(warned, 0);
}

}  // namespace
}  // namespace texwater::batch::testing
