// A press on the triangle picture: marker, texture labels and title; presses
// that must do nothing (outside the triangle, on the marker, on a texture
// label); every button and modifier alike; a double click runs once.
#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>

#include "tests/kit/form_fixture.h"
#include "tests/kit/form_state.h"
#include "tests/ui/address_receiver.h"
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

// Buttons held across controls. Qt keeps every event for the control that
// took the first press, whatever the button; the window keeps that only for
// the left button. A press of another button goes to the control under the
// pointer and holds nothing, but its release goes where the press went, so
// that a scroll bar ends what the press started; Back and Forward do nothing
// anywhere.
enum class Act { Press, Release, Move };

struct MouseStep {
    Act Action;
    Qt::MouseButton Button;  // Qt::NoButton for a move
    Target Where;
};

MouseStep Press(Qt::MouseButton button, Target where) { return {Act::Press, button, std::move(where)}; }
MouseStep Release(Qt::MouseButton button, Target where) { return {Act::Release, button, std::move(where)}; }
MouseStep MoveTo(Target where) { return {Act::Move, Qt::NoButton, std::move(where)}; }

template <class Control>
Target Over(Control* TForm1::*control) {
    return [=](const TForm1& form) { return CenterOf(form.*control); };
}

// A part of the vertical scroll bar (an arrow, the track beside the slider),
// in client coordinates; the window must be small enough to show the bar.
Target OnScrollBar(QStyle::SubControl part) {
    return [=](const TForm1& form) {
        const QScrollBar* bar = form.verticalScrollBar();
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect area = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        return form.ClientArea()->mapFromGlobal(bar->mapToGlobal(area.center()));
    };
}

// The action a slider repeats while its button is held (an arrow's step);
// QAbstractSlider keeps it protected.
struct SliderRepeat : QAbstractSlider {
    static SliderAction Of(const QAbstractSlider& slider) { return (slider.*(&SliderRepeat::repeatAction))(); }
};

const Target kDownArrow = OnScrollBar(QStyle::SC_ScrollBarAddLine);
const Target kTrackBelowTheSlider = OnScrollBar(QStyle::SC_ScrollBarAddPage);
const QSize kWithScrollBars{500, 350};

enum class Link { WebAddress, Logo };

struct HeldButtonCase {
    const char* Name;
    std::vector<MouseStep> Steps;
    int TrianglePresses;           // presses and double clicks reaching Image1
    std::optional<QPoint> Shows;   // the one valid press the window then shows
    std::vector<Link> Opened;      // links opened, in order
    QSize WindowSize{};            // where not the layout's: small, with scroll bars
    // Single steps the vertical scroll bar has moved; none where the click
    // puts the slider wherever the style says.
    std::optional<int> ScrolledSteps = 0;
};

void PrintTo(const HeldButtonCase& c, std::ostream* out) { *out << c.Name; }

class HeldButtonTest : public FormTest, public ::testing::WithParamInterface<HeldButtonCase> {};

