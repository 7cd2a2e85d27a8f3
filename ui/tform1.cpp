/*
 * Builds the main window as a scroll area around one client widget and runs a press on the
 * triangle picture from pixel to clipboard. The constructor creates the controls, sizes the scroll
 * range to them and wires their handlers. A press then moves the marker and labels, computes the
 * soil water, and hands the result to the drawing and readout stages before the snapshot is taken.
 * Numbers shown go through one stored decimal separator, which is read again when the locale
 * changes. Show and move events fit the outer size once the window's frame is known.
 */
#include "ui/tform1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QWindow>
#include <exception>

#include "model/numbertext.h"
#include "model/texture.h"
#include "ui/accessibility.h"
#include "ui/frame_extents.h"
#include "ui/layout.h"

TForm1* Form1 = nullptr;

namespace {

const QString kClipboardTitle = QStringLiteral(" Graphic on clip-board, ready to paste...");

QPalette BackgroundPalette(TColor color) {
    QPalette palette;
    palette.setColor(QPalette::Window, ColorOf(color));
    return palette;
}

}  // namespace

// Accepts one visible ASCII character, so the cast to char loses nothing: "," gives ','. A longer
// separator, a blank or a non-ASCII one such as U+066B falls back to '.'.
char DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point[0].unicode() > 0x20 && point[0].unicode() < 0x7f) {
        return static_cast<char>(point[0].unicode());
    }
    return '.';
}

