// Results panel, soil column diagram and drainage readouts of one press.
//
// The column (Shape1, rows 400..519) stands for 30 cm of soil, 1 m wide: a
// volume fraction f is a bar of RoundHalfEven(120 f) px standing on its bottom
// row 519. The thin side marks run from their level down to row 520, one past
// the column's bottom; the captions hang at fixed distances from the levels
// they name.
#include "model/numbertext.h"
#include "model/shown_quantities.h"
#include "ui/tform1.h"

using texwater::Extended;
using texwater::RoundHalfEven;

namespace {

constexpr int kColumnPixels = 120;  // px of bar for a volume fraction of 1 (30 cm)
constexpr int kBarBase = 520;       // one below the column's bottom row: a bar of n px has its top at kBarBase - n
constexpr int kMarkEnd = 521;       // side marks end here (exclusive): through row 520
constexpr int kSaturationCaptionRise = 10;  // Label1's top above the saturation level
constexpr int kLevelCaptionRise = 11;       // Label9 and Label10's tops above their levels
constexpr int kLitersCaptionDrop = 13;      // LabLitAU's top below the field-capacity level

// Bar height in pixels of a volume fraction in the column (0..120).
int ColumnPixels(double fraction) {
    return static_cast<int>(RoundHalfEven(kColumnPixels * Extended(fraction)));
}

// Sets a bar or mark to run from top down to the exclusive bottom row end.
void Span(TShape* shape, int top, int end) {
    shape->SetTop(top);
    shape->SetHeight(end - top);
}

}  // namespace

void TForm1::ShowResults(const texwater::TSoilWaterProps& Props) {
    const QString percent = QStringLiteral(" %");
    LabCC->SetCaption(Text(texwater::WholePercent(Props.FieldCapacity)) + percent);
    LabMP->SetCaption(Text(texwater::WholePercent(Props.WiltingPoint)) + percent);
    LabAU->SetCaption(Text(texwater::WholePercent(Props.AvailableWater)) + percent);
    LabSat->SetCaption(Text(texwater::WholePercent(Props.Saturation)) + percent);
    LabVP->SetCaption(Text(texwater::OneDecimal(texwater::DrainageTenthsPerHour(Props))) +
                      QStringLiteral(" liters/h"));

    const int saturationTop = kBarBase - ColumnPixels(Props.Saturation);
    const int fieldCapacityTop = kBarBase - ColumnPixels(Props.FieldCapacity);
    const int wiltingPointTop = kBarBase - ColumnPixels(Props.WiltingPoint);
    Span(ShapeSAT, saturationTop, kBarBase);
    Span(Shape4, saturationTop, kMarkEnd);
    Label1->SetTop(saturationTop - kSaturationCaptionRise);
    Span(ShapeCC, fieldCapacityTop, kBarBase);
    Label9->SetTop(fieldCapacityTop - kLevelCaptionRise);
    Span(Shape3, fieldCapacityTop, kMarkEnd);
    Label11->SetTop(fieldCapacityTop);
    Span(ShapeMP, wiltingPointTop, kBarBase);
    Label10->SetTop(wiltingPointTop - kLevelCaptionRise);
    Span(Shape5, wiltingPointTop, kMarkEnd);
    Span(Shape6, fieldCapacityTop, wiltingPointTop);  // the available-water range
    LabLitAU->SetTop(fieldCapacityTop + kLitersCaptionDrop);
    LabLitAU->SetCaption(Text(texwater::OneDecimal(texwater::ColumnAvailableWaterTenths(Props))) +
                         QStringLiteral(" liters"));

    const bool drains = texwater::DrainageShown(Props);
    Image2->SetVisible(drains);
    LabTiemPerco->SetVisible(drains);
    LabVP->SetVisible(drains);
    if (drains)
        LabTiemPerco->SetCaption(Text(RoundHalfEven(texwater::DrainageHours(Props))) + QStringLiteral(" h"));
}
