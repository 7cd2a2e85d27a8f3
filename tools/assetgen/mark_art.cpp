/*
 * Paints the mark into whatever square the caller gives. Shapes are laid out in unit coordinates,
 * which At maps to the square, so one drawing serves every size. DrawMark clips to the rounded
 * frame and paints from back to front: sky, soil, drop, and finally the frame line with the
 * clipping off.
 */
#include "tools/assetgen/mark_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

namespace texwater::assets {

namespace {
const QColor kSky(226, 239, 252);
const QColor kFrame(70, 62, 56);
const QColor kTopSoil(112, 72, 40), kSubsoil(166, 116, 66), kParentRock(211, 172, 116);
const QColor kDropLight(110, 175, 245), kDropDark(28, 96, 200), kDropEdge(18, 62, 150);

// Points in the unit square of the mark, y downwards.
QPointF At(const QRectF& square, double u, double v) {
    return {square.left() + u * square.width(), square.top() + v * square.height()};
}

// Encloses the area between a wavy top edge, which starts 0.03 lower on the left than it ends on
// the right, and a straight bottom.
QPainterPath Layer(const QRectF& square, double top, double bottom) {
    QPainterPath layer;
    layer.moveTo(At(square, 0, top + 0.03));
    layer.cubicTo(At(square, 0.3, top - 0.04), At(square, 0.65, top + 0.07), At(square, 1, top));
    layer.lineTo(At(square, 1, bottom));
    layer.lineTo(At(square, 0, bottom));
    layer.closeSubpath();
    return layer;
}

// Each layer reaches down to the bottom of the square and the next one covers its lower part, so
// the order matters and no gap can open between the wavy edges.
void DrawSoil(QPainter& painter, const QRectF& square) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTopSoil);
    painter.drawPath(Layer(square, 0.58, 1.0));
    painter.setBrush(kSubsoil);
    painter.drawPath(Layer(square, 0.71, 1.0));
    painter.setBrush(kParentRock);
    painter.drawPath(Layer(square, 0.84, 1.0));
}

// Runs from the tip down the right side, clockwise round the lower half circle (from angle 0
// through -180 degrees) and up the left side to the tip. The side curves meet the arc at cx + r
// and cx - r, level with cy; moving one without the other would add a straight join.
QPainterPath Drop(const QRectF& square) {
    const double cx = 0.5, cy = 0.56, r = 0.22;
    QPainterPath drop;
    drop.moveTo(At(square, cx, 0.1));
    drop.cubicTo(At(square, cx + 0.05, cy - 0.25), At(square, cx + r, cy - 0.16), At(square, cx + r, cy));
    drop.arcTo(QRectF(At(square, cx - r, cy - r), At(square, cx + r, cy + r)), 0, -180);
    drop.cubicTo(At(square, cx - r, cy - 0.16), At(square, cx - 0.05, cy - 0.25), At(square, cx, 0.1));
    return drop;
}

void DrawDrop(QPainter& painter, const QRectF& square) {
    // The shading ends level with the drop's lowest point, 0.56 + 0.22 = 0.78.
    QLinearGradient shade(At(square, 0.35, 0.2), At(square, 0.65, 0.78));
    shade.setColorAt(0, kDropLight);
    shade.setColorAt(1, kDropDark);
    painter.setPen(QPen(kDropEdge, square.width() / 32.0));
    painter.setBrush(shade);
    painter.drawPath(Drop(square));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(QRectF(At(square, 0.38, 0.5), At(square, 0.46, 0.64)));
}
}  // namespace

void DrawMark(QPainter& painter, const QRectF& square) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = square.width() * 0.16;
    QPainterPath frame;
    frame.addRoundedRect(square, radius, radius);
    painter.setClipPath(frame);
    painter.fillRect(square, kSky);
    DrawSoil(painter, square);
    DrawDrop(painter, square);
    // The frame line is centred on the clip path, so clipping would cut away its outer half.
    painter.setClipping(false);
    // Squares under 40 pixels would get a line thinner than one pixel: a side of 15 gives 0.375,
    // which is raised to 1.
    painter.setPen(QPen(kFrame, std::max(1.0, square.width() / 40.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
    painter.restore();
}

}  // namespace texwater::assets
