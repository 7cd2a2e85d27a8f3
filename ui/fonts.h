// Fonts of the window. The layout names the classic 96-dpi desktop faces;
// where the desktop lacks them, the metric-compatible free faces stand in at
// the same pixel height and style.
#pragma once

#include <QFont>

enum class TFontFace { MSSansSerif, Courier };

// Character set a font asks for. Every caption is plain ASCII and Qt fonts are
// Unicode, so the setting is carried for completeness and changes no glyph.
enum class TCharset { Default, Ansi };

struct TFontSpec {
    TFontFace Face = TFontFace::MSSansSerif;
    int PixelHeight = 11;  // character height in pixels at 96 dpi
    bool Bold = false;
    bool Underline = false;
    TCharset Charset = TCharset::Default;
};

QFont MakeFont(const TFontSpec& spec);
