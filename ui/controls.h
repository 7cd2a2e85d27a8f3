// The three kinds of windowless controls of the main window: picture, label
// and shape. Each is a plain child widget of the client area, so Qt provides
// stacking (creation order), mouse routing to the topmost visible control,
// the implicit grab while the left button is held (TMouseRouter keeps the
// other buttons out of it), per-control cursors and painting.
//
// Settings keep the classic names: Left/Top/Width/Height are client pixels.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/fonts.h"

// Mouse event arguments as the handlers receive them: position in the
// control's pixels; button and keys are passed through but not interpreted.
struct TMouseArgs {
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Shift;
    int X;
    int Y;
};

// Common behaviour: geometry settings, cursor and the three events.
class TControl : public QWidget {
    Q_OBJECT
public:
    explicit TControl(QWidget* parent);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetWidth(int w) { resize(w, height()); }
    void SetHeight(int h) { resize(width(), h); }
    void SetVisible(bool visible) { setVisible(visible); }
    bool Visible() const { return !isHidden(); }
    void SetCursor(Qt::CursorShape shape) { setCursor(shape); }
    Qt::CursorShape Cursor() const { return cursor().shape(); }

    std::function<void(TControl*, const TMouseArgs&)> OnMouseDown;
    std::function<void(TControl*, const TMouseArgs&)> OnMouseMove;
    std::function<void(TControl*)> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressedHere_ = false;
};

// Picture: shows its picture unscaled at the top-left, clipped to its bounds;
// or a drawing surface of its own size created the first time it is drawn on.
class TPicture : public TControl {
    Q_OBJECT
public:
    explicit TPicture(QWidget* parent);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void SetAutoSize(bool autoSize);

    // Drawing surface; created at the control's current size on first use.
    TCanvas& Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool autoSize_ = false;
    std::unique_ptr<TCanvas> canvas_;
};

// One-line label that sizes itself to its caption in its font.
class TLabel : public TControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void SetFont(const TFontSpec& font, TColor color);
    void SetTransparent(bool transparent);
    // Background colour stored on the label; without one the window colour.
    void SetColor(TColor color) { color_ = color; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AdjustSize();

    QString caption_;
    TColor fontColor_ = TColor::clWindowText;
    TColor color_ = TColor::clActiveCaption;
    bool transparent_ = false;
};

enum class TShapeType { Rectangle, Circle };

// Rectangle or circle filled with its brush, outlined with a 1-px pen.
class TShape : public TControl {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent);

    void SetShape(TShapeType shape) { shape_ = shape; update(); }
    void SetBrushColor(TColor color) { brush_ = color; update(); }
    void SetPenColor(TColor color) { pen_ = color; update(); }
    TColor BrushColor() const { return brush_; }
    TColor PenColor() const { return pen_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShapeType shape_ = TShapeType::Rectangle;
    TColor brush_ = TColor::clWhite;
    TColor pen_ = TColor::clBlack;
};
