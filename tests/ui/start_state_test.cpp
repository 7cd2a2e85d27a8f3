// The window as it opens, before any press: its own settings, the 39
// controls in creation (stacking) order with their positions, kinds,
// visibility, cursors, captions, fonts and backgrounds, and the pictures.
#include <QFontInfo>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <optional>

#include "tests/kit/form_fixture.h"
#include "tests/ui/label_pixels.h"
#include "ui/colors.h"

namespace {

// The kind test tries a qobject_cast to all three classes on each control and expects only the one
// named here to succeed.
enum class Kind { Picture, Label, Shape };

// The expected start state of one control. Name is looked up among the object names, and Field
// fetches the same control through the window's member, so a row also ties the two together.
struct LayoutRow {
    const char* Name;
    // A function rather than a pointer to member, because the members point to different classes
    // (TPicture, TLabel, TShape) and no single pointer-to-member type would take them all.
    TControl* (*Field)(const TForm1&);
    Kind Type;
    QRect Geometry;  // labels: only the top-left counts, they measure their size
    bool Visible;
    Qt::CursorShape Cursor;
};

// The lambda captures nothing, so the unary + turns it into the plain function pointer that
// LayoutRow holds; its return type converts the member to TControl*.
#define FIELD(name) +[](const TForm1& f) -> TControl* { return f.name; }

// Creation order, which is also the stacking order (later over earlier).
const LayoutRow kLayout[] = {
    {"Image2", FIELD(Image2), Kind::Picture, {456, 496, 113, 81}, false, Qt::ArrowCursor},
    {"Image1", FIELD(Image1), Kind::Picture, {248, 32, 378, 335}, true, Qt::ArrowCursor},
    {"LabArcilla", FIELD(LabArcilla), Kind::Label, {739, 0, 0, 0}, true, Qt::ArrowCursor},
    {"LabArena", FIELD(LabArena), Kind::Label, {672, 8, 0, 0}, true, Qt::ArrowCursor},
    {"LabLimo", FIELD(LabLimo), Kind::Label, {704, 8, 0, 0}, true, Qt::ArrowCursor},
    {"LabCC", FIELD(LabCC), Kind::Label, {824, 64, 0, 0}, true, Qt::ArrowCursor},
    {"LabMP", FIELD(LabMP), Kind::Label, {824, 88, 0, 0}, true, Qt::ArrowCursor},
    {"LabAU", FIELD(LabAU), Kind::Label, {824, 112, 0, 0}, true, Qt::ArrowCursor},
    {"LabSat", FIELD(LabSat), Kind::Label, {824, 40, 0, 0}, true, Qt::ArrowCursor},
    {"LabVP", FIELD(LabVP), Kind::Label, {448, 568, 0, 0}, true, Qt::ArrowCursor},
    {"Label2", FIELD(Label2), Kind::Label, {640, 40, 0, 0}, true, Qt::ArrowCursor},
    {"Label3", FIELD(Label3), Kind::Label, {640, 64, 0, 0}, true, Qt::ArrowCursor},
    {"Label4", FIELD(Label4), Kind::Label, {640, 88, 0, 0}, true, Qt::ArrowCursor},
    {"Label5", FIELD(Label5), Kind::Label, {640, 112, 0, 0}, true, Qt::ArrowCursor},
    {"Shape1", FIELD(Shape1), Kind::Shape, {440, 400, 400, 120}, true, Qt::ArrowCursor},
    {"ShapeSAT", FIELD(ShapeSAT), Kind::Shape, {440, 448, 400, 50}, true, Qt::ArrowCursor},
    {"ShapeCC", FIELD(ShapeCC), Kind::Shape, {440, 480, 400, 41}, true, Qt::ArrowCursor},
    {"ShapeMP", FIELD(ShapeMP), Kind::Shape, {440, 504, 400, 17}, true, Qt::ArrowCursor},
    {"Label6", FIELD(Label6), Kind::Label, {416, 384, 0, 0}, true, Qt::ArrowCursor},
    {"Label7", FIELD(Label7), Kind::Label, {407, 520, 0, 0}, true, Qt::ArrowCursor},
    {"Label8", FIELD(Label8), Kind::Label, {640, 376, 0, 0}, true, Qt::ArrowCursor},
    {"LabLitAU", FIELD(LabLitAU), Kind::Label, {344, 488, 0, 0}, true, Qt::ArrowCursor},
    {"LabDorvan", FIELD(LabDorvan), Kind::Label, {376, 8, 0, 0}, true, Qt::PointingHandCursor},
    {"Image3", FIELD(Image3), Kind::Picture, {16, 64, 105, 249}, true, Qt::ArrowCursor},
    {"Titulos", FIELD(Titulos), Kind::Label, {24, 24, 0, 0}, true, Qt::ArrowCursor},
    {"Image4", FIELD(Image4), Kind::Picture, {16, 400, 249, 137}, true, Qt::ArrowCursor},
    {"Shape2", FIELD(Shape2), Kind::Shape, {312, 112, 8, 8}, true, Qt::ArrowCursor},
    {"Label1", FIELD(Label1), Kind::Label, {488, 432, 0, 0}, true, Qt::ArrowCursor},
    {"Label9", FIELD(Label9), Kind::Label, {608, 464, 0, 0}, true, Qt::ArrowCursor},
    {"Label10", FIELD(Label10), Kind::Label, {736, 488, 0, 0}, true, Qt::ArrowCursor},
    {"Label11", FIELD(Label11), Kind::Label, {344, 472, 0, 0}, true, Qt::ArrowCursor},
    {"Shape3", FIELD(Shape3), Kind::Shape, {656, 480, 5, 41}, true, Qt::ArrowCursor},
    {"Shape4", FIELD(Shape4), Kind::Shape, {512, 448, 5, 73}, true, Qt::ArrowCursor},
    {"Shape5", FIELD(Shape5), Kind::Shape, {752, 504, 5, 17}, true, Qt::ArrowCursor},
    {"Shape6", FIELD(Shape6), Kind::Shape, {424, 480, 5, 25}, true, Qt::ArrowCursor},
    {"Label12", FIELD(Label12), Kind::Label, {503, 544, 0, 0}, true, Qt::ArrowCursor},
    {"LabTiemPerco", FIELD(LabTiemPerco), Kind::Label, {545, 568, 0, 0}, true, Qt::ArrowCursor},
    {"Label13", FIELD(Label13), Kind::Label, {24, 40, 0, 0}, true, Qt::ArrowCursor},
    {"Kavro_logo", FIELD(Kavro_logo), Kind::Picture, {640, 160, 209, 73}, true, Qt::ArrowCursor},
};

#undef FIELD

// Tests compare only the pitch: Courier expects a fixed-pitch font, Sans a proportional one. No
// family name is checked.
enum class Face { Sans, Courier };

// Keeps runs of blanks countable in the expected captions, where they matter for the comparison
// and for the width of the label.
QString Blanks(int count) { return QString(count, QLatin1Char(' ')); }

// The expected text, font and colours of one label; place and visibility are in its LayoutRow.
struct LabelRow {
    const char* Name;
    std::optional<QString> Caption;  // none: the maker's web address
    Face Typeface;
    int PixelHeight;
    bool Bold;
    bool Underline;
    TColor FontColor;
    // What fills the label's box: its background, or for a transparent label
    // whatever lies beneath it.
    TColor Shows;
};

// The window's own background, which is what shows in a label's box when nothing else fills it. A
// row that spells out clActiveCaption expects the same pixels.
constexpr TColor kWindow = TColor::clActiveCaption;

// One row for each label of kLayout, in the same order. The caption, font and colour tests walk
// this table and not the window, so a new label needs a row here as well as in kLayout.
const std::vector<LabelRow> kLabels = {
    {"LabArcilla", "", Face::Courier, 13, true, false, TColor::clWindowText, kWindow},
    {"LabArena", "", Face::Courier, 13, true, false, TColor::clWindowText, kWindow},
    {"LabLimo", "", Face::Courier, 13, true, false, TColor::clWindowText, kWindow},
    {"LabCC", "", Face::Sans, 16, false, false, TColor::clWindowText, kWindow},
    {"LabMP", "", Face::Sans, 16, false, false, TColor::clNavy, TColor::clActiveCaption},
    {"LabAU", "0", Face::Sans, 16, false, false, TColor::clGreen, kWindow},
    {"LabSat", "", Face::Sans, 16, false, false, TColor::clWindowText, kWindow},
    {"LabVP", "", Face::Sans, 11, false, false, TColor::clMenuText, kWindow},
    {"Label2", "Saturation (a):" + Blanks(20), Face::Sans, 16, false, false, TColor::clSkyBlue, TColor::clMedGray},
    {"Label3", "Field Capacity (b):", Face::Sans, 16, false, false, TColor::clBlue, kWindow},
    {"Label4", "Wilting point: PWP (c):", Face::Sans, 16, false, false, TColor::clNavy, TColor::clBtnFace},
    {"Label5", "Available water (b - c):", Face::Sans, 16, false, false, TColor::clGreen, kWindow},
    {"Label6", "0 cm", Face::Sans, 11, false, false, TColor::clGreen, kWindow},
    {"Label7", "-30 cm", Face::Sans, 11, false, false, TColor::clGreen, kWindow},
    {"Label8", "1 m", Face::Sans, 11, false, false, TColor::clGreen, kWindow},
    {"LabLitAU", "", Face::Sans, 12, true, false, TColor::clGreen, TColor::clBtnFace},
    {"LabDorvan", std::nullopt, Face::Sans, 13, false, true, TColor::clBlue, kWindow},
    {"Titulos", "Tens" + Blanks(2) + "Water" + Blanks(4) + "Air", Face::Sans, 11, false, false, TColor::clWindowText,
     kWindow},
    // Transparent, over the soil column (Shape1) above the saturation bar.
    {"Label1", "Saturation" + Blanks(16), Face::Sans, 12, true, false, TColor::clSkyBlue, TColor::clMaroon},
    // Transparent, over the saturation bar.
    {"Label9", "Field capacity", Face::Sans, 12, true, false, TColor::clBlue, TColor::clSkyBlue},
    // Transparent, over the field-capacity bar.
    {"Label10", "PWP", Face::Sans, 12, true, false, TColor::clNavy, TColor::clBlue},
    {"Label11", "AWC", Face::Sans, 12, true, false, TColor::clGreen, TColor::clBtnFace},
    // Transparent, over the window below the column (the arrow is hidden).
    {"Label12", "(a)", Face::Sans, 11, false, false, TColor::clBlack, kWindow},
    {"LabTiemPerco", "", Face::Sans, 11, false, false, TColor::clMenuText, kWindow},
    {"Label13", "[KPa]" + Blanks(3) + "[%]" + Blanks(7) + "[%]", Face::Sans, 11, false, false, TColor::clWindowText,
     kWindow},
};

class StartStateTest : public FormTest {
protected:
    // Searches only the direct children of the client area, so a control nested deeper counts as
    // missing. Returns null when no TControl has the name; callers assert on that before they use
    // the result.
    TControl* Named(const char* name) const {
        return form->ClientArea()->findChild<TControl*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    // Null both for a missing control and for one that is no label, since qobject_cast passes null
    // through; one ASSERT_NE in the caller covers both.
    TLabel* LabelNamed(const char* name) const { return qobject_cast<TLabel*>(Named(name)); }
};

TEST_F(StartStateTest, WindowOpensAtItsPlaceWithTheStartTitle) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("To start, please clic over the texture triangle"));
    // frameGeometry() includes the frame of the window system and size() does not, so 890 by 640
    // is the outer size, while the client area below is compared with the inner one.
    EXPECT_EQ(form->frameGeometry(), QRect(414, 151, 890, 640));
    // Everything inside the frame is client area: the controls fit, no scroll bars.
    EXPECT_EQ(form->ClientArea()->size(), form->size());
}

