#include "ui/mouse_routing.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace {

constexpr Qt::MouseButtons kPressButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

bool IsMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

// The held buttons that Qt may see: the right and middle buttons only while
// the left one is held too, so that their events go where the left press went
// and a grab never starts or outlives the left button.
Qt::MouseButtons ShownToQt(Qt::MouseButtons held) {
    return held & Qt::LeftButton ? held & kPressButtons : Qt::MouseButtons();
}

}  // namespace

TMouseRouter::TMouseRouter(QWidget* window) : QObject(window), window_(window) {}

void TMouseRouter::Attach() {
    if (QWindow* native = window_->windowHandle()) native->installEventFilter(this);
}

bool TMouseRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event == forwarded_ || !IsMouseEvent(event->type())) return false;
    return Route(static_cast<QWindow*>(watched), static_cast<QMouseEvent*>(event));
}

// True where the event has been dealt with here and Qt must not see it.
bool TMouseRouter::Route(QWindow* target, QMouseEvent* event) {
    const QEvent::Type type = event->type();
    const Qt::MouseButton button = event->button();
    // Every press goes on as a plain press, the second of a double click too
    // (Qt would hold that one back for a double-click event): a double click
    // is two presses, and the double-click event itself is not delivered.
    if (type == QEvent::MouseButtonDblClick) return true;
    const bool move = type == QEvent::MouseMove;
    if (!move && !(button & kPressButtons)) return true;  // Back, Forward and the like

    if (type == QEvent::MouseButtonPress) pressedOn_.erase(button);  // its release was lost
    const Qt::MouseButtons pressedHere = PressedHere();
    if (type == QEvent::MouseButtonRelease && (button & pressedHere)) {
        ReleaseWherePressed(*event);
        return true;
    }
    // Qt never sees the buttons whose presses were delivered here.
    Qt::MouseButtons shown = ShownToQt(event->buttons() & ~pressedHere);
    if (!move && button != Qt::LeftButton && !(shown & Qt::LeftButton)) {
        // Right or middle with the left button up: no grab. A release whose
        // press went elsewhere (to Qt's grab, ended since) is dropped.
        if (type == QEvent::MouseButtonPress) PressUnderPointer(*event);
        return true;
    }
    if (type == QEvent::MouseButtonPress && button == Qt::LeftButton) {
        shown = Qt::LeftButton;  // a new grab for the control under the pointer
    }
    if (type != QEvent::MouseButtonPress && shown == event->buttons()) return false;
    Forward(target, *event, shown);
    return true;
}

// Qt's own routing for the event, as if only the buttons shown were held.
void TMouseRouter::Forward(QWindow* target, QMouseEvent& event, Qt::MouseButtons shown) {
    QMouseEvent forwarded(event.type(), event.position(), event.scenePosition(), event.globalPosition(),
                          event.button(), shown, event.modifiers(), event.pointingDevice());
    forwarded.setTimestamp(event.timestamp());
    forwarded_ = &forwarded;
    QCoreApplication::sendEvent(target, &forwarded);
    forwarded_ = nullptr;
    event.setAccepted(forwarded.isAccepted());
}

void TMouseRouter::PressUnderPointer(const QMouseEvent& event) {
    // The pixel that holds the pointer, also for the fractional positions of
    // a scaled screen.
    const QPointF at = event.position();
    const QPoint pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    QWidget* receiver = window_->childAt(pixel);
    if (!receiver) return;  // on the window itself, or outside it
    const QPointF local = receiver->mapFrom(window_, at);
    QMouseEvent press(QEvent::MouseButtonPress, local, at, event.globalPosition(), event.button(),
                      event.buttons() & kPressButtons, event.modifiers(), event.pointingDevice());
    press.setTimestamp(event.timestamp());
    pressedOn_[event.button()] = receiver;
    QCoreApplication::sendEvent(receiver, &press);
    if (event.button() == Qt::RightButton) {
        // What Qt adds to a right press: scroll bars show their menu.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), event.globalPosition().toPoint(),
                               event.modifiers());
        QCoreApplication::sendEvent(receiver, &menu);
    }
}

void TMouseRouter::ReleaseWherePressed(const QMouseEvent& event) {
    const QPointer<QWidget> receiver = pressedOn_[event.button()];
    pressedOn_.erase(event.button());
    if (!receiver) return;  // the control is gone
    // The buttons held are those the control itself took presses of: a left
    // button held for Qt's grab elsewhere is none of its business (and would
    // make a scroll bar ignore the release).
    const QPointF at = event.position();
    QMouseEvent release(QEvent::MouseButtonRelease, receiver->mapFrom(window_, at), at, event.globalPosition(),
                        event.button(), PressedHere(receiver), event.modifiers(), event.pointingDevice());
    release.setTimestamp(event.timestamp());
    QCoreApplication::sendEvent(receiver, &release);
}

// The buttons whose presses were delivered here and are still held, to the
// given control (or to any).
Qt::MouseButtons TMouseRouter::PressedHere(const QWidget* receiver) const {
    Qt::MouseButtons buttons;
    for (const auto& [button, control] : pressedOn_) {
        if (!receiver || control == receiver) buttons |= button;
    }
    return buttons;
}