TForm1::TForm1(const TPictures& pictures, QWidget* parent) : QScrollArea(parent) {
    const TWindowLayout& w = kWindowLayout;
    setWindowTitle(QString::fromLatin1(w.Caption));
    setFrameShape(QFrame::NoFrame);
    setPalette(BackgroundPalette(w.Color));
    move(w.Left, w.Top);
    resize(w.Width, w.Height);  // until the frame is known: see FitOuterFrame

    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setAutoFillBackground(true);
    client_->setPalette(BackgroundPalette(w.Color));
    client_->setFont(MakeFont(w.Font));
    InstallControlAccessibility();
    CreateControls(pictures);
    // The scroll area takes ownership of the client here, so nothing deletes it by hand. The
    // controls must exist before the next calls, which read their geometry and set their handlers.
    setWidget(client_);
    setWidgetResizable(true);  // grows with the window, never below the controls
    UpdateScrollRange();
    WireHandlers();
    mouseRouter_ = new TMouseRouter(this);

    decimalSeparator_ = DecimalSeparatorOf(QLocale::system());
    ClipboardSink = [](const QImage& image) { QGuiApplication::clipboard()->setImage(image); };
    ErrorReporter = [this](const QString& text) {
        QMessageBox::critical(this, QGuiApplication::applicationName(), text);
    };
    // A second window leaves the pointer alone, and the destructor clears it only for the window
    // it names.
    if (!Form1) Form1 = this;
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::WireHandlers() {
    Image1->OnMouseDown = [this](TControl* s, const TMouseArgs& a) { Image1MouseDown(s, a); };
    // The picture shares the logo's move handler, so a change there affects both controls.
    Image1->OnMouseMove = [this](TControl* s, const TMouseArgs& a) { Kavro_logoMouseMove(s, a); };
    LabDorvan->OnClick = [this](TControl* s) { LabDorvanClick(s); };
    Kavro_logo->OnClick = [this](TControl* s) { Kavro_logoClick(s); };
    Kavro_logo->OnMouseMove = [this](TControl* s, const TMouseArgs& a) { Kavro_logoMouseMove(s, a); };
}

void TForm1::UpdateScrollRange() {
    QRect extent;
    for (const TControl* control : controls_) extent |= control->geometry();
    // QRect's right() and bottom() are the last pixels inside, hence the + 1: a control at left
    // 10, 20 wide, has right() 29 and needs a width of 30. With no controls the null rectangle
    // gives 0.
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void TForm1::Image1MouseDown(TControl*, const TMouseArgs& Args) {
    const int X = Args.X;
    const int Y = Args.Y;
    if (!texwater::IsInTriangle(X, Y)) return;
    try {
        // Args are relative to the picture, the marker to the client: with the picture at left 10,
        // X = 100 gives 106.
        Shape2->SetLeft(Image1->Left() + X - 4);
        Shape2->SetTop(Image1->Top() + Y - 4);
        const texwater::TSoilTexture texture = texwater::TextureAt(X, Y);
        PlaceTextureLabels(Y, texture);
        const texwater::TSoilWaterProps props = texwater::ComputeSoilWater(texture.Clay, texture.Sand);
        DrawTensionProfile(props);
        setWindowTitle(kClipboardTitle);
        ShowResults(props);
        UpdateScrollRange();  // result captions can reach past the logo's right edge
        // Comes last because the snapshot paints the controls as they stand; a sink that throws
        // ends in the handler below.
        CopySnapshotToClipboard();
    } catch (const std::exception& error) {
        ErrorReporter(QString::fromLocal8Bit(error.what()));
    }
}

void TForm1::PlaceTextureLabels(int Y, const texwater::TSoilTexture& texture) {
    LabArcilla->SetCaption(QString::number(texture.Clay));
    LabArcilla->SetTop(Image1->Top() + Y);
    LabArcilla->SetLeft(Image1->Left());

    LabArena->SetCaption(QString::number(texture.Sand));
    LabArena->SetLeft(Image1->Left() + texture.BaseX);
    LabArena->SetTop(Image1->Top() + Image1->Height() - LabArena->Height());

    // 866/320: 0 % silt 20 px below the picture's top, 100 % 290 px below.
    LabLimo->SetTop((texture.Silt * 866) / 320 + Image1->Top() + 20);
    LabLimo->SetCaption(QString::number(texture.Silt));
    // Uses the width after the caption is set, so the label's right edge meets the picture's.
    LabLimo->SetLeft(Image1->Left() + Image1->Width() - LabLimo->Width());
    Image1->setAccessibleDescription(TextureDescription(texture));
}

QImage TForm1::Snapshot() {
    // Painted from the controls, not read from the screen: complete even when
    // the window is covered or not yet repainted since the press.
    return viewport()->grab().toImage();
}

void TForm1::CopySnapshotToClipboard() {
    const QImage picture = Snapshot();
    ClipboardSink(picture);
}

QString TForm1::Text(texwater::Extended value) const {
    return QString::fromLatin1(texwater::NumberText(value, decimalSeparator_));
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // Captions already on show keep their old separator until the next press rewrites them.
        decimalSeparator_ = DecimalSeparatorOf(QLocale::system());
    }
    QScrollArea::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    mouseRouter_->Attach();  // the native window exists from the first show on
    FitOuterFrame();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QScrollArea::moveEvent(event);
    FitOuterFrame();  // a window manager reports its frame when it reparents
}

void TForm1::FitOuterFrame() {
    // The layout gives the outer size, frame and title bar included; Qt sizes
    // the client area, so subtract the frame once the window manager tells it.
    if (outerFrameFitted_ || !windowHandle()) return;
    const QMargins rounded = windowHandle()->frameMargins();  // whole logical pixels
    // Null margins mean the frame is not known yet; a later show or move tries again.
    if (rounded.isNull()) return;
    // From here on the fit is never repeated, so later moves leave a size the user chose alone.
    outerFrameFitted_ = true;
    const qreal scale = windowHandle()->devicePixelRatio();
    // The frame is passed on in device pixels. Without exact extents the logical margins are
    // scaled: 20 at a ratio of 1.25 becomes 25.
    const QMargins frame = DeviceFrameExtents(*windowHandle()).value_or(rounded * scale);
    const TWindowLayout& w = kWindowLayout;
    resize(ClientSizeForOuter(QSize(w.Width, w.Height), frame, scale));
}