// Compares whole lists of names, so a missing, extra or swapped control fails here, including two
// that do not overlap and would look the same on screen.
TEST_F(StartStateTest, ControlsStackInCreationOrder) {
    std::vector<QString> expected;
    for (const LayoutRow& row : kLayout) expected.push_back(QString::fromLatin1(row.Name));
    std::vector<QString> actual;
    for (const TControl* control : ControlsOf(*form)) actual.push_back(control->objectName());
    EXPECT_EQ(actual, expected);
    // children() counts every QObject, not only widgets, so a stray layout or helper object under
    // the client area makes the two counts differ.
    EXPECT_EQ(ControlsOf(*form).size(), form->ClientArea()->children().size()) << "a child that is no control";
}

TEST_F(StartStateTest, EveryControlHasItsKindPlaceVisibilityAndCursor) {
    for (const LayoutRow& row : kLayout) {
        SCOPED_TRACE(row.Name);
        TControl* control = Named(row.Name);
        // Ends the whole test at the first missing control, because the checks below dereference
        // the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(row.Field(*form), control) << "the window's field is another control";
        // Each of the three lines compares two truth values, so the control must be of the
        // expected class and must also not be of the other two.
        EXPECT_EQ(qobject_cast<TPicture*>(control) != nullptr, row.Type == Kind::Picture);
        EXPECT_EQ(qobject_cast<TLabel*>(control) != nullptr, row.Type == Kind::Label);
        EXPECT_EQ(qobject_cast<TShape*>(control) != nullptr, row.Type == Kind::Shape);
        // The table holds 0 by 0 as the size of a label, so only its position can be compared; the
        // size has its own test, EveryLabelIsTheSizeOfItsCaption.
        if (row.Type == Kind::Label) {
            EXPECT_EQ(control->pos(), row.Geometry.topLeft());
        } else {
            EXPECT_EQ(control->geometry(), row.Geometry);
        }
        EXPECT_EQ(control->Visible(), row.Visible);
        EXPECT_EQ(control->Cursor(), row.Cursor);
    }
}

