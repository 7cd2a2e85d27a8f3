/*
 * Copies a window's settings into plain values that can be compared after the window has changed.
 * Both captures walk the controls through CaptureControls, and the full one adds the surfaces and
 * the client picture. Compare only states of the same kind, since a layout has no cursors and an
 * empty picture. ExpectSameState reports differences to GoogleTest, while DescribeDifference
 * returns them as text.
 */
#include "tests/kit/form_state.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "tests/kit/form_fixture.h"

namespace {

// A picture without a canvas gives nullopt, which differs from every image, even a blank one.
std::optional<QImage> SurfaceOf(TPicture* picture) {
    if (!picture->HasCanvas()) return std::nullopt;
    return picture->Canvas().Image();
}

QString Describe(const TControlState& state) {
    const QRect& g = state.Geometry;
    QString text = QStringLiteral("%1 at %2,%3 size %4x%5 %6")
                       .arg(state.Name)
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height())
                       .arg(state.Visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (state.Cursor) text += QStringLiteral(" cursor %1").arg(*state.Cursor);
    // The caption goes in last, so a percent sign in it is not taken for a place marker.
    return text + QStringLiteral(" caption \"%1\"").arg(state.Caption);
}

TFormState CaptureControls(const TForm1& form, bool withCursors) {
    TFormState state;
    state.Title = form.windowTitle();
    for (const TControl* control : ControlsOf(form)) {
        const auto* label = qobject_cast<const TLabel*>(control);
        // The values stand in the order of TControlState's fields and must follow any change
        // there. Controls that are not labels get an empty caption.
        state.Controls.push_back({control->objectName(), control->geometry(), control->Visible(),
                                  withCursors ? std::optional(control->Cursor()) : std::nullopt,
                                  label ? label->Caption() : QString()});
    }
    return state;
}

}  // namespace

void PrintTo(const TControlState& state, std::ostream* out) { *out << Describe(state).toStdString(); }

TFormState CaptureState(const TForm1& form) {
    TFormState state = CaptureControls(form, true);
    state.Table = SurfaceOf(form.Image3);
    state.Chart = SurfaceOf(form.Image4);
    state.Picture = ClientPicture(form);
    return state;
}

TFormState CaptureLayout(const TForm1& form) { return CaptureControls(form, false); }

void ExpectSameState(const TFormState& before, const TFormState& after) {
    EXPECT_EQ(before.Title, after.Title);
    EXPECT_EQ(before.Controls.size(), after.Controls.size());
    // A differing count has already failed above without leaving the function, so the shorter list
    // bounds the index.
    for (std::size_t i = 0; i < std::min(before.Controls.size(), after.Controls.size()); ++i) {
        EXPECT_EQ(before.Controls[i], after.Controls[i]);
    }
    EXPECT_EQ(before.Table.has_value(), after.Table.has_value());
    // EXPECT_TRUE with a message keeps GoogleTest from trying to print the images themselves.
    EXPECT_TRUE(before.Table == after.Table) << "table pixels changed";
    EXPECT_TRUE(before.Chart == after.Chart) << "chart pixels changed";
    EXPECT_TRUE(before.Picture == after.Picture) << "client picture changed";
}

QString DescribeDifference(const TFormState& expected, const TFormState& actual) {
    QStringList lines;
    if (expected.Title != actual.Title) {
        lines << QStringLiteral("title: expected \"%1\", got \"%2\"").arg(expected.Title, actual.Title);
    }
    if (expected.Controls.size() != actual.Controls.size()) {
        lines << QStringLiteral("control count: expected %1, got %2")
                     .arg(expected.Controls.size())
                     .arg(actual.Controls.size());
        // With a control more or less, the pairs by index no longer match, so the comparison ends
        // here.
        return lines.join('\n');
    }
    for (size_t i = 0; i < expected.Controls.size(); ++i) {
        if (expected.Controls[i] == actual.Controls[i]) continue;
        lines << QStringLiteral("expected %1\n     got %2")
                     .arg(Describe(expected.Controls[i]), Describe(actual.Controls[i]));
    }
    if (expected.Table != actual.Table) lines << QStringLiteral("table pixels differ");
    if (expected.Chart != actual.Chart) lines << QStringLiteral("chart pixels differ");
    if (expected.Picture != actual.Picture) lines << QStringLiteral("client picture differs");
    // Equal states give an empty string.
    return lines.join('\n');
}
