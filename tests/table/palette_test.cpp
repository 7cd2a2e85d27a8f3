// The plot's colours as a reader sees them: CIEDE2000 checked against
// published pairs, then every palette held to it. Neighbouring regions,
// neighbouring legend rows and the groups' dots must differ clearly, every
// class's fill from every other's, each class's dots from its own fill, and
// KA5's four main groups keep hue families of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "model/texture_regions.h"
#include "table/triangle_plot.h"
#include "tests/table/colour_difference.h"

namespace texwater::table::testing {
namespace {

// Differences in CIEDE2000 units. About 1 is the smallest difference seen
// with two patches side by side, 2 to 3 one seen at a glance; colours a
// reader names apart without searching, as on a map and its key, lie 10 and
// more apart. The limits below leave room for print and screens that shift
// colours by a few units.
// Regions that share a limit, and legend rows one above the other: told
// apart at a glance even where a limit line is hidden under dots.
constexpr double kNeighbourMinDeltaE = 10;
// Any two classes of one system: a legend swatch finds its region.
constexpr double kAnyPairMinDeltaE = 3;
// A class's dots on its own region.
constexpr double kDotOnFillMinDeltaE = 25;
// Two groups' dots, which lie side by side over any region.
constexpr double kGroupMinDeltaE = 15;

Lab LabOf(Rgb c) { return LabOfSrgb(c.r, c.g, c.b); }

double DeltaE(Rgb a, Rgb b) { return Ciede2000(LabOf(a), LabOf(b)); }

TEST(Ciede2000, MatchesThePublishedTestPairs) {
    // Pairs of Sharma, Wu and Dalal (2005), Table 1, with their differences
    // to 4 decimals: the chroma and hue corrections, the hue mean across
    // 0/360 degrees, the blue region's rotation term and dark colours.
    const struct {
        int pair;
        Lab first, second;
        double deltaE;
    } kPairs[] = {
        {1, {50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {2, {50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {7, {50, 0, 0}, {50, -1, 2}, 2.3669},
        {13, {50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {17, {50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {18, {50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {19, {50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {25, {60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {34, {2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const auto& p : kPairs) {
        EXPECT_NEAR(Ciede2000(p.first, p.second), p.deltaE, 0.00005) << "pair " << p.pair;
        EXPECT_NEAR(Ciede2000(p.second, p.first), p.deltaE, 0.00005) << "pair " << p.pair << " reversed";
    }
}

TEST(Ciede2000, SrgbWhiteGreyAndBlackInLab) {
    const Lab white = LabOfSrgb(255, 255, 255), grey = LabOfSrgb(119, 119, 119), black = LabOfSrgb(0, 0, 0);
    EXPECT_NEAR(white.l, 100, 0.01);
    EXPECT_NEAR(grey.l, 50, 0.1);
    EXPECT_NEAR(black.l, 0, 1e-9);
    for (const Lab& c : {white, grey, black}) {
        EXPECT_NEAR(c.a, 0, 0.01);
        EXPECT_NEAR(c.b, 0, 0.01);
    }
    EXPECT_NEAR(LabOfSrgb(255, 0, 0).a, 80.1, 0.1) << "sRGB red";
}

// Pairs of classes whose regions share a stretch of limit: the classes on
// either side of each limit line, a hair away from it.
std::set<std::pair<int, int>> NeighbouringClasses(ClassSystem system) {
    std::set<std::pair<int, int>> pairs;
    for (const LimitLine& line : LimitLines(system)) {
        const double dClay = line.To.Clay - line.From.Clay, dSand = line.To.Sand - line.From.Sand;
        const double length = std::hypot(dClay, dSand);
        const double nClay = -dSand / length * 0.01, nSand = dClay / length * 0.01;
        for (int i = 1; i < 10; ++i) {
            const double clay = line.From.Clay + dClay * i / 10, sand = line.From.Sand + dSand * i / 10;
            const int a = ClassOf(system, clay + nClay, sand + nSand),
                      b = ClassOf(system, clay - nClay, sand - nSand);
            if (a != b) pairs.insert(std::minmax(a, b));
        }
    }
    return pairs;
}

std::string SystemKeyName(const ::testing::TestParamInfo<ClassSystem>& info) {
    return std::string(ClassSystemKey(info.param));
}

class Palette : public ::testing::TestWithParam<ClassSystem> {};

TEST_P(Palette, NeighbouringRegionsAndLegendRowsClearlyApart) {
    const ClassSystem system = GetParam();
    std::set<std::pair<int, int>> pairs = NeighbouringClasses(system);
    ASSERT_GE(pairs.size(), static_cast<std::size_t>(ClassCount(system) - 1))
        << "every class has a neighbour";
    for (int k = 0; k + 1 < ClassCount(system); ++k) pairs.insert({k, k + 1});  // legend rows
    for (const auto& [a, b] : pairs) {
        const std::string which =
            std::string(ClassName(system, a)) + " / " + std::string(ClassName(system, b));
        EXPECT_GE(DeltaE(ClassFill(system, a), ClassFill(system, b)), kNeighbourMinDeltaE)
            << "fills " << which;
        EXPECT_GE(DeltaE(ClassInk(system, a), ClassInk(system, b)), kNeighbourMinDeltaE) << "dots " << which;
    }
}

TEST_P(Palette, EveryClassApartAndItsDotsStandOutOnItsRegion) {
    const ClassSystem system = GetParam();
    for (int a = 0; a < ClassCount(system); ++a) {
        EXPECT_GE(DeltaE(ClassInk(system, a), ClassFill(system, a)), kDotOnFillMinDeltaE)
            << ClassName(system, a);
        for (int b = a + 1; b < ClassCount(system); ++b) {
            EXPECT_GE(DeltaE(ClassFill(system, a), ClassFill(system, b)), kAnyPairMinDeltaE)
                << ClassName(system, a) << " / " << ClassName(system, b);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, Palette, ::testing::ValuesIn(kClassSystems), SystemKeyName);

// CIELAB hue angle of a colour, degrees -180..180.
double HueAngle(Rgb c) {
    const Lab lab = LabOf(c);
    return std::atan2(lab.b, lab.a) * 180 / 3.14159265358979323846;
}

TEST(Palette, Ka5MainGroupsKeepHueFamiliesOfTheirOwn) {
    // The KA5 symbol's first letter names its main group: S sand, L loam,
    // T clay (Ton), U silt (Schluff). Hue ranges of CIELAB degrees.
    const struct {
        char letter;
        double from, to;
    } kFamilies[] = {{'S', 70, 110}, {'L', 35, 70}, {'T', -45, 20}, {'U', 140, 250}};
    for (int k = 0; k < ClassCount(ClassSystem::Ka5); ++k) {
        const std::string_view name = ClassName(ClassSystem::Ka5, k);
        for (const auto& family : kFamilies) {
            if (name[0] != family.letter) continue;
            double hue = HueAngle(ClassFill(ClassSystem::Ka5, k));
            if (hue < family.from) hue += 360;
            EXPECT_TRUE(hue >= family.from && hue <= family.to) << name << ": fill hue " << hue;
        }
    }
}

TEST(Palette, GroupDotsApartFromEachOther) {
    for (int a = 0; a <= kGroupColours; ++a) {
        for (int b = a + 1; b <= kGroupColours; ++b) {
            EXPECT_GE(DeltaE(GroupInk(a), GroupInk(b)), kGroupMinDeltaE) << "groups " << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace texwater::table::testing