TEST_F(StartStateTest, LabelsShowTheirCaptionsInTheirFonts) {
    for (const LabelRow& row : kLabels) {
        SCOPED_TRACE(row.Name);
        TLabel* label = LabelNamed(row.Name);
        ASSERT_NE(label, nullptr);
        if (row.Caption) {
            EXPECT_EQ(label->Caption(), *row.Caption);
        } else {
            // A host name: no scheme, no path, no blanks.
            EXPECT_TRUE(label->Caption().contains(QLatin1Char('.')));
            // Keeps the expectation free of the address itself: only the form of the text is
            // checked.
            EXPECT_FALSE(label->Caption().contains(QLatin1Char('/')) || label->Caption().contains(QLatin1Char(':')) ||
                         label->Caption().contains(QLatin1Char(' ')));
        }
        // QFontInfo describes the font that the system really matched, whereas QFont only repeats
        // what was asked for. A substituted font with another size, weight or pitch therefore
        // fails here.
        const QFontInfo font(label->font());
        EXPECT_EQ(font.pixelSize(), row.PixelHeight);
        EXPECT_EQ(font.bold(), row.Bold);
        EXPECT_EQ(font.underline(), row.Underline);
        EXPECT_EQ(font.fixedPitch(), row.Typeface == Face::Courier);
    }
}

