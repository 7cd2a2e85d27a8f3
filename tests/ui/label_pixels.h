// Reading a label's colours back from a picture of the client area.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

// The colour that covers most of the area: a label's background, or what
// lies beneath a transparent one.
QColor MostCommonColour(const QImage& picture, QRect area);

// Text is drawn smoothed: every pixel of it is a mix of the text colour and
// the background, and the strongest are (nearly) pure text colour. Returns
// how much text colour the strongest pixel of the area holds, 0 to 1, or -1
// when some pixel is no such mix (text in another colour).
double StrongestTextMix(const QImage& picture, QRect area, QColor background, QColor text);

class TLabel;

// The size a label takes for its caption: one line in its font; an empty
// caption measures as one blank.
QSize CaptionSize(const TLabel& label);

// An opaque label as it should look: its box in the background colour, its
// caption on the font's baseline at the left edge, in the text colour.
QImage ExpectedOpaqueLabel(const TLabel& label, QColor background, QColor text);
