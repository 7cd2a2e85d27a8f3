// The twelve USDA soil texture classes, their limits and how the triangle
// picture shows them (fill colour, capitalised label, label box).
#pragma once

#include <array>
#include <string_view>

#include "model/texture.h"

namespace texwater::assets {

enum class TextureClass {
    Clay, SiltyClay, SandyClay, ClayLoam, SiltyClayLoam, SandyClayLoam,
    Loam, SiltLoam, SandyLoam, LoamySand, Sand, Silt,
};
inline constexpr int kTextureClassCount = 12;

// USDA class limits on percentages of clay, sand and silt. Written with
// ">=" and "<" only, so that "sand > 45" reads "sand >= 46": for whole
// percentages that is the standard limit, and a limit on a real clay or sand
// value falls where its whole part crosses it. Works for int (the program's
// reading) and double (the smooth reading the picture is drawn from).
//
// The sand and loamy sand limits, silt + 1.5 clay < 15 and silt + 2 clay <
// 30, are written in sand and clay (silt = 100 - clay - sand): for whole
// percentages they are the same, and for the smooth reading they then run
// through the middle of the program's 1 % steps, as a limit on silt alone
// does with the smooth silt.
template <typename T>
TextureClass ClassifyTexture(T clay, T sand, T silt) {
    if (2 * sand - clay >= 171) return TextureClass::Sand;
    if (2 * (sand - clay) >= 141) return TextureClass::LoamySand;
    if (clay >= 40) {
        if (silt >= 40) return TextureClass::SiltyClay;
        return sand >= 46 ? TextureClass::SandyClay : TextureClass::Clay;
    }
    if (clay >= 35 && sand >= 46) return TextureClass::SandyClay;
    if (clay >= 27) {
        if (sand >= 46) return TextureClass::SandyClayLoam;
        return sand >= 21 ? TextureClass::ClayLoam : TextureClass::SiltyClayLoam;
    }
    if (clay >= 20 && sand >= 46 && silt < 28) return TextureClass::SandyClayLoam;
    if (silt >= 80 && clay < 12) return TextureClass::Silt;
    if (silt >= 50) return TextureClass::SiltLoam;
    if (clay >= 7 && silt >= 28 && sand < 53) return TextureClass::Loam;
    return TextureClass::SandyLoam;
}

// Class of a texture read from the triangle picture.
TextureClass ClassOf(const TSoilTexture& texture);

struct Rgb {
    int r, g, b;
};

// Inclusive pixel box of the triangle picture.
struct PixelBox {
    int left, right, top, bottom;
    bool Contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

struct ClassStyle {
    TextureClass textureClass;
    std::array<std::string_view, 2> labelLines;  // second line empty for one
    Rgb fill;
    PixelBox labelBox;  // where the label's ink goes
};

// Styles of all classes, in TextureClass order.
const std::array<ClassStyle, kTextureClassCount>& ClassStyles();
const ClassStyle& StyleOf(TextureClass textureClass);

}  // namespace texwater::assets