// Walks the controls of the window instead of kLabels, so a label without a row there is measured
// too.
TEST_F(StartStateTest, EveryLabelIsTheSizeOfItsCaption) {
    for (const TControl* control : ControlsOf(*form)) {
        const auto* label = qobject_cast<const TLabel*>(control);
        if (!label) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->size(), CaptionSize(*label));
    }
    // The trailing blanks widen the grey box of the saturation caption.
    const QFontMetrics metrics(form->Label2->font());
    // The 20 must stay equal to the Blanks(20) of Label2 in kLabels. A label that trimmed its
    // caption would come out narrower by 20 blank advances.
    EXPECT_EQ(form->Label2->Width(),
              metrics.horizontalAdvance(QStringLiteral("Saturation (a):")) + 20 * metrics.horizontalAdvance(' '));
}

// One picture of the whole client area serves all rows. It has to be the whole area, since a
// transparent label shows the colour of the control beneath it.
TEST_F(StartStateTest, LabelsPaintTheirBackgroundAndTextColours) {
    const QImage picture = ClientPicture(*form);
    for (const LabelRow& row : kLabels) {
        SCOPED_TRACE(row.Name);
        const TLabel* label = LabelNamed(row.Name);
        ASSERT_NE(label, nullptr);
        // Takes the commonest colour in the box for the background, which holds as long as the
        // letters cover less of the box than the background does.
        EXPECT_EQ(MostCommonColour(picture, label->geometry()), ColorOf(row.Shows));
        // Labels that start empty, such as LabSat, have no letters to look for, so only their
        // background is checked.
        if (!label->Caption().trimmed().isEmpty()) {
            // Smoothed letters may nowhere reach the full font colour, so a mix of more than 0.6
            // towards it is enough.
            EXPECT_GT(StrongestTextMix(picture, label->geometry(), ColorOf(row.Shows), ColorOf(row.FontColor)), 0.6)
                << "text not in its colour";
        }
    }
}

