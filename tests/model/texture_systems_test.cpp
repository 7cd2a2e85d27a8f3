// The class systems beside USDA: each limit from both sides under the rule
// written in texture_systems.h, every point of a fine grid in exactly one
// class, textures a hair off the triangle, names and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "model/texture_class.h"
#include "model/texture_system_data.h"
#include "model/texture_systems.h"

namespace texwater {
namespace {

using S = ClassSystem;

// One texture at or beside a limit, with the class name it must get. Such tables drive the limit
// tests of the systems, while sweeps cover what tables cannot: each side of each KA5 box,
// agreement with TextureClassOf, and a fine grid on which one entry must hold each point.
// ExpectClasses carries a case from percentages through ClassOf to ClassName, so it relies on
// names being distinct within a system, which the last test checks. Values stand as clay, silt,
// sand here, whereas ClassOf takes clay and sand.
struct LimitCase {
    const char* why;
    double clay, silt, sand;  // at the system's own limit
    const char* expected;
};

void ExpectClasses(S system, std::span<const LimitCase> cases) {
    for (const LimitCase& c : cases) {
        // Silt is used only in this sum, as a check on the table. The tolerance is for decimals
        // such as 17.99 and 12.01 that have no exact double. A failing ASSERT leaves this helper,
        // not the calling test.
        ASSERT_NEAR(c.clay + c.silt + c.sand, 100, 1e-9) << c.why;
        EXPECT_EQ(ClassName(system, ClassOf(system, c.clay, c.sand)), c.expected)
            << c.why << " (clay " << c.clay << ", silt " << c.silt << ", sand " << c.sand << ")";
    }
}

// Cases come mostly in pairs, one on the limit and one 0.01 beyond it. The side a limit belongs to
// is not the same for every limit: 18 % clay goes to the class with more clay, but 65 % sand to
// the class with less sand. A limit may also hold over part of the triangle only: 17.99 % clay is
// Coarse at 70 % sand and still Medium at 40 %.
TEST(TextureSystems, HypresLimitsFromBothSides) {
    const LimitCase cases[] = {
        {"C = 18 belongs to Medium", 18, 12, 70, "Medium"},
        {"just under 18 % clay, sand over 65: Coarse", 17.99, 12.01, 70, "Coarse"},
        {"S = 65 belongs to Medium", 10, 25, 65, "Medium"},
        {"just over 65 % sand: Coarse", 10, 24.99, 65.01, "Coarse"},
        {"S = 15 belongs to Medium, clay under 18", 10, 75, 15, "Medium"},
        {"just under 15 % sand: Medium fine", 10, 75.01, 14.99, "Medium fine"},
        {"S = 15 belongs to Medium, clay 18 to 35", 25, 60, 15, "Medium"},
        {"just under 15 % sand, clay 18 to 35", 25, 60.01, 14.99, "Medium fine"},
        {"C = 35 belongs to Fine, low sand", 35, 55, 10, "Fine"},
        {"just under 35 % clay, low sand", 34.99, 55.01, 10, "Medium fine"},
        {"C = 35 belongs to Fine, high sand", 35, 30, 35, "Fine"},
        {"just under 35 % clay, high sand", 34.99, 30.01, 35, "Medium"},
        {"C = 60 belongs to Very fine", 60, 30, 10, "Very fine"},
        {"just under 60 % clay", 59.99, 30.01, 10, "Fine"},
        {"18 % clay at 40 % sand: no limit there", 17.99, 42.01, 40, "Medium"},
        {"the corner of Coarse: C = 18, S = 65", 18, 17, 65, "Medium"},
        {"pure clay", 100, 0, 0, "Very fine"},
        {"pure sand", 0, 0, 100, "Coarse"},
        {"pure silt", 0, 100, 0, "Medium fine"},
    };
    ExpectClasses(S::Hypres, cases);
}

// Clay 18 parts three different pairs of classes, depending on whether sand is over 50 %, from 20
// to 50 %, or under 20 %, so it is tried in each band. The sloping limits are sums: 5 % clay with
// 20 % silt gives 20 + 2 * 5 = 30 and is Sandy loam, with 19.99 % silt it gives 29.99 and is Loamy
// sand. Likewise 9 + 1.5 * 4 = 15 is Loamy sand, and 8.99 % silt makes it Sand.
TEST(TextureSystems, UkLimitsFromBothSides) {
    const LimitCase cases[] = {
        {"sand 45 over clay 35..55: to the side with less sand", 40, 15, 45, "Clay"},
        {"just over 45 % sand", 40, 14.99, 45.01, "Sandy clay"},
        {"clay 35 between 20 and 45 % sand: to more clay", 35, 35, 30, "Clay"},
        {"just under 35 % clay", 34.99, 35.01, 30, "Clay loam"},
        {"silt 45 over clay 35..55: to more silt", 40, 45, 15, "Silty clay"},
        {"just under 45 % silt", 40, 44.99, 15.01, "Clay"},
        {"clay 35 under 20 % sand", 35, 55, 10, "Silty clay"},
        {"just under 35 % clay, under 20 % sand", 34.99, 55.01, 10, "Silty clay loam"},
        {"clay 30 over 50 % sand", 30, 10, 60, "Sandy clay"},
        {"just under 30 % clay", 29.99, 10.01, 60, "Sandy clay loam"},
        {"silt 20 over clay 30..35", 32, 20, 48, "Clay loam"},
        {"just under 20 % silt", 32, 19.99, 48.01, "Sandy clay"},
        {"sand 20 over clay 18..35", 25, 55, 20, "Silty clay loam"},
        {"just over 20 % sand", 25, 54.99, 20.01, "Clay loam"},
        {"sand 50 over clay 18..30", 25, 25, 50, "Clay loam"},
        {"just over 50 % sand", 25, 24.99, 50.01, "Sandy clay loam"},
        {"clay 18 over 50 % sand", 18, 20, 62, "Sandy clay loam"},
        {"just under 18 % clay, over 50 % sand", 17.99, 20.01, 62, "Sandy loam"},
        {"clay 18 between 20 and 50 % sand", 18, 47, 35, "Clay loam"},
        {"just under 18 % clay, 20..50 % sand", 17.99, 47.01, 35, "Sandy silt loam"},
        {"clay 18 under 20 % sand", 18, 72, 10, "Silty clay loam"},
        {"just under 18 % clay, under 20 % sand", 17.99, 72.01, 10, "Silt loam"},
        {"sand 50 under 18 % clay", 10, 40, 50, "Sandy silt loam"},
        {"just over 50 % sand", 10, 39.99, 50.01, "Sandy loam"},
        {"sand 20 under 18 % clay", 10, 70, 20, "Silt loam"},
        {"just over 20 % sand", 10, 69.99, 20.01, "Sandy silt loam"},
        {"silt + 2 clay = 30: to the finer side", 5, 20, 75, "Sandy loam"},
        {"just under it", 5, 19.99, 75.01, "Loamy sand"},
        {"silt + 1.5 clay = 15: to the finer side", 4, 9, 87, "Loamy sand"},
        {"just under it", 4, 8.99, 87.01, "Sand"},
        {"a corner on the side without silt", 15, 0, 85, "Sandy loam"},
        {"a corner on the side without silt", 18, 0, 82, "Sandy clay loam"},
        {"a corner on the side without sand", 35, 65, 0, "Silty clay"},
        {"a corner on the side without sand", 18, 82, 0, "Silty clay loam"},
        {"pure clay", 100, 0, 0, "Clay"},
        {"pure sand", 0, 0, 100, "Sand"},
        {"pure silt", 0, 100, 0, "Silt loam"},
    };
    ExpectClasses(S::Uk, cases);
}

// The seven textures on the side without sand that the plain rule of
// lower-limit-in, upper-limit-out would leave without a class, and others
// on the triangle's sides and corners.
TEST(TextureSystems, Ka5SidesAndTheUpperSiltLimitsOnTheSideWithoutSand) {
    // With no sand, silt is 100 less clay, so a box's lower clay limit and upper silt limit can
    // meet in a single point: 8 % clay leaves 92 % silt. That point must stay in Ut2, as Uu is the
    // class on the other side, at 7.5 % clay.
    const LimitCase cases[] = {
        {"Ut2 ends at 92 % silt where its 8 % clay meets the side", 8, 92, 0, "Ut2"},
        {"Ut3 ends at 88 % silt", 12, 88, 0, "Ut3"},
        {"Ut4 ends at 83 % silt", 17, 83, 0, "Ut4"},
        {"Tu4 ends at 75 % silt", 25, 75, 0, "Tu4"},
        {"Tu3 ends at 65 % silt", 35, 65, 0, "Tu3"},
        {"Tu2 ends at 55 % silt", 45, 55, 0, "Tu2"},
        {"Tt ends at 35 % silt", 65, 35, 0, "Tt"},
        {"beside them on the same side", 7.5, 92.5, 0, "Uu"},
        {"beside them on the same side", 11.5, 88.5, 0, "Ut2"},
        {"100 % clay belongs to Tt", 100, 0, 0, "Tt"},
        {"100 % silt belongs to Uu", 0, 100, 0, "Uu"},
        {"pure sand", 0, 0, 100, "Ss"},
        {"a lower clay limit on the side without silt", 25, 0, 75, "Ts4"},
        {"a lower silt limit on the side without clay", 0, 80, 20, "Uu"},
    };
    ExpectClasses(S::Ka5, cases);
}

// Every side of every KA5 rectangle inside the triangle, at its middle: a
// lower limit belongs to the rectangle's class and a step below it does
// not; an upper limit does not (below 100 %) and a step below it does.
TEST(TextureSystems, Ka5EveryLimitFromBothSides) {
    constexpr double kStep = 0.01;
    // The boxes are given in clay and silt, but ClassOf takes clay and sand, so sand is worked out
    // here.
    const auto classAt = [](double clay, double silt) { return ClassOf(S::Ka5, clay, 100 - clay - silt); };
    for (const LimitBox& box : LimitTableOf(S::Ka5)->Boxes) {
        const auto [c0, c1] = std::pair(box.Clay.From, box.Clay.To);
        // For this system the second range of a box is silt; it is handed to classAt as such
        // below.
        const auto [s0, s1] = std::pair(box.Second.From, box.Second.To);
        const std::string name(ClassName(S::Ka5, box.Class));
        // Middle of the part of the lower clay side that lies within the triangle, where silt
        // cannot exceed 100 - c0. A box from 45 % clay with silt from 30 to 70 would be cut at 55,
        // giving 42.5. Staying in the middle keeps the probe off the corners, where two limits
        // would act at once.
        const double siltAtC0 = (s0 + std::min(s1, 100 - c0)) / 2;
        EXPECT_EQ(classAt(c0, siltAtC0), box.Class) << name << ": lower clay limit " << c0;
        // Below 0 there is no neighbouring class to find.
        if (c0 > 0) {
            EXPECT_NE(classAt(c0 - kStep, siltAtC0), box.Class) << name << ": under clay " << c0;
        }
        // An upper limit of 100 belongs to its class, so it is left out. The second condition asks
        // that the upper side has some length inside the triangle: with c1 = 45 and s0 = 55 it
        // would shrink to one point on the side without sand.
        if (c1 < 100 && s0 < 100 - c1) {
            const double silt = (s0 + std::min(s1, 100 - c1)) / 2;
            EXPECT_NE(classAt(c1, silt), box.Class) << name << ": upper clay limit " << c1;
            EXPECT_EQ(classAt(c1 - kStep, silt), box.Class) << name << ": under clay " << c1;
        }
        // The same four probes with clay and silt exchanged.
        const double clayAtS0 = (c0 + std::min(c1, 100 - s0)) / 2;
        EXPECT_EQ(classAt(clayAtS0, s0), box.Class) << name << ": lower silt limit " << s0;
        if (s0 > 0) {
            EXPECT_NE(classAt(clayAtS0, s0 - kStep), box.Class) << name << ": under silt " << s0;
        }
        // Also passes over the points where an upper silt limit does belong to its class: with c0
        // = 8 and s1 = 92 the test is 8 < 8. The table of sides above covers those.
        if (s1 < 100 && c0 < 100 - s1) {
            const double clay = (c0 + std::min(c1, 100 - s1)) / 2;
            EXPECT_NE(classAt(clay, s1), box.Class) << name << ": upper silt limit " << s1;
            EXPECT_EQ(classAt(clay, s1 - kStep), box.Class) << name << ": under silt " << s1;
        }
    }
}

TEST(TextureSystems, UsdaIsTheWindowsClassOnEveryWholePercentTexture) {
    for (int clay = 0; clay <= 100; ++clay) {
        for (int sand = 0; clay + sand <= 100; ++sand) {
            // Compares numbers, not names, so the USDA classes must be numbered in the order of
            // TTextureClass.
            ASSERT_EQ(ClassOf(S::Usda, clay, sand), static_cast<int>(TextureClassOf(clay, sand)))
                << "clay " << clay << ", sand " << sand;
        }
    }
}

TEST(TextureSystems, UsdaReadsRealValuedLimitsAsWritten) {
    // Whole percentages cannot tell "more than 45" from "46 or more"; 45.01 can. In the last case
    // clay of 7 instead of 6.99 would make the texture Loam.
    const LimitCase cases[] = {
        {"more than 45 % sand is sandy clay loam, 45.01 too", 27, 27.99, 45.01, "Sandy clay loam"},
        {"45 % sand is not more than 45", 27, 28, 45, "Clay loam"},
        {"more than 52 % sand with 7..20 % clay", 10, 37.99, 52.01, "Sandy loam"},
        {"52 % sand", 10, 38, 52, "Loam"},
        {"less than 7 % clay", 6.99, 43.01, 50, "Sandy loam"},
    };
    ExpectClasses(S::Usda, cases);
}

TEST(TextureSystems, EveryPointOfAFineGridIsInExactlyOneClass) {
    // 401 * 402 / 2 = 80601 points for each system.
    constexpr int kSteps = 400;  // 0.25 %
    for (S system : kClassSystems) {
        std::set<int> seen;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; i + j <= kSteps; ++j) {
                // Multiplying before dividing gives multiples of 0.25, which a double holds
                // exactly. The grid therefore falls right on whole-percent limits, where a hole or
                // an overlap is likeliest, and clay + sand never passes 100 by rounding.
                const double clay = 100.0 * i / kSteps, sand = 100.0 * j / kSteps;
                // ClassOf returns a single class and so could not reveal an overlap; the count of
                // entries can: 0 is a hole, 2 an overlap.
                ASSERT_EQ(EntriesHolding(system, clay, sand), 1)
                    << ClassSystemKey(system) << ": clay " << clay << ", sand " << sand;
                seen.insert(ClassOf(system, clay, sand));
            }
        }
        // Each class must own at least one grid point, or it could never be chosen here.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(ClassCount(system))) << ClassSystemKey(system);
    }
}

