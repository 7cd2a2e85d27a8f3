// Named colours of the window. Fixed colours have fixed RGB values; the four
// system colours follow the desktop's palette (see ColorOf).
#pragma once

#include <QColor>

enum class TColor {
    clBlack,
    clMaroon,
    clGreen,
    clNavy,
    clBlue,
    clWhite,
    clMedGray,
    clSkyBlue,
    clCream,
    LightGrey,  // 221, 221, 221: ground of the table and chart surfaces
    // System colours: resolved from the desktop when they are used.
    clActiveCaption,
    clBtnFace,
    clMenuText,
    clWindowText,
};

// RGB of a named colour; system colours read the application palette.
QColor ColorOf(TColor color);
