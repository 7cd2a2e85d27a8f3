// Results panel, soil column diagram and drainage readouts of one press.
//
// The column (Shape1) stands for 30 cm of soil, 1 m wide, drawn 120 px high:
// a volume fraction f is a bar of RoundHalfEven(120 f) px standing on row 519.
// Fixed rows: 520 is one below the column's bottom, 510 ten above it.
#include "model/numbertext.h"
#include "ui/tform1.h"

using texwater::Extended;
using texwater::RoundHalfEven;

namespace {

// Bar height in pixels of a volume fraction in the 120-px column (0..120).
int ColumnPixels(double fraction) {
    return static_cast<int>(RoundHalfEven(120 * Extended(fraction)));
}

}  // namespace

void TForm1::ShowResults(const texwater::TSoilWaterProps& Props) {
    const QString percent = QStringLiteral(" %");
    LabCC->SetCaption(Text(RoundHalfEven(100 * Extended(Props.FieldCapacity))) + percent);
    LabMP->SetCaption(Text(RoundHalfEven(100 * Extended(Props.WiltingPoint))) + percent);
    LabAU->SetCaption(Text(RoundHalfEven(100 * Extended(Props.AvailableWater))) + percent);
    LabSat->SetCaption(Text(RoundHalfEven(100 * Extended(Props.Saturation))) + percent);
    // Water above field capacity drained at the saturated conductivity, in
    // liters per hour through 1 m²; negative (and then hidden) when FC > sat.
    const Extended drainage = ((Extended(Props.Saturation) - Props.FieldCapacity) * 100) * Props.Conductivity;
    LabVP->SetCaption(Text(Extended(RoundHalfEven(drainage)) / 10) + QStringLiteral(" liters/h"));

    const int nS = ColumnPixels(Props.Saturation);
    const int nC = ColumnPixels(Props.FieldCapacity);
    const int nM = ColumnPixels(Props.WiltingPoint);
    ShapeSAT->SetTop(520 - nS);
    ShapeSAT->SetHeight(nS);
    Shape4->SetTop(ShapeSAT->Top());
    Shape4->SetHeight(521 - ShapeSAT->Top());
    Label1->SetTop(510 - nS);
    ShapeCC->SetTop(520 - nC);
    Label9->SetTop(ShapeCC->Top() - 11);
    Shape3->SetTop(520 - nC);
    Shape3->SetHeight(521 - ShapeCC->Top());
    Label11->SetTop(520 - nC);
    ShapeCC->SetHeight(nC);
    ShapeMP->SetTop(520 - nM);
    ShapeMP->SetHeight(nM);
    Label10->SetTop(ShapeMP->Top() - 11);
    Shape5->SetTop(ShapeMP->Top());
    Shape5->SetHeight(521 - ShapeMP->Top());
    Shape6->SetTop(Label11->Top());
    Shape6->SetHeight(ShapeMP->Top() - Label11->Top());
    LabLitAU->SetTop(ShapeCC->Top() + 13);
    // 300 liters of soil: 30 cm deep, 1 m x 1 m.
    LabLitAU->SetCaption(Text(Extended(RoundHalfEven(3000 * Extended(Props.AvailableWater))) / 10) +
                         QStringLiteral(" liters"));

    if (Props.FieldCapacity >= Props.Saturation) {
        Image2->SetVisible(false);
        LabTiemPerco->SetVisible(false);
        LabVP->SetVisible(false);
    } else {
        Image2->SetVisible(true);
        LabTiemPerco->SetVisible(true);
        // Hours for water at the saturated conductivity to pass the 30 cm.
        LabTiemPerco->SetCaption(Text(RoundHalfEven(30 / Extended(Props.Conductivity))) + QStringLiteral(" h"));
        LabVP->SetVisible(true);
    }
}
