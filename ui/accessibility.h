// The main window's controls as assistive technology (a screen reader) sees
// them through Qt's accessibility interface (QAccessible):
//   label    static text named by its caption, so the results of a press can
//            be read; an empty label is named by what it will show;
//   picture  graphic named by what it shows;
//   shape    graphic named by the level or mark it draws;
// and a control with a click handler (the two web links) is a link whose
// press action runs that handler.
#pragma once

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
