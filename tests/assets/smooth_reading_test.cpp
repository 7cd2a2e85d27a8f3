// The smooth reading the picture is drawn from keeps to the program's own.
#include <gtest/gtest.h>

#include <cmath>

#include "model/texture.h"
#include "tools/assetgen/smooth_reading.h"

namespace texwater::assets::test {
namespace {

// Holds the continuous readings to the whole-number ones: rounding the smooth value down must give
// back the stepped value. The first test tries this on a single StepSmoother with two small step
// lists, the second on SmoothReading at each pixel inside the triangle.
TEST(StepSmoother, KeepsEachCellsStepAsItsWholePartAndRunsWithoutJumps) {
    struct Case {
        const char* name;
        std::vector<int> steps;
    };
    const Case cases[] = {{"falling", {5, 5, 5, 4, 4, 3}}, {"rising", {1, 1, 2, 2, 2, 3}}};
    for (const Case& c : cases) {
        // Cell k covers 10 + k up to 11 + k, so the falling list must round down to 5 from 10 to
        // 13, to 4 up to 15 and to 3 up to 16.
        const StepSmoother smoother(10, c.steps);
        const bool falling = c.steps.back() < c.steps.front();
        double previous = smoother.At(7.0);
        // The sweep runs three units past the cells at both ends, where only smoothness and
        // direction are checked.
        for (double t = 7.0; t < 19.0; t += 0.01) {
            const double value = smoother.At(t);
            const int cell = static_cast<int>(std::floor(t)) - 10;
            if (cell >= 0 && cell < static_cast<int>(c.steps.size())) {
                ASSERT_EQ(std::floor(value), c.steps[cell]) << c.name << " at " << t;
            }
            // With steps of 0.01 this limits the slope to about 2 per cell.
            ASSERT_LE(std::abs(value - previous), 0.02) << c.name << " jumps at " << t;
            ASSERT_TRUE(falling ? value <= previous + 1e-9 : value >= previous - 1e-9) << c.name << " at " << t;
            previous = value;
        }
    }
}

TEST(SmoothReading, MatchesTheProgramsReadingAtEveryInsidePixel) {
    const SmoothReading reading;
    for (int y = 0; y < 335; ++y) {
        for (int x = 0; x < 378; ++x) {
            if (!IsInTriangle(x, y)) continue;
            const TSoilTexture read = TextureAt(x, y);
            const SmoothTexture smooth = reading.At(x, y);
            ASSERT_EQ(std::floor(smooth.clay), read.Clay) << x << ", " << y;
            ASSERT_EQ(std::floor(smooth.sand), read.Sand) << x << ", " << y;
            // The remainder's steps lie within 1.5 % either side.
            ASSERT_LE(std::abs(smooth.silt - read.Silt), 1.5) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace texwater::assets::test
