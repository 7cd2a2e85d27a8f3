// Tension table (Image3) and drainage bar chart (Image4) of one press.
//
// Nw: available water, whole percent (5..25); Na: drained (air) volume of a
// row, whole percent (0..16); v: the row's tension in kPa (15..225), which is
// also the table line's y and the bar's x. Bars: 10 px wide, 5 px per percent,
// standing on row H - 11.
#include "model/numbertext.h"
#include "model/shown_quantities.h"
#include "ui/accessibility.h"
#include "ui/tform1.h"

using texwater::RoundHalfEven;
using texwater::WholePercent;

namespace {

// Left edges (px) of the table's three columns: tension, water, air.
constexpr int kTensionColumn = 10;
constexpr int kWaterColumn = 45;
constexpr int kAirColumn = 80;
constexpr int kBarWidth = 10;          // px
constexpr int kBarPixelsPerPercent = 5;
constexpr int kChartBaseRise = 10;     // bars stand on row H - 11: their exclusive bottom is H - 10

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
    const int base = H - kChartBaseRise;
    const std::int64_t Nw = WholePercent(Props.AvailableWater);
    QStringList rowsRead;  // what a screen reader hears of the table
    for (const texwater::TTensionRow& row : Props.Rows) {
        const int v = static_cast<int>(row.Tension);
        const std::int64_t Na = WholePercent(row.Air);
        const QString tension = Text(RoundHalfEven(row.Tension));
        const QString water = Text(WholePercent(row.Water));
        const QString air = Text(Na);
        table.SetFontColor(TColor::clBlack);
        table.TextOut(kTensionColumn, v, tension);
        table.SetFontColor(TColor::clBlue);
        table.TextOut(kWaterColumn, v, water);
        table.SetFontColor(TColor::clWhite);
        table.TextOut(kAirColumn, v, air);
        rowsRead << TensionRowDescription(tension, water, air);

        chart.SetBrushColor(TColor::clWhite);
        chart.Rectangle(v, base, v + kBarWidth, base - kBarPixelsPerPercent * static_cast<int>(Nw));
        chart.SetBrushColor(TColor::clBlue);
        chart.Rectangle(v, base, v + kBarWidth, base - kBarPixelsPerPercent * static_cast<int>(Nw - Na));
    }
    Image3->setAccessibleDescription(rowsRead.join(QStringLiteral("; ")));
}
