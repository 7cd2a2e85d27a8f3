/*
 * Holds the window's settings and the table of its controls as plain data. TForm1::CreateControls
 * walks the rows from first to last, creates the kind of control that each Field calls for and
 * stores it in that member. Row order matters: ShapeCC, from y 480, comes after ShapeSAT, which
 * spans 448 to 497, and covers its lowest 18 pixel rows; swapped, ShapeSAT would hide the top of
 * ShapeCC. Members left out of a row take TControlLayout's defaults. Adding or removing a row
 * means changing kControlCount too: with too few rows the array ends in blank entries whose Field
 * is a null member pointer.
 */
#include "ui/layout.h"

#include "ui/controls.h"
#include "ui/tform1.h"

// The build's LogoLinkHost setting (top-level CMakeLists.txt).
const char* const LogoLinkHost = TEXWATER_LOGO_LINK_HOST;

namespace {

using F = TFontFace;
using C = TColor;
using B = TBackground;
using T = TForm1;

// Values are positional, in TFontSpec's order: face, pixel height, bold, underline, charset; those
// left out keep their defaults. Titulos and Label13 name no font and so get a default TFontSpec,
// which has the same values as this one. Changing only this constant would set those two headings
// apart from the labels that name it.
constexpr TFontSpec kSans11{F::MSSansSerif, 11};
// The third value is Bold. Label1, Label9 and Label10 use this font with a transparent background
// and lie on the soil column. Their rows come after Shape1, ShapeSAT, ShapeCC and ShapeMP, so the
// text is drawn over the fills; moved ahead of those rows, it would be covered.
constexpr TFontSpec kSans12Bold{F::MSSansSerif, 12, true};
// The false for Bold has to be written out, since Underline is the fourth value: with it dropped,
// true would land in Bold and the link LabDorvan would come out bold and not underlined.
constexpr TFontSpec kSans13Underline{F::MSSansSerif, 13, false, true};
constexpr TFontSpec kSans16{F::MSSansSerif, 16};
// Here false stands for no underline and is needed to reach Charset, the fifth value, which
// MakeFont does not read. The three percentages in this font start with empty captions and grow to
// the right from a fixed Left once they are filled: LabArena at 672 has 32 px before LabLimo at
// 704, which has 35 px before LabArcilla at 739.
constexpr TFontSpec kCourier13Bold{F::Courier, 13, true, false, TCharset::Ansi};

}  // namespace

// This const is visible to other source files only because ui/layout.h, included above, declares
// it extern; a namespace-scope const is otherwise local to its file. Width and Height include the
// frame, so the controls have less room than 890 by 640. By the listed sizes they reach x 849
// (Kavro_logo) and y 581 (LabVP, LabTiemPerco), which leaves 41 px across and 59 px down for frame
// and margin together. Color is also handed to every label whose Background is Window, so changing
// it recolours those labels too.
const TWindowLayout kWindowLayout{
    .Left = 414, .Top = 151, .Width = 890, .Height = 640,
    .Caption = "To start, please clic over the texture triangle",
    .Color = C::clActiveCaption,
    .Font = kSans11,
    .FontColor = C::clWindowText,
};

