// texwater-batch with --classes, --sand-limit and --plot: the class columns
// against the model for every texture, inputs at 60 and 63 µm, the plot's
// legend against the table, the plot written like -o, and usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "model/particle_size.h"
#include "model/texture_systems.h"
#include "tests/batch/plot_render.h"
#include "tests/batch/run_batch.h"

namespace texwater::batch::testing {
namespace {

namespace fs = std::filesystem;
using S = ClassSystem;

// The first test expects the added columns in this order, so a change here must be matched by its
// list of header names.
const std::vector<std::string> kAllClasses = {"--classes", "usda,hypres,uk,ka5"};

// The first argument is taken by value, so extending kAllClasses here leaves the shared constant
// as it was for the next test.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The USDA class is part of the output without --classes and keeps its plain name; the other
// systems' columns are "class_" and the key, such as class_uk.
std::string ColumnOf(S system) {
    return system == S::Usda ? "texture_class" : "class_" + std::string(ClassSystemKey(system));
}

// Without --classes, or with usda alone, the output is today's; with every
// system, the three columns follow texture_class and hold the model's class
// of each texture read at the system's own limit; the other columns stay.
TEST(ClassColumnsRun, EveryTextureAgainstTheModelAndTheRestUnchanged) {
    // Whole-percent textures with clay + sand up to 100 number 101 * 102 / 2 = 5151; with the
    // header that makes the 5152 rows asserted below.
    const std::string input = AllTexturesCsv(',');
    const BatchRun plain = RunProgram({}, input);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(RunProgram({"--classes", "usda"}, input).out, plain.out);

    const BatchRun run = RunProgram(kAllClasses, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = ParseCsv(run.out, ',');
    const auto plainRows = ParseCsv(plain.out, ',');
    ASSERT_EQ(rows.size(), 5152u);
    // Index of the first added column. The name check and the erase below both rely on the three
    // new columns standing together from here.
    const std::size_t at = ColumnIndex(rows[0], "texture_class") + 1;
    ASSERT_EQ(std::vector<std::string>(rows[0].begin() + at, rows[0].begin() + at + 3),
              (std::vector<std::string>{"class_hypres", "class_uk", "class_ka5"}));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> without = rows[r];
        // The cut is made on the header too, before row 0 is skipped, so the names of the other
        // columns are compared with the plain run as well as their values.
        without.erase(without.begin() + at, without.begin() + at + 3);
        ASSERT_EQ(without, plainRows[r]) << "row " << r;
        if (r == 0) continue;
        const double clay = std::stod(rows[r][1]), sand = std::stod(rows[r][2]);
        for (const S system : {S::Hypres, S::Uk, S::Ka5}) {
            // This run passes no --sand-limit, so the sand is taken as given at 50 µm and
            // converted to the system's own limit before the model is asked for its class.
            const double atLimit = SandAtLimit(clay, sand, 50, ClassSystemSandLimitUm(system));
            ASSERT_EQ(rows[r][ColumnIndex(rows[0], ColumnOf(system))],
                      ClassName(system, ClassOf(system, clay, atLimit)))
                << ClassSystemKey(system) << ": clay " << clay << ", sand " << sand;
        }
    }
}

// Inputs at their own limit: each system reads them at its limit, a texture
// on a limit keeps the class of the rule; the model gets sand at 50 µm.
TEST(ClassColumnsRun, InputsAtSixtyAndSixtyThreeMicrometres) {
    // Values are the texts of the output, so the model's sand of 45.68 is expected as "46" and
    // 51.72 as "52". Silt is not given but is the rest to 100: 17 and 43 leave 40.
    const struct {
        const char* why;
        const char* limit;
        const char *clay, *sand;
        std::map<std::string, std::string> expected;
    } kCases[] = {
        {"KA5 input with silt 40, the lower limit of Ls2: Ls2 as given; the model's sand 45.68 at 50 µm",
         "63", "17", "43",
         {{"class_ka5", "Ls2"}, {"clay_used", "17"}, {"sand_used", "46"}, {"texture_class", "Loam"}}},
        {"UK input at the corner 18/32/50 of four classes: Clay loam by the rule; 51.72 at 50 µm, silt 32.7 at 63",
         "60", "18", "50",
         {{"class_uk", "Clay loam"}, {"sand_used", "52"}, {"class_hypres", "Medium"}, {"class_ka5", "Ls3"}}},
        {"a USDA input with sand 65: FAO/HYPRES Medium, not Coarse; UK reads 61.79 at 60 µm",
         "50", "10", "65.0",
         {{"class_hypres", "Medium"}, {"class_uk", "Sandy loam"}, {"sand_used", "65"}, {"class_ka5", "Sl3"}}},
    };
    for (const auto& c : kCases) {
        const BatchRun run = RunProgram(With(kAllClasses, {"--sand-limit", c.limit}),
                                        std::string("clay,sand\n") + c.clay + "," + c.sand + "\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto rows = ParseCsv(run.out, ',');
        ASSERT_EQ(rows.size(), 2u);
        // Columns are looked up by name and those not listed for a case are not checked, so a new
        // result column does not disturb these cases.
        for (const auto& [column, value] : c.expected) {
            EXPECT_EQ(rows[1][ColumnIndex(rows[0], column)], value) << c.why << ": " << column;
        }
    }
}

// A table with bad rows and real-valued textures: each system's legend
// counts what the table's column holds, and the title counts the rows.
TEST(PlotRun, LegendCountsAreTheTablesAndTheTitleCountsTheRows) {
    ScratchDir dir;
    std::string input = AllTexturesCsv(',');
    // The highest values, 1 + 96 * 0.37 = 36.52 clay and 88 * 0.61 = 53.68 sand, add up to 90.20,
    // so none of these rows can fail for a sum over 100.
    for (int i = 0; i < 300; ++i) {  // real-valued textures, clay 1..36.5, sand 0..53.7
        input += "x" + std::to_string(i) + "," + std::to_string(1 + i % 97 * 0.37) + "," +
                 std::to_string(i % 89 * 0.61) + "\n";
    }
    // Three rows with errors (clay missing, a sum of 110, clay not a number) and one with neither
    // value, which counts as a row without a texture and not as an error.
    input += "bad1,,3\nbad2,70,40\nbad3,abc,1\nempty,,\n";
    WriteFile(dir / "lab samples.csv", input);
    for (const S system : kClassSystems) {
        const fs::path svg = dir / "plot.svg";
        // All four class columns are asked for every time, while --plot-system picks the one
        // drawn; the plot file of the system before is overwritten.
        const BatchRun run = RunProgram(
            With(kAllClasses, {"--plot", svg, "--plot-system", std::string(ClassSystemKey(system)),
                               dir / "lab samples.csv"}));
        // Exit code 2 means that some rows had errors; the table and the plot are still written
        // and are checked below.
        ASSERT_EQ(run.exitCode, 2) << run.err;
        ASSERT_EQ(XmlProblems(svg), "");
        const auto rows = ParseCsv(run.out, ',');
        const std::size_t column = ColumnIndex(rows[0], ColumnOf(system));
        std::map<std::string, long long> counted;
        // Rows without a class are counted under the empty name. Looking up a class that no row
        // has gives 0 below, so the legend is held to zero counts too.
        for (std::size_t r = 1; r < rows.size(); ++r) ++counted[rows[r][column]];
        EXPECT_EQ(counted[""], 4) << "the bad rows and the row without a texture";
        for (int k = 0; k < ClassCount(system); ++k) {
            const std::string name(ClassName(system, k));
            EXPECT_EQ(CountFromText(XPathText(svg, "string(//*[@id='count-" + std::to_string(k) + "'])")),
                      counted[name])
                << ClassSystemKey(system) << ": " << name;
        }
        EXPECT_EQ(XPathText(svg, "string(//*[@id='title'])"), "Soil texture of " + (dir / "lab samples.csv").string());
        const std::string subtitle = XPathText(svg, "string(//*[@id='subtitle'])");
        // Only the part before the first semicolon is compared. The samples are 5151 whole-percent
        // textures and 300 real-valued ones, 5451 in all.
        EXPECT_EQ(subtitle.substr(0, subtitle.find(';')),
                  "5451 samples plotted, 1 row without a texture, 3 rows left out with errors");
    }
}

// --plot-title and --plot-group: the title as given, the dots by the named
// column's values with their own legend, and a column the header lacks.
TEST(PlotRun, TitleAndGroupsFromTheCommandLine) {
    ScratchDir dir;
    // Rows of one site differ in depth, or have none, and must still form one group; the last row
    // has no site and goes to "(no value)". The ampersand has to survive the SVG's escaping.
    WriteFile(
        dir / "samples.csv",
        "Site,depth,clay,sand\nN & S,0-10,20,40\nN & S,10-30,22,38\nEast,0-10,30,30\nEast,,30,30\n,,5,90\n");
    const fs::path svg = dir / "plot.svg";
    // The option says "site" and the header "Site": the match ignores case, and the plot shows the
    // header's spelling.
    const BatchRun run = RunProgram(
        {"--plot", svg, "--plot-title", "Lab <A> & field", "--plot-group", "site", dir / "samples.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(XmlProblems(svg), "");
    EXPECT_EQ(XPathText(svg, "string(//*[@id='title'])"), "Lab <A> & field");
    EXPECT_EQ(XPathText(svg, "string(//*[@id='group-column'])"), "Site");
    // Groups are expected in the order the table first names them: "N & S" comes before "East"
    // although both have two samples.
    const std::pair<const char*, long long> kGroups[] = {{"N & S", 2}, {"East", 2}, {"(no value)", 1}};
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        EXPECT_EQ(XPathText(svg, "string(//*[@id='group-" + std::to_string(g) + "'])"), kGroups[g].first);
        EXPECT_EQ(CountFromText(XPathText(svg, "string(//*[@id='group-count-" + std::to_string(g) + "'])")),
                  kGroups[g].second);
    }
    // XPath's string() of a node that does not exist is empty, so this shows that no fourth group
    // was drawn.
    EXPECT_EQ(XPathText(svg, "string(//*[@id='group-3'])"), "") << "three groups, three rows";

    const BatchRun missing = RunProgram({"--plot", svg, "--plot-group", "horizon", dir / "samples.csv"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find(":1: the header has no column \"horizon\" (--plot-group)"), std::string::npos)
        << missing.err;
}

// The first run, with neither option, gives the reference table on standard output; the file
// written by -o must equal it byte for byte. The old plot file holds plain text, so XmlProblems
// would report it if it were kept or added to.
TEST(PlotRun, WrittenLikeTheTableAndAFailureKeepsTheTable) {
    ScratchDir dir;
    WriteFile(dir / "samples.csv", "clay,sand\n20,40\n30,30\n");
    const BatchRun table = RunProgram({dir / "samples.csv"});
    WriteFile(dir / "plot.svg", "the previous plot");

    const BatchRun good = RunProgram({"-o", dir / "results.csv", "--plot", dir / "plot.svg", dir / "samples.csv"});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(ReadFile(dir / "results.csv"), table.out);
    EXPECT_EQ(XmlProblems(dir / "plot.svg"), "") << "replaced whole";
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"plot.svg", "results.csv", "samples.csv"}))
        << "no temporary file left";

    const struct {
        const char* why;
        fs::path plot;
        const char* err;
    } kFailures[] = {
        {"a folder that does not exist", dir / "missing" / "plot.svg", "No such file or directory"},
        {"a folder", dir.Path(), "is a directory"},
    };
    for (const auto& f : kFailures) {
        // Without this, the table left by the run before would satisfy the last check even if this
        // run wrote none.
        fs::remove(dir / "results.csv");
        const BatchRun run = RunProgram({"-o", dir / "results.csv", "--plot", f.plot, dir / "samples.csv"});
        // The exit code is 1 although the table is complete, so here the code alone does not tell
        // whether there are results.
        EXPECT_EQ(run.exitCode, 1) << f.why;
        EXPECT_NE(run.err.find("texwater-batch: " + f.plot.string() + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(f.err), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(dir / "results.csv"), table.out) << f.why << ": the table is kept";
    }
}

// The input is a good table, so an exit code of 1 can come only from the options. Empty standard
// output shows that they are refused before any of the table is written.
TEST(ClassOptionsRun, UsageErrors) {
    const struct {
        std::vector<std::string> args;
        // A part of the message, not all of it; a system named twice and an empty list get the
        // same "--classes takes" message as an unknown one.
        const char* err;
    } kCases[] = {
        {{"--classes", "fao"}, "--classes takes systems from usda, hypres, uk and ka5"},
        {{"--classes", "uk,uk"}, "--classes takes"},
        {{"--classes="}, "--classes takes"},
        {{"--sand-limit", "55"}, "--sand-limit takes 50, 60 or 63"},
        {{"--plot-system", "uk"}, "--plot-system needs --plot FILE"},
        {{"--plot", "p.svg", "--plot-system", "fao"}, "--plot-system takes usda, hypres, uk or ka5"},
        {{"--plot", "-"}, "--plot needs a file name"},
        {{"--plot"}, "option --plot needs a file name"},
        {{"--plot-title", "Samples"}, "--plot-title needs --plot FILE"},
        {{"--plot-group", "site"}, "--plot-group needs --plot FILE"},
        {{"--plot", "p.svg", "--plot-group="}, "--plot-group needs a column name"},
    };
    for (const auto& c : kCases) {
        const BatchRun run = RunProgram(c.args, "clay,sand\n20,40\n");
        EXPECT_EQ(run.exitCode, 1) << c.args[0];
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The class columns are results: run again on the output, they are
// replaced, not copied through beside new ones.
TEST(ClassColumnsRun, ARunOnItsOwnOutputGivesTheSameTable) {
    // Row B would show a sand value converted from 63 to 50 µm being read back and converted
    // again; row C has an error, whose text must also be replaced and not doubled.
    const std::string input = "id,clay,sand\nA,20,40\nB,17.5,44.2\nC,x,1\n";
    const BatchRun first = RunProgram(With(kAllClasses, {"--sand-limit", "63"}), input);
    const BatchRun again = RunProgram(With(kAllClasses, {"--sand-limit", "63"}), first.out);
    EXPECT_EQ(again.out, first.out);
}

}  // namespace
}  // namespace texwater::batch::testing
