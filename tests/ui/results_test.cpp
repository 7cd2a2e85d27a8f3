// The results of a press: percentages, soil column bars, side bars and
// captions, liters of available water, and the drainage readouts.
#include "tests/kit/form_fixture.h"
#include "tests/kit/form_state.h"
#include "tests/ui/label_pixels.h"
#include "ui/colors.h"

namespace {

struct Bar {
    int Top, Height;
};

// The rows of kResults fill these fields by position, so a field added or moved here means
// changing every row. Captions are compared as whole strings, units included.
struct ResultsCase {
    const char* Name;
    QPoint Pixel;
    const char *Clay, *Sand, *Silt;
    // AU is CC less MP in each row, such as 33 % - 19 % = 14 % for Middle.
    const char *Sat, *CC, *MP, *AU, *VP;
    // ShapeSAT, ShapeCC and ShapeMP stand on one base line, so Top + Height is 520 in every row
    // (Middle: 460 + 60, 481 + 39, 497 + 23). Shape4, Shape3 and Shape5 share their tops but are
    // one pixel taller and end at 521.
    Bar ShapeSAT, Shape4;
    // Captions ride on their bars: Label1 sits 10 above the top of ShapeSAT, Label9 and Label10
    // sit 11 above ShapeCC and ShapeMP, and Label11 is level with the top of ShapeCC.
    int Label1Top;
    Bar ShapeCC;
    int Label9Top;
    Bar Shape3;
    int Label11Top;
    Bar ShapeMP;
    int Label10Top;
    // Shape6 fills the gap between the tops of ShapeCC and ShapeMP: for Middle it starts at 481
    // and is 497 - 481 = 16 high. LabLitAU lies 13 below its top, at 494.
    Bar Shape5, Shape6;
    int LabLitAUTop;
    const char* LabLitAU;
    // False only for Apex, where CC (66 %) exceeds Sat (59 %) and VP is negative.
    // ClosestToSaturation, with both at 57 %, still shows the readouts.
    bool DrainageShown;
    const char* LabTiemPerco;  // a hidden readout keeps the layout's empty caption
};

void PrintTo(const ResultsCase& c, std::ostream* out) { *out << c.Name; }

// clang-format off
const ResultsCase kResults[] = {
    {"Apex", {184, 19}, "100", "0", "0", "59 %", "66 %", "57 %", "9 %", "-3.4 liters/h",
     {450, 70}, {450, 71}, 440, {441, 79}, 430, {441, 80}, 441, {452, 68}, 441, {452, 69}, {441, 11},
     454, "27.7 liters", false, ""},
    {"Sand", {24, 296}, "0", "100", "0", "30 %", "7 %", "2 %", "5 %", "91.5 liters/h",
     {484, 36}, {484, 37}, 474, {511, 9}, 500, {511, 10}, 511, {517, 3}, 506, {517, 4}, {511, 6},
     524, "15.6 liters", true, "1 h"},
    {"Silt", {344, 296}, "0", "0", "100", "37 %", "35 %", "10 %", "25 %", "0.9 liters/h",
     {476, 44}, {476, 45}, 466, {478, 42}, 467, {478, 43}, 478, {508, 12}, 497, {508, 13}, {478, 30},
     491, "73.7 liters", true, "7 h"},
    {"Middle", {184, 200}, "34", "33", "33", "50 %", "33 %", "19 %", "14 %", "0.5 liters/h",
     {460, 60}, {460, 61}, 450, {481, 39}, 470, {481, 40}, 481, {497, 23}, 486, {497, 24}, {481, 16},
     494, "41 liters", true, "104 h"},
    {"Clay70", {200, 100}, "70", "10", "20", "56 %", "55 %", "42 %", "13 %", "0 liters/h",
     {453, 67}, {453, 68}, 443, {455, 65}, 444, {455, 66}, 455, {470, 50}, 459, {470, 51}, {455, 15},
     468, "38.3 liters", true, "96 h"},
    {"ClosestToSaturation", {222, 89}, "74", "0", "26", "57 %", "57 %", "44 %", "13 %", "0 liters/h",
     {452, 68}, {452, 69}, 442, {452, 68}, 441, {452, 69}, 452, {467, 53}, 456, {467, 54}, {452, 15},
     465, "37.7 liters", true, "62 h"},
};
// clang-format on

class ResultsTest : public FormTest, public ::testing::WithParamInterface<ResultsCase> {};

// Checks the vertical extent only; left edges and widths are compared with the starting layout at
// the end of the test. The trace names the control, as the numbers alone would not tell which bar
// failed.
void ExpectBar(const TControl* control, Bar bar) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_EQ(control->Top(), bar.Top);
    EXPECT_EQ(control->Height(), bar.Height);
}

