// The decimal separator taken from regional settings.
#include <QLocale>

#include "tests/kit/form_fixture.h"

namespace {

struct SeparatorCase {
    QLocale Locale;
    char Separator;
};

TEST(DecimalSeparatorOf, IsTheLocalesSingleByteSeparator) {
    const SeparatorCase cases[] = {
        {QLocale::c(), '.'},
        {QLocale(QLocale::English, QLocale::UnitedStates), '.'},
        {QLocale(QLocale::German, QLocale::Germany), ','},
        {QLocale(QLocale::French, QLocale::France), ','},
        {QLocale(QLocale::Spanish, QLocale::Spain), ','},
        // Arabic-Indic separator U+066B: no single-byte character, so a point.
        {QLocale(QLocale::Arabic, QLocale::Egypt), '.'},
    };
    for (const SeparatorCase& c : cases) {
        SCOPED_TRACE(c.Locale.name().toStdString());
        EXPECT_EQ(DecimalSeparatorOf(c.Locale), c.Separator);
    }
}

// The suite runs with LC_ALL=C: a point, as in every table of results.
TEST_F(FormTest, WindowUsesThePointOfTheCLocale) {
    EXPECT_EQ(form->DecimalSeparator(), '.');
    PressPicture({24, 296});
    EXPECT_EQ(form->LabVP->Caption(), QStringLiteral("91.5 liters/h"));
}

}  // namespace
