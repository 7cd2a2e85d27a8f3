// Everything a press or a click may change, taken at one moment: the title,
// every control's settings, the two drawing surfaces and the client picture.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "tests/kit/qt_printers.h"
#include "ui/tform1.h"

struct ControlState {
    QString Name;
    QRect Geometry;
    bool Visible;
    Qt::CursorShape Cursor;
    QString Caption;  // labels only

    bool operator==(const ControlState&) const = default;
};

void PrintTo(const ControlState& state, std::ostream* out);

struct FormState {
    QString Title;
    std::vector<ControlState> Controls;  // creation order
    std::optional<QImage> Table;         // Image3's surface, once it exists
    std::optional<QImage> Chart;         // Image4's surface, once it exists
    QImage Picture;                      // the client area as shown
};

FormState CaptureState(const TForm1& form);

// One expectation per difference, naming what differs.
void ExpectSameState(const FormState& before, const FormState& after);