// clang-format off
const std::array<TControlLayout, kControlCount> kControlLayout{{
    {.Name = "Image2", .Field = &T::Image2, .Left = 456, .Top = 496, .Width = 113, .Height = 81,
     .Picture = TPictureId::Arrow, .Visible = false,
     .ReadableName = "Drainage arrow"},
    {.Name = "Image1", .Field = &T::Image1, .Left = 248, .Top = 32, .Width = 378, .Height = 335,
     .Picture = TPictureId::Triangle, .AutoSize = true,
     .ReadableName = "Soil texture triangle: press a point inside it"},
    {.Name = "LabArcilla", .Field = &T::LabArcilla, .Left = 739, .Top = 0, .Width = 10, .Height = 13,
     .Font = kCourier13Bold,
     .ReadableName = "Clay, percent"},
    {.Name = "LabArena", .Field = &T::LabArena, .Left = 672, .Top = 8, .Width = 10, .Height = 13,
     .Font = kCourier13Bold,
     .ReadableName = "Sand, percent"},
    {.Name = "LabLimo", .Field = &T::LabLimo, .Left = 704, .Top = 8, .Width = 10, .Height = 13,
     .Font = kCourier13Bold,
     .ReadableName = "Silt, percent"},
    {.Name = "LabCC", .Field = &T::LabCC, .Left = 824, .Top = 64, .Width = 4, .Height = 20,
     .Font = kSans16,
     .ReadableName = "Field capacity"},
    {.Name = "LabMP", .Field = &T::LabMP, .Left = 824, .Top = 88, .Width = 4, .Height = 20,
     .Font = kSans16, .FontColor = C::clNavy, .Background = B::Stored, .Color = C::clActiveCaption,
     .ReadableName = "Wilting point"},
    {.Name = "LabAU", .Field = &T::LabAU, .Left = 824, .Top = 112, .Width = 9, .Height = 20,
     .Caption = "0", .Font = kSans16, .FontColor = C::clGreen,
     .ReadableName = "Available water"},
    {.Name = "LabSat", .Field = &T::LabSat, .Left = 824, .Top = 40, .Width = 4, .Height = 20,
     .Font = kSans16,
     .ReadableName = "Saturation"},
    {.Name = "LabVP", .Field = &T::LabVP, .Left = 448, .Top = 568, .Width = 3, .Height = 13,
     .Font = kSans11, .FontColor = C::clMenuText,
     .ReadableName = "Drainage rate"},
    {.Name = "Label2", .Field = &T::Label2, .Left = 640, .Top = 40, .Width = 181, .Height = 20,
     .Caption = "Saturation (a):                    ", .Font = kSans16, .FontColor = C::clSkyBlue,
     .Background = B::Stored, .Color = C::clMedGray},
    {.Name = "Label3", .Field = &T::Label3, .Left = 640, .Top = 64, .Width = 126, .Height = 20,
     .Caption = "Field Capacity (b):", .Font = kSans16, .FontColor = C::clBlue},
    {.Name = "Label4", .Field = &T::Label4, .Left = 640, .Top = 88, .Width = 155, .Height = 20,
     .Caption = "Wilting point: PWP (c):", .Font = kSans16, .FontColor = C::clNavy,
     .Background = B::Stored, .Color = C::clBtnFace},
    {.Name = "Label5", .Field = &T::Label5, .Left = 640, .Top = 112, .Width = 154, .Height = 20,
     .Caption = "Available water (b - c):", .Font = kSans16, .FontColor = C::clGreen},
    {.Name = "Shape1", .Field = &T::Shape1, .Left = 440, .Top = 400, .Width = 400, .Height = 120,
     .Brush = C::clMaroon, .Pen = C::clMaroon,
     .ReadableName = "Soil column, 30 cm deep and 1 m wide"},
    {.Name = "ShapeSAT", .Field = &T::ShapeSAT, .Left = 440, .Top = 448, .Width = 400, .Height = 50,
     .Brush = C::clSkyBlue,
     .ReadableName = "Water at saturation"},
    {.Name = "ShapeCC", .Field = &T::ShapeCC, .Left = 440, .Top = 480, .Width = 400, .Height = 41,
     .Brush = C::clBlue,
     .ReadableName = "Water at field capacity"},
    {.Name = "ShapeMP", .Field = &T::ShapeMP, .Left = 440, .Top = 504, .Width = 400, .Height = 17,
     .Brush = C::clNavy,
     .ReadableName = "Water at the wilting point"},
    {.Name = "Label6", .Field = &T::Label6, .Left = 416, .Top = 384, .Width = 23, .Height = 13,
     .Caption = "0 cm", .Font = kSans11, .FontColor = C::clGreen},
    {.Name = "Label7", .Field = &T::Label7, .Left = 407, .Top = 520, .Width = 32, .Height = 13,
     .Caption = "-30 cm", .Font = kSans11, .FontColor = C::clGreen},
    {.Name = "Label8", .Field = &T::Label8, .Left = 640, .Top = 376, .Width = 17, .Height = 13,
     .Caption = "1 m", .Font = kSans11, .FontColor = C::clGreen},
    {.Name = "LabLitAU", .Field = &T::LabLitAU, .Left = 344, .Top = 488, .Width = 5, .Height = 13,
     .Font = kSans12Bold, .FontColor = C::clGreen, .Background = B::Stored, .Color = C::clBtnFace,
     .ReadableName = "Available water in the soil column"},
    {.Name = "LabDorvan", .Field = &T::LabDorvan, .Left = 376, .Top = 8, .Width = 127, .Height = 16,
     .Caption = "texwater.example.org", .Font = kSans13Underline, .FontColor = C::clBlue,
     .Cursor = Qt::PointingHandCursor,
     .ReadableName = "Maker's web site"},
    {.Name = "Image3", .Field = &T::Image3, .Left = 16, .Top = 64, .Width = 105, .Height = 249,
     .ReadableName = "Tension table: tension in kPa, available water and air in percent"},
    {.Name = "Titulos", .Field = &T::Titulos, .Left = 24, .Top = 24, .Width = 83, .Height = 13,
     .Caption = "Tens  Water    Air"},
    {.Name = "Image4", .Field = &T::Image4, .Left = 16, .Top = 400, .Width = 249, .Height = 137,
     .ReadableName = "Drainage chart: available water left at each tension"},
    {.Name = "Shape2", .Field = &T::Shape2, .Left = 312, .Top = 112, .Width = 8, .Height = 8,
     .Shape = TShapeType::Circle,
     .ReadableName = "Marker of the pressed point"},
    {.Name = "Label1", .Field = &T::Label1, .Left = 488, .Top = 432, .Width = 123, .Height = 13,
     .Caption = "Saturation                ", .Font = kSans12Bold, .FontColor = C::clSkyBlue,
     .Background = B::Transparent, .Color = C::clSkyBlue},
    {.Name = "Label9", .Field = &T::Label9, .Left = 608, .Top = 464, .Width = 80, .Height = 13,
     .Caption = "Field capacity", .Font = kSans12Bold, .FontColor = C::clBlue,
     .Background = B::Transparent, .Color = C::clBlue},
    {.Name = "Label10", .Field = &T::Label10, .Left = 736, .Top = 488, .Width = 29, .Height = 13,
     .Caption = "PWP", .Font = kSans12Bold, .FontColor = C::clNavy,
     .Background = B::Transparent, .Color = C::clNavy},
    {.Name = "Label11", .Field = &T::Label11, .Left = 344, .Top = 472, .Width = 29, .Height = 13,
     .Caption = "AWC", .Font = kSans12Bold, .FontColor = C::clGreen,
     .Background = B::Stored, .Color = C::clBtnFace},
    {.Name = "Shape3", .Field = &T::Shape3, .Left = 656, .Top = 480, .Width = 5, .Height = 41,
     .Brush = C::clBlue, .Pen = C::clWhite,
     .ReadableName = "Field capacity bar"},
    {.Name = "Shape4", .Field = &T::Shape4, .Left = 512, .Top = 448, .Width = 5, .Height = 73,
     .Brush = C::clSkyBlue, .Pen = C::clWhite,
     .ReadableName = "Saturation bar"},
    {.Name = "Shape5", .Field = &T::Shape5, .Left = 752, .Top = 504, .Width = 5, .Height = 17,
     .Brush = C::clBlue, .Pen = C::clWhite,
     .ReadableName = "Wilting point bar"},
    {.Name = "Shape6", .Field = &T::Shape6, .Left = 424, .Top = 480, .Width = 5, .Height = 25,
     .Brush = C::clGreen, .Pen = C::clGreen,
     .ReadableName = "Available water bar"},
    {.Name = "Label12", .Field = &T::Label12, .Left = 503, .Top = 544, .Width = 12, .Height = 13,
     .Caption = "(a)", .Font = kSans11, .FontColor = C::clBlack,
     .Background = B::Transparent, .Color = C::clCream},
    {.Name = "LabTiemPerco", .Field = &T::LabTiemPerco, .Left = 545, .Top = 568, .Width = 3, .Height = 13,
     .Font = kSans11, .FontColor = C::clMenuText,
     .ReadableName = "Drainage time"},
    {.Name = "Label13", .Field = &T::Label13, .Left = 24, .Top = 40, .Width = 84, .Height = 13,
     .Caption = "[KPa]   [%]       [%]"},
    {.Name = "Kavro_logo", .Field = &T::Kavro_logo, .Left = 640, .Top = 160, .Width = 209, .Height = 73,
     .Picture = TPictureId::Logo,
     .ReadableName = "Maker's logo: opens the maker's web page"},
}};
// clang-format on
