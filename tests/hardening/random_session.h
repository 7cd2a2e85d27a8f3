// One seeded run of random mouse input on a shown window, checked after every
// event against a reference window, the model and the routing rule.
#pragma once

#include <QStringList>
#include <random>

#include "mouse_driver.h"
#include "tests/kit/form_fixture.h"

class TRandomSession {
public:
    // driven: shown; reference: a window of its own that takes only the
    // presses routed to Image1 inside the triangle, by direct calls.
    TRandomSession(TFormUnderTest& driven, TForm1& reference, unsigned seed)
        : driven_(driven), form_(driven.Form), reference_(reference),
          driver_(form_.windowHandle()), recorder_(&form_), random_(seed) {}

    void Run(int actions);
    int Events() const { return events_; }
    int ValidPresses() const { return validPresses_; }
    int Clicks() const { return static_cast<int>(expectedOpens_.size()); }

private:
    void Step();
    void DoubleClick(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void Press(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers keys, TPressKind kind);
    void Release(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void Move(QPointF at, Qt::KeyboardModifiers keys);
    void CheckDeliveries(TControl* expected, QPoint client);
    void ApplyIfValid(TControl* control, QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void CheckMatchesReference();

    QPointF PickPosition();
    QPoint PointIn(const QRect& rect);
    Qt::KeyboardModifiers PickKeys();
    Qt::MouseButton PickButton(bool held);
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    QPoint ClientOf(QPointF window) const;
    QPointF WindowOf(QPoint client) const { return WindowPointOf(form_, client); }

    TFormUnderTest& driven_;
    TForm1& form_;
    TForm1& reference_;
    TMouseDriver driver_;
    TDeliveryRecorder recorder_;
    TAddressRecorder addresses_;
    std::mt19937 random_;
    TControl* leftGrab_ = nullptr;     // receives every press while the left button is held
    TControl* leftPressed_ = nullptr;  // took the left press: a release over it is a click
    QStringList expectedOpens_;
    int validPresses_ = 0;
    int events_ = 0;
    QString action_;
};
