// The window's state at one moment, to compare before and after an action or
// between two windows: the title and every control's settings, and in a full
// capture also the pointers, the two drawing surfaces and the client picture.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <ostream>
#include <vector>

#include "tests/kit/qt_printers.h"
#include "ui/tform1.h"

struct TControlState {
    QString Name;
    QRect Geometry;
    bool Visible = true;
    std::optional<Qt::CursorShape> Cursor;  // full capture only
    QString Caption;                        // labels only

    bool operator==(const TControlState&) const = default;
};

void PrintTo(const TControlState& state, std::ostream* out);

struct TFormState {
    QString Title;
    std::vector<TControlState> Controls;  // creation order
    // Full capture only:
    std::optional<QImage> Table;  // Image3's surface, once it exists
    std::optional<QImage> Chart;  // Image4's surface, once it exists
    QImage Picture;               // the client area as shown

    bool operator==(const TFormState&) const = default;
};

// Everything a press or a click may change.
TFormState CaptureState(const TForm1& form);

// The layout alone: the title and each control's name, geometry, visibility
// and caption, without pointers or pixels. Cheap enough to take after every
// event of a long run, and alike for a shown window and one never shown.
TFormState CaptureLayout(const TForm1& form);

// One expectation per difference, naming what differs.
void ExpectSameState(const TFormState& before, const TFormState& after);

// Human-readable list of the settings in which two states differ.
QString DescribeDifference(const TFormState& expected, const TFormState& actual);
