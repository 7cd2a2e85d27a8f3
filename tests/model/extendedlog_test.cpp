// ExtendedLog against quad-precision (113-bit) log from libquadmath: within
// 0.52 units in the last place over the whole range, and its special values.
#include <gtest/gtest.h>

#include <quadmath.h>

#include <cstdint>
#include <limits>

#include "model/extended_literal.h"
#include "model/extendedlog.h"

namespace texwater {
namespace {

// |ExtendedLog(x) - ln x| in units of the last place of ln x's binade.
double LogUlpError(Extended x) {
    const long double actual = static_cast<long double>(ExtendedLog(x));
    const __float128 exact = logq(static_cast<__float128>(static_cast<long double>(x)));
    if (exact == 0) return actual == 0 ? 0 : std::numeric_limits<double>::infinity();  // x = 1
    const __float128 ulp = scalbnq(1, ilogbq(exact) - 63);
    return static_cast<double>(fabsq(static_cast<__float128>(actual) - exact) / ulp);
}

class WorstError {
public:
    void Check(Extended x) {
        const double error = LogUlpError(x);
        if (error > worst_) worst_ = error, at_ = x;
    }
    testing::AssertionResult Within(double bound) const {
        if (worst_ <= bound) return testing::AssertionSuccess();
        const ExtendedParts at = PartsOf(at_);
        return testing::AssertionFailure() << worst_ << " ulp at " << static_cast<double>(at_) << " ("
                                           << at.significand << " * 2^" << at.exponent << ")";
    }

private:
    double worst_ = 0;
    Extended at_ = 0;
};

Extended Significand(std::uint64_t bits, std::int32_t exponent) {
    return ExtendedOfParts({bits | (std::uint64_t{1} << 63), exponent, false});
}

// Every one of the 128 table intervals at many offsets, in binades from the
// smallest normal to the largest.
TEST(ExtendedLog, WithinTheBoundInEveryIntervalAndBinade) {
    WorstError worst;
    std::uint64_t state = 1;
    for (int i = 0; i < 100'000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const auto exponent = static_cast<std::int32_t>(state % 32000) - 16000 - 63;
        worst.Check(Significand(state * 0x9e3779b97f4a7c15u, exponent));
    }
    for (std::uint64_t interval = 0; interval < 128; ++interval) {
        for (std::uint64_t offset = 0; offset < 400; ++offset) {
            const std::uint64_t bits = (interval << 56) + offset * 0x2e8ba2e8ba2e8bu;
            for (const std::int32_t binade : {-1, 0, 1, 5}) worst.Check(Significand(bits, binade - 63));
        }
    }
    EXPECT_TRUE(worst.Within(0.52));
}

// Where ln x is smallest and the reduction matters most: x within a few
// ulps to about 2^-7 of 1 on both sides, and 2 k ulps from 1.
TEST(ExtendedLog, WithinTheBoundNearOne) {
    WorstError worst;
    const Extended one = 1;
    for (int shift = 1; shift <= 63; ++shift) {
        for (int k = 1; k <= 200; ++k) {
            const Extended step = ExtendedOfParts({static_cast<std::uint64_t>(k), -63 - shift, false});
            worst.Check(one + step * 64);
            worst.Check(one - step * 32);
        }
    }
    for (int k = 1; k <= 100'000; ++k) {
        const Extended step = ExtendedOfParts({static_cast<std::uint64_t>(k) * 0x5deece66du, -63 - 35, false});
        worst.Check(one + step);
        worst.Check(one - step);
    }
    EXPECT_TRUE(worst.Within(0.52));
}

// The arguments of the soil-water models: contents, tensions, ratios.
TEST(ExtendedLog, WithinTheBoundOverTheModelsArguments) {
    WorstError worst;
    for (int k = 1; k <= 200'000; ++k) worst.Check(Extended(k) / 100);
    for (int k = 1; k <= 100'000; ++k) worst.Check(Extended(k) / 100'000);
    EXPECT_TRUE(worst.Within(0.52));
}

TEST(ExtendedLog, SubnormalsAndPowersOfTwo) {
    WorstError worst;
    for (std::uint64_t bits = 1; bits != 0; bits <<= 1) {
        worst.Check(ExtendedOfParts({bits, -16445, false}));        // powers of two
        worst.Check(ExtendedOfParts({bits * 3 / 2 + 1, -16445, false}));  // and between
    }
    for (std::int32_t e = -16382; e <= 16383; e += 7) worst.Check(ExtendedOfParts({1, e, false}));
    EXPECT_TRUE(worst.Within(0.52));
}

TEST(ExtendedLog, SpecialValues) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const Extended zero = 0;
    EXPECT_EQ(ExtendedLog(1), 0);
    EXPECT_FALSE(signbit(ExtendedLog(1)));
    EXPECT_EQ(ExtendedLog(zero), -inf);
    EXPECT_EQ(ExtendedLog(-zero), -inf);
    EXPECT_EQ(ExtendedLog(inf), inf);
    EXPECT_TRUE(isnan(ExtendedLog(-1)));
    EXPECT_TRUE(isnan(ExtendedLog(-inf)));
    EXPECT_TRUE(isnan(ExtendedLog(std::numeric_limits<Extended>::quiet_NaN())));
    EXPECT_EQ(ExtendedLog(std::numeric_limits<Extended>::max()), 0xb17217f7d1cf79acp-50_x);  // 11356.52..., nearest
}

}  // namespace
}  // namespace texwater
