/*
 * Finds the pixels that a text really covers and uses them to centre it. InkPixels draws the text
 * on a scratch image and collects the covered pixels relative to the baseline origin, InkBounds
 * joins them into a rectangle, and CentredOrigin turns that into the position where
 * DrawTextCentred draws. Nothing is cached, so each measurement renders the text again.
 */
#include "tools/assetgen/text_ink.h"

#include <QImage>
#include <cmath>

namespace texwater::assets {

namespace {
// Coverage below this (of 255) is too faint to count as ink.
constexpr int kInkThreshold = 48;

std::vector<QPoint> CoveredPixels(const QImage& image, QPoint origin) {
    std::vector<QPoint> covered;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= kInkThreshold) covered.push_back(QPoint(x, y) - origin);
    return covered;
}
}  // namespace

QFont BoldFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

std::vector<QPoint> InkPixels(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    // Leaves room for ink that reaches past the advance width or the font's height; the image's
    // edge would cut it off.
    const int margin = 4;
    const QPoint origin(margin, margin + metrics.ascent());
    QImage scratch(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, text);
    painter.end();
    return CoveredPixels(scratch, origin);
}

QRect InkBounds(const QFont& font, const QString& text) {
    // Starts as a null rectangle, which the union ignores. A text without ink leaves it null.
    QRect bounds;
    for (const QPoint& pixel : InkPixels(font, text)) bounds |= QRect(pixel, QSize(1, 1));
    return bounds;
}

QPoint CentredOrigin(const QFont& font, const QString& text, const QRectF& box) {
    // QRectF measures whole pixels: ink in columns 2 to 5 spans 2 to 6 and has its centre at 4,
    // where QRect::center would round to 3.
    const QPointF shift = box.center() - QRectF(InkBounds(font, text)).center();
    return {static_cast<int>(std::lround(shift.x())), static_cast<int>(std::lround(shift.y()))};
}

void DrawTextCentred(QPainter& painter, const QFont& font, const QString& text, const QRectF& box) {
    painter.save();
    painter.setFont(font);
    painter.drawText(CentredOrigin(font, text, box), text);
    painter.restore();
}

}  // namespace texwater::assets
