// What the window must show after a press on picture pixel (X, Y) inside the
// triangle, worked out from the model alone: marker, texture labels, the four
// result percentages, the three soil-column bars and the title.
#pragma once

#include <QPoint>
#include <QString>

class TForm1;

// Mismatches between the window and the press's results, one per line;
// empty when the window shows exactly that press.
QString PressMismatches(const TForm1& form, QPoint pixel);
