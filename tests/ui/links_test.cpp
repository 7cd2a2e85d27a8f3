// The two web links and the logo's pointer: the addresses handed to the
// desktop, the busy pointer while it takes them, the hand point after, and
// no change to anything else.
#include "tests/kit/form_fixture.h"
#include "tests/kit/form_state.h"
#include "tests/ui/address_receiver.h"

namespace {

// Link and Address are functions rather than values because the case table is built before any
// test has a form; each test calls them on its own.
struct LinkCase {
    const char* Name;
    TControl* (*Link)(const TForm1&);
    QString (*Address)(const TForm1&);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LinkCase; failures then print the case's name.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.Name; }

class LinkTest : public FormTest, public ::testing::WithParamInterface<LinkCase> {};

// The receiver notes both pointers at the moment an address arrives, which is how the busy pointer
// can be checked although the hand point is back once the click returns.
TEST_P(LinkTest, ClickOpensTheAddressWithTheBusyPointerMeanwhile) {
    const LinkCase& c = GetParam();
    TControl* link = c.Link(*form);
    PressPicture({184, 200});                      // results on show, which the click must leave alone
    form->Kavro_logo->SetCursor(Qt::ArrowCursor);  // as before any move over it
    // Must follow the press, which puts a picture of its own on the clipboard; the count and the
    // snapshot below are taken after it for the same reason.
    PutSentinelOnClipboard();
    const std::size_t pictures = clipboardImages.size();
    const TFormState before = CaptureState(*form);
    AddressReceiver receiver(*form);

    ClickClient(*form, CenterOf(link));

    // Fatal on purpose: front() below is undefined on an empty vector.
    ASSERT_EQ(receiver.opened.size(), 1u);
    const AddressReceiver::Opened& opened = receiver.opened.front();
    EXPECT_EQ(opened.Address, c.Address(*form));
    const bool logo = link == form->Kavro_logo;
    // Only the clicked control turns busy. For the label case the logo still has the arrow set
    // above; for the logo case the label keeps its hand point.
    EXPECT_EQ(opened.LabelCursor, logo ? Qt::PointingHandCursor : Qt::WaitCursor);
    EXPECT_EQ(opened.LogoCursor, logo ? Qt::WaitCursor : Qt::ArrowCursor);
    EXPECT_EQ(form->LabDorvan->Cursor(), Qt::PointingHandCursor);
    EXPECT_EQ(form->Kavro_logo->Cursor(), logo ? Qt::PointingHandCursor : Qt::ArrowCursor);

    // Nothing else changed: results, title, clipboard.
    TFormState after = CaptureState(*form);
    // The logo's pointer may rightly go from arrow to hand, and the checks above cover it, so
    // pointers are levelled here. The pairing by index needs both snapshots to list the controls
    // in the same order.
    for (std::size_t i = 0; i < after.Controls.size(); ++i) after.Controls[i].Cursor = before.Controls[i].Cursor;
    ExpectSameState(before, after);
    EXPECT_EQ(clipboardImages.size(), pictures);
    EXPECT_TRUE(ClipboardHoldsSentinel());
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    ::testing::Values(LinkCase{"WebAddressLabel", [](const TForm1& form) -> TControl* { return form.LabDorvan; },
                               LabDorvanAddress},
                      LinkCase{"Logo", [](const TForm1& form) -> TControl* { return form.Kavro_logo; },
                               [](const TForm1&) { return LogoAddress(); }}),
    CaseName());

TEST_F(FormTest, MovesOverTheTriangleOrTheLogoGiveTheLogoTheHandPoint) {
    for (TControl* over : {static_cast<TControl*>(form->Image1), static_cast<TControl*>(form->Kavro_logo)}) {
        SCOPED_TRACE(over->objectName().toStdString());
        // Reset on each pass, or the hand point left by the first control would satisfy the check
        // for the second.
        form->Kavro_logo->SetCursor(Qt::ArrowCursor);
        MoveClient(*form, CenterOf(over));
        EXPECT_EQ(form->Kavro_logo->Cursor(), Qt::PointingHandCursor);
        EXPECT_EQ(form->Image1->Cursor(), Qt::ArrowCursor) << "the triangle keeps its own pointer";
    }
}

TEST_F(FormTest, MovesOverTheMarkerOrATextureLabelLeaveTheLogoAlone) {
    // Place the labels over the picture without moving the pointer there.
    form->Image1MouseDown(form->Image1, {Qt::LeftButton, Qt::NoModifier, 184, 200});
    form->Kavro_logo->SetCursor(Qt::ArrowCursor);
    for (const TControl* over : {static_cast<TControl*>(form->Shape2), static_cast<TControl*>(form->LabArcilla),
                                 static_cast<TControl*>(form->LabArena), static_cast<TControl*>(form->LabLimo)}) {
        SCOPED_TRACE(over->objectName().toStdString());
        // A label lying off the picture would leave the logo alone for the wrong reason, so the
        // test stops here.
        ASSERT_TRUE(form->Image1->geometry().contains(CenterOf(over))) << "not over the picture";
        MoveClient(*form, CenterOf(over));
        EXPECT_EQ(form->Kavro_logo->Cursor(), Qt::ArrowCursor);
    }
    // The counterpart to the loop: without it, the test would also pass if no move ever reached
    // the form.
    MoveClient(*form, kTriangleOrigin + QPoint(100, 100));
    EXPECT_EQ(form->Kavro_logo->Cursor(), Qt::PointingHandCursor) << "moves reach the picture beside them";
}

}  // namespace
