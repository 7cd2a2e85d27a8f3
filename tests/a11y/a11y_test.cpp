// What a screen reader reads from the main window: every control named, the
// labels named by their captions, the results of a press, the pressed
// texture's class and the tension table's rows, hidden readouts
// marked invisible, and the two links pressed through their action.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QRegularExpression>
#include <set>

#include "model/shown_quantities.h"
#include "model/soilwater.h"
#include "tests/kit/address_recorder.h"
#include "tests/kit/form_fixture.h"
#include "ui/layout.h"
#include "ui/tform1.h"

namespace {

// Picture pixels: the middle of the triangle (34 % clay, 33 % sand, 33 % silt,
// water drains), a sandy point, and the apex (100 % clay, where field
// capacity reaches saturation and the drainage readouts are hidden).
constexpr QPoint kMiddle(184, 200);
constexpr QPoint kSandy(100, 250);
constexpr QPoint kApex(184, 19);

// Qt's accessibility cache owns the returned interface, so callers must not delete it. It is null
// for a null object or one Qt has no interface for; NameOf dereferences it unchecked, so pass it
// only live controls.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString NameOf(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

class AccessibilityTest : public FormTest {
protected:
    // Direct children only: a label nested inside another control of the client area is not
    // visited.
    QList<TLabel*> Labels() const {
        return form->ClientArea()->findChildren<TLabel*>(Qt::FindDirectChildrenOnly);
    }
};

// Every accessible object below `root`, depth first.
void CollectTree(QAccessibleInterface* root, std::set<QObject*>& found) {
    // Visits an object before its descendants. A child interface need not have a QObject behind
    // it, so a null pointer may enter the set; lookups by a control's own address are unaffected.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child) continue;
        found.insert(child->object());
        CollectTree(child, found);
    }
}

TEST_F(AccessibilityTest, EveryControlIsInTheWindowsTreeWithANameAndRole) {
    std::set<QObject*> tree;
    // Walking down from the window proves that a control can be reached. Querying the control
    // directly, as done further down, would succeed even if its parent did not list it as a child.
    CollectTree(Accessible(form.get()), tree);
    const auto controls = form->ClientArea()->findChildren<TControl*>(Qt::FindDirectChildrenOnly);
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(controls.size(), kControlCount);
    for (TControl* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(tree.count(control)) << "not reachable from the window";
        QAccessibleInterface* iface = Accessible(control);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty());
        // Links are picked out by address before the cast to TLabel is tried, so a link that is
        // itself a label is still expected to have the Link role.
        const bool link = control == form->LabDorvan || control == form->Kavro_logo;
        const QAccessible::Role expected = link ? QAccessible::Link
                                           : qobject_cast<TLabel*>(control) ? QAccessible::StaticText
                                                                            : QAccessible::Graphic;
        EXPECT_EQ(iface->role(), expected);
    }
}

TEST_F(AccessibilityTest, LabelsReadAsTheirCaptionOrWhatTheyWillShow) {
    for (TLabel* label : Labels()) {
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleInterface* iface = Accessible(label);
        // No press comes first here, so a label without a caption must borrow its description as
        // its name, and that description must have text.
        if (label->Caption().isEmpty()) {
            EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty());
            EXPECT_EQ(iface->text(QAccessible::Name), iface->text(QAccessible::Description));
        } else {
            EXPECT_EQ(iface->text(QAccessible::Name), label->Caption());
        }
    }
}

TEST_F(AccessibilityTest, ResultsOfAPressReadBack) {
    struct Readout {
        TLabel* Label;
        // Anchored at both ends, with at most one decimal: "12 liters" and "12.5 liters" match,
        // while "12.55 liters", "-3 liters" or a bare number do not.
        const char* Pattern;  // the caption's form: number and unit
    };
    const Readout readouts[] = {
        {form->LabSat, R"(^\d+ %$)"},
        {form->LabCC, R"(^\d+ %$)"},
        {form->LabMP, R"(^\d+ %$)"},
        {form->LabAU, R"(^\d+ %$)"},
        {form->LabLitAU, R"(^\d+(\.\d)? liters$)"},
        {form->LabVP, R"(^\d+(\.\d)? liters/h$)"},
        {form->LabTiemPerco, R"(^\d+ h$)"},
    };
    QStringList afterMiddle;
    // Both pixels must be textures whose drainage readouts are shown, since every readout is
    // expected to be visible; kApex would fail here.
    for (const QPoint pixel : {kMiddle, kSandy}) {
        PressPicture(pixel);
        QStringList read;
        for (const Readout& r : readouts) {
            SCOPED_TRACE(r.Label->objectName().toStdString());
            const QString name = NameOf(r.Label);
            EXPECT_EQ(name, r.Label->Caption());
            EXPECT_TRUE(QRegularExpression(QString::fromLatin1(r.Pattern)).match(name).hasMatch()) << name.toStdString();
            EXPECT_FALSE(Accessible(r.Label)->state().invisible);
            read << name;
        }
        if (pixel == kMiddle) afterMiddle = read;
    }
    EXPECT_NE(afterMiddle, QStringList()) << "first press read nothing";
    // The sandy press came in between, so equal readings show that nothing of it lingers in the
    // labels.
    PressPicture(kMiddle);
    QStringList again;
    for (const Readout& r : readouts) again << NameOf(r.Label);
    EXPECT_EQ(again, afterMiddle) << "a press must read the same as the same press before";
}

