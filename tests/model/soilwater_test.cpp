// Soil-water record of chosen textures: the fields to their shown decimals and
// the whole percentages the displays show.
#include <gtest/gtest.h>

#include "model/soilwater.h"
#include "tests/model/shown.h"

namespace texwater {
namespace {

// Checks the soil-water record as a reader sees it: decimals compared through ShowsAs with
// expected text, and whole percentages through Percent. Two table-driven tests cover the main
// fields and two rows of the tension profile for the same nine textures, each under a trace naming
// the texture. Two further tests sweep sand instead and compare exactly, for the special treatment
// of very small clay. Each ComputeSoilWater result is used on its own, so the tests need no order.
struct WorkedExample {
    std::int32_t Clay, Sand;
    // Text, not numbers, because the digits written are part of the expectation: "0.0740" keeps a
    // last zero that a double would lose. The entries are positional and their order differs from
    // the bit-exact reference table: here Saturation comes before FieldCapacity and Conductivity
    // last.
    const char *CoefA, *CoefB, *Saturation, *FieldCapacity, *WiltingPoint,
        *AvailableWater, *Conductivity;
    // Each percentage is rounded from its own fraction, not worked out from the other percentages.
    // Clay 20, sand 40 shows why it matters: 0.2624 gives 26 and 0.1251 gives 13, but the
    // available 0.1372 gives 14, not 26 - 13 = 13.
    std::int64_t saturationPct, fieldCapacityPct, wiltingPointPct, availablePct;
};

TEST(SoilWaterExamples, FieldsToTheirShownDecimalsAndPercentages) {
    const WorkedExample examples[] = {
        {0, 0, "-4.396", "-3.14", "0.3704", "0.3499", "0.1041", "0.2458", "4.467", 37, 35, 10, 25},
        {1, 0, "-4.4675", "-3.14222", "0.3929", "0.3423", "0.1019", "0.2404", "6.169", 39, 34, 10, 24},
        {2, 0, "-4.539", "-3.14888", "0.3704", "0.3354", "0.1001", "0.2352", "2.486", 37, 34, 10, 24},
        {3, 0, "-4.6105", "-3.15998", "0.3929", "0.3291", "0.0987", "0.2304", "3.582", 39, 33, 10, 23},
        {0, 100, "-9.276", "-3.14", "0.2979", "0.0740", "0.0220", "0.0520", "40.86", 30, 7, 2, 5},
        {100, 0, "-11.546", "-25.34", "0.5872", "0.6621", "0.5698", "0.0924", "4.499", 59, 66, 57, 9},
        {20, 40, "-7.978", "-5.1416", "0.4690", "0.2624", "0.1251", "0.1372", "0.8704", 47, 26, 13, 14},
        {34, 33, "-8.945", "-6.99482", "0.5035", "0.3257", "0.1890", "0.1367", "0.2871", 50, 33, 19, 14},
        {70, 10, "-9.74975", "-14.2616", "0.5602", "0.5452", "0.4175", "0.1277", "0.3116", 56, 55, 42, 13},
    };
    // EXPECT rather than ASSERT inside the loop, so one run reports every wrong field of every
    // texture.
    for (const WorkedExample& e : examples) {
        SCOPED_TRACE(testing::Message() << "clay " << e.Clay << ", sand " << e.Sand);
        const TSoilWaterProps p = ComputeSoilWater(e.Clay, e.Sand);
        EXPECT_TRUE(ShowsAs(p.CoefA, e.CoefA));
        EXPECT_TRUE(ShowsAs(p.CoefB, e.CoefB));
        EXPECT_TRUE(ShowsAs(p.Saturation, e.Saturation));
        EXPECT_TRUE(ShowsAs(p.FieldCapacity, e.FieldCapacity));
        EXPECT_TRUE(ShowsAs(p.WiltingPoint, e.WiltingPoint));
        EXPECT_TRUE(ShowsAs(p.AvailableWater, e.AvailableWater));
        EXPECT_TRUE(ShowsAs(p.Conductivity, e.Conductivity));
        EXPECT_EQ(Percent(p.Saturation), e.saturationPct);
        EXPECT_EQ(Percent(p.FieldCapacity), e.fieldCapacityPct);
        EXPECT_EQ(Percent(p.WiltingPoint), e.wiltingPointPct);
        EXPECT_EQ(Percent(p.AvailableWater), e.availablePct);
    }
}

struct ShownRow {
    const char *Content, *Water;
    std::int64_t waterPct;
    const char* Air;
    std::int64_t airPct;
};

struct ProfileExample {
    std::int32_t Clay, Sand;
    ShownRow at45kPa, at225kPa;
};

// Failures are reported at lines of this helper, so the texture is known only from the caller's
// SCOPED_TRACE.
void ExpectRowShows(const TTensionRow& row, const ShownRow& shown) {
    EXPECT_TRUE(ShowsAs(row.Content, shown.Content));
    EXPECT_TRUE(ShowsAs(row.Water, shown.Water));
    EXPECT_TRUE(ShowsAs(row.Air, shown.Air));
    EXPECT_EQ(Percent(row.Water), shown.waterPct);
    EXPECT_EQ(Percent(row.Air), shown.airPct);
}

TEST(SoilWaterExamples, ProfileRowsAt45And225kPa) {
    const ProfileExample examples[] = {
        {0, 0, {"0.3180", "0.2139", 21, "0.0319", 3}, {"0.1905", "0.0864", 9, "0.1594", 16}},
        {1, 0, {"0.3111", "0.2092", 21, "0.0312", 3}, {"0.1864", "0.0845", 8, "0.1559", 16}},
        {2, 0, {"0.3049", "0.2048", 20, "0.0305", 3}, {"0.1829", "0.0828", 8, "0.1525", 15}},
        {3, 0, {"0.2993", "0.2006", 20, "0.0298", 3}, {"0.1798", "0.0812", 8, "0.1493", 15}},
        {0, 100, {"0.0672", "0.0452", 5, "0.0067", 1}, {"0.0403", "0.0183", 2, "0.0337", 3}},
        {100, 0, {"0.6543", "0.0846", 8, "0.0078", 1}, {"0.6141", "0.0443", 4, "0.0481", 5}},
        {20, 40, {"0.2475", "0.1224", 12, "0.0149", 1}, {"0.1810", "0.0558", 6, "0.0814", 8}},
        {34, 33, {"0.3120", "0.1230", 12, "0.0137", 1}, {"0.2479", "0.0589", 6, "0.0778", 8}},
        {70, 10, {"0.5338", "0.1164", 12, "0.0114", 1}, {"0.4769", "0.0594", 6, "0.0683", 7}},
    };
    for (const ProfileExample& e : examples) {
        SCOPED_TRACE(testing::Message() << "clay " << e.Clay << ", sand " << e.Sand);
        const TSoilWaterProps p = ComputeSoilWater(e.Clay, e.Sand);
        // Fixes which row is meant before its values are compared. With other tensions in these
        // places every later comparison would mislead, so ASSERT ends the test.
        ASSERT_EQ(p.Rows[2].Tension, 45.0);
        ASSERT_EQ(p.Rows[14].Tension, 225.0);
        ExpectRowShows(p.Rows[2], e.at45kPa);
        ExpectRowShows(p.Rows[14], e.at225kPa);
    }
}

// Clay 0 and 1 read the saturation's logarithm at clay + 2, so clay 0 shares
// it with clay 2 and clay 1 with clay 3, bit for bit, at every sand.
TEST(SoilWaterExamples, SmallClayReadsTheSaturationLogarithmTwoPercentHigher) {
    // Stops at 97 because clay 3 is compared too, and 3 + 97 already makes 100.
    for (std::int32_t sand = 0; sand <= 97; ++sand) {
        SCOPED_TRACE(testing::Message() << "sand " << sand);
        const double sat0 = ComputeSoilWater(0, sand).Saturation;
        const double sat1 = ComputeSoilWater(1, sand).Saturation;
        EXPECT_EQ(sat0, ComputeSoilWater(2, sand).Saturation);
        EXPECT_EQ(sat1, ComputeSoilWater(3, sand).Saturation);
        // Rules out a saturation that ignores clay, which would pass the two equalities above. At
        // sand 0 the values are 0.3929 and 0.3704.
        EXPECT_GT(sat1, sat0);
    }
}

TEST(SoilWaterExamples, ClayZeroKeepsTheExponentAtMinus314ForEverySand) {
    // Clay 0 leaves room for every sand from 0 to 100. The comparison is exact: no term in sand
    // may leave even a last-bit trace when clay is 0, though at clay 20, sand 40 the exponent is
    // already -5.1416.
    for (std::int32_t sand = 0; sand <= 100; ++sand) {
        EXPECT_EQ(ComputeSoilWater(0, sand).CoefB, -3.14) << "sand " << sand;
    }
}

}  // namespace
}  // namespace texwater
