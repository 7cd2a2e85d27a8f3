// The 2006 soil-water model: the paper's Table 3 at its own rounding, the
// curve through its anchor points, and every refusal and warning with its
// message. The independent reference over a grid of every input is
// soilwater2006_reference.py.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "model/soilwater2006.h"

namespace texwater {
namespace {

// Table 3 of Saxton and Rawls (2006): organic matter 2.5 %, DF 1, no gravel,
// no salinity. Water contents in whole percent, KS to 0.1 mm/h, density to
// 0.01 g/cm³. AW is rounded from the unrounded FC - WP (silt: 30 - 6, AW 25).
struct Table3Row {
    const char* texture;
    double sand, clay;
    int wiltingPoint, fieldCapacity, saturation, availableWater;
    double conductivity, density;
};

const Table3Row kTable3[] = {
    {"Sand", 88, 5, 5, 10, 46, 5, 108.1, 1.43},
    {"Loamy sand", 80, 5, 5, 12, 46, 7, 96.7, 1.43},
    {"Sandy loam", 65, 10, 8, 18, 45, 10, 50.3, 1.46},
    {"Loam", 40, 20, 14, 28, 46, 14, 15.5, 1.43},
    {"Silt loam", 20, 15, 11, 31, 48, 20, 16.1, 1.38},
    {"Silt", 10, 5, 6, 30, 48, 25, 22.0, 1.38},
    {"Sandy clay loam", 60, 25, 17, 27, 43, 10, 11.3, 1.50},
    {"Clay loam", 30, 35, 22, 36, 48, 14, 4.3, 1.39},
    {"Silty clay loam", 10, 35, 22, 38, 51, 17, 5.7, 1.30},
    {"Silty clay", 10, 45, 27, 41, 52, 14, 3.7, 1.26},
    {"Sandy clay", 50, 40, 25, 36, 44, 11, 1.4, 1.47},
    {"Clay", 25, 50, 30, 42, 50, 12, 1.1, 1.33},
};

// value rounded to the given number of decimals (no Table 3 cell lies near a tie).
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

TEST(SoilWater2006, ReproducesTable3OfThePaper) {
    for (const Table3Row& row : kTable3) {
        SCOPED_TRACE(row.texture);
        const SoilWater2006Result r = ComputeSoilWater2006({row.sand, row.clay, 2.5});
        ASSERT_TRUE(r.IsComputed()) << r.Refusal;
        const SoilWater2006& p = r.Props;
        EXPECT_EQ(Rounded(100 * p.WiltingPoint, 0), row.wiltingPoint) << "WP " << p.WiltingPoint;
        EXPECT_EQ(Rounded(100 * p.FieldCapacity, 0), row.fieldCapacity) << "FC " << p.FieldCapacity;
        EXPECT_EQ(Rounded(100 * p.Saturation, 0), row.saturation) << "Sat " << p.Saturation;
        EXPECT_EQ(Rounded(100 * p.AvailableWater, 0), row.availableWater) << "AW " << p.AvailableWater;
        EXPECT_EQ(Rounded(p.Conductivity, 1), row.conductivity) << "KS " << p.Conductivity;
        EXPECT_EQ(Rounded(p.MatricDensity, 2), row.density) << "density " << p.MatricDensity;
        EXPECT_EQ(r.Warning, "");
    }
}

// The curve meets its own anchors: θ1500 at 1500 kPa, θ33 at 33 kPa, θS at
// ψe, and Kθ reaches KS at saturation; DF 1 is no adjustment at all.
TEST(SoilWater2006, CurvePassesThroughItsAnchors) {
    for (const SoilSample2006& sample :
         {SoilSample2006{40, 20, 2.5}, SoilSample2006{65, 10, 1, 1.2, 30, 2}, SoilSample2006{10, 45, 4, 0.9}}) {
        const SoilWater2006 p = ComputeSoilWater2006(sample).Props;
        SCOPED_TRACE(testing::Message() << "sand " << sample.Sand << ", DF " << sample.DensityFactor);
        EXPECT_NEAR(ContentAtTension2006(p, 1500), p.WiltingPoint, 1e-14);
        EXPECT_NEAR(ContentAtTension2006(p, 33), p.FieldCapacity, 1e-14);
        EXPECT_EQ(ContentAtTension2006(p, std::max(p.AirEntryTension, 0.0)), p.Saturation);
        EXPECT_NEAR(TensionAtContent2006(p, p.WiltingPoint), 1500, 1e-9);
        EXPECT_NEAR(TensionAtContent2006(p, p.FieldCapacity), 33, 1e-12);
        EXPECT_NEAR(TensionAtContent2006(p, p.Saturation), p.AirEntryTension, 1e-12);
        EXPECT_EQ(ConductivityAtContent2006(p, p.Saturation), p.Conductivity);
    }
}

// The profile's rows: wetter than 33 kPa held at field capacity, drier on
// the curve, water and air splitting the available water.
TEST(SoilWater2006, TensionRowsFollowTheCurveCappedAtFieldCapacity) {
    const SoilWater2006 p = ComputeSoilWater2006({40, 20, 2.5, 1.1}).Props;
    const auto rows = TensionRows2006(p);
    for (int i = 0; i < kTensionRows; ++i) {
        const TTensionRow& row = rows[i];
        SCOPED_TRACE(row.Tension);
        EXPECT_EQ(row.Tension, 15 * (i + 1));
        EXPECT_EQ(row.Content, i < 2 ? p.FieldCapacity : ContentAtTension2006(p, row.Tension));
        EXPECT_NEAR(row.Water + row.Air, p.AvailableWater, 1e-15);
        EXPECT_GE(row.Air, 0);
        if (i > 1) {
            EXPECT_LT(row.Content, rows[i - 1].Content);
        }
    }
}

// -0 is a valid "none" for gravel and EC; no result may then read "-0".
TEST(SoilWater2006, NegativeZeroGravelAndSalinityGivePositiveZeros) {
    const SoilWater2006 p = ComputeSoilWater2006({40, 20, 2.5, 1, -0.0, -0.0}).Props;
    for (const double v : {p.GravelVolume, p.OsmoticAtSaturation, p.OsmoticAtFieldCapacity}) {
        EXPECT_EQ(v, 0);
        EXPECT_FALSE(std::signbit(v));
    }
}

TEST(SoilWater2006, CurveOutsideItsDomainIsNotANumber) {
    const SoilWater2006 p = ComputeSoilWater2006({40, 20, 2.5}).Props;
    EXPECT_TRUE(std::isnan(ContentAtTension2006(p, -1)));
    EXPECT_TRUE(std::isnan(TensionAtContent2006(p, 0)));
    EXPECT_TRUE(std::isnan(TensionAtContent2006(p, p.Saturation * 1.01)));
    EXPECT_TRUE(std::isnan(ConductivityAtContent2006(p, -0.01)));
    EXPECT_EQ(ConductivityAtContent2006(p, 0), 0);
}

struct MessageCase {
    const char* reason;
    SoilSample2006 sample;
    const char* refusal;  // "" when computed
    const char* warning;
};

const MessageCase kMessages[] = {
    {"sand below 0", {-1, 20, 2.5}, "sand -1 is outside 0 to 100 %", ""},
    {"clay over 100", {0, 100.5, 2.5}, "clay 100.5 is outside 0 to 100 %", ""},
    {"NaN is never in range", {NAN, 20, 2.5}, "sand nan is outside 0 to 100 %", ""},
    {"sand + clay over 100", {60, 45, 2.5}, "sand + clay is 105 %, over 100", ""},
    {"sand + clay a hair above 100 counts as 100", {60.0000000001, 40, 2.5}, "", ""},
    {"organic matter negative", {40, 20, -0.5}, "organic matter -0.5 is outside 0 to 100 %", ""},
    {"density factor below 0.9", {40, 20, 2.5, 0.85}, "density factor 0.85 is outside 0.9 to 1.3", ""},
    {"density factor above 1.3", {40, 20, 2.5, 1.35}, "density factor 1.35 is outside 0.9 to 1.3", ""},
    {"gravel of 100 % leaves no soil", {40, 20, 2.5, 1, 100}, "gravel 100 is outside 0 to under 100 %", ""},
    {"gravel negative", {40, 20, 2.5, 1, -3}, "gravel -3 is outside 0 to under 100 %", ""},
    {"EC negative", {40, 20, 2.5, 1, 0, -0.1}, "EC -0.1 dS/m is negative", ""},
    {"EC infinite", {40, 20, 2.5, 1, 0, INFINITY}, "EC inf is not a finite number", ""},
    {"every problem named at once", {-1, 20, 2.5, 2, 0, -1},
     "sand -1 is outside 0 to 100 %; density factor 2 is outside 0.9 to 1.3; EC -1 dS/m is negative", ""},
    {"sand with no organic matter: wilting point below 0", {95, 0, 0},
     "wilting point comes out at -1.07 %, not above 0 (too little clay and organic matter for the equations)", ""},
    {"fine soil compacted past the 0.5 % limit", {25, 50, 2.5, 1.2},
     "density factor 1.2 leaves saturation minus field capacity at -0.24 %, below the 0.5 % the equations "
     "allow; the largest density factor this sample allows is 1.18", ""},
    {"fine soil past the limit at any density factor", {39, 61, 2.5},
     "density factor 1 leaves saturation minus field capacity at 0.37 %, below the 0.5 % the equations "
     "allow; the largest density factor this sample allows is 0.99", ""},
    {"past the limit at every density factor (far beyond the fitted organic matter)", {35, 65, 20},
     "density factor 1 leaves saturation minus field capacity at -5.29 %, below the 0.5 % the equations "
     "allow; no density factor from 0.9 up allows this sample", ""},
    {"heavy clay with organic matter: field capacity not above wilting point", {0, 95, 2.5},
     "field capacity 52.23 % is not above the wilting point 52.47 %", ""},
    {"pure silt without organic matter: air entry beyond field capacity", {0, 0, 0},
     "air-entry tension comes out at 34.87 kPa, not below 33 kPa", ""},
    {"saturation above 100 %", {0, 0, 30},
     "saturation comes out at 202.97 %, not below 100 %", ""},
    {"field capacity a hair above the wilting point: B 923", {0, 62, 14, 1.2},
     "field capacity 32.80 % lies too close above the wilting point 32.67 % for a usable curve (B 923.3, "
     "A below 1e-308)", ""},
    {"clay of 60 % still fitted", {20, 60, 2.5, 0.9}, "", ""},
    {"clay above 60 %", {20, 62, 2.5, 0.9}, "",
     "clay 62 % is above 60 %, beyond the data the equations were fitted to"},
    {"organic matter above 8 %", {40, 20, 8.5}, "",
     "organic matter 8.5 % is above 8 %, beyond the data the equations were fitted to"},
    {"both beyond the fitted data", {10, 65, 9, 0.9}, "",
     "clay 65 % is above 60 %, beyond the data the equations were fitted to; "
     "organic matter 9 % is above 8 %, beyond the data the equations were fitted to"},
};

TEST(SoilWater2006, RefusalsAndWarningsGiveTheirReason) {
    for (const MessageCase& c : kMessages) {
        const SoilWater2006Result r = ComputeSoilWater2006(c.sample);
        EXPECT_EQ(r.Refusal, c.refusal) << c.reason;
        EXPECT_EQ(r.Warning, c.warning) << c.reason;
        if (r.IsComputed()) {
            EXPECT_EQ(r.Props.Outside != 0, *c.warning != '\0') << c.reason;
        }
    }
}

// The largest density factor a refusal names is allowed, and a hundredth more
// is not.
TEST(SoilWater2006, LargestDensityFactorNamedIsTheLimit) {
    for (const auto& [sand, clay, largest] : {std::tuple{25.0, 50.0, 1.18}, std::tuple{39.0, 61.0, 0.99}}) {
        EXPECT_TRUE(ComputeSoilWater2006({sand, clay, 2.5, largest}).IsComputed()) << sand << "/" << clay;
        EXPECT_FALSE(ComputeSoilWater2006({sand, clay, 2.5, largest + 0.01}).IsComputed()) << sand << "/" << clay;
    }
}

// The normal density is the matric density at DF 1, whatever DF, gravel
// and EC the sample has; a bulk density divided by it is the density
// factor that gives that bulk density back (equation 7 read backwards).
TEST(SoilWater2006, NormalDensityTurnsABulkDensityIntoTheDensityFactor) {
    for (const Table3Row& row : kTable3) {
        SCOPED_TRACE(row.texture);
        const double normal = NormalDensity2006({row.sand, row.clay, 2.5, 1.2, 30, 4});
        EXPECT_EQ(normal, ComputeSoilWater2006({row.sand, row.clay, 2.5}).Props.MatricDensity);
        const double bulk = 1.05 * normal;
        const SoilWater2006Result r = ComputeSoilWater2006({row.sand, row.clay, 2.5, bulk / normal});
        ASSERT_TRUE(r.IsComputed()) << r.Refusal;
        EXPECT_NEAR(r.Props.MatricDensity, bulk, 1e-15);
    }
}

}  // namespace
}  // namespace texwater
