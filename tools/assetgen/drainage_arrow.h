// The drainage arrow: 113 x 89, two colours, pointing down.
#pragma once

#include <QImage>

namespace texwater::assets {

inline constexpr QRgb kArrowGround = qRgb(214, 214, 214);
inline constexpr QRgb kArrowBody = qRgb(163, 205, 252);

QImage DrawDrainageArrow();

}  // namespace texwater::assets
