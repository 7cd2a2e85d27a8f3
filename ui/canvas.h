// Drawing surface of a picture control: a bitmap with its own pen, brush and
// font colours, kept from one drawing call to the next.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

#include "ui/colors.h"

class TCanvas {
public:
    // size: the bitmap's size in pixels; changed: called after every drawing.
    TCanvas(QSize size, QFont font, std::function<void()> changed);

    void SetPenColor(TColor color) { pen_ = color; }
    void SetBrushColor(TColor color) { brush_ = color; }
    void SetFontColor(TColor color) { fontColor_ = color; }
    TColor PenColor() const { return pen_; }
    TColor BrushColor() const { return brush_; }
    TColor FontColor() const { return fontColor_; }

    // Filled, outlined rectangle between two corners in any order: columns
    // from the smaller x up to but not including the larger, rows likewise.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Text with its top-left at (x, y) over a box of the brush colour.
    void TextOut(int x, int y, const QString& text);

    const QImage& Image() const { return image_; }

private:
    QImage image_;
    QFont font_;
    std::function<void()> changed_;
    TColor pen_ = TColor::clBlack;
    TColor brush_ = TColor::clWhite;
    TColor fontColor_ = TColor::clWindowText;
};
