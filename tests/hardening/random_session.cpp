/*
 * Drives one window with random presses, releases and moves, and compares it with a reference
 * window after each event. Step() draws an action; Press() works out the receiving control, sends
 * the event, checks the recorded delivery and repeats presses inside the triangle on the
 * reference; Release() predicts link clicks. The predictions rest on the buttons driver_ holds and
 * on leftGrab_ and leftPressed_, so these are read before the event goes out. A failure ends the
 * run, since later checks would start from states that already differ.
 */
#include "random_session.h"

#include <cmath>
#include <gtest/gtest.h>

#include "model/texture.h"
#include "press_model.h"
#include "tests/kit/form_state.h"
#include "tests/kit/qt_printers.h"

namespace {

// The three that press, then Back and Forward: they must reach nothing, and
// hold nothing.
const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                    Qt::ForwardButton};
constexpr Qt::MouseButtons kAllButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton | Qt::BackButton |
                                         Qt::ForwardButton;
const Qt::KeyboardModifier kKeys[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                      Qt::MetaModifier};

// Rounds down rather than towards zero, so -0.5 becomes pixel -1 and a point just left of or above
// the area does not count as pixel 0.
QPoint PixelOf(QPointF position) {
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

// The routing rule: the last control in creation order that is visible and
// holds the point; none over the background or outside the window.
TControl* TopmostAt(const TForm1& form, QPoint client) {
    if (!form.ClientArea()->rect().contains(client)) return nullptr;
    const auto controls = form.ClientArea()->findChildren<TControl*>(Qt::FindDirectChildrenOnly);
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if ((*it)->Visible() && (*it)->geometry().contains(client)) return *it;
    }
    return nullptr;
}

bool TakesPresses(Qt::MouseButton button) {
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

const char* ButtonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return "left";
        case Qt::RightButton: return "right";
        case Qt::MiddleButton: return "middle";
        case Qt::BackButton: return "back";
        default: return "forward";
    }
}

QString NameOf(const TControl* control) {
    return control ? control->objectName() : QStringLiteral("(background)");
}

}  // namespace

QPoint TRandomSession::ClientOf(QPointF window) const {
    return PixelOf(window - WindowPointOf(form_, QPointF(0, 0)));
}

void TRandomSession::Run(int actions) {
    for (int i = 0; i < actions && !testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE(testing::Message() << "action " << i);
        Step();
    }
    // Let go of whatever is still held, checking those releases too.
    for (const Qt::MouseButton button : kButtons) {
        if (driver_.Held() & button) Release(WindowOf({500, 300}), button, {});
    }
}

void TRandomSession::Step() {
    const Qt::MouseButtons held = driver_.Held();
    const int roll = Roll(100);
    // Position and keys are drawn in statements of their own, because C++ leaves the order of
    // argument evaluation open and a seed must repeat the same run.
    const QPointF at = PickPosition();
    const Qt::KeyboardModifiers keys = PickKeys();
    // With some buttons held, 30 rolls in 100 release, 30 press, 15 double-click and 25 move; with
    // none held, 60 press. With all five held, whatever is not a release is a move.
    if (held && roll < 30) {
        Release(at, PickButton(true), keys);
    } else if (roll < 60 && held != kAllButtons) {
        Press(at, PickButton(false), keys, TPressKind::Single);
    } else if (roll < 75 && held != kAllButtons) {
        DoubleClick(at, PickButton(false), keys);
    } else {
        Move(at, keys);
    }
}

void TRandomSession::DoubleClick(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    Press(at, button, keys, TPressKind::Single);
    if (!testing::Test::HasFailure()) Release(at, button, keys);
    if (!testing::Test::HasFailure()) Press(at, button, keys, TPressKind::DoubleClick);
    if (!testing::Test::HasFailure()) Release(at, button, keys);
}

void TRandomSession::Press(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers keys,
                           TPressKind kind) {
    const QPoint client = ClientOf(at);
    SCOPED_TRACE(testing::Message() << (kind == TPressKind::DoubleClick ? "double-click press " : "press ")
                                    << ButtonName(button) << " keys " << keys.toInt() << " at client " << client.x()
                                    << "," << client.y());
    // Only the left button holds the events for the control it went down on.
    TControl* expected = nullptr;
    // Decided before the press is sent, because a press can move the marker and changes what is
    // held. While left is down, leftGrab_ may be null, after a left press on the background; then
    // no control may receive this press either.
    if (TakesPresses(button)) expected = driver_.Held() & Qt::LeftButton ? leftGrab_ : TopmostAt(form_, client);
    if (button == Qt::LeftButton) leftGrab_ = leftPressed_ = expected;
    driver_.Press(at, button, keys, kind);
    ++events_;
    // CheckDeliveries() only peeks, so the same deliveries are still there for Take(), which
    // leaves the recorder empty for the next event.
    CheckDeliveries(expected, client);
    for (const TDelivery& d : recorder_.Take()) ApplyIfValid(d.Control, PixelOf(d.Position), button, keys);
    CheckMatchesReference();
}

void TRandomSession::CheckDeliveries(TControl* expected, QPoint client) {
    const std::vector<TDelivery>& got = recorder_.Peek();
    if (!expected) {
        // got[0] is read only when the expectation fails, and then the list is not empty.
        EXPECT_TRUE(got.empty()) << "a press over the background reached " << NameOf(got[0].Control).toStdString();
        return;
    }
    ASSERT_EQ(got.size(), 1u) << "press for " << NameOf(expected).toStdString();
    EXPECT_EQ(NameOf(got[0].Control), NameOf(expected));
    // Positions are relative to the control: client (120,150) on a control at (100,40) is
    // (20,110). Under a left grab the pointer may be outside the control, so coordinates can be
    // negative.
    EXPECT_EQ(PixelOf(got[0].Position), client - expected->pos());
    EXPECT_FALSE(got[0].DoubleClick) << "a double click must reach the control as a second press";
}

