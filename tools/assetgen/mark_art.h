// The program's mark: a water drop over three soil layers in a rounded
// square. Used by the logo and the application icon.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <array>

namespace texwater::assets {

void DrawMark(QPainter& painter, const QRectF& square);

QImage DrawLogo();                    // 215 x 85, design within 209 x 73
QImage DrawIconFullColour(int size);  // square, for desktop integration

// The icon's 16 colours, and the icon reduced to them (Format_Indexed8).
const std::array<QRgb, 16>& IconPalette();
QImage DrawIcon16Colours(int size);

}  // namespace texwater::assets
