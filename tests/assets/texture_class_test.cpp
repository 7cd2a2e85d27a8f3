// USDA class limits, and the style table the picture is drawn from.
#include <gtest/gtest.h>

#include "model/texture.h"
#include "tools/assetgen/texture_class.h"

namespace texwater::assets::test {
namespace {

using C = TextureClass;

// Checks the classifier at two levels: whole-number triples of clay, sand and silt on either side
// of the class limits, then pixel positions taken through TextureAt and ClassOf. A third test
// keeps the style table in step with the class numbers. The cases are plain rows run by short
// loops, so a further limit needs only another row.
struct ClassCase {
    int clay, sand, silt;
    TextureClass expected;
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
        // Guards the table itself: a row whose parts do not add up to 100 ends the test before it
        // is classified.
        ASSERT_EQ(c.clay + c.sand + c.silt, 100);
        // Rows that differ by one percent pin a limit between them: 40/45/15 is clay and 40/46/14
        // sandy clay, so sand decides between 45 and 46.
        EXPECT_EQ(ClassifyTexture(c.clay, c.sand, c.silt), c.expected)
            << "clay " << c.clay << ", sand " << c.sand << ", silt " << c.silt;
    }
}

TEST(TextureClass, ClassOfAPressReadsTheProgramsTexture) {
    struct Press {
        int x, y;
        TextureClass expected;
    };
    // Textures 34/33/33, 70/10/20, 13/63/24 and 52/3/45 (clay/sand/silt).
    const Press presses[] = {
        {184, 200, C::ClayLoam}, {200, 100, C::Clay}, {120, 260, C::SandyLoam}, {250, 150, C::SiltyClay}};
    // This can fail while the limits above hold, if the reading of a position moves across one:
    // (120, 260) must still read as sandy loam.
    for (const Press& press : presses)
        EXPECT_EQ(ClassOf(TextureAt(press.x, press.y)), press.expected) << press.x << ", " << press.y;
}

TEST(TextureClass, StylesAreListedInClassOrderWithDistinctFills) {
    const auto& styles = ClassStyles();
    for (int i = 0; i < kTextureClassCount; ++i) {
        EXPECT_EQ(static_cast<int>(styles[i].textureClass), i);
        EXPECT_FALSE(styles[i].labelLines[0].empty());
        // Looking only at earlier entries covers each pair once: entry 2 is compared with 0 and 1.
        for (int j = 0; j < i; ++j) {
            const Rgb a = styles[i].fill, b = styles[j].fill;
            // Two fills count as distinct as soon as one channel differs.
            EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << "classes " << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace texwater::assets::test
