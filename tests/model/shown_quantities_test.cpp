// The shown quantities of a record: whole percents, one-decimal tenths, the
// drainage readouts and the column's liters, for textures whose window texts
// are known.
#include <gtest/gtest.h>

#include "model/numbertext.h"
#include "model/shown_quantities.h"

namespace texwater {
namespace {

TEST(ShownQuantities, OneDecimalRoundsTenthsHalfToEven) {
    const struct {
        Extended tenths;
        const char* shown;
    } kCases[] = {{915.4L, "91.5"}, {914.5L, "91.4"}, {915.5L, "91.6"}, {-33.5L, "-3.4"},
                  {4.9L, "0.5"},    {0.4L, "0"},      {410, "41"}};
    for (const auto& c : kCases) EXPECT_EQ(NumberText(OneDecimal(c.tenths)), c.shown) << double(c.tenths);
}

TEST(ShownQuantities, WholePercentRoundsTheExtendedProductHalfToEven) {
    EXPECT_EQ(WholePercent(0.0), 0);
    EXPECT_EQ(WholePercent(1.0), 100);
    EXPECT_EQ(WholePercent(0.125), 12);  // 12.5 exactly: to even
    EXPECT_EQ(WholePercent(0.135), 14);  // the double lies above 13.5 %
    EXPECT_EQ(WholePercent(0.295), 29);  // the double lies below 29.5 %
}

// Clay and sand of textures the window shows, with its captions.
struct ShownCase {
    int clay, sand;
    int saturation, fieldCapacity, wiltingPoint, availableWater;  // percent
    const char *drainage, *liters, *hours;  // hours "" where hidden
};

const ShownCase kShown[] = {
    {100, 0, 59, 66, 57, 9, "-3.4", "27.7", ""},
    {0, 100, 30, 7, 2, 5, "91.5", "15.6", "1"},
    {0, 0, 37, 35, 10, 25, "0.9", "73.7", "7"},
    {34, 33, 50, 33, 19, 14, "0.5", "41", "104"},
    {74, 0, 57, 57, 44, 13, "0", "37.7", "62"},
};

TEST(ShownQuantities, TexturesShowTheWindowsFigures) {
    for (const ShownCase& c : kShown) {
        SCOPED_TRACE(testing::Message() << "clay " << c.clay << ", sand " << c.sand);
        const TSoilWaterProps p = ComputeSoilWater(c.clay, c.sand);
        EXPECT_EQ(WholePercent(p.Saturation), c.saturation);
        EXPECT_EQ(WholePercent(p.FieldCapacity), c.fieldCapacity);
        EXPECT_EQ(WholePercent(p.WiltingPoint), c.wiltingPoint);
        EXPECT_EQ(WholePercent(p.AvailableWater), c.availableWater);
        EXPECT_EQ(NumberText(OneDecimal(DrainageTenthsPerHour(p))), c.drainage);
        EXPECT_EQ(NumberText(OneDecimal(ColumnAvailableWaterTenths(p))), c.liters);
        EXPECT_EQ(DrainageShown(p), *c.hours != '\0');
        if (DrainageShown(p)) {
            EXPECT_EQ(NumberText(Extended(RoundHalfEven(DrainageHours(p)))), c.hours);
        }
    }
}

}  // namespace
}  // namespace texwater
