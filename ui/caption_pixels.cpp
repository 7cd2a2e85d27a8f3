/*
 * Draws label captions directly or through a kept image of the finished label. Paint first asks
 * TargetImage whether a plain pixel copy would do; if not, it paints directly and leaves the kept
 * image alone. Otherwise it redraws that image when Matches finds a difference, then copies it.
 * Both ways go through PaintCaption, which keeps their results alike.
 */
#include "ui/caption_pixels.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>

namespace {

// The image that the painter's engine draws into, when it is one and the
// painter only moves by whole pixels and paints fully opaque; otherwise null.
const QImage* TargetImage(const QPainter& painter) {
    if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return nullptr;
    }
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate) return nullptr;
    // An offset such as 10.5 would put the copy between pixels, so only whole offsets pass.
    if (transform.dx() != qRound(transform.dx()) || transform.dy() != qRound(transform.dy())) return nullptr;
    // The engine's device is asked because painter.device() can name a widget whose drawing lands
    // in an image behind it.
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return nullptr;
    return static_cast<const QImage*>(device);
}

}  // namespace

void PaintCaptionText(QPainter& painter, const TCaption& caption) {
    painter.setPen(caption.TextColor);
    painter.setFont(caption.Font);
    painter.drawText(0, QFontMetrics(caption.Font).ascent(), caption.Text);
}

void PaintCaption(QPainter& painter, QSize size, const TCaption& caption) {
    painter.fillRect(QRect(QPoint(0, 0), size), caption.Background);
    PaintCaptionText(painter, caption);
}

void TCaptionPixels::Paint(QPainter& painter, QSize size, const TCaption& caption) {
    const QImage* target = TargetImage(painter);
    if (!target) {
        PaintCaption(painter, size, caption);
        return;
    }
    const Qt::LayoutDirection direction = painter.layoutDirection();
    if (!Matches(size, caption, target->format(), direction)) {
        // A new image holds undefined pixels until PaintCaption fills the background, which
        // therefore has to be opaque.
        pixels_ = QImage(size, target->format());
        // The resolution the painter resolves fonts at, so that they resolve
        // to the same pixels here.
        pixels_.setDotsPerMeterX(qRound(painter.device()->logicalDpiX() / 0.0254));
        // Dots per inch become dots per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
        pixels_.setDotsPerMeterY(qRound(painter.device()->logicalDpiY() / 0.0254));
        QPainter pixelsPainter(&pixels_);
        pixelsPainter.setLayoutDirection(direction);
        PaintCaption(pixelsPainter, size, caption);
        caption_ = caption;
        direction_ = direction;
    }
    painter.drawImage(0, 0, pixels_);
}

bool TCaptionPixels::Matches(QSize size, const TCaption& caption, QImage::Format format,
                             Qt::LayoutDirection direction) const {
    // No image is kept before the first cached paint, so that call finds no match and draws one.
    return !pixels_.isNull() && pixels_.size() == size && pixels_.format() == format &&
           direction_ == direction && caption_.Text == caption.Text && caption_.Font == caption.Font &&
           caption_.TextColor == caption.TextColor && caption_.Background == caption.Background;
}
