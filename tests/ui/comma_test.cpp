// Regional settings with a decimal comma (run with LC_ALL=de_DE.UTF-8): the
// tenths are written with a comma; whole numbers do not change.
#include "tests/kit/form_fixture.h"

namespace {

TEST_F(FormTest, TenthsUseTheCommaOfTheRegionalSettings) {
    ASSERT_EQ(form->DecimalSeparator(), ',') << "run with LC_ALL=de_DE.UTF-8";

    PressPicture({24, 296});
    EXPECT_EQ(form->LabVP->Caption(), QStringLiteral("91,5 liters/h"));
    EXPECT_EQ(form->LabLitAU->Caption(), QStringLiteral("15,6 liters"));
    EXPECT_EQ(form->LabSat->Caption(), QStringLiteral("30 %"));
    EXPECT_EQ(form->LabTiemPerco->Caption(), QStringLiteral("1 h"));

    PressPicture({184, 19});
    EXPECT_EQ(form->LabLitAU->Caption(), QStringLiteral("27,7 liters"));
    EXPECT_EQ(form->LabVP->Caption(), QStringLiteral("-3,4 liters/h"));
    EXPECT_EQ(form->LabAU->Caption(), QStringLiteral("9 %"));
}

}  // namespace
