// A compact, comparable picture of everything a press may change: every
// control's geometry, caption and visibility, and the window title.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

class TForm1;

struct TControlState {
    QString Name;
    QRect Geometry;
    QString Caption;  // labels only
    bool Visible = true;
    bool operator==(const TControlState&) const = default;
};

struct TFormState {
    QString Title;
    std::vector<TControlState> Controls;  // creation order
    bool operator==(const TFormState&) const = default;
};

TFormState CaptureState(const TForm1& form);

// Human-readable list of the settings in which two states differ.
QString DescribeDifference(const TFormState& expected, const TFormState& actual);
