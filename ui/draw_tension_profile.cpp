// Tension table (Image3) and drainage bar chart (Image4) of one press.
//
// Nw: available water, whole percent (5..25); Na: drained (air) volume of a
// row, whole percent (0..16); v: the row's tension in kPa (15..225), which is
// also the table line's y and the bar's x. Bars: 10 px wide, 5 px per percent,
// standing on row H - 11.
#include "model/numbertext.h"
#include "ui/tform1.h"

using texwater::Extended;
using texwater::RoundHalfEven;

namespace {

void Clear(TPicture* picture) {
    TCanvas& canvas = picture->Canvas();  // created on first use, then kept
    canvas.SetPenColor(TColor::clBtnFace);
    canvas.SetBrushColor(TColor::LightGrey);
    canvas.Rectangle(0, 0, picture->Width(), picture->Height());
}

}  // namespace

void TForm1::DrawTensionProfile(const texwater::TSoilWaterProps& Props) {
    Clear(Image4);
    Clear(Image3);
    TCanvas& table = Image3->Canvas();
    TCanvas& chart = Image4->Canvas();
    const int H = Image4->Height();
    const std::int64_t Nw = RoundHalfEven(100 * Extended(Props.AvailableWater));
    for (const texwater::TTensionRow& row : Props.Rows) {
        const int v = static_cast<int>(row.Tension);
        const std::int64_t Na = RoundHalfEven(100 * Extended(row.Air));
        table.SetFontColor(TColor::clBlack);
        table.TextOut(10, v, Text(RoundHalfEven(row.Tension)));
        table.SetFontColor(TColor::clBlue);
        table.TextOut(45, v, Text(RoundHalfEven(100 * Extended(row.Water))));
        table.SetFontColor(TColor::clWhite);
        table.TextOut(80, v, Text(Na));

        chart.SetBrushColor(TColor::clWhite);
        chart.Rectangle(v, H - 10, v + 10, H - 10 - 5 * static_cast<int>(Nw));
        chart.SetBrushColor(TColor::clBlue);
        chart.Rectangle(v, H - 10, v + 10, H - 10 - 5 * static_cast<int>(Nw - Na));
    }
}