TEST_P(HeldButtonTest, RoutesAsTheWindowPromises) {
    const HeldButtonCase& c = GetParam();
    QWindow* window = form->windowHandle();
    const auto windowPoint = [&](const Target& where) { return form->ClientArea()->mapTo(form.get(), where(*form)); };
    AddressReceiver receiver(*form);
    PressCounter triangle(form->Image1);
    if (c.WindowSize.isValid()) {
        form->resize(c.WindowSize);
        QCoreApplication::processEvents();
        ASSERT_TRUE(form->verticalScrollBar()->isVisible());
    }
    MoveClient(*form, c.Steps.front().Where(*form));

    for (const MouseStep& step : c.Steps) {
        const QPoint at = windowPoint(step.Where);
        QTest::mouseMove(window, at);
        if (step.Action == Act::Press) QTest::mousePress(window, step.Button, Qt::NoModifier, at);
        if (step.Action == Act::Release) QTest::mouseRelease(window, step.Button, Qt::NoModifier, at);
    }

    EXPECT_EQ(triangle.Count, c.TrianglePresses);
    const QScrollBar* bar = form->verticalScrollBar();
    EXPECT_EQ(SliderRepeat::Of(*bar), QAbstractSlider::SliderNoAction) << "the scroll bar keeps scrolling";
    EXPECT_FALSE(bar->isSliderDown()) << "the slider stays pressed";
    if (c.ScrolledSteps) {
        EXPECT_EQ(bar->value(), *c.ScrolledSteps * bar->singleStep());
    }
    std::vector<QString> opened;
    for (const Link link : c.Opened) opened.push_back(link == Link::Logo ? LogoAddress() : LabDorvanAddress(*form));
    EXPECT_EQ(receiver.Addresses(), opened);
    // Everything else as a window given only that press shows it.
    const auto reference = ShowNewForm();
    if (c.WindowSize.isValid()) reference->resize(c.WindowSize);  // the client area's size
    if (c.Shows) ::PressPicture(*reference, *c.Shows);
    TFormState expected = CaptureState(*reference);
    const TFormState actual = CaptureState(*form);
    for (std::size_t i = 0; i < expected.Controls.size(); ++i) expected.Controls[i].Cursor = actual.Controls[i].Cursor;
    ExpectSameState(expected, actual);
    EXPECT_EQ(clipboardImages.size(), c.Shows ? 1u : 0u);
}

const Target kResultsLabel = Over(&TForm1::Label5);

