// A press on the triangle picture: marker, texture labels and title; presses
// that must do nothing (outside the triangle, on the marker, on a texture
// label); every button and modifier alike; a double click runs once.
#include <QTest>
#include <functional>

#include "tests/kit/form_fixture.h"
#include "tests/kit/form_state.h"
#include "tests/ui/label_pixels.h"

namespace {

const QString kDoneTitle = QStringLiteral(" Graphic on clip-board, ready to paste...");

// Counts the presses (double clicks included) that reach one control.
class PressCounter : public QObject {
public:
    explicit PressCounter(QObject* watched) { watched->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) ++Count;
        return false;
    }
};

struct TexturePress {
    QPoint Pixel;
    QPoint Marker;
    const char* Clay;
    int ClayTop;
    const char* Sand;
    int SandLeft;
    const char* Silt;
    int SiltTop;
};

// Anchors: the clay label at the picture's left edge (x 248), the sand
// label's bottom on the picture's bottom (y 367), the silt label's right edge
// on the picture's right edge (x 626), all measured after the new caption.
// In this order every label changes its number of digits at least once.
const TexturePress kTexturePresses[] = {
    {{184, 19}, {428, 47}, "100", 51, "0", 592, "0", 52},      // apex
    {{24, 296}, {268, 324}, "0", 328, "100", 272, "0", 52},    // bottom-left corner
    {{344, 296}, {588, 324}, "0", 328, "0", 592, "100", 322},  // bottom-right corner
    {{184, 200}, {428, 228}, "34", 232, "33", 487, "33", 141},
    {{200, 100}, {444, 128}, "70", 132, "10", 561, "20", 106},
};

TEST_F(FormTest, PressShowsMarkerTextureAndTitle) {
    for (const TexturePress& press : kTexturePresses) {
        SCOPED_TRACE(::testing::Message() << "press at " << press.Pixel.x() << "," << press.Pixel.y());
        const std::size_t pictures = clipboardImages.size();
        PressPicture(press.Pixel);

        EXPECT_EQ(form->Shape2->geometry(), QRect(press.Marker, QSize(8, 8)));
        EXPECT_EQ(form->LabArcilla->Caption(), QString::fromLatin1(press.Clay));
        EXPECT_EQ(form->LabArena->Caption(), QString::fromLatin1(press.Sand));
        EXPECT_EQ(form->LabLimo->Caption(), QString::fromLatin1(press.Silt));
        for (const TLabel* label : {form->LabArcilla, form->LabArena, form->LabLimo}) {
            EXPECT_EQ(label->size(), CaptionSize(*label)) << label->objectName().toStdString();
        }
        EXPECT_EQ(form->LabArcilla->pos(), QPoint(248, press.ClayTop));
        EXPECT_EQ(form->LabArena->pos(), QPoint(press.SandLeft, 367 - form->LabArena->Height()));
        EXPECT_EQ(form->LabLimo->pos(), QPoint(626 - form->LabLimo->Width(), press.SiltTop));
        EXPECT_EQ(form->windowTitle(), kDoneTitle);
        EXPECT_EQ(clipboardImages.size(), pictures + 1);
    }
}

// Where a press lands, in client coordinates, once the window is set up.
using Target = std::function<QPoint(const TForm1&)>;

Target Pixel(int x, int y) {
    return [=](const TForm1&) { return kTriangleOrigin + QPoint(x, y); };
}

Target CentreOf(TLabel* TForm1::*label) {
    return [=](const TForm1& form) { return CenterOf(form.*label); };
}

struct IgnoredPressCase {
    const char* Name;
    bool AfterPressInTheMiddle;  // a press at (184, 200) comes first
    Target Where;
    bool TakenByAnotherControl;  // the marker or a texture label lies there
};

void PrintTo(const IgnoredPressCase& c, std::ostream* out) { *out << c.Name; }

class IgnoredPressTest : public FormTest, public ::testing::WithParamInterface<IgnoredPressCase> {};

