// The pixels of an opaque label (its background box with the caption on it),
// kept from one paint to the next: the window's repaints and every press's
// snapshot find most labels unchanged, and copying their pixels is far
// cheaper than laying the text out again.
//
// The pixels are drawn with the same painter calls, in the same pixel format
// and at the same pixel grid as the target, so the copy is exactly what a
// direct paint would give; where that cannot be ensured (a scaled painter, a
// target that is not an image) the label is painted directly.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

struct TCaption {
    QString Text;
    QFont Font;
    QColor TextColor;
    QColor Background;
};

class TCaptionPixels {
public:
    // Paints the opaque label of the given size at the painter's origin.
    void Paint(QPainter& painter, QSize size, const TCaption& caption);

private:
    bool Matches(QSize size, const TCaption& caption, QImage::Format format, Qt::LayoutDirection direction) const;

    QImage pixels_;
    TCaption caption_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
};

// The caption alone, left-aligned on its baseline: a transparent label.
void PaintCaptionText(QPainter& painter, const TCaption& caption);
// The background box of the given size, then the caption: an opaque label.
void PaintCaption(QPainter& painter, QSize size, const TCaption& caption);
