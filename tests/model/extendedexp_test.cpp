// ExtendedExp against quad-precision (113-bit) exp from libquadmath.
#include <gtest/gtest.h>

#include <quadmath.h>

#include <cmath>
#include <limits>

#include "model/extendedexp.h"

namespace texwater {
namespace {

// |actual - e^x| in units of the last place of actual's Extended binade.
// long double holds every Extended exactly on x86-64.
double UlpError(Extended x, Extended actual) {
    const __float128 exact = expq(static_cast<__float128>(static_cast<long double>(x)));
    const int binade = std::ilogb(static_cast<long double>(actual));
    const __float128 ulp = scalbnq(1, binade - (std::numeric_limits<Extended>::digits - 1));
    return static_cast<double>(fabsq(static_cast<__float128>(static_cast<long double>(actual)) - exact) / ulp);
}

// Every 1/1024 over [-40, 40] visits every table slot at many offsets, and a
// dense stretch covers the arguments of the soil-water model.
TEST(ExtendedExp, WithinHalfAnUlpAndABitOverAWideSweep) {
    double worst = 0;
    Extended worstAt = 0;
    for (int k = -40 * 1024; k <= 40 * 1024; ++k) {
        const Extended x = Extended(k) / 1024 + Extended(k % 7) * 0x1p-40L;
        const double error = UlpError(x, ExtendedExp(x));
        if (error > worst) worst = error, worstAt = x;
    }
    for (int k = 0; k <= 200000; ++k) {
        const Extended x = -8 + Extended(k) * (12 / Extended(200000));
        const double error = UlpError(x, ExtendedExp(x));
        if (error > worst) worst = error, worstAt = x;
    }
    EXPECT_LE(worst, 0.53) << "at " << static_cast<double>(worstAt);
}

TEST(ExtendedExp, ExactAndSpecialValues) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(ExtendedExp(0), 1);
    EXPECT_EQ(ExtendedExp(-0.0L), 1);
    EXPECT_EQ(ExtendedExp(inf), inf);
    EXPECT_EQ(ExtendedExp(-inf), 0);
    EXPECT_TRUE(isnan(ExtendedExp(std::numeric_limits<Extended>::quiet_NaN())));
}

// The same reduction and table from the smallest normal result to the
// largest; overflow to infinity, and subnormal results within one unit of
// their last place (2^-16445).
TEST(ExtendedExp, AcrossTheWholeRange) {
    for (const Extended x : {-11355.0L, -11000.0L, -700.5L, -699.5L, 699.5L, 700.5L, 11000.0L, 11356.5L}) {
        EXPECT_LE(UlpError(x, ExtendedExp(x)), 0.53) << static_cast<double>(x);
    }
    for (const Extended x : {11356.6L, 11400.0L, 11400.5L, 1e6L}) {
        EXPECT_EQ(ExtendedExp(x), std::numeric_limits<Extended>::infinity()) << static_cast<double>(x);
    }
    for (const Extended x : {-11360.0L, -11390.25L, -11399.0L}) {
        const __float128 exact = expq(static_cast<__float128>(static_cast<long double>(x)));
        const __float128 actual = static_cast<long double>(ExtendedExp(x));
        EXPECT_LE(static_cast<double>(fabsq(actual - exact) / scalbnq(1, -16445)), 1) << static_cast<double>(x);
    }
    EXPECT_EQ(ExtendedExp(-11400.5L), 0);
}

}  // namespace
}  // namespace texwater