// Covers the rectangles; Shape2, the round marker, has no corners to sample and is tested on its
// own below.
TEST_F(StartStateTest, ShapesPaintTheirFillAndOutline) {
    struct ShapeRow {
        // A pointer to member is enough here, unlike in LayoutRow, because all these members have
        // the same type.
        TShape* TForm1::*Field;
        TColor Brush;
        TColor Pen;
    };
    const ShapeRow shapes[] = {
        {&TForm1::Shape1, TColor::clMaroon, TColor::clMaroon}, {&TForm1::ShapeSAT, TColor::clSkyBlue, TColor::clBlack},
        {&TForm1::ShapeCC, TColor::clBlue, TColor::clBlack},   {&TForm1::ShapeMP, TColor::clNavy, TColor::clBlack},
        {&TForm1::Shape3, TColor::clBlue, TColor::clWhite},    {&TForm1::Shape4, TColor::clSkyBlue, TColor::clWhite},
        {&TForm1::Shape5, TColor::clBlue, TColor::clWhite},    {&TForm1::Shape6, TColor::clGreen, TColor::clGreen},
    };
    const QImage picture = ClientPicture(*form);
    for (const ShapeRow& row : shapes) {
        // The ->* operator needs the raw pointer, hence get().
        const TShape* shape = form.get()->*row.Field;
        SCOPED_TRACE(shape->objectName().toStdString());
        const QRect box = shape->geometry();
        // Only the top corners are sampled, because later bars cover the bottom ones: ShapeSAT
        // ends at row 497 (448 + 50 - 1), but ShapeCC lies over it from row 480.
        EXPECT_EQ(picture.pixelColor(box.topLeft()), ColorOf(row.Pen));
        EXPECT_EQ(picture.pixelColor(box.topRight()), ColorOf(row.Pen));
        // Two pixels in is past the outline and still inside the narrowest shapes: in a marker 5
        // pixels wide, columns 0 to 4, it is the middle column.
        EXPECT_EQ(picture.pixelColor(box.topLeft() + QPoint(2, 2)), ColorOf(row.Brush));
    }
}

// Takes the picture twice, with the marker and without it, so that the corners can be compared
// with what really lies beneath, whatever the triangle picture shows there.
TEST_F(StartStateTest, MarkerIsAWhiteCircleOverTheTriangle) {
    const QRect box = form->Shape2->geometry();
    const QImage withMarker = ClientPicture(*form);
    form->Shape2->hide();
    const QImage withoutMarker = ClientPicture(*form);
    form->Shape2->show();
    EXPECT_EQ(withMarker.pixelColor(box.center()), QColor(Qt::white));
    EXPECT_EQ(withMarker.pixelColor(box.left() + 4, box.top()), QColor(Qt::black)) << "outline at the top";
    // A circle leaves the corners of its square to what lies beneath.
    EXPECT_EQ(withMarker.pixel(box.topLeft()), withoutMarker.pixel(box.topLeft()));
    // bottomRight() of a QRect is the last pixel inside it: for the box at (312, 112) of 8 by 8
    // that is (319, 119).
    EXPECT_EQ(withMarker.pixel(box.bottomRight()), withoutMarker.pixel(box.bottomRight()));
}

