/*
 * Draws into an image that outlives each call and then runs the callback, which lets the owner
 * repaint. The callback is called without a check, so it must not be empty.
 */
#include "ui/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

TCanvas::TCanvas(QSize size, QFont font, std::function<void()> changed)
    : image_(size, QImage::Format_RGB32), font_(std::move(font)), changed_(std::move(changed)) {
    image_.fill(Qt::white);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // Corners (10, 5) and (4, 9) give columns 4 to 9 and rows 5 to 8; equal x or equal y leaves
    // nothing to draw, and the callback is not run.
    const QRect area(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (area.isEmpty()) return;
    QPainter painter(&image_);
    painter.fillRect(area, ColorOf(brush_));
    const QColor pen = ColorOf(pen_);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), pen);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), pen);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), pen);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), pen);
    painter.end();
    changed_();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const QFontMetrics metrics(font_);
    QPainter painter(&image_);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), ColorOf(brush_));
    painter.setFont(font_);
    painter.setPen(ColorOf(fontColor_));
    // drawText wants the baseline, so the ascent is added to the top edge y.
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();
    changed_();
}