INSTANTIATE_TEST_SUITE_P(
    Press, HeldButtonTest,
    ::testing::Values(
        // The left button's grab: a right press over the results panel, far
        // outside the picture, still goes to the triangle, outside it.
        HeldButtonCase{"RightPressWhileTheLeftIsHeldGoesToTheTriangle",
                       {Press(Qt::LeftButton, Pixel(184, 200)), Press(Qt::RightButton, kResultsLabel),
                        Release(Qt::RightButton, kResultsLabel), Release(Qt::LeftButton, kResultsLabel)},
                       2, QPoint(184, 200), {}},
        HeldButtonCase{"RightHeldOnTheWebAddressThenLeftClickOnTheTriangle",
                       {Press(Qt::RightButton, Over(&TForm1::LabDorvan)), MoveTo(Pixel(200, 100)),
                        Press(Qt::LeftButton, Pixel(200, 100)), Release(Qt::LeftButton, Pixel(200, 100)),
                        MoveTo(Over(&TForm1::LabDorvan)), Release(Qt::RightButton, Over(&TForm1::LabDorvan))},
                       1, QPoint(200, 100), {}},
        HeldButtonCase{"MiddleHeldOnTheLogoThenLeftClickOnTheTriangle",
                       {Press(Qt::MiddleButton, Over(&TForm1::Kavro_logo)), Press(Qt::LeftButton, Pixel(60, 280)),
                        Release(Qt::LeftButton, Pixel(60, 280)), Release(Qt::MiddleButton, Over(&TForm1::Kavro_logo))},
                       1, QPoint(60, 280), {}},
        HeldButtonCase{"RightHeldOnTheTriangleThenLeftClickOnTheLogo",
                       {Press(Qt::RightButton, Pixel(200, 100)), MoveTo(Over(&TForm1::Kavro_logo)),
                        Press(Qt::LeftButton, Over(&TForm1::Kavro_logo)),
                        Release(Qt::LeftButton, Over(&TForm1::Kavro_logo)),
                        Release(Qt::RightButton, Over(&TForm1::Kavro_logo))},
                       1, QPoint(200, 100), {Link::Logo}},
        HeldButtonCase{"MiddleHeldOnTheResultsThenRightPressOnTheTriangle",
                       {Press(Qt::MiddleButton, kResultsLabel), Press(Qt::RightButton, Pixel(184, 200)),
                        Release(Qt::RightButton, Pixel(184, 200)), Release(Qt::MiddleButton, kResultsLabel)},
                       1, QPoint(184, 200), {}},
        HeldButtonCase{"BackAndForwardOnTheTriangle",
                       {Press(Qt::BackButton, Pixel(184, 200)), Release(Qt::BackButton, Pixel(184, 200)),
                        Press(Qt::ForwardButton, Pixel(200, 100)), Release(Qt::ForwardButton, Pixel(200, 100))},
                       0, std::nullopt, {}},
        HeldButtonCase{"BackOnTheWebAddressAndForwardOnTheLogo",
                       {Press(Qt::BackButton, Over(&TForm1::LabDorvan)), Release(Qt::BackButton, Over(&TForm1::LabDorvan)),
                        Press(Qt::ForwardButton, Over(&TForm1::Kavro_logo)),
                        Release(Qt::ForwardButton, Over(&TForm1::Kavro_logo))},
                       0, std::nullopt, {}},
        HeldButtonCase{"BackHeldOnTheTriangleThenLeftClickOnTheWebAddress",
                       {Press(Qt::BackButton, Pixel(184, 200)), Press(Qt::LeftButton, Over(&TForm1::LabDorvan)),
                        Release(Qt::LeftButton, Over(&TForm1::LabDorvan)), Release(Qt::BackButton, Pixel(184, 200))},
                       0, std::nullopt, {Link::WebAddress}},
        // Right and middle clicks on the links open nothing, also when the
        // release comes back to the link after a press elsewhere.
        HeldButtonCase{"MiddleAndRightClicksOnTheLinks",
                       {Press(Qt::MiddleButton, Over(&TForm1::LabDorvan)),
                        Release(Qt::MiddleButton, Over(&TForm1::LabDorvan)),
                        Press(Qt::RightButton, Over(&TForm1::Kavro_logo)),
                        Release(Qt::RightButton, Over(&TForm1::Kavro_logo)),
                        Press(Qt::MiddleButton, Over(&TForm1::Kavro_logo)), MoveTo(Over(&TForm1::LabDorvan)),
                        Release(Qt::MiddleButton, Over(&TForm1::LabDorvan))},
                       0, std::nullopt, {}},
        // A scroll bar stops its auto-repeat and lets its slider go only on
        // the release of the button that pressed it.
        HeldButtonCase{"MiddleClickOnTheScrollBarArrowScrollsOneStep",
                       {Press(Qt::MiddleButton, kDownArrow), Release(Qt::MiddleButton, kDownArrow)},
                       0, std::nullopt, {}, kWithScrollBars, 1},
        HeldButtonCase{"MiddleReleasedOffTheScrollBarArrowStillEndsItsClick",
                       {Press(Qt::MiddleButton, kDownArrow), MoveTo(Pixel(200, 100)),
                        Release(Qt::MiddleButton, Pixel(200, 100))},
                       0, std::nullopt, {}, kWithScrollBars, 1},
        HeldButtonCase{"MiddleHeldOnTheScrollBarArrowThenLeftClickOnTheTriangle",
                       {Press(Qt::MiddleButton, kDownArrow), MoveTo(Pixel(200, 100)),
                        Press(Qt::LeftButton, Pixel(200, 100)), Release(Qt::MiddleButton, Pixel(200, 100)),
                        Release(Qt::LeftButton, Pixel(200, 100))},
                       1, QPoint(200, 100), {}, kWithScrollBars, 1},
        HeldButtonCase{"MiddleClickOnTheScrollBarTrackLetsTheSliderGo",
                       {Press(Qt::MiddleButton, kTrackBelowTheSlider), Release(Qt::MiddleButton, kTrackBelowTheSlider)},
                       0, std::nullopt, {}, kWithScrollBars, std::nullopt}),
    CaseName());

}  // namespace
