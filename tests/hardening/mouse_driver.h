// Mouse input through the window system's own entry point, so that the window
// picks the receiving control (topmost under the pointer, or the one that
// took the left press while the left button is down) exactly as for a real
// pointer.
// Positions are window coordinates and may lie outside the window.
#pragma once

#include <QObject>
#include <QPointF>
#include <vector>

class QWindow;
class TControl;

enum class TPressKind {
    Single,       // far from any earlier press in time: never a double click
    DoubleClick,  // right after a release of the same button: Qt makes it a double click
};

class TMouseDriver {
public:
    explicit TMouseDriver(QWindow* window) : window_(window) {}

    void Press(QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers keys,
               TPressKind kind = TPressKind::Single);
    void Release(QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void Move(QPointF pos, Qt::KeyboardModifiers keys);
    Qt::MouseButtons Held() const { return held_; }

private:
    void Send(QPointF pos, Qt::MouseButton button, int type, Qt::KeyboardModifiers keys);

    QWindow* window_;
    Qt::MouseButtons held_;
    static inline int timestamp_ = 1;  // one clock for every driver of the process
};

// A press or double click as a control received it.
struct TDelivery {
    TControl* Control;
    QPointF Position;  // in the control's coordinates
    bool DoubleClick;
};

// Records every press and double click that reaches a control of one window.
class TDeliveryRecorder : public QObject {
public:
    explicit TDeliveryRecorder(QWidget* window);
    ~TDeliveryRecorder() override;
    const std::vector<TDelivery>& Peek() const { return deliveries_; }
    std::vector<TDelivery> Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::vector<TDelivery> deliveries_;
};
