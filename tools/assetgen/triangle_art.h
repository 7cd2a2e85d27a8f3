// The soil texture triangle picture: 378 x 335 pixels, white ground, the
// twelve USDA classes in flat colours with 10 % grid lines, black outline,
// scale numbers, reading arrows and class names.
#pragma once

#include <QImage>
#include <QPainter>

namespace texwater::assets {

class TriangleRegions;

QImage DrawTriangle();

// Parts drawn over the coloured regions, in this order.
void DrawOutline(QPainter& painter);
void DrawScales(QPainter& painter);
void DrawReadingArrows(QPainter& painter);
void DrawClassLabels(QPainter& painter, const TriangleRegions& regions);

}  // namespace texwater::assets