TEST_P(IgnoredPressTest, ChangesNothing) {
    const IgnoredPressCase& c = GetParam();
    if (c.AfterPressInTheMiddle) PressPicture({184, 200});
    // The pointer comes to rest there first; moves have effects of their own.
    MoveClient(*form, c.Where(*form));
    PutSentinelOnClipboard();
    const TFormState before = CaptureState(*form);
    const std::size_t pictures = clipboardImages.size();
    PressCounter triangle(form->Image1);

    ClickClient(*form, c.Where(*form));

    ExpectSameState(before, CaptureState(*form));
    EXPECT_EQ(clipboardImages.size(), pictures);
    EXPECT_TRUE(ClipboardHoldsSentinel());
    EXPECT_EQ(triangle.Count, c.TakenByAnotherControl ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Press, IgnoredPressTest,
    ::testing::Values(IgnoredPressCase{"BelowTheApexOnTheBaseLine", false, Pixel(184, 297), false},
                      IgnoredPressCase{"LeftOfTheBottomLeftCorner", false, Pixel(23, 296), false},
                      IgnoredPressCase{"RightOfTheBottomRightCorner", false, Pixel(345, 296), false},
                      IgnoredPressCase{"PictureTopLeft", false, Pixel(0, 0), false},
                      IgnoredPressCase{"PictureBottomRight", false, Pixel(377, 334), false},
                      IgnoredPressCase{"AboveTheApexAfterAPress", true, Pixel(184, 18), false},
                      IgnoredPressCase{"OnTheMarkerCentre", true, Pixel(184, 200), true},
                      IgnoredPressCase{"OnTheMarkerTopLeft", true, Pixel(180, 196), true},
                      IgnoredPressCase{"OnTheMarkerBottomRight", true, Pixel(187, 203), true},
                      IgnoredPressCase{"OnTheMarkerBottomLeft", true, Pixel(180, 203), true},
                      IgnoredPressCase{"OnTheMarkerTopRight", true, Pixel(187, 196), true},
                      IgnoredPressCase{"OnTheClayLabel", true, CentreOf(&TForm1::LabArcilla), true},
                      IgnoredPressCase{"OnTheSandLabel", true, CentreOf(&TForm1::LabArena), true},
                      IgnoredPressCase{"OnTheSiltLabel", true, CentreOf(&TForm1::LabLimo), true}),
    CaseName());

// The marker's square covers columns X - 4 to X + 3 and rows Y - 4 to Y + 3;
// one pixel beyond it the triangle takes the press again.
class BesideTheMarkerTest : public FormTest, public ::testing::WithParamInterface<QPoint> {};

TEST_P(BesideTheMarkerTest, PressRunsAgain) {
    PressPicture({184, 200});
    PressPicture(GetParam());
    EXPECT_EQ(clipboardImages.size(), 2u);
    EXPECT_EQ(form->Shape2->pos(), kTriangleOrigin + GetParam() - QPoint(4, 4));
}

INSTANTIATE_TEST_SUITE_P(Press, BesideTheMarkerTest,
                         ::testing::Values(QPoint(179, 200), QPoint(188, 200), QPoint(184, 195), QPoint(184, 204)));

struct ButtonCase {
    const char* Name;
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Keys;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.Name; }

class ButtonTest : public FormTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, DoesWhatAPlainLeftPressDoes) {
    const auto plain = ShowNewForm();
    ::PressPicture(*plain, {200, 100});

    ::PressPicture(*form, {200, 100}, GetParam().Button, GetParam().Keys);

    ExpectSameState(CaptureState(*plain), CaptureState(*form));
    EXPECT_EQ(clipboardImages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Press, ButtonTest,
                         ::testing::Values(ButtonCase{"Right", Qt::RightButton, Qt::NoModifier},
                                           ButtonCase{"Middle", Qt::MiddleButton, Qt::NoModifier},
                                           ButtonCase{"Shift", Qt::LeftButton, Qt::ShiftModifier},
                                           ButtonCase{"Ctrl", Qt::LeftButton, Qt::ControlModifier},
                                           ButtonCase{"Alt", Qt::LeftButton, Qt::AltModifier},
                                           ButtonCase{"RightWithShiftCtrlAlt", Qt::RightButton,
                                                      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}),
                         CaseName());

TEST_F(FormTest, DoubleClickRunsTheSequenceOnce) {
    PressCounter triangle(form->Image1);
    PressCounter marker(form->Shape2);

    DoubleClickClient(*form, kTriangleOrigin + QPoint(184, 200));

    EXPECT_EQ(clipboardImages.size(), 1u);
    EXPECT_EQ(triangle.Count, 1) << "the second press lands on the marker";
    EXPECT_GE(marker.Count, 1);
    EXPECT_EQ(form->Shape2->pos(), QPoint(428, 228));
}

TEST_F(FormTest, PressOfAnotherButtonWhileTheLeftIsHeldGoesToTheTriangle) {
    QWindow* window = form->windowHandle();
    const auto windowPoint = [&](QPoint client) { return form->ClientArea()->mapTo(form.get(), client); };
    MoveClient(*form, kTriangleOrigin + QPoint(184, 200));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, windowPoint(kTriangleOrigin + QPoint(184, 200)));
    ASSERT_EQ(clipboardImages.size(), 1u);
    PressCounter triangle(form->Image1);
    const TFormState before = CaptureState(*form);

    // Over the results panel, far outside the picture: still the triangle's.
    const QPoint outside = CenterOf(form->Label5);
    QTest::mouseMove(window, windowPoint(outside));
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, windowPoint(outside));
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, windowPoint(outside));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, windowPoint(outside));

    EXPECT_EQ(triangle.Count, 1);
    ExpectSameState(before, CaptureState(*form));
    EXPECT_EQ(clipboardImages.size(), 1u);
}

}  // namespace