TEST(TextureSystems, TexturesAHairOffTheTriangleGetTheClassOfTheNearestSide) {
    const struct {
        const char* why;
        // The texture as given, then the point on the triangle whose class it must share.
        double clay, sand, onClay, onSand;
    } cases[] = {
        {"clay + sand over 100 by rounding", 30 + 1e-10, 70, 30 + 1e-10, 70 - 1e-10},
        {"negative sand", 12, -1e-12, 12, 0},
        {"negative clay", -1e-12, 92, 0, 92},
        {"clay over 100", 100 + 1e-9, 0, 100, 0},
    };
    // The expected class is taken from ClassOf at the corrected point, so the same cases serve
    // every system. The second case is a sharp one for KA5: 12 % clay without sand is the point
    // where Ut3 ends at 88 % silt, and sand of -1e-12 would put the silt just above that limit.
    for (S system : kClassSystems) {
        for (const auto& c : cases) {
            EXPECT_EQ(ClassOf(system, c.clay, c.sand), ClassOf(system, c.onClay, c.onSand))
                << ClassSystemKey(system) << ": " << c.why;
        }
    }
}

TEST(TextureSystems, KeysNamesAndLimits) {
    const struct {
        S system;
        const char *key, *name;
        double limitUm;
        int classes;
    } kSystems[] = {
        {S::Usda, "usda", "USDA", 50, 12},
        {S::Hypres, "hypres", "FAO/HYPRES", 50, 5},
        {S::Uk, "uk", "UK SSEW", 60, 11},
        {S::Ka5, "ka5", "KA5", 63, 31},
    };
    for (const auto& s : kSystems) {
        EXPECT_EQ(ClassSystemKey(s.system), s.key);
        // Key to system must undo system to key.
        EXPECT_EQ(ClassSystemFromKey(s.key), s.system);
        EXPECT_EQ(ClassSystemName(s.system), s.name);
        EXPECT_EQ(ClassSystemSandLimitUm(s.system), s.limitUm);
        // ASSERT, because the loop below uses this count as the bound for class numbers passed to
        // ClassName.
        ASSERT_EQ(ClassCount(s.system), s.classes);
        std::set<std::string_view> names;
        // The set holds views, not copies, so the text of the names has to outlive the call that
        // returns it.
        for (int k = 0; k < s.classes; ++k) names.insert(ClassName(s.system, k));
        EXPECT_EQ(names.size(), static_cast<std::size_t>(s.classes)) << s.key << ": names distinct";
        // The size check alone would accept one empty name, since it is distinct from the rest.
        EXPECT_EQ(names.count(""), 0u);
    }
    EXPECT_EQ(ClassSystemFromKey("USDA"), std::nullopt) << "keys are lower case";
    // A part of the displayed name "FAO/HYPRES" is not a key; that system answers to "hypres".
    EXPECT_EQ(ClassSystemFromKey("fao"), std::nullopt);
}

}  // namespace
}  // namespace texwater
