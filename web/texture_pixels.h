// From a texture back to the triangle picture: the pixel whose press gives
// it, for a marker at a typed texture.
//
// Glossary
//   ideal point  where the texture lies on the drawn triangle: the apex
//                (184, 19) is 100 % clay, the base's left end (24, 296)
//                100 % sand, its right end (344, 296) 100 % silt, and a
//                texture is their mean weighted by its percents
//   nearest      by Euclidean distance in picture pixels; ties to the pixel
//                found first in row-major order (upper, then left)
#pragma once

#include <cstdint>
#include <optional>

namespace texwater::web {

struct PicturePixel {
    std::int32_t x, y;
};

// The nearest pixel to the texture's ideal point among those inside the
// triangle whose press gives exactly clay and sand; nullopt when none does
// or clay and sand are not a whole-percent texture (0..100, sum <= 100).
std::optional<PicturePixel> PixelOfTexture(std::int32_t clay, std::int32_t sand);

}  // namespace texwater::web
