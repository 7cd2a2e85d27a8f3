// The fixed layout of the main window: its own settings and its 39 controls
// in creation order, which is also the stacking order (later over earlier).
// Coordinates are client pixels of a 96-dpi screen. Label sizes are not
// stored: a label measures its caption in its font.
#pragma once

#include <Qt>
#include <array>
#include <variant>

#include "ui/colors.h"
#include "ui/fonts.h"

class TForm1;
class TPicture;
class TLabel;
class TShape;
enum class TShapeType;

enum class TBackground {
    Window,       // the window's colour
    Stored,       // the label's own Color
    Transparent,  // nothing: only the text is drawn
};

enum class TPictureId { None, Triangle, Arrow, Logo };

// Which field of TForm1 the control is; its type gives the control's kind.
using TControlField = std::variant<TPicture* TForm1::*, TLabel* TForm1::*, TShape* TForm1::*>;

struct TControlLayout {
    const char* Name;
    TControlField Field;
    int Left, Top, Width, Height;
    // Labels
    const char* Caption = "";
    TFontSpec Font{};
    TColor FontColor = TColor::clWindowText;
    TBackground Background = TBackground::Window;
    TColor Color = TColor::clActiveCaption;  // stored background, if any
    // Shapes
    TShapeType Shape{};  // rectangle unless stated
    TColor Brush = TColor::clWhite;
    TColor Pen = TColor::clBlack;
    // Pictures
    TPictureId Picture = TPictureId::None;
    bool AutoSize = false;
    // All
    bool Visible = true;
    Qt::CursorShape Cursor = Qt::ArrowCursor;
    // What a screen reader calls the control; a label reads as its caption
    // and has this as its description. None for labels with fixed captions.
    const char* ReadableName = nullptr;
};

struct TWindowLayout {
    int Left, Top;      // screen position of the outer frame
    int Width, Height;  // outer size, frame and title bar included
    const char* Caption;
    TColor Color;       // client-area background
    TFontSpec Font;     // inherited by controls that store none
    TColor FontColor;
};

inline constexpr int kControlCount = 39;

extern const TWindowLayout kWindowLayout;
extern const std::array<TControlLayout, kControlCount> kControlLayout;

// Host name that the logo link opens (a build-time setting).
extern const char* const LogoLinkHost;
