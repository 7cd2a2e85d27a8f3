/*
 * Records the title and the controls of a form as plain values, so that states from two moments or
 * two forms can be compared, and puts their differences into words. Controls are paired by
 * position in the list, not by name, so both states need the same creation order.
 */
#include "form_state.h"

#include <QStringList>

#include "ui/tform1.h"

namespace {

QString Describe(const TControlState& c) {
    return QStringLiteral("%1 (%2,%3 %4x%5) \"%6\"%7")
        .arg(c.Name)
        .arg(c.Geometry.x())
        .arg(c.Geometry.y())
        .arg(c.Geometry.width())
        .arg(c.Geometry.height())
        .arg(c.Caption, c.Visible ? QString() : QStringLiteral(" hidden"));
}

}  // namespace

TFormState CaptureState(const TForm1& form) {
    TFormState state;
    state.Title = form.windowTitle();
    // Widgets nested inside a control are left out.
    const auto controls = form.ClientArea()->findChildren<TControl*>(Qt::FindDirectChildrenOnly);
    for (const TControl* control : controls) {
        const auto* label = qobject_cast<const TLabel*>(control);
        state.Controls.push_back({control->objectName(), control->geometry(),
                                  label ? label->Caption() : QString(), control->Visible()});
    }
    return state;
}

QString DescribeDifference(const TFormState& expected, const TFormState& actual) {
    QStringList lines;
    if (expected.Title != actual.Title) {
        lines << QStringLiteral("title: expected \"%1\", got \"%2\"").arg(expected.Title, actual.Title);
    }
    // With unequal counts the positions no longer pair up, so the comparison stops here.
    if (expected.Controls.size() != actual.Controls.size()) {
        lines << QStringLiteral("control count: expected %1, got %2")
                     .arg(expected.Controls.size())
                     .arg(actual.Controls.size());
        return lines.join('\n');
    }
    for (size_t i = 0; i < expected.Controls.size(); ++i) {
        if (expected.Controls[i] == actual.Controls[i]) continue;
        lines << QStringLiteral("expected %1\n     got %2")
                     .arg(Describe(expected.Controls[i]), Describe(actual.Controls[i]));
    }
    return lines.join('\n');
}
