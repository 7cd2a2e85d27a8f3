// The main window for tests, built from the program's built-in pictures, and
// mouse input sent through the window system so that Qt routes it to the
// topmost visible control, as a user's mouse would.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "tests/kit/address_recorder.h"
#include "tests/kit/qt_printers.h"
#include "ui/pictures.h"
#include "ui/tform1.h"

// Client position of the triangle picture's top-left pixel.
inline constexpr QPoint kTriangleOrigin{248, 32};

// The program's pictures, decoded once for all tests of a process.
const TPictures& BuiltInPictures();

// A new window, shown and exposed.
std::unique_ptr<TForm1> ShowNewForm();

// A window, not yet shown, whose clipboard pictures are counted instead of
// reaching the system clipboard and whose error reports are recorded instead
// of shown in message boxes.
struct TFormUnderTest {
    TFormUnderTest();
    TForm1 Form;
    int ClipboardImages = 0;
    QStringList Errors;
};

// Window position of a client point, wherever the view is scrolled.
QPointF WindowPointOf(const TForm1& form, QPointF client);

// Mouse input at client coordinates of the given window. The pointer comes
// to the point from the client area's top-left corner; a click moves it there
// first, as a hand on a mouse would.
void ClickClient(TForm1& form, QPoint client, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = Qt::NoModifier);
void DoubleClickClient(TForm1& form, QPoint client);
void MoveClient(TForm1& form, QPoint client);

// A press (and release) of the left button at a pixel of the triangle picture.
inline void PressPicture(TForm1& form, QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers keys = Qt::NoModifier) {
    ClickClient(form, kTriangleOrigin + pixel, button, keys);
}

QPoint CenterOf(const TControl* control);

// The picture of the client area as the screen would show it now.
QImage ClientPicture(const TForm1& form);

// Every control of the window in creation order, as the client area holds them.
std::vector<TControl*> ControlsOf(const TForm1& form);

// Names parameterised tests after the Name of their case.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.Name;
    }
};

// A shown window for each test; any error it reports fails the test.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void PressPicture(QPoint pixel) { ::PressPicture(*form, pixel); }

    // Puts a text on the system clipboard, to see whether a press replaced it.
    static void PutSentinelOnClipboard();
    static bool ClipboardHoldsSentinel();

    std::unique_ptr<TForm1> form;
    // Every picture the window handed to the clipboard (it still reaches the
    // system clipboard too), and every error it reported.
    std::vector<QImage> clipboardImages;
    std::vector<QString> errors;
};