TEST_P(ResultsTest, PressShowsItsResults) {
    const ResultsCase& c = GetParam();
    // Taken before the press, since it supplies the left edges and widths that the press must
    // preserve.
    const TFormState start = CaptureState(*form);

    PressPicture(c.Pixel);

    EXPECT_EQ(form->LabArcilla->Caption(), QString::fromLatin1(c.Clay));
    EXPECT_EQ(form->LabArena->Caption(), QString::fromLatin1(c.Sand));
    EXPECT_EQ(form->LabLimo->Caption(), QString::fromLatin1(c.Silt));
    EXPECT_EQ(form->LabSat->Caption(), QString::fromLatin1(c.Sat));
    EXPECT_EQ(form->LabCC->Caption(), QString::fromLatin1(c.CC));
    EXPECT_EQ(form->LabMP->Caption(), QString::fromLatin1(c.MP));
    EXPECT_EQ(form->LabAU->Caption(), QString::fromLatin1(c.AU));
    EXPECT_EQ(form->LabVP->Caption(), QString::fromLatin1(c.VP)) << "set even when hidden";
    ExpectBar(form->ShapeSAT, c.ShapeSAT);
    ExpectBar(form->Shape4, c.Shape4);
    EXPECT_EQ(form->Label1->Top(), c.Label1Top);
    ExpectBar(form->ShapeCC, c.ShapeCC);
    EXPECT_EQ(form->Label9->Top(), c.Label9Top);
    ExpectBar(form->Shape3, c.Shape3);
    EXPECT_EQ(form->Label11->Top(), c.Label11Top);
    ExpectBar(form->ShapeMP, c.ShapeMP);
    EXPECT_EQ(form->Label10->Top(), c.Label10Top);
    ExpectBar(form->Shape5, c.Shape5);
    ExpectBar(form->Shape6, c.Shape6);
    EXPECT_EQ(form->LabLitAU->Top(), c.LabLitAUTop);
    EXPECT_EQ(form->LabLitAU->Caption(), QString::fromLatin1(c.LabLitAU));
    EXPECT_EQ(form->Image2->Visible(), c.DrainageShown);
    EXPECT_EQ(form->LabTiemPerco->Visible(), c.DrainageShown);
    EXPECT_EQ(form->LabVP->Visible(), c.DrainageShown);
    // Holds for the hidden case because this form has had no earlier press; after one that showed
    // the readout, the old caption would remain.
    EXPECT_EQ(form->LabTiemPerco->Caption(), QString::fromLatin1(c.LabTiemPerco));

    // Nothing moves sideways, no shape changes its width, and every label
    // takes the size of its new caption.
    const std::vector<TControl*> controls = ControlsOf(*form);
    // The loop pairs live controls with the snapshot by index, so a differing count must stop the
    // test before it reads past the end.
    ASSERT_EQ(controls.size(), start.Controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i]->objectName().toStdString());
        // These four follow the pressed point or their own captions, so their left edges may
        // change: the sand label, for instance, keeps its distance from the triangle's side rather
        // than a fixed column.
        if (controls[i] == form->LabArcilla || controls[i] == form->LabArena || controls[i] == form->LabLimo ||
            controls[i] == form->Shape2) {
            continue;  // placed by the press itself
        }
        EXPECT_EQ(controls[i]->Left(), start.Controls[i].Geometry.left());
        // Widths are compared for shapes alone, because a label's width changes with its caption;
        // the cast gives null for any other control.
        if (qobject_cast<TShape*>(controls[i])) {
            EXPECT_EQ(controls[i]->Width(), start.Controls[i].Geometry.width());
        }
        if (const auto* label = qobject_cast<TLabel*>(controls[i])) {
            EXPECT_EQ(label->size(), CaptionSize(*label));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Results, ResultsTest, ::testing::ValuesIn(kResults), CaseName());

