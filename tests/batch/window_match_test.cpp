// --as-shown against the window itself: for every texture of the domain the
// window's ShowResults sets its captions, and the program's row must read the
// same (without the units); the tension table's columns must read what
// DrawTensionProfile writes, NumberText of the whole percents. Run under the
// regional settings of the test: a decimal point goes with a ',' separated
// table, a decimal comma with a ';' separated one.
#include <cstdlib>

#include "model/numbertext.h"
#include "model/shown_quantities.h"
#include "model/soilwater.h"
#include "tests/batch/run_batch.h"
#include "tests/kit/form_fixture.h"

namespace texwater::batch::testing {
namespace {

class WindowMatch : public FormTest {
protected:
    // The row's text with the unit the window adds.
    static QString Shown(const std::string& text, const char* unit) { return QString::fromStdString(text + unit); }
};

TEST_F(WindowMatch, EveryTextureReadsAsTheWindowShowsIt) {
    const char decimal = form->DecimalSeparator();
    const char* locale = std::getenv("LC_ALL");
    ASSERT_EQ(decimal, locale && std::string(locale).starts_with("de_") ? ',' : '.') << "LC_ALL=" << locale;
    const char separator = decimal == ',' ? ';' : ',';
    const BatchRun run = RunProgram({"--as-shown"}, AllTexturesCsv(separator));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = ParseCsv(run.out, separator);
    ASSERT_EQ(rows.size(), 5152u);
    const auto& header = rows[0];
    auto at = [&](const std::string& name) { return ColumnIndex(header, name); };
    const std::size_t saturation = at("saturation_pct"), fieldCapacity = at("field_capacity_pct"),
                      wiltingPoint = at("wilting_point_pct"), availableWater = at("available_water_pct"),
                      liters = at("available_water_l"), rate = at("drainage_l_h"), hours = at("drainage_h"),
                      water15 = at("water_15_pct"), air15 = at("air_15_pct");

    std::size_t r = 1;
    for (int clay = 0; clay <= 100; ++clay) {
        for (int sand = 0; clay + sand <= 100; ++sand, ++r) {
            SCOPED_TRACE(::testing::Message() << "clay " << clay << ", sand " << sand);
            const auto& row = rows[r];
            ASSERT_EQ(row.size(), header.size());
            const TSoilWaterProps props = ComputeSoilWater(clay, sand);
            form->ShowResults(props);
            EXPECT_EQ(form->LabSat->Caption(), Shown(row[saturation], " %"));
            EXPECT_EQ(form->LabCC->Caption(), Shown(row[fieldCapacity], " %"));
            EXPECT_EQ(form->LabMP->Caption(), Shown(row[wiltingPoint], " %"));
            EXPECT_EQ(form->LabAU->Caption(), Shown(row[availableWater], " %"));
            EXPECT_EQ(form->LabLitAU->Caption(), Shown(row[liters], " liters"));
            EXPECT_EQ(form->LabVP->Visible(), !row[rate].empty());
            EXPECT_EQ(form->LabTiemPerco->Visible(), !row[hours].empty());
            if (form->LabVP->Visible()) {
                EXPECT_EQ(form->LabVP->Caption(), Shown(row[rate], " liters/h"));
            }
            if (form->LabTiemPerco->Visible()) {
                EXPECT_EQ(form->LabTiemPerco->Caption(), Shown(row[hours], " h"));
            }
            for (std::size_t i = 0; i < props.Rows.size(); ++i) {
                EXPECT_EQ(row[water15 + i], NumberText(WholePercent(props.Rows[i].Water), decimal)) << "row " << i;
                EXPECT_EQ(row[air15 + i], NumberText(WholePercent(props.Rows[i].Air), decimal)) << "row " << i;
            }
            if (HasFailure()) return;  // one texture's report is enough
        }
    }
}

}  // namespace
}  // namespace texwater::batch::testing
