// Moving the silt/sand limit (an approximation, by log-linear interpolation
// of the particle-size curve): values worked out by hand, steps that compose,
// and the round trip where the approximation's own assumption holds.
#include <gtest/gtest.h>

#include <cmath>

#include "model/particle_size.h"

namespace texwater {
namespace {

struct Worked {
    const char* why;
    double clay, sand, fromUm, toUm, expected;
};

// Worked by hand with F(L) = 100 - sand, to 6 decimals:
const Worked kWorked[] = {
    // F(50) = 60; ln(60/50) / ln(2000/50) = 0.182322 / 3.688879 = 0.049425;
    // F(60) = 60 + 40 x 0.049425 = 61.976986
    {"up to 60 µm, from the larger piece of the curve", 20, 40, 50, 60, 38.023014},
    // ln(63/50) / ln(40) = 0.231112 / 3.688879 = 0.062651; F(63) = 62.506037
    {"up to 63 µm", 20, 40, 50, 63, 37.493963},
    // F(63) = 60; ln(50/2) / ln(63/2) = 3.218876 / 3.449988 = 0.933011;
    // F(50) = 20 + 40 x 0.933011 = 57.320434
    {"down from 63 µm, from the smaller piece", 20, 40, 63, 50, 42.679566},
    // ln(25) / ln(30) = 3.218876 / 3.401197 = 0.946395; F(50) = 57.855796
    {"down from 60 µm", 20, 40, 60, 50, 42.144204},
    {"no sand stays no sand going up: F(L) = 100", 30, 0, 50, 63, 0},
    {"no silt stays no silt going down: F(L) = clay", 30, 70, 63, 50, 70},
    {"equal limits: unchanged", 12.5, 33.3, 60, 60, 33.3},
};

TEST(ParticleSize, GivesTheValuesWorkedOutByHand) {
    for (const Worked& w : kWorked) {
        EXPECT_NEAR(SandAtLimit(w.clay, w.sand, w.fromUm, w.toUm), w.expected, 5e-7) << w.why;
    }
}

TEST(ParticleSize, StepsInOneDirectionCompose) {
    for (double clay : {0.0, 17.0, 45.5}) {
        for (double sand : {0.0, 22.0, 100 - clay}) {
            const double viaUk = SandAtLimit(clay, SandAtLimit(clay, sand, 50, 60), 60, 63);
            EXPECT_NEAR(viaUk, SandAtLimit(clay, sand, 50, 63), 1e-12) << clay << ", " << sand;
            const double back = SandAtLimit(clay, SandAtLimit(clay, sand, 63, 60), 60, 50);
            EXPECT_NEAR(back, SandAtLimit(clay, sand, 63, 50), 1e-12) << clay << ", " << sand;
        }
    }
}

// Where F(2), F(L) and F(2000) lie on one straight line in ln d, both
// directions interpolate on that line: there and back is the start.
TEST(ParticleSize, RoundTripIsExactOnAStraightCurve) {
    for (double clay : {0.0, 8.0, 20.0, 37.5, 60.0}) {
        const double finerAt50 = clay + (100 - clay) * std::log(50.0 / 2) / std::log(2000.0 / 2);
        const double sand = 100 - finerAt50;
        for (double limit : {60.0, 63.0}) {
            const double there = SandAtLimit(clay, sand, 50, limit);
            EXPECT_LT(there, sand) << "a larger limit leaves less sand";
            EXPECT_NEAR(SandAtLimit(clay, there, limit, 50), sand, 1e-12) << clay << " at " << limit;
        }
    }
}

// Elsewhere the round trip drifts: the approximation, documented in the
// header, not a fault. A curve with no silt bends hard at the limit.
TEST(ParticleSize, RoundTripDriftsWhereTheCurveBends) {
    const double sand = 70, clay = 30;  // no silt at 50 µm
    const double back = SandAtLimit(clay, SandAtLimit(clay, sand, 50, 63), 63, 50);
    EXPECT_GT(std::abs(back - sand), 0.5);
    EXPECT_LT(std::abs(back - sand), 7.0);
}

TEST(ParticleSize, StaysOnTheTriangle) {
    for (int clay = 0; clay <= 100; clay += 5) {
        for (int sand = 0; clay + sand <= 100; sand += 5) {
            for (double from : {50.0, 60.0, 63.0}) {
                for (double to : {50.0, 60.0, 63.0}) {
                    const double moved = SandAtLimit(clay, sand, from, to);
                    EXPECT_GE(moved, 0);
                    EXPECT_LE(moved, 100 - clay);
                    if (to > from) {
                        EXPECT_LE(moved, sand) << "a larger limit leaves less sand";
                    } else {
                        EXPECT_GE(moved, sand);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace texwater