void TRandomSession::ApplyIfValid(TControl* control, QPoint pixel, Qt::MouseButton button,
                                  Qt::KeyboardModifiers keys) {
    if (control != form_.Image1 || !texwater::IsInTriangle(pixel.x(), pixel.y())) return;
    ++validPresses_;
    // The reference gets the handler call directly, so an error in routing cannot affect both
    // windows alike.
    reference_.Image1MouseDown(reference_.Image1, {button, keys, pixel.x(), pixel.y()});
    const QString mismatches = PressMismatches(form_, pixel);
    EXPECT_TRUE(mismatches.isEmpty()) << "press on pixel " << pixel.x() << "," << pixel.y() << ":\n"
                                      << mismatches.toStdString();
}

void TRandomSession::Release(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    const QPoint client = ClientOf(at);
    SCOPED_TRACE(testing::Message() << "release " << ButtonName(button) << " at client " << client.x() << ","
                                    << client.y());
    // Tested before leftPressed_ is cleared below. A click needs the release within the bounds of
    // the control that took the left press, even if another control covers that point. Both
    // presses of a double click count, so a link then expects two openings.
    if (button == Qt::LeftButton && leftPressed_ && leftPressed_->geometry().contains(client)) {
        if (leftPressed_ == form_.LabDorvan) expectedOpens_ << LabDorvanAddress(form_);
        if (leftPressed_ == form_.Kavro_logo) expectedOpens_ << LogoAddress();
    }
    if (button == Qt::LeftButton) leftGrab_ = leftPressed_ = nullptr;
    driver_.Release(at, button, keys);
    ++events_;
    EXPECT_TRUE(recorder_.Take().empty()) << "a release delivered a press";
    CheckMatchesReference();
}

void TRandomSession::Move(QPointF at, Qt::KeyboardModifiers keys) {
    SCOPED_TRACE(testing::Message() << "move to client " << ClientOf(at).x() << "," << ClientOf(at).y());
    driver_.Move(at, keys);
    ++events_;
    EXPECT_TRUE(recorder_.Take().empty()) << "a move delivered a press";
    CheckMatchesReference();
}

void TRandomSession::CheckMatchesReference() {
    const TFormState expected = CaptureLayout(reference_);
    const TFormState actual = CaptureLayout(form_);
    EXPECT_TRUE(expected == actual) << DescribeDifference(expected, actual).toStdString();
    // One picture on the clipboard per valid press: a press elsewhere must leave the count alone.
    EXPECT_EQ(driven_.ClipboardImages, validPresses_);
    EXPECT_TRUE(driven_.Errors.isEmpty()) << driven_.Errors.join('\n').toStdString();
    EXPECT_EQ(addresses_.Opened, expectedOpens_);
}

QPointF TRandomSession::PickPosition() {
    // Values from 100 to 114 choose a point beyond the window and come up only while a button is
    // held.
    const int where = Roll(driver_.Held() ? 115 : 100);
    const QRect picture = form_.Image1->geometry();
    QPoint client;
    if (where < 45) {
        client = PointIn(QRect(picture.left() + 20, picture.top() + 15, 332, 287));  // the triangle and a margin
    } else if (where < 55) {
        client = PointIn(form_.Shape2->geometry().adjusted(-2, -2, 2, 2));
    } else if (where < 65) {
        const TLabel* labels[] = {form_.LabArcilla, form_.LabArena, form_.LabLimo};
        client = PointIn(labels[Roll(3)]->geometry());
    } else if (where < 75) {
        const auto controls = form_.ClientArea()->findChildren<TControl*>(Qt::FindDirectChildrenOnly);
        client = PointIn(controls[Roll(static_cast<int>(controls.size()))]->geometry());
    } else if (where < 80) {
        const TControl* links[] = {form_.LabDorvan, form_.Kavro_logo};
        client = PointIn(links[Roll(2)]->geometry());
    } else if (where < 100) {
        client = PointIn(form_.ClientArea()->rect());
    } else {
        // Beyond the window: the held button keeps the events coming.
        do client = PointIn(form_.ClientArea()->rect().adjusted(-300, -300, 300, 300));
        while (form_.ClientArea()->rect().contains(client));
    }
    return WindowOf(client);
}

QPoint TRandomSession::PointIn(const QRect& rect) {
    // A braced list is evaluated left to right, so x is drawn before y and a seed repeats the same
    // points.
    return {rect.left() + Roll(rect.width()), rect.top() + Roll(rect.height())};
}

Qt::KeyboardModifiers TRandomSession::PickKeys() {
    Qt::KeyboardModifiers keys;
    // Each key is drawn on its own, so combinations occur, and no key at all in 81 of 256 draws on
    // average.
    for (const Qt::KeyboardModifier key : kKeys) {
        if (Roll(4) == 0) keys |= key;
    }
    return keys;
}

// Draws again until the button's state matches, so the caller must ensure that at least one does.
// The indexes rely on kButtons listing the three pressing buttons first.
Qt::MouseButton TRandomSession::PickButton(bool held) {
    for (;;) {
        // Back and Forward one time in eight, so that presses that work stay the most.
        const Qt::MouseButton button = Roll(8) == 0 ? kButtons[3 + Roll(2)] : kButtons[Roll(3)];
        if (bool(driver_.Held() & button) == held) return button;
    }
}

