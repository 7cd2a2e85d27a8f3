/*
 * Feeds mouse input to a window through Qt's test entry point and, separately, records which
 * controls receive the presses. The driver keeps the held buttons and a clock shared by all
 * drivers; Qt tells single from double clicks by that clock. The recorder watches the whole
 * application and keeps what reaches its window's controls.
 */
#include "mouse_driver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>
#include <QtTest/qtestmouse.h>

#include "ui/controls.h"

void TMouseDriver::Press(QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers keys, TPressKind kind) {
    // With an interval of 400 ms a single press lands 4000 ms later, a double click 1 ms later.
    timestamp_ += kind == TPressKind::DoubleClick ? 1 : 10 * QGuiApplication::styleHints()->mouseDoubleClickInterval();
    held_ |= button;
    Send(pos, button, QEvent::MouseButtonPress, keys);
}

void TMouseDriver::Release(QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    timestamp_ += 1;
    // Cleared before sending, because a release reports the buttons still down afterwards.
    held_ &= ~button;
    Send(pos, button, QEvent::MouseButtonRelease, keys);
}

void TMouseDriver::Move(QPointF pos, Qt::KeyboardModifiers keys) {
    timestamp_ += 1;
    Send(pos, Qt::NoButton, QEvent::MouseMove, keys);
}

void TMouseDriver::Send(QPointF pos, Qt::MouseButton button, int type, Qt::KeyboardModifiers keys) {
    const QPointF global = window_->mapToGlobal(pos);
    qt_handleMouseEvent(window_, pos, global, held_, button, static_cast<QEvent::Type>(type), keys,
                        timestamp_);
    // Handles queued events before the caller checks results.
    QCoreApplication::processEvents();
}

TDeliveryRecorder::TDeliveryRecorder(QWidget* window) : window_(window) {
    qApp->installEventFilter(this);
}

TDeliveryRecorder::~TDeliveryRecorder() { qApp->removeEventFilter(this); }

std::vector<TDelivery> TDeliveryRecorder::Take() { return std::exchange(deliveries_, {}); }

bool TDeliveryRecorder::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (!press && !doubleClick) return false;
    auto* control = qobject_cast<TControl*>(watched);
    if (control && control->window() == window_) {
        deliveries_.push_back({control, static_cast<QMouseEvent*>(event)->position(), doubleClick});
    }
    // Returning false lets the event go on to its receiver.
    return false;
}
