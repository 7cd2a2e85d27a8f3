// Rounding to whole numbers and the general decimal text.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "model/numbertext.h"

namespace texwater {
namespace {

constexpr Extended kTwoPow63 = 0x1p63;  // exact

struct RoundCase {
    Extended x;
    std::int64_t expected;
};

TEST(RoundHalfEven, NearestWithHalvesToEven) {
    const RoundCase cases[] = {
        {0.0L, 0},          {0.5L, 0},     {1.5L, 2},          {2.5L, 2},
        {3.5L, 4},          {-0.5L, 0},    {-1.5L, -2},        {-2.5L, -2},
        {2.4999999L, 2},    {2.5000001L, 3}, {-2.4999999L, -2}, {-2.5000001L, -3},
        {914.7L, 915},      {-0.2L, 0},
        // Beyond double precision: only the unrounded Extended value is above
        // the half.
        {0.5L + 0x1p-60L, 1},
        {-kTwoPow63, std::numeric_limits<std::int64_t>::min()},
        {kTwoPow63 - 1, std::numeric_limits<std::int64_t>::max()},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.x), c.expected) << static_cast<double>(c.x);
    }
}

// A caller that left another rounding mode set still gets ties to even.
TEST(RoundHalfEven, IgnoresTheFloatingPointRoundingMode) {
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        const std::int64_t results[] = {RoundHalfEven(2.5L), RoundHalfEven(-2.5L),
                                        RoundHalfEven(3.5L), RoundHalfEven(2.4L),
                                        RoundHalfEven(-2.6L)};
        std::fesetround(FE_TONEAREST);
        const std::int64_t expected[] = {2, -2, 4, 2, -3};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(results[i], expected[i]) << "mode " << mode;
    }
}

TEST(RoundHalfEven, NotANumberAndOutOfRangeThrow) {
    EXPECT_THROW(RoundHalfEven(std::numeric_limits<Extended>::quiet_NaN()), std::domain_error);
    const Extended outside[] = {
        kTwoPow63,
        kTwoPow63 - 0.5L,  // rounds up to 2^63
        -kTwoPow63 - 1,
        std::numeric_limits<Extended>::infinity(),
        -std::numeric_limits<Extended>::infinity(),
    };
    for (const Extended x : outside) {
        EXPECT_THROW(RoundHalfEven(x), std::out_of_range) << static_cast<double>(x);
    }
}

// 100 times a double is exact in Extended. Rounded to double first, the
// product of 0.295 would become 29.5 and the percentage 30.
TEST(RoundHalfEven, PercentOfADoubleRoundsItsExactProduct) {
    const struct {
        double fraction;
        std::int64_t percent;
    } cases[] = {{0.295, 29}, {0.435, 43}, {0.145, 14}};
    ASSERT_EQ(100.0 * 0.295, 29.5);  // the trap: the double product is a tie
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(100 * Extended(c.fraction)), c.percent) << c.fraction;
    }
}

struct TextCase {
    Extended x;
    char sep;
    const char* text;
};

TEST(NumberText, WholeNumbersAndTenths) {
    const TextCase cases[] = {
        {0, '.', "0"},           {57, '.', "57"},         {-3, '.', "-3"},
        {12, '.', "12"},         {123 / 10.0L, '.', "12.3"}, {120 / 10.0L, '.', "12"},
        {5 / 10.0L, '.', "0.5"}, {-29 / 10.0L, '.', "-2.9"}, {-5 / 10.0L, '.', "-0.5"},
        {0 / 10.0L, '.', "0"},   {-0.0L, '.', "0"},       {9149 / 10.0L, '.', "914.9"},
        {123 / 10.0L, ',', "12,3"}, {5 / 10.0L, ',', "0,5"}, {120 / 10.0L, ',', "12"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(NumberText(c.x, c.sep), c.text) << static_cast<double>(c.x);
    }
}

TEST(NumberText, FifteenSignificantDigits) {
    const TextCase cases[] = {
        {0.1 + 0.2, '.', "0.3"},  // 0.300000000000000044...
        {2 / 3.0L, '.', "0.666666666666667"},
        {123456789012345.6L, '.', "123456789012346"},
        // The 16th digit rounds half up, not to even.
        {1.000000000000005L, '.', "1.00000000000001"},
        // 18 digits first: ...345|4997 becomes ...345|500, then rounds up.
        {0.1234567890123454997L, '.', "0.123456789012346"},
        {-1.0000000000000049L, '.', "-1"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(NumberText(c.x, c.sep), c.text) << static_cast<double>(c.x);
    }
}

// Fixed notation for rounded magnitudes from 1e-4 up to below 1e15.
TEST(NumberText, FixedAndScientificNotation) {
    const TextCase cases[] = {
        {999999999999999.0L, '.', "999999999999999"},
        {999999999999999.5L, '.', "1E15"},  // carries into a 16th digit
        {1e15L, '.', "1E15"},
        {1.5e20L, '.', "1.5E20"},
        {-1.5e20L, ',', "-1,5E20"},
        {1e14L, '.', "100000000000000"},
        {0.0001L, '.', "0.0001"},
        {9.9999999999999999e-5L, '.', "0.0001"},  // rounds up into fixed range
        {0.000123L, '.', "0.000123"},
        {0.00001L, '.', "1E-5"},
        {-1.25e-7L, '.', "-1.25E-7"},
        {1e-300L, '.', "1E-300"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(NumberText(c.x, c.sep), c.text) << static_cast<double>(c.x);
    }
}

TEST(NumberText, InfinityAndNotANumber) {
    EXPECT_EQ(NumberText(std::numeric_limits<Extended>::infinity()), "INF");
    EXPECT_EQ(NumberText(-std::numeric_limits<Extended>::infinity()), "-INF");
    EXPECT_EQ(NumberText(std::numeric_limits<Extended>::quiet_NaN()), "NAN");
}

}  // namespace
}  // namespace texwater
