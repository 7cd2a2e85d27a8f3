/*
 * Links the model's texture classes to their look in the triangle picture. ClassOf leaves the
 * classification to the model, given clay and sand, and StyleOf looks up the style in the single
 * table that ClassStyles builds on its first call and shares by reference.
 */
#include "tools/assetgen/texture_class.h"

namespace texwater::assets {

TTextureClass ClassOf(const TSoilTexture& texture) {
    return TextureClassOf(texture.Clay, texture.Sand);
}

const std::array<ClassStyle, kTextureClassCount>& ClassStyles() {
    using C = TTextureClass;
    // The last four numbers are left, right, top and bottom, so the first box is 37 pixels wide
    // (165 to 201) and 11 high.
    static const std::array<ClassStyle, kTextureClassCount> styles{{
        {C::Clay, {"CLAY", ""}, {217, 138, 71}, {165, 201, 116, 126}},
        {C::SiltyClay, {"SILTY", "CLAY"}, {147, 108, 76}, {237, 259, 162, 177}},
        {C::SandyClay, {"SANDY", "CLAY"}, {200, 198, 161}, {99, 124, 177, 191}},
        {C::ClayLoam, {"CLAY LOAM", ""}, {130, 83, 43}, {151, 218, 199, 207}},
        {C::SiltyClayLoam, {"SILTY CLAY", "LOAM"}, {123, 104, 90}, {231, 280, 195, 212}},
        {C::SandyClayLoam, {"SANDY CLAY", "LOAM"}, {169, 141, 78}, {76, 149, 217, 238}},
        {C::Loam, {"LOAM", ""}, {154, 141, 102}, {162, 203, 246, 256}},
        {C::SiltLoam, {"SILT LOAM", ""}, {209, 201, 179}, {224, 284, 252, 260}},
        {C::SandyLoam, {"SANDY LOAM", ""}, {169, 161, 88}, {70, 145, 254, 262}},
        {C::LoamySand, {"LOAMY", "SAND"}, {128, 125, 71}, {52, 93, 278, 292}},
        {C::Sand, {"SAND", ""}, {224, 221, 175}, {34, 55, 287, 293}},
        {C::Silt, {"SILT", ""}, {91, 91, 92}, {297, 326, 276, 286}},
    }};
    return styles;
}

const ClassStyle& StyleOf(TTextureClass textureClass) {
    // The enum value is the index, so a row moved in the table would give its style to another
    // class.
    return ClassStyles()[static_cast<int>(textureClass)];
}

}  // namespace texwater::assets
