// Column names as real tables write them: the header forms matched to clay,
// sand and silt, the options that name columns, result columns whose names
// the input already uses, and a run on the program's own output.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/batch/run_batch.h"

namespace texwater::batch::testing {
namespace {

struct HeaderCase {
    const char* Name;
    std::string Input;              // one row of clay 20, sand 40 (and silt 40)
    std::vector<std::string> Args;  // options of the run
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.Name; }

class HeaderNames : public ::testing::TestWithParam<HeaderCase> {};

// Every form is read as clay 20 and sand 40: the values are in the columns
// the name says, whatever their order.
TEST_P(HeaderNames, ReadAsClayAndSand) {
    const HeaderCase& c = GetParam();
    const BatchRun run = RunProgram(c.Args, c.Input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const char separator = c.Input.find(';') != std::string::npos ? ';' : ',';
    const auto rows = ParseCsv(run.out, separator);
    ASSERT_EQ(rows.size(), 2u) << run.out;
    EXPECT_EQ(rows[1][ColumnIndex(rows[0], "clay_used")], "20");
    EXPECT_EQ(rows[1][ColumnIndex(rows[0], "sand_used")], "40");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeaderNames,
    ::testing::Values(
        HeaderCase{"UnitInParentheses", "id,Clay (%),Sand (%)\nA,20,40\n", {}},
        HeaderCase{"UnitInBrackets", "Sand [%];Clay [%]\n40;20\n", {}},
        HeaderCase{"PercentSign", "clay%,sand %\n20,40\n", {}},
        HeaderCase{"PctAndPercentSuffixes", "Clay_pct,SAND_PERCENT\n20,40\n", {}},
        HeaderCase{"SoilDatabaseTotals", "claytotal,sandtotal\n20,40\n", {}},
        // A horizon export: representative values, silt checking the sum.
        HeaderCase{"SoilDatabaseRepresentative", "hzname,sandtotal_r,silttotal_r,claytotal_r\nA,40,40,20\n", {}},
        HeaderCase{"SoilDatabaseTest", "claytotest,sandtotest,silttotest\n20,40,40\n", {}},
        // The options win over names that would match: here clay and sand
        // are the fine-earth columns, not the whole-soil ones.
        HeaderCase{"OptionsNameTheColumns", "Ton;Sand;clay;sand\n20;40;1;2\n", {"--clay", "Ton", "--sand=Sand"}},
        HeaderCase{"OptionCaseAndBlanks", "id, Feinton ,sand\nA,20,40\n", {"--clay", "feinton"}},
        HeaderCase{"OptionForSilt", "clay,sand,Schluff\n20,40,40\n", {"--silt", "Schluff"}},
        // The languages soil tables are written in, silt checking the sum.
        HeaderCase{"Portuguese", "amostra;argila;areia;silte\nA;20;40;40\n", {}},
        HeaderCase{"Spanish", "muestra,Arcilla (%),Arena (%),Limo (%)\nA,20,40,40\n", {}},
        HeaderCase{"French", "Argile [%];Sable [%];Limon [%]\n20;40;40\n", {}},
        HeaderCase{"German", "Ton (%);Sand (%);Schluff (%)\n20;40;40\n", {}},
        HeaderCase{"Italian", "argilla,sabbia,limo\n20,40,40\n", {}},
        HeaderCase{"EuropeanSurvey", "POINT_ID,USCLAY,USSAND,USSILT\nA,20,40,40\n", {}},
        // Units read and converted: g/kg in its spellings, dg/kg, fractions.
        HeaderCase{"GramsPerKilogram", "Clay (g/kg),Sand [g kg-1],Silt (\xE2\x80\xB0)\n200,400,400\n", {}},
        HeaderCase{"GramsPerKilogramAfterComma", "Clay, g.kg-1;Sand, g\xC2\xB7kg\xE2\x81\xBB\xC2\xB9\n200;400\n", {}},
        HeaderCase{"DecigramsPerKilogram", "clay (dg/kg),sand (dg/kg)\n2000,4000\n", {}},
        HeaderCase{"Fraction", "clay (fraction),sand (g/g)\n0.2,0.4\n", {}},
        HeaderCase{"PercentSpellings", "clay (g/100 g),sand pct,silt (dag/kg)\n20,40,40\n", {}},
        HeaderCase{"ChosenColumnsKeepTheirUnit", "id,Argila (g/kg),Areia (g/kg)\nA,200,400\n",
                   {"--clay", "Argila (g/kg)", "--sand", "Areia (g/kg)"}},
        // "Clay, total" names no unit: the column is not clay's.
        HeaderCase{"CommaBeforeAName", "\"Clay, total\",clay,sand\nx,20,40\n", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The option names the silt column, so the silt sum is checked.
TEST(HeaderNames, SiltNamedByOptionIsChecked) {
    const BatchRun run = RunProgram({"--silt", "Schluff"}, "clay,sand,Schluff\n20,40,10\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("clay + sand + silt is 70.0, not 100"), std::string::npos) << run.err;
}

// Result columns whose names the input uses are told apart by a suffix, in
// any case; the input's columns keep their names and places.
TEST(ResultNames, ToldApartFromTheInputs) {
    const BatchRun run =
        RunProgram({}, "id,SILT,texture_class,error,silt_result,clay,sand\nA,40,Loam,none,x,20,40\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = ParseCsv(run.out, ',');
    ASSERT_EQ(rows.size(), 2u);
    const auto& header = rows[0];
    EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 11),
              (std::vector<std::string>{"id", "SILT", "texture_class", "error", "silt_result", "clay", "sand",
                                        "clay_used", "sand_used", "silt_result2", "texture_class_result"}));
    EXPECT_EQ(header.back(), "error_result");
    std::vector<std::string> sorted = header;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no two columns share a name";
    EXPECT_EQ(std::vector<std::string>(rows[1].begin(), rows[1].begin() + 7),
              (std::vector<std::string>{"A", "40", "Loam", "none", "x", "20", "40"}));
    EXPECT_EQ(rows[1][ColumnIndex(header, "silt_result2")], "40");
}

struct RerunCase {
    const char* Name;
    std::string Input;
    std::vector<std::string> FirstArgs, SecondArgs;
};

void PrintTo(const RerunCase& c, std::ostream* out) { *out << c.Name; }

class Rerun : public ::testing::TestWithParam<RerunCase> {};

// A run on the program's own output replaces the earlier results: the
// table is the one a run on the original input gives, never a second set
// of result columns.
TEST_P(Rerun, ReplacesItsEarlierResults) {
    const RerunCase& c = GetParam();
    const BatchRun first = RunProgram(c.FirstArgs, c.Input);
    ASSERT_NE(first.exitCode, 1) << first.err;
    const BatchRun second = RunProgram(c.SecondArgs, first.out);
    const BatchRun direct = RunProgram(c.SecondArgs, c.Input);
    EXPECT_EQ(second.exitCode, direct.exitCode) << second.err;
    EXPECT_EQ(second.out, direct.out);
    EXPECT_EQ(second.err, direct.err);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rerun,
    ::testing::Values(
        RerunCase{"SameOptions", "id,clay,sand\nA,20,40\nB,x,1\n", {}, {}},
        RerunCase{"AsShownAfterExact", "id;clay;sand\nA;20,5;40\n", {}, {"--as-shown"}},
        RerunCase{"ExactAfterAsShown", "id,clay,sand\nA,20,40\n", {"--as-shown"}, {}},
        // The earlier silt result was told apart from the measured silt.
        RerunCase{"MeasuredSiltAndCollisions", "id,silt,clay,sand,error\nA,40,20,40,e\n", {}, {}},
        // The input's own "silt" just before the results stays an input.
        RerunCase{"ResultNameBeforeTheResults", "clay,sand,silt\n20,40,40\n", {}, {"--normalize"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace texwater::batch::testing