// Each press rewrites the readouts; the window shows the new captions, not
// pixels kept from an earlier press.
TEST_F(FormTest, ReadoutsShowTheirCaptionsInTheirColours) {
    // Label is a pointer to a member of the form, so the table names a readout without holding a
    // control; it is resolved against the fixture's form inside the loop.
    struct Colours {
        TLabel* TForm1::*Label;
        TColor Text;
        TColor Background;
    };
    const Colours labels[] = {
        {&TForm1::LabArcilla, TColor::clWindowText, TColor::clActiveCaption},
        {&TForm1::LabArena, TColor::clWindowText, TColor::clActiveCaption},
        {&TForm1::LabLimo, TColor::clWindowText, TColor::clActiveCaption},
        {&TForm1::LabCC, TColor::clWindowText, TColor::clActiveCaption},
        {&TForm1::LabMP, TColor::clNavy, TColor::clActiveCaption},
        {&TForm1::LabAU, TColor::clGreen, TColor::clActiveCaption},
        {&TForm1::LabSat, TColor::clWindowText, TColor::clActiveCaption},
        {&TForm1::LabVP, TColor::clMenuText, TColor::clActiveCaption},
        {&TForm1::LabLitAU, TColor::clGreen, TColor::clBtnFace},
        {&TForm1::LabTiemPerco, TColor::clMenuText, TColor::clActiveCaption},
    };
    // Both presses show every readout; every caption differs between them.
    for (const QPoint pixel : {QPoint(184, 200), QPoint(24, 296)}) {
        SCOPED_TRACE(::testing::Message() << "press at " << pixel.x() << "," << pixel.y());
        // Both presses go to the same form, so the second one tests the repainting: the clay
        // caption shrinks from 34 to 0 and the sand caption grows from 33 to 100, and leftovers of
        // the longer text would show.
        PressPicture(pixel);
        const QImage picture = ClientPicture(*form);
        for (const Colours& c : labels) {
            // The first dereference reads the TLabel pointer out of the form through the member
            // pointer, the second reaches the label itself.
            const TLabel& label = *(form.get()->*c.Label);
            SCOPED_TRACE(label.objectName().toStdString());
            // The comparison is exact, pixel by pixel, with no tolerance for smoothing. The
            // expected picture is drawn from the label's present caption, so this proves the
            // painting and not the value; the captions have their own test.
            EXPECT_TRUE(picture.copy(label.geometry()) ==
                        ExpectedOpaqueLabel(label, ColorOf(c.Background), ColorOf(c.Text)));
        }
    }
}

// While hidden, the drainage time keeps the caption of the last press that
// showed it, or the layout's empty caption.
TEST_F(FormTest, HiddenDrainageTimeKeepsItsLastCaption) {
    struct Step {
        QPoint Pixel;
        bool Shown;
        const char* Time;
    };
    // The order matters, as each step starts from what the previous one left. The apex comes
    // twice: first it finds the layout's empty caption, then, after the sand corner has shown 1 h,
    // it must hide the readout and leave 1 h in it. The last step checks that a visible readout is
    // written afresh.
    const Step steps[] = {
        {{184, 19}, false, ""}, {{24, 296}, true, "1 h"}, {{184, 19}, false, "1 h"}, {{184, 200}, true, "104 h"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "press at " << step.Pixel.x() << "," << step.Pixel.y());
        PressPicture(step.Pixel);
        EXPECT_EQ(form->LabTiemPerco->Visible(), step.Shown);
        EXPECT_EQ(form->LabTiemPerco->Caption(), QString::fromLatin1(step.Time));
    }
}

}  // namespace
