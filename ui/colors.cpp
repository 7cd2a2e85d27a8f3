/*
 * Turns a named colour into RGB: most names map to constants, while three are looked up in the
 * application palette at each call, so a palette change shows the next time the colour is asked
 * for.
 */
#include "ui/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor SystemColor(QPalette::ColorRole role) {
    // The Active group is read whichever window has the focus, so these colours do not shift when
    // the window loses it.
    return QGuiApplication::palette().color(QPalette::Active, role);
}

}  // namespace

QColor ColorOf(TColor color) {
    switch (color) {
        case TColor::clBlack: return QColor(0, 0, 0);
        case TColor::clMaroon: return QColor(128, 0, 0);
        case TColor::clGreen: return QColor(0, 128, 0);
        case TColor::clNavy: return QColor(0, 0, 128);
        case TColor::clBlue: return QColor(0, 0, 255);
        case TColor::clWhite: return QColor(255, 255, 255);
        case TColor::clMedGray: return QColor(160, 160, 164);
        case TColor::clSkyBlue: return QColor(166, 202, 240);
        case TColor::clCream: return QColor(255, 251, 240);
        case TColor::LightGrey: return QColor(221, 221, 221);
        // The active title bar has no palette role in Qt; this is the common
        // desktop default for it.
        case TColor::clActiveCaption: return QColor(153, 180, 209);
        case TColor::clBtnFace: return SystemColor(QPalette::Button);
        case TColor::clMenuText: return SystemColor(QPalette::WindowText);
        case TColor::clWindowText: return SystemColor(QPalette::WindowText);
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return QColor(0, 0, 0);
}