TEST_F(StartStateTest, ResizingTheWindowNeverMovesAControl) {
    std::vector<QRect> laidOut;
    for (const TControl* control : ControlsOf(*form)) laidOut.push_back(control->geometry());
    // Reads the geometries anew on each call, in the same order as laidOut, so the two vectors
    // compare control by control.
    const auto geometries = [&] {
        std::vector<QRect> now;
        for (const TControl* control : ControlsOf(*form)) now.push_back(control->geometry());
        return now;
    };

    form->resize(500, 400);  // smaller than the controls' extent: scroll bars
    // Lets pending layout and resize events run before the scroll bars and geometries are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form->verticalScrollBar()->isVisible());
    // Geometries are relative to the client area, so they must stay the same even though the
    // scroll area now shows only part of it.
    EXPECT_EQ(geometries(), laidOut);

    form->resize(1200, 900);  // larger: more window background
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
    EXPECT_EQ(geometries(), laidOut);
    // With room to spare, the client area has to grow with the viewport; otherwise the added space
    // would not belong to it.
    EXPECT_EQ(form->ClientArea()->size(), form->viewport()->size());
}

// Pictures whose every pixel differs from its neighbours, so that scaling,
// shifting or cropping shows; the triangle of another size than the layout's.
QImage Pattern(QSize size, int seed) {
    // The tests compare with images converted to this same format, since QImage's == also requires
    // equal formats.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // A step to the right changes red by 7 and a step down changes green by 5, both modulo
            // 256. With seed 1, pixel (0, 0) is (1, 0, 1), (1, 0) is (8, 0, 2) and (0, 1) is (0 *
            // 7 + 1, 5, 2). The seed makes the three pictures differ from each other.
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5) % 256, (x + y + seed) % 256));
        }
    }
    return image;
}

// Builds its own window from test pictures, so it needs no fixture. The window is never shown:
// grab() renders a widget all the same, even Image2, which starts hidden.
TEST(Pictures, ShowUnscaledAtTheTopLeftAndClipped) {
    // The arrow is 8 rows too tall for its 113 by 81 control, and the logo 6 columns and 12 rows
    // too large for its 209 by 73, so both must be cut off at the right or bottom.
    const TPictures pictures{Pattern({300, 200}, 1), Pattern({113, 89}, 2), Pattern({215, 85}, 3)};
    const TForm1 form(pictures);
    EXPECT_EQ(form.Image1->geometry(), QRect(QPoint(248, 32), QSize(300, 200))) << "auto-sized to its picture";
    EXPECT_EQ(form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), pictures.Triangle);
    EXPECT_EQ(form.Image2->grab().toImage().convertToFormat(QImage::Format_RGB32), pictures.Arrow.copy(0, 0, 113, 81));
    EXPECT_EQ(form.Kavro_logo->grab().toImage().convertToFormat(QImage::Format_RGB32),
              pictures.Logo.copy(0, 0, 209, 73));
}

TEST_F(StartStateTest, TrianglePictureTakesItsOwnSize) {
    // Checks the premise first: if the built-in picture had another size, the geometry of Image1
    // in kLayout would no longer fit either.
    ASSERT_EQ(BuiltInPictures().Triangle.size(), QSize(378, 335));
    EXPECT_EQ(form->Image1->size(), QSize(378, 335));
    EXPECT_EQ(form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32),
              BuiltInPictures().Triangle.convertToFormat(QImage::Format_RGB32));
}

// Before the first press neither surface has a canvas. The areas are cut from the picture of the
// whole client area, so a control that overlaps them would fail the comparison too.
TEST_F(StartStateTest, TableAndChartAreasShowOnlyTheWindowBackground) {
    EXPECT_FALSE(form->Image3->HasCanvas());
    EXPECT_FALSE(form->Image4->HasCanvas());
    const QImage picture = ClientPicture(*form);
    for (const TPicture* surface : {form->Image3, form->Image4}) {
        SCOPED_TRACE(surface->objectName().toStdString());
        QImage background(surface->size(), QImage::Format_RGB32);
        background.fill(ColorOf(TColor::clActiveCaption));
        EXPECT_TRUE(picture.copy(surface->geometry()) == background);
    }
}

}  // namespace