TEST_F(AccessibilityTest, TextureOfAPressReadsBack) {
    PressPicture(kMiddle);
    // These three captions are bare numbers without a unit, and together make 100.
    EXPECT_EQ(NameOf(form->LabArcilla), "34");
    EXPECT_EQ(NameOf(form->LabArena), "33");
    EXPECT_EQ(NameOf(form->LabLimo), "33");
}

TEST_F(AccessibilityTest, TriangleAndTensionTableDescribeAPressInEachClass) {
    struct Case {
        QPoint Pixel;
        int Clay, Sand;
        const char* Triangle;  // the triangle's description after the press
    };
    // Clay and Sand are the whole percents the triangle reports, and silt is the rest: for kSandy
    // 100 - 16 - 68 = 16.
    const Case cases[] = {
        {kMiddle, 34, 33, "Clay loam: clay 34 %, sand 33 %, silt 33 %"},
        {kSandy, 16, 68, "Sandy loam: clay 16 %, sand 68 %, silt 16 %"},
        {kApex, 100, 0, "Clay: clay 100 %, sand 0 %, silt 0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Triangle);
        PressPicture(c.Pixel);
        EXPECT_EQ(Accessible(form->Image1)->text(QAccessible::Description).toStdString(), c.Triangle);
        // The table's rows as drawn: tension, then available water and air in
        // whole percent.
        const texwater::TSoilWaterProps props = texwater::ComputeSoilWater(c.Clay, c.Sand);
        // The expected rows come from running the model on the case's clay and sand, so a change
        // in the model's results moves both sides, while a change in the wording fails.
        QStringList rows;
        for (const texwater::TTensionRow& row : props.Rows) {
            rows << QStringLiteral("%1 kPa: water %2 %, air %3 %")
                        .arg(static_cast<int>(row.Tension))
                        .arg(texwater::WholePercent(row.Water))
                        .arg(texwater::WholePercent(row.Air));
        }
        const QString table = Accessible(form->Image3)->text(QAccessible::Description);
        EXPECT_EQ(table.toStdString(), rows.join(QStringLiteral("; ")).toStdString());
        // These checks do not depend on the rows built above: two empty texts would compare equal,
        // but fail here.
        EXPECT_TRUE(table.startsWith(QStringLiteral("15 kPa: water "))) << table.toStdString();
        EXPECT_TRUE(table.endsWith(QStringLiteral(" %"))) << table.toStdString();
        EXPECT_EQ(table.count(QStringLiteral(" kPa: ")), texwater::kTensionRows);
    }
}

TEST_F(AccessibilityTest, HiddenDrainageReadoutsAreInvisible) {
    // Held as QWidget pointers because the list mixes readout labels with a picture.
    const std::vector<QWidget*> drainage = {form->LabVP, form->LabTiemPerco, form->Image2};
    PressPicture(kApex);
    for (QWidget* control : drainage) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(Accessible(control)->state().invisible);
    }
    // Pressing a draining texture after the apex checks that hiding is undone, not just that it
    // happens.
    PressPicture(kMiddle);
    for (QWidget* control : drainage) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(Accessible(control)->state().invisible);
    }
}

TEST_F(AccessibilityTest, LinksOpenTheirAddressThroughThePressAction) {
    // Must exist before the actions run, as the addresses they open are read back from it.
    TAddressRecorder recorder;
    for (TControl* link : {static_cast<TControl*>(form->LabDorvan), static_cast<TControl*>(form->Kavro_logo)}) {
        QAccessibleActionInterface* actions = Accessible(link)->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    // Stops the test before the indexing below if an address is missing. The order follows the
    // loop: LabDorvan, then Kavro_logo.
    ASSERT_EQ(recorder.Opened.size(), 2);
    EXPECT_EQ(recorder.Opened[0], LabDorvanAddress(*form));
    EXPECT_EQ(recorder.Opened[1], LogoAddress());
    // Plain pictures and labels offer no action.
    EXPECT_TRUE(Accessible(form->Image1)->actionInterface()->actionNames().isEmpty());
    // Even a control without actions must return an action interface, as it is dereferenced here;
    // only its list of names is empty.
    EXPECT_TRUE(Accessible(form->LabCC)->actionInterface()->actionNames().isEmpty());
}

}  // namespace
