#include "web/texture_pixels.h"

#include <array>
#include <limits>

#include "model/texture.h"

namespace texwater::web {

namespace {

// Picture rows and columns that can be inside the triangle (texture.h).
constexpr std::int32_t kTopRow = 19, kBottomRow = 296, kLeftColumn = 24, kRightColumn = 344;
constexpr double kApexX = 184, kApexY = 19, kBaseLeftX = 24, kBaseRightX = 344, kBaseY = 296;
constexpr int kTextures = 101 * 101;  // indexed clay * 101 + sand; those with a sum over 100 stay unused

struct Best {
    PicturePixel pixel{-1, -1};
    double distance2 = std::numeric_limits<double>::infinity();
};

double IdealDistance2(const TSoilTexture& t, std::int32_t x, std::int32_t y) {
    const double idealX = (t.Clay * kApexX + t.Sand * kBaseLeftX + t.Silt * kBaseRightX) / 100;
    const double idealY = (t.Clay * kApexY + (t.Sand + t.Silt) * kBaseY) / 100;
    const double dx = x - idealX, dy = y - idealY;
    return dx * dx + dy * dy;
}

// Every inside pixel once, keeping per texture the nearest to its ideal point.
std::array<Best, kTextures> BestPixels() {
    std::array<Best, kTextures> best{};
    for (std::int32_t y = kTopRow; y <= kBottomRow; ++y) {
        for (std::int32_t x = kLeftColumn; x <= kRightColumn; ++x) {
            if (!IsInTriangle(x, y)) continue;
            const TSoilTexture texture = TextureAt(x, y);
            Best& b = best[static_cast<std::size_t>(texture.Clay * 101 + texture.Sand)];
            const double d2 = IdealDistance2(texture, x, y);
            if (d2 < b.distance2) b = {{x, y}, d2};
        }
    }
    return best;
}

}  // namespace

std::optional<PicturePixel> PixelOfTexture(std::int32_t clay, std::int32_t sand) {
    if (clay < 0 || sand < 0 || clay + sand > 100) return std::nullopt;
    static const std::array<Best, kTextures> best = BestPixels();  // about 90,000 presses, once
    const Best& b = best[static_cast<std::size_t>(clay * 101 + sand)];
    if (b.pixel.x < 0) return std::nullopt;
    return b.pixel;
}

}  // namespace texwater::web
