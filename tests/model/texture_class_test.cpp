// USDA texture classes: each limit from both sides, every texture of the
// domain against the classes' own written definitions, and the names.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "model/texture.h"
#include "model/texture_class.h"

namespace texwater {
namespace {

using C = TTextureClass;

// Tests the choice of a USDA class for whole-percent textures in two ways that back each other up.
// A hand-written table pins textures next to the limits, and a sweep of the whole triangle
// compares TextureClassOf with a second, separate statement of the definitions in
// InClassByDefinition. Further tests run from a press position through TextureAt to the class, and
// check the class names. Both the sweep and the name test turn 0 to kTextureClassCount - 1 into
// classes, so the enumerators must be numbered without gaps.
struct ClassCase {
    int clay, sand, silt;
    TTextureClass expected;
};

// Each limit from both sides, with whole percentages as the program reads.
const ClassCase kClassCases[] = {
    {0, 100, 0, C::Sand},         {0, 86, 14, C::Sand},           {0, 85, 15, C::LoamySand},
    {10, 90, 0, C::LoamySand},    {9, 91, 0, C::Sand},            {5, 85, 10, C::LoamySand},
    {0, 71, 29, C::LoamySand},    {0, 70, 30, C::SandyLoam},      {10, 80, 10, C::SandyLoam},
    {100, 0, 0, C::Clay},         {60, 20, 20, C::Clay},          {40, 45, 15, C::Clay},
    {40, 46, 14, C::SandyClay},   {35, 46, 19, C::SandyClay},     {34, 46, 20, C::SandyClayLoam},
    {35, 45, 20, C::ClayLoam},
    {40, 20, 40, C::SiltyClay},   {40, 21, 39, C::Clay},          {45, 10, 45, C::SiltyClay},
    {39, 21, 40, C::ClayLoam},    {39, 20, 41, C::SiltyClayLoam}, {30, 30, 40, C::ClayLoam},
    {27, 45, 28, C::ClayLoam},    {27, 46, 27, C::SandyClayLoam}, {27, 13, 60, C::SiltyClayLoam},
    {26, 45, 29, C::Loam},        {20, 46, 34, C::Loam},          {20, 53, 27, C::SandyClayLoam},
    {19, 53, 28, C::SandyLoam},   {19, 52, 29, C::Loam},          {7, 44, 49, C::Loam},
    {6, 45, 49, C::SandyLoam},    {5, 45, 50, C::SiltLoam},       {26, 14, 60, C::SiltLoam},
    {11, 9, 80, C::Silt},         {12, 8, 80, C::SiltLoam},       {0, 0, 100, C::Silt},
    {10, 11, 79, C::SiltLoam},
};

TEST(TextureClass, FollowsTheUsdaLimitsOnBothSidesOfEachLimit) {
    for (const ClassCase& c : kClassCases) {
        // Catches a slip in the table itself, since silt is written out there but TextureClassOf
        // is given only clay and sand.
        ASSERT_EQ(c.clay + c.sand + c.silt, 100);
        EXPECT_EQ(TextureClassOf(c.clay, c.sand), c.expected)
            << "clay " << c.clay << ", sand " << c.sand << ", silt " << c.silt;
        // The form that takes silt as an argument must agree with the one that does not.
        EXPECT_EQ(ClassifyTexture(c.clay, c.sand, c.silt), c.expected);
    }
}

// The USDA definitions word for word, each on its own: "a to b %" with a
// neighbour of "b % or more" is written a <= x < b (see the header's rule).
bool InClassByDefinition(C textureClass, int clay, int sand, int silt) {
    // No default case, so a compiler that warns about unhandled enumerators can point at a class
    // added later. A value outside the enumeration falls through to false.
    switch (textureClass) {
        // 1.5 * clay is exact in a double for whole percentages, so the limit is sharp: 9/91/0
        // (clay/sand/silt) gives 13.5 and is Sand, 10/90/0 gives 15 and is LoamySand.
        case C::Sand: return sand >= 85 && silt + 1.5 * clay < 15;
        case C::LoamySand:
            return sand >= 70 && sand <= 91 && silt + 1.5 * clay >= 15 && silt + 2 * clay < 30;
        case C::SandyLoam:
            // Two separate areas. From 7 % clay the sand decides, so 19/53/28 belongs here and
            // 19/52/29 is Loam. Below 7 % the silt decides: 6/45/49 belongs here, and one more
            // percent of silt in 5/45/50 makes SiltLoam.
            return (clay >= 7 && clay < 20 && sand > 52 && silt + 2 * clay >= 30) ||
                   (clay < 7 && silt < 50 && silt + 2 * clay >= 30);
        case C::Loam: return clay >= 7 && clay < 27 && silt >= 28 && silt < 50 && sand <= 52;
        // The second part leaves out silt of 80 and more with little clay, which is Silt: 11/9/80
        // is Silt, while 12/8/80 meets the first part.
        case C::SiltLoam: return (silt >= 50 && clay >= 12 && clay < 27) || (silt >= 50 && silt < 80 && clay < 12);
        case C::Silt: return silt >= 80 && clay < 12;
        case C::SandyClayLoam: return clay >= 20 && clay < 35 && silt < 28 && sand > 45;
        case C::ClayLoam: return clay >= 27 && clay < 40 && sand > 20 && sand <= 45;
        case C::SiltyClayLoam: return clay >= 27 && clay < 40 && sand <= 20;
        // Needs no upper clay limit: more than 45 % sand already keeps clay under 55.
        case C::SandyClay: return clay >= 35 && sand > 45;
        case C::SiltyClay: return clay >= 40 && silt >= 40;
        case C::Clay: return clay >= 40 && sand <= 45 && silt < 40;
    }
    return false;
}

TEST(TextureClass, EveryTextureOfTheDomainMeetsExactlyOneDefinitionAndGetsThatClass) {
    std::set<C> seen;
    for (int clay = 0; clay <= 100; ++clay) {
        for (int sand = 0; clay + sand <= 100; ++sand) {
            const int silt = 100 - clay - sand;
            int matches = 0;
            // A placeholder until a definition matches; it is read only after the ASSERT below has
            // shown that one did.
            C matched{};
            for (int k = 0; k < kTextureClassCount; ++k) {
                if (InClassByDefinition(static_cast<C>(k), clay, sand, silt)) {
                    ++matches;
                    matched = static_cast<C>(k);
                }
            }
            // Zero matches would be a hole between the definitions and two an overlap, so this
            // tests the definitions before the classifier is judged by them.
            ASSERT_EQ(matches, 1) << "clay " << clay << ", sand " << sand << ", silt " << silt;
            ASSERT_EQ(TextureClassOf(clay, sand), matched)
                << "clay " << clay << ", sand " << sand << ", silt " << silt;
            seen.insert(matched);
        }
    }
    // A class that no texture reaches would pass every check in the loop, so the sweep must also
    // have met them all.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kTextureClassCount));
}

// Joins two steps, position to texture and texture to class, so a failure may come from either.
// The third press reads 13/63/24: clay is between 7 and 20, sand is over 52, and 24 + 2 * 13 = 50
// is at least 30, hence SandyLoam.
TEST(TextureClass, PressesReadTheClassOfTheProgramsTexture) {
    struct Press {
        int x, y;
        C expected;
    };
    // Textures 34/33/33, 70/10/20, 13/63/24 and 52/3/45 (clay/sand/silt).
    const Press presses[] = {
        {184, 200, C::ClayLoam}, {200, 100, C::Clay}, {120, 260, C::SandyLoam}, {250, 150, C::SiltyClay}};
    for (const Press& press : presses) {
        const TSoilTexture t = TextureAt(press.x, press.y);
        EXPECT_EQ(TextureClassOf(t.Clay, t.Sand), press.expected) << press.x << ", " << press.y;
    }
}

TEST(TextureClass, NamesAreDistinctAndInSentenceCase) {
    const struct {
        C textureClass;
        const char* name;
    } kNamed[] = {{C::SandyClayLoam, "Sandy clay loam"}, {C::Clay, "Clay"}, {C::LoamySand, "Loamy sand"},
                  {C::Silt, "Silt"}, {C::SiltyClayLoam, "Silty clay loam"}};
    for (const auto& named : kNamed) EXPECT_EQ(TextureClassName(named.textureClass), named.name);

    std::set<std::string> names;
    for (int k = 0; k < kTextureClassCount; ++k) {
        const std::string name(TextureClassName(static_cast<C>(k)));
        ASSERT_FALSE(name.empty());
        // std::isupper is undefined for negative values, which a plain char can hold, hence the
        // cast.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (std::size_t i = 1; i < name.size(); ++i)
            EXPECT_FALSE(std::isupper(static_cast<unsigned char>(name[i]))) << name;
        names.insert(name);
    }
    // The set drops repeats, so two classes sharing a name would make it smaller than the count.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kTextureClassCount));
}

}  // namespace
}  // namespace texwater
