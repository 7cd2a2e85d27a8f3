// Which control of the main window a mouse event goes to.
//
// Qt grabs the mouse for whichever button goes down first: hold the right
// button on one control and every later event goes there. The window wants
// that only for the left button:
// - while the left button that went down on a control is held, every mouse
//   event goes to that control (Qt's own routing, kept as it is);
// - otherwise a press of the right or middle button goes to the topmost
//   visible control under the pointer and holds nothing, and moves go to the
//   control under the pointer, whatever buttons are held; the release of that
//   press goes to the control that took it, wherever the pointer is then
//   (a scroll bar ends its arrow's auto-repeat and lets its slider go only
//   on the release);
// - other buttons (Back, Forward and the like) do nothing anywhere;
// - a double click is two presses.
//
// The router sits in front of Qt's routing on the window: it hides the right
// and middle buttons from Qt unless the left one is held, so that Qt starts
// and ends its grab with the left button only, delivers the presses it hid
// and their releases itself, and drops every event of the other buttons.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>

class QMouseEvent;
class QWidget;
class QWindow;

class TMouseRouter : public QObject {
public:
    // window: the top-level widget whose controls take the presses.
    explicit TMouseRouter(QWidget* window);

    // Puts the router in front of the window's native window; call once it
    // exists (from the first show on). Repeated calls do no harm.
    void Attach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Route(QWindow* target, QMouseEvent* event);
    void Forward(QWindow* target, QMouseEvent& event, Qt::MouseButtons shown);
    void PressUnderPointer(const QMouseEvent& event);
    void ReleaseWherePressed(const QMouseEvent& event);
    Qt::MouseButtons PressedHere(const QWidget* receiver = nullptr) const;

    QWidget* window_;
    // The control that took each right or middle press delivered here, until
    // that button's release (null once the control is gone).
    std::map<Qt::MouseButton, QPointer<QWidget>> pressedOn_;
    const QEvent* forwarded_ = nullptr;  // the router's own event, on its way to Qt
};
