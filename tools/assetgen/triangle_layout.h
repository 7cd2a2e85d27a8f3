// Fixed geometry of the triangle picture, in picture pixels (origin at the
// top-left pixel, y downwards).
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <array>

#include "tools/assetgen/texture_class.h"

namespace texwater::assets {

inline constexpr QSize kTriangleSize{378, 335};

// Centre line of the black outline, in painter coordinates (pixel (x, y)
// covers [x, x + 1) x [y, y + 1)). The apex sits on pixel (185, 20), the
// base line covers rows 296 and 297, the corners are near (26, 296) and
// (343, 296). The inside test of the program puts its left edge 1 to 2
// pixels left of the drawn left side and its right edge on the drawn right
// side, so a press on the drawn outline reads a texture.
inline constexpr QPointF kApex{185.5, 20.5};
inline constexpr QPointF kLeftCorner{26.5, 297.0};
inline constexpr QPointF kRightCorner{343.5, 297.0};
inline constexpr double kOutlineWidth = 2.0;

// Grid lines every 10 % of each component.
inline constexpr int kGridStep = 10;

// Scale numbers 10..100 along the three sides, each inked within its box
// next to where its grid line meets the side: clay outside the left side
// rising upwards, silt outside the right side falling downwards, sand under
// the base (rows 300 to 307) falling to the right.
struct ScaleMark {
    int percent;
    PixelBox clay, silt, sand;
};
const std::array<ScaleMark, 10>& ScaleMarks();

// The three reading arrows outside the triangle, in painter coordinates:
// each a thin grey line from its start to one bend, then on to an arrowhead
// at its tip. Clay: up along the left side, then right towards the
// triangle. Silt: down along the right side, then down-left. Sand: left
// under the sand scale, then up-left.
struct ReadingArrow {
    QPointF start, bend, tip;
};
const std::array<ReadingArrow, 3>& ReadingArrows();

inline QRectF ToRectF(const PixelBox& box) {
    return QRectF(box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1);
}

}  // namespace texwater::assets
