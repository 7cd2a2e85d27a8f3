// Text placed by its ink rather than by its font box, so that labels and
// scale numbers can be centred on a pixel box exactly.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

namespace texwater::assets {

// Liberation Sans, bold, at a height in pixels; grey-scale antialiasing only.
QFont BoldFont(int pixelSize);

// Bounds of the pixels that drawing the text at origin (0, 0) (left end of
// the baseline) would cover.
QRect InkBounds(const QFont& font, const QString& text);

// The pixels, relative to the origin, that drawing the text would cover.
std::vector<QPoint> InkPixels(const QFont& font, const QString& text);

// The whole-pixel origin (crisp glyphs) that puts the centre of the text's
// ink within half a pixel of the centre of the box.
QPoint CentredOrigin(const QFont& font, const QString& text, const QRectF& box);

// Draws the text with its ink centred on the box, in the painter's pen.
void DrawTextCentred(QPainter& painter, const QFont& font, const QString& text, const QRectF& box);

}  // namespace texwater::assets
