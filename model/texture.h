// Texture triangle geometry: from a pixel of the triangle picture to a soil
// texture (whole percentages of clay, sand and silt).
//
// Glossary
//   X, Y   pixel position in the 378 x 335 triangle picture, origin top-left,
//          y downwards (signed 32-bit; pointer positions stay within 16 bits)
//   E      (X * 1732) div 1000, the side slope 1.732 applied to X
//   div    integer division truncating toward zero, always after the product
//   BaseX  x of the base-row point reached from (X, Y) parallel to the right
//          side; sand is read there
//
// All arithmetic is signed 32-bit integer arithmetic, in the written order.
#pragma once

#include <cstdint>

namespace texwater {

// Texture of one pressed point. Clay + Sand + Silt == 100 always.
struct TSoilTexture {
    std::int32_t Clay;   // whole percent, 0..100 inside the triangle
    std::int32_t Sand;   // whole percent, 0..100 inside the triangle
    std::int32_t Silt;   // whole percent, 0..100 inside the triangle
    std::int32_t BaseX;  // picture pixels, 24..344 inside the triangle
};

// True when (X, Y) lies strictly inside the triangle. Never fails: positions
// outside the picture (negative, or beyond 378 x 335) are simply outside.
// Inside rows are 19..296, inside columns 24..344.
bool IsInTriangle(std::int32_t X, std::int32_t Y);

// Texture at (X, Y). Precondition: IsInTriangle(X, Y) (asserted in debug
// builds); for other positions the result has no meaning.
TSoilTexture TextureAt(std::int32_t X, std::int32_t Y);

}  // namespace texwater
