#include "tests/kit/form_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/kit/form_fixture.h"

namespace {

std::optional<QImage> SurfaceOf(TPicture* picture) {
    if (!picture->HasCanvas()) return std::nullopt;
    return picture->Canvas().Image();
}

}  // namespace

void PrintTo(const ControlState& state, std::ostream* out) {
    const QRect& g = state.Geometry;
    *out << state.Name.toStdString() << " at " << g.x() << "," << g.y() << " size " << g.width() << "x" << g.height()
         << (state.Visible ? " shown" : " hidden") << " cursor " << state.Cursor << " caption \""
         << state.Caption.toStdString() << "\"";
}

FormState CaptureState(const TForm1& form) {
    FormState state;
    state.Title = form.windowTitle();
    for (const TControl* control : ControlsOf(form)) {
        const auto* label = qobject_cast<const TLabel*>(control);
        state.Controls.push_back({control->objectName(), control->geometry(), control->Visible(), control->Cursor(),
                                  label ? label->Caption() : QString()});
    }
    state.Table = SurfaceOf(form.Image3);
    state.Chart = SurfaceOf(form.Image4);
    state.Picture = ClientPicture(form);
    return state;
}

void ExpectSameState(const FormState& before, const FormState& after) {
    EXPECT_EQ(before.Title, after.Title);
    EXPECT_EQ(before.Controls.size(), after.Controls.size());
    for (std::size_t i = 0; i < std::min(before.Controls.size(), after.Controls.size()); ++i) {
        EXPECT_EQ(before.Controls[i], after.Controls[i]);
    }
    EXPECT_EQ(before.Table.has_value(), after.Table.has_value());
    EXPECT_TRUE(before.Table == after.Table) << "table pixels changed";
    EXPECT_TRUE(before.Chart == after.Chart) << "chart pixels changed";
    EXPECT_TRUE(before.Picture == after.Picture) << "client picture changed";
}
