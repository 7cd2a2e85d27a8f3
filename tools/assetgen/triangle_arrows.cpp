// The three reading arrows: thin grey lines with an arrowhead.
#include <QPainterPath>
#include <QPolygonF>
#include <QLineF>

#include "tools/assetgen/triangle_art.h"
#include "tools/assetgen/triangle_layout.h"

namespace texwater::assets {

namespace {
const QColor kArrowGrey(120, 120, 120);
constexpr double kHeadLength = 7.0, kHeadHalfWidth = 3.0;

// Returns the tip first, then the two base corners. The axis starts at the tip, so back points
// away from it, and side is back turned by a right angle. From (104.5, 108.5) to (124.5, 108.5)
// the corners are (117.5, 105.5) and (117.5, 111.5). The two points must differ, or there is no
// direction to take.
QPolygonF ArrowHead(QPointF from, QPointF tip) {
    const QLineF axis(tip, from);
    const QPointF back = axis.unitVector().p2() - tip;  // unit vector backwards
    const QPointF side(-back.y(), back.x());
    const QPointF base = tip + back * kHeadLength;
    return QPolygonF({tip, base + side * kHeadHalfWidth, base - side * kHeadHalfWidth});
}

void DrawArrow(QPainter& painter, const ReadingArrow& arrow) {
    const QPolygonF head = ArrowHead(arrow.bend, arrow.tip);
    // The shaft stops at the middle of the head's base, and the head covers the rest of the way.
    const QPointF headBase = (head[1] + head[2]) / 2;
    QPainterPath shaft;
    shaft.moveTo(arrow.start);
    shaft.lineTo(arrow.bend);
    shaft.lineTo(headBase);
    // A brush would fill the area inside the bend, and the painter still holds the grey one from
    // the previous arrow's head.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shaft);
    painter.setBrush(kArrowGrey);
    painter.drawPolygon(head);
}
}  // namespace

// Pixel centres: start, bend and tip on whole pixels.
const std::array<ReadingArrow, 3>& ReadingArrows() {
    static const std::array<ReadingArrow, 3> arrows{{
        {{65.5, 178.5}, {104.5, 108.5}, {124.5, 108.5}},
        {{272.5, 119.5}, {313.5, 186.5}, {307.5, 200.5}},
        {{217.5, 314.5}, {142.5, 314.5}, {137.5, 301.5}},
    }};
    return arrows;
}

void DrawReadingArrows(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kArrowGrey, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (const ReadingArrow& arrow : ReadingArrows()) DrawArrow(painter, arrow);
    painter.restore();
}

}  // namespace texwater::assets
