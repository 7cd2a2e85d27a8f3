#include "ui/controls.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/accessibility.h"

namespace {

// Pixel under the pointer: floor, so fractional positions of a scaled screen
// still name the pixel that contains them. Read from the position in the
// window: Qt rounds the local and global positions it hands a child widget,
// which on a screen scaled by 2 names the next pixel for a press on the right
// or lower half of one.
TMouseArgs ArgsOf(const QWidget* control, const QMouseEvent* event, Qt::MouseButton button) {
    const QPointF p = control->mapFrom(control->window(), event->scenePosition());
    return {button, event->modifiers(), static_cast<int>(std::floor(p.x())),
            static_cast<int>(std::floor(p.y()))};
}

// The largest circle centred in a box of the given size, at one image pixel
// per layout pixel: filled, with a 1-pixel outline, transparent outside.
QImage CircleImage(QSize size, const QColor& brush, const QColor& pen) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(pen, 1));
    painter.setBrush(brush);
    painter.drawEllipse(QRect(0, 0, size.width() - 1, size.height() - 1));
    return image;
}

}  // namespace

TControl::TControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

void TControl::mousePressEvent(QMouseEvent* event) {
    // Every press ends here: the controls beneath never see it.
    event->accept();
    if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
    if (OnMouseDown) OnMouseDown(this, ArgsOf(this, event, event->button()));
}

void TControl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (OnMouseMove) OnMouseMove(this, ArgsOf(this, event, Qt::NoButton));
}

void TControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    const TMouseArgs at = ArgsOf(this, event, Qt::LeftButton);
    const bool click = leftPressedHere_ && rect().contains(at.X, at.Y);
    leftPressedHere_ = false;
    if (click && OnClick) OnClick(this);
}

// ---------------------------------------------------------------- TPicture

TPicture::TPicture(QWidget* parent) : TControl(parent) {}

void TPicture::SetPicture(const QImage& picture) {
    picture_ = picture;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
    update();
}

void TPicture::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
}

TCanvas& TPicture::Canvas() {
    if (!canvas_) {
        // A new surface draws in the 8-point window font, 13-px lines at 96 dpi.
        canvas_ = std::make_unique<TCanvas>(size(), MakeFont(TFontSpec{}), [this] { update(); });
    }
    return *canvas_;
}

void TPicture::paintEvent(QPaintEvent*) {
    const QImage& shown = canvas_ ? canvas_->Image() : picture_;
    if (shown.isNull()) return;  // no picture: the window shows through
    QPainter painter(this);
    painter.drawImage(0, 0, shown);
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* parent) : TControl(parent) { AdjustSize(); }

void TLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    AdjustSize();
    update();
    NotifyCaptionChanged(this);
}

void TLabel::SetFont(const TFontSpec& font, TColor color) {
    setFont(MakeFont(font));
    fontColor_ = color;
    AdjustSize();
    update();
}

void TLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void TLabel::AdjustSize() {
    // An empty caption measures as one blank, so the label never vanishes.
    const QFontMetrics metrics(font());
    const QString measured = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    resize(metrics.horizontalAdvance(measured), metrics.height());
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) painter.fillRect(rect(), ColorOf(color_));
    painter.setPen(ColorOf(fontColor_));
    painter.setFont(font());
    painter.drawText(0, QFontMetrics(font()).ascent(), caption_);
}

// ---------------------------------------------------------------- TShape

TShape::TShape(QWidget* parent) : TControl(parent) {}

void TShape::paintEvent(QPaintEvent*) {
    // Drawn in whole layout pixels, so that a screen scaled by an integer
    // turns each of them into a block of device pixels, and a fractional
    // scale never loses an outline side or opens a gap to a neighbour.
    QPainter painter(this);
    if (shape_ == TShapeType::Circle) {
        painter.drawImage(rect(), CircleImage(size(), ColorOf(brush_), ColorOf(pen_)));
        return;
    }
    // The whole bounds in the pen's colour, then the inside in the brush's:
    // a 1-pixel outline on the outermost pixels.
    painter.fillRect(rect(), ColorOf(pen_));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), ColorOf(brush_));
}
