// How the triangle picture shows the twelve USDA soil texture classes (fill
// colour, capitalised label, label box). The classes themselves are the
// model's (model/texture_class.h).
#pragma once

#include <array>
#include <string_view>

#include "model/texture.h"
#include "model/texture_class.h"

namespace texwater::assets {

// Class of a texture read from the triangle picture.
TTextureClass ClassOf(const TSoilTexture& texture);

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
    TTextureClass textureClass;
    std::array<std::string_view, 2> labelLines;  // second line empty for one
    Rgb fill;
    PixelBox labelBox;  // where the label's ink goes
};

// Styles of all classes, in TTextureClass order.
const std::array<ClassStyle, kTextureClassCount>& ClassStyles();
const ClassStyle& StyleOf(TTextureClass textureClass);

}  // namespace texwater::assets
