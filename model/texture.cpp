#include "model/texture.h"

#include <cassert>

namespace texwater {

namespace {
// Side slope of the equilateral triangle (tan 60° ≈ 1.732) and its reciprocal,
// both in thousandths; C++ integer division truncates toward zero, as needed.
constexpr std::int32_t kSlope = 1732;
constexpr std::int32_t kInverseSlope = 577;
constexpr std::int32_t kPerMille = 1000;
}  // namespace

bool IsInTriangle(std::int32_t X, std::int32_t Y) {
    const std::int32_t E = (X * kSlope) / kPerMille;
    if (!(Y < 297)) return false;        // base: row 297 and below
    if (!(Y > E - 300)) return false;    // right side
    // Left side. Truncation toward zero (not floor) decides 160 border pixels.
    return Y > ((X * -kSlope) / kPerMille) + 336;
}

TSoilTexture TextureAt(std::int32_t X, std::int32_t Y) {
    assert(IsInTriangle(X, Y));
    TSoilTexture t{};
    t.Clay = ((((340 - Y) * kInverseSlope) / kPerMille) - 25) * 200 / 320;
    t.BaseX = X + ((297 - Y) * kInverseSlope) / kPerMille;
    t.Sand = ((345 - t.BaseX) * 100) / 320;  // 320 px of base = 100 % sand
    t.Silt = 100 - t.Clay - t.Sand;
    return t;
}

}  // namespace texwater
