/*
 * Shows windows built from one shared set of pictures and drives them with mouse events given in
 * client coordinates. The input helpers turn their point into a window position and send the event
 * to the form's window handle, so they are for a window that has been shown. FormTest wraps each
 * test in a fresh window and gathers what it reports until TearDown.
 */
#include "tests/kit/form_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

namespace {

const QString kSentinel = QStringLiteral("held by another program");

QPoint WindowPoint(const TForm1& form, QPoint client) { return WindowPointOf(form, client).toPoint(); }

// Where the pointer comes from: the client area's corner, on no control. Qt
// drops a move to where the pointer already is, and the pointer stays where
// the last test left it.
constexpr QPoint kPointerHome{1, 1};

}  // namespace

const TPictures& BuiltInPictures() {
    static const TPictures pictures = LoadPictures();
    return pictures;
}

std::unique_ptr<TForm1> ShowNewForm() {
    auto form = std::make_unique<TForm1>(BuiltInPictures());
    form->show();
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

TFormUnderTest::TFormUnderTest() : Form(BuiltInPictures()) {
    Form.ClipboardSink = [this](const QImage&) { ++ClipboardImages; };
    Form.ErrorReporter = [this](const QString& text) { Errors << text; };
}

// mapTo gives the client area's offset within the window. With an offset of (0, -40), client point
// (10, 100) lies at window point (10, 60).
QPointF WindowPointOf(const TForm1& form, QPointF client) {
    return client + QPointF(form.ClientArea()->mapTo(&form, QPoint(0, 0)));
}

void ClickClient(TForm1& form, QPoint client, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    MoveClient(form, client);
    QTest::mouseClick(form.windowHandle(), button, keys, WindowPoint(form, client));
}

void DoubleClickClient(TForm1& form, QPoint client) {
    MoveClient(form, client);
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, WindowPoint(form, client));
}

void MoveClient(TForm1& form, QPoint client) {
    QTest::mouseMove(form.windowHandle(), WindowPoint(form, kPointerHome));
    QTest::mouseMove(form.windowHandle(), WindowPoint(form, client));
}

// Halves round down: Left 10 and Width 5 give 12, the middle of pixels 10 to 14.
QPoint CenterOf(const TControl* control) {
    return {control->Left() + control->Width() / 2, control->Top() + control->Height() / 2};
}

QImage ClientPicture(const TForm1& form) {
    return form.ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::vector<TControl*> ControlsOf(const TForm1& form) {
    std::vector<TControl*> controls;
    for (QObject* child : form.ClientArea()->children()) {
        if (auto* control = qobject_cast<TControl*>(child)) controls.push_back(control);
    }
    return controls;
}

void FormTest::SetUp() {
    form = ShowNewForm();
    // The capture copies the window's own sink before the assignment replaces it, so each picture
    // is recorded and then passed on.
    form->ClipboardSink = [this, toSystem = form->ClipboardSink](const QImage& image) {
        clipboardImages.push_back(image);
        toSystem(image);
    };
    form->ErrorReporter = [this](const QString& text) { errors.push_back(text); };
}

void FormTest::TearDown() {
    for (const QString& error : errors) ADD_FAILURE() << "error reported: " << error.toStdString();
    form.reset();
}

void FormTest::PutSentinelOnClipboard() { QGuiApplication::clipboard()->setText(kSentinel); }

bool FormTest::ClipboardHoldsSentinel() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // No data at all counts as replaced, and so does an image lying beside the text.
    return data && data->text() == kSentinel && !data->hasImage();
}
