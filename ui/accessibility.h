// The main window's controls as assistive technology (a screen reader) sees
// them through Qt's accessibility interface (QAccessible):
//   label    static text named by its caption, so the results of a press can
//            be read; an empty label is named by what it will show;
//   picture  graphic named by what it shows;
//   shape    graphic named by the level or mark it draws;
// and a control with a click handler (the two web links) is a link whose
// press action runs that handler.
//
// After a press, two pictures also describe what they show: the triangle the
// pressed texture and its USDA class, the tension table its rows as drawn.
#pragma once

#include <QString>

#include "model/texture.h"

class QWidget;
class TControl;

// Registers the accessible interface of the three control kinds (once per
// process).
void InstallControlAccessibility();

// Gives a control its readable name (nullptr: none) and, for a label, the
// same text as the description of what its caption means.
void SetReadableName(TControl* control, const char* readableName);

// Tells assistive technology that a label's caption (its accessible name)
// changed. Costs nothing while no assistive technology listens.
void NotifyCaptionChanged(QWidget* label);

// What the triangle reads after a press, e.g. "Sandy clay loam: clay 25 %,
// sand 55 %, silt 20 %".
QString TextureDescription(const texwater::TSoilTexture& texture);

// One drawn row of the tension table, e.g. "15 kPa: water 14 %, air 0 %";
// the three numbers as drawn. Rows read in their drawn order, joined by "; ".
QString TensionRowDescription(const QString& tension, const QString& water, const QString& air);
