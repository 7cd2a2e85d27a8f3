// The 1986 model's logarithm constants: each the nearest Extended of its
// exact value (against quad precision), and against the C library's long
// double logarithms the model used before: log10 differs from the library's
// in the last bit for half the clays (the library's error, up to 0.85 ulp
// from the nearest), but the saturation the model stores comes out the same
// at every texture; every profile ln, whose argument the library saw rounded
// (15/100 is not exact), stores the same double. x86-64 with GCC
// (libquadmath).
#include <gtest/gtest.h>

#include <quadmath.h>

#include <cmath>

#include "model/extended.h"
#include "model/soilwater.h"
#include "model/soilwater_logs.h"

namespace texwater {
namespace {

long double Hardware(Extended x) { return static_cast<long double>(x); }

// |x - exact| in units of the last place of x's binade.
double UlpsFrom(Extended x, __float128 exact) {
    const long double value = Hardware(x);
    const __float128 ulp = scalbnq(1, std::ilogb(value) - 63);
    return static_cast<double>(fabsq(static_cast<__float128>(value) - exact) / ulp);
}

TEST(SoilWaterLogs, Log10OfClayIsNearestAndWithinAnUlpOfTheCLibrarys) {
    for (int clay = 2; clay <= 100; ++clay) {
        const Extended constant = kLog10OfClay[clay];
        const long double library = std::log10(static_cast<long double>(clay));
        EXPECT_LT(UlpsFrom(constant, log10q(clay)), 0.5) << clay;
        EXPECT_LE(UlpsFrom(constant, library), 1) << clay;
    }
}

// The formula of the model's saturation (soilwater.cpp) with the library's
// log10 gives the double the model stores.
TEST(SoilWaterLogs, SaturationIsWhatTheCLibrarysLog10Gave) {
    for (int clay = 0; clay <= 100; ++clay) {
        const long double library = std::log10(static_cast<long double>(clay < 2 ? clay + 2 : clay));
        for (int sand = 0; clay + sand <= 100; ++sand) {
            const long double S = sand;
            const auto before = static_cast<double>(0.1276L * library + (0.332L - 7.251e-4L * S));
            ASSERT_EQ(ComputeSoilWater(clay, sand).Saturation, before) << clay << ", " << sand;
        }
    }
}

TEST(SoilWaterLogs, LnOfTheProfileTensionsIsNearestAndStoresAsBefore) {
    for (int i = 1; i <= 15; ++i) {
        const int tension = 15 * i;
        const Extended constant = kLnTensionBar[i - 1];
        const long double before = std::log(static_cast<long double>(tension) / 100);
        if (tension == 100) {
            EXPECT_EQ(Hardware(constant), 0);
            continue;
        }
        EXPECT_LT(UlpsFrom(constant, logq(static_cast<__float128>(tension) / 100)), 0.5) << tension;
        EXPECT_EQ(static_cast<double>(constant), static_cast<double>(before)) << tension;
    }
}

}  // namespace
}  // namespace texwater
