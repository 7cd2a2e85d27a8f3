#include "tools/assetgen/triangle_regions.h"

#include <QPolygonF>
#include <cmath>

#include "model/texture.h"
#include "tools/assetgen/triangle_layout.h"

namespace texwater::assets {

namespace {
const int kWidth = kTriangleSize.width(), kHeight = kTriangleSize.height();

// The multiple of 10 % whose grid line a value at or above it would carry,
// when that is one of the inner lines 10..90.
std::optional<int> InnerGridLevel(double value) {
    const int level = static_cast<int>(std::floor(value / kGridStep)) * kGridStep;
    if (level < kGridStep || level > 100 - kGridStep) return std::nullopt;
    return level;
}

bool CrossesLevel(double value, double neighbour) {
    const auto level = InnerGridLevel(value);
    return level && neighbour < *level;
}
}  // namespace

TriangleRegions::TriangleRegions()
    : classOf_(kWidth * kHeight, -1), grid_(kWidth * kHeight, false) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!IsDrawn(x, y)) continue;
            const SmoothTexture t = reading_.At(x, y);
            classOf_[y * kWidth + x] = static_cast<int>(ClassifyTexture(t.clay, t.sand, t.silt));
            grid_[y * kWidth + x] = IsClayLine(y) || IsSandLine(x, y) || IsSiltLine(x, y);
        }
    }
}

std::optional<TTextureClass> TriangleRegions::ClassAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return std::nullopt;
    const int index = classOf_[y * kWidth + x];
    if (index < 0) return std::nullopt;
    return static_cast<TTextureClass>(index);
}

bool TriangleRegions::IsGridLine(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
    return grid_[y * kWidth + x];
}

bool TriangleRegions::IsDrawn(int x, int y) const {
    static const QPolygonF outline({kApex, kLeftCorner, kRightCorner});
    return IsInTriangle(x, y) || outline.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill);
}

// Clay grows upwards: the line is the lowest row that reaches the level.
bool TriangleRegions::IsClayLine(int y) const {
    return CrossesLevel(std::floor(reading_.ClayAtRow(y)), std::floor(reading_.ClayAtRow(y + 1)));
}

// Sand grows to the left: the line is the rightmost pixel that reaches it.
bool TriangleRegions::IsSandLine(int x, int y) const {
    return CrossesLevel(std::floor(reading_.SandAt(x, y)), std::floor(reading_.SandAt(x + 1, y)));
}

// Silt grows to the right: the line is the leftmost pixel that reaches it.
bool TriangleRegions::IsSiltLine(int x, int y) const {
    return CrossesLevel(reading_.At(x, y).silt, reading_.At(x - 1, y).silt);
}

}  // namespace texwater::assets
