// Inputs good and bad through the program: separators, quotes, byte-order
// mark and line ends, number texts and their rounding, wrong rows (kept, with
// the reason in the error column and on standard error with the line number)
// and inputs that cannot be read at all.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/batch/run_batch.h"
#include "tests/table/input_cases.h"

namespace texwater::batch::testing {
namespace {

using table::testing::CheckOutcome;
using table::testing::InputCase;
using table::testing::InputCases;
using table::testing::TableOutcome;

constexpr std::string_view kRowMessagePrefix = "texwater-batch: standard input:";

// The rows named bad on standard error, (line, problem) each.
std::vector<std::pair<long, std::string>> BadRowsOn(const std::string& err) {
    std::vector<std::pair<long, std::string>> rows;
    std::size_t start = 0;
    for (std::size_t end = err.find('\n'); end != std::string::npos; start = end + 1, end = err.find('\n', start)) {
        const std::string_view line = std::string_view(err).substr(start, end - start);
        if (!line.starts_with(kRowMessagePrefix)) continue;
        const std::string_view rest = line.substr(kRowMessagePrefix.size());
        const std::size_t colon = rest.find(": ");
        const bool numbered = !rest.empty() && rest[0] >= '0' && rest[0] <= '9';
        if (!numbered || colon == std::string_view::npos) continue;  // a message of no line
        rows.emplace_back(std::stol(std::string(rest.substr(0, colon))), std::string(rest.substr(colon + 2)));
    }
    return rows;
}

// Standard error of a run that read every row: one line per bad row, then
// the count.
std::string ExpectedMessages(const InputCase& c) {
    std::string err;
    std::size_t bad = 0;
    for (const auto& row : c.Rows) {
        if (row.Error.empty()) continue;
        err += std::string(kRowMessagePrefix) + std::to_string(row.Line) + ": " + row.Error + "\n";
        ++bad;
    }
    if (bad > 0) {
        err += "texwater-batch: " + std::to_string(bad) + " of " + std::to_string(c.Rows.size()) +
               (c.Rows.size() == 1 ? " row" : " rows") + " had errors (see the error column)\n";
    }
    return err;
}

class Inputs : public ::testing::TestWithParam<InputCase> {};

TEST_P(Inputs, RowsErrorsAndExitCode) {
    const InputCase& c = GetParam();
    const BatchRun run = RunProgram(c.Args, c.Input.Make());
    CheckOutcome(c, {run.exitCode, run.out, BadRowsOn(run.err), run.err});
    if (c.ExitCode == 1) {
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    } else {
        EXPECT_EQ(run.err, ExpectedMessages(c));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Inputs, ::testing::ValuesIn(InputCases()),
                         [](const auto& info) { return info.param.Name; });

// Line ends and the byte-order mark come out as they came in.
TEST(LineEnds, FollowTheInput) {
    const BatchRun crlf = RunProgram({}, "\xEF\xBB\xBF" "clay;sand\r\n20;40\r\n\"a\r\nb\";1\r\n");
    ASSERT_EQ(crlf.exitCode, 2) << crlf.err;
    EXPECT_TRUE(crlf.out.starts_with("\xEF\xBB\xBF" "clay;sand;clay_used;")) << crlf.out.substr(0, 40);
    const auto lines = static_cast<std::size_t>(std::count(crlf.out.begin(), crlf.out.end(), '\n'));
    EXPECT_EQ(lines, 4u) << "header, two rows, one line break inside a quoted field";
    for (std::size_t i = crlf.out.find('\n'); i != std::string::npos; i = crlf.out.find('\n', i + 1)) {
        EXPECT_EQ(crlf.out[i - 1], '\r') << "at byte " << i;
    }

    const BatchRun lf = RunProgram({}, "clay,sand\n20,40\n");
    ASSERT_EQ(lf.exitCode, 0) << lf.err;
    EXPECT_TRUE(lf.out.starts_with("clay,sand,clay_used,"));
    EXPECT_EQ(lf.out.find('\r'), std::string::npos);
    EXPECT_EQ(std::count(lf.out.begin(), lf.out.end(), '\n'), 2);
}

// The output starts with a UTF-8 byte-order mark where a spreadsheet needs
// one to read it as UTF-8: when the input had one, or was decoded from
// another encoding ("Lößlehm" would show as "LÃ¶ÃŸlehm"); --bom and
// --no-bom say otherwise.
TEST(ByteOrderMark, WrittenWhenTheInputHadOneOrWasDecoded) {
    const std::string bom = "\xEF\xBB\xBF", plain = "name;clay;sand\nA;20;40\n";
    const std::string latin1 = "name;clay;sand\nL\xF6\xDFlehm;20;40\n";
    const struct {
        const char* why;
        std::vector<std::string> args;
        std::string input;
        bool written;
    } kCases[] = {
        {"plain UTF-8: none, as before", {}, plain, false},
        {"the input's own", {}, bom + plain, true},
        {"decoded from windows-1252", {"--encoding", "windows-1252"}, latin1, true},
        {"decoded, but refused", {"--encoding", "windows-1252", "--no-bom"}, latin1, false},
        {"asked for", {"--bom"}, plain, true},
        {"the input's, refused", {"--no-bom"}, bom + plain, false},
    };
    for (const auto& c : kCases) {
        const BatchRun run = RunProgram(c.args, c.input);
        ASSERT_EQ(run.exitCode, 0) << c.why << ": " << run.err;
        EXPECT_EQ(run.out.starts_with(bom), c.written) << c.why;
        EXPECT_EQ(run.out.substr(c.written ? bom.size() : 0, 15), "name;clay;sand;") << c.why;
    }
    const BatchRun decoded = RunProgram({"--encoding", "windows-1252"}, latin1);
    EXPECT_NE(decoded.out.find("\nL\xC3\xB6\xC3\x9Flehm;20;40;"), std::string::npos) << "written as UTF-8";
}

// A million bad rows must not mean a million lines on standard error: the
// first 20 messages, then a count of the rest and of all bad rows.
TEST(Messages, CappedThenCounted) {
    std::string input = "clay,sand\n";
    for (int i = 0; i < 25; ++i) input += "x,1\n";
    for (int i = 0; i < 5; ++i) input += "20,40\n";
    const BatchRun run = RunProgram({}, input);
    EXPECT_EQ(run.exitCode, 2);
    std::string expected;
    for (int line = 2; line <= 21; ++line) {
        expected += "texwater-batch: standard input:" + std::to_string(line) + ": clay \"x\" is not a number\n";
    }
    expected += "texwater-batch: 5 more rows had errors, not shown here\n"
                "texwater-batch: 25 of 30 rows had errors (see the error column)\n";
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(ParseCsv(run.out, ',').size(), 31u) << "every row is still written";
}

// Started with nothing to read but what is typed, it says how to use it
// instead of waiting; the run dies after 30 s if it waits after all.
TEST(CommandLine, TerminalInputPrintsTheUsage) {
    const BatchRun run = RunProgram({}, "", RunOptions{.terminalInput = true});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.starts_with("Usage: texwater-batch [OPTIONS] [INPUT.csv]\n")) << run.err;
    EXPECT_EQ(run.out, "");
}

std::string Fixture(const std::string& name) { return ReadFile(std::string(TEXWATER_BATCH_FIXTURES "/") + name); }

// A Western spreadsheet's export: windows-1252, semicolons, CR LF, decimal
// commas, units in the names, a row without its trailing empty field and
// separator-only lines below the table.
TEST(Fixtures, SpreadsheetExport) {
    const std::string input = Fixture("spreadsheet_export.csv");
    const BatchRun unnamed = RunProgram({}, input);
    EXPECT_EQ(unnamed.exitCode, 1);
    EXPECT_NE(unnamed.err.find("standard input:2: not UTF-8 text"), std::string::npos) << unnamed.err;

    const BatchRun run = RunProgram({"--encoding", "windows-1252"}, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\r\n"), std::string::npos) << "CR LF line ends, as the input's";
    const auto rows = ParseCsv(run.out, ';');
    ASSERT_EQ(rows.size(), 4u) << run.out;
    const auto& header = rows[0];
    const std::size_t clayUsed = ColumnIndex(header, "clay_used"), saturation = ColumnIndex(header, "saturation");
    EXPECT_EQ(header[4], "Silt (%)") << "the measured silt keeps its name and place";
    EXPECT_EQ(std::vector<std::string>(rows[1].begin(), rows[1].begin() + 2),
              (std::vector<std::string>{"P1", "M\xC3\xBChlenfeld"}));
    EXPECT_EQ(rows[2][1], "\xC3\x84" "cker S\xC3\xBC" "d");
    const std::vector<std::string> used = {"20 40", "12 60", "8 72"};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r][clayUsed] + " " + rows[r][clayUsed + 1], used[r - 1]) << "row " << r;
        EXPECT_NE(rows[r][saturation].find(','), std::string::npos) << "a decimal comma, as the input's";
    }
    EXPECT_EQ(rows[2][5], "") << "the missing trailing field is empty";
}

// A soil database's horizon export: its column names, NA for no value, and
// a horizon whose fractions add up to 110.
TEST(Fixtures, DatabaseExport) {
    const BatchRun run = RunProgram({}, Fixture("database_export.csv"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "texwater-batch: standard input:4: clay is missing; sand is missing\n"
              "texwater-batch: standard input:5: clay + sand + silt is 110.0, not 100\n"
              "texwater-batch: 2 of 4 rows had errors (see the error column)\n");
    const auto rows = ParseCsv(run.out, ',');
    ASSERT_EQ(rows.size(), 5u) << run.out;
    const std::size_t clayUsed = ColumnIndex(rows[0], "clay_used");
    EXPECT_EQ(rows[1][clayUsed] + " " + rows[1][clayUsed + 1], "18 35");
    EXPECT_EQ(rows[2][clayUsed] + " " + rows[2][clayUsed + 1], "32 28");
}

struct CommandLineCase {
    const char* Name;
    std::vector<std::string> Args;
    int ExitCode;
    const char* Out;  // start of standard output
    const char* Err;  // part of standard error
};

void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.Name; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ExitCodeAndText) {
    const CommandLineCase& c = GetParam();
    const BatchRun run = RunProgram(c.Args, "clay,sand\n20,40\n");
    EXPECT_EQ(run.exitCode, c.ExitCode) << run.err;
    EXPECT_TRUE(run.out.starts_with(c.Out)) << run.out.substr(0, 200);
    EXPECT_NE(run.err.find(c.Err), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        CommandLineCase{"Help", {"--help"}, 0, "Usage: texwater-batch [OPTIONS] [INPUT.csv]\n", ""},
        CommandLineCase{"Version", {"--version"}, 0, "texwater-batch " TEXWATER_VERSION "\n", ""},
        CommandLineCase{"StandardInputAsDash", {"-"}, 0, "clay,sand,clay_used,", ""},
        CommandLineCase{"AsShownHeader", {"--as-shown"}, 0,
                        "clay,sand,clay_used,sand_used,silt,texture_class,saturation_pct,field_capacity_pct,"
                        "wilting_point_pct,available_water_pct,ksat_cm_h,available_water_l,drainage_l_h,"
                        "drainage_h,water_15_pct,",
                        ""},
        CommandLineCase{"MissingFile", {"/nonexistent/samples.csv"}, 1, "",
                        "texwater-batch: /nonexistent/samples.csv: cannot open: No such file or directory\n"},
        CommandLineCase{"DirectoryAsInput", {"/"}, 1, "", "texwater-batch: /: cannot read: Is a directory\n"},
        CommandLineCase{"UnknownOption", {"--fast"}, 1, "", "unknown option --fast"},
        CommandLineCase{"TwoInputs", {"a.csv", "b.csv"}, 1, "", "more than one input file"},
        CommandLineCase{"OutputWithoutName", {"-o"}, 1, "", "option -o needs a file name"},
        CommandLineCase{"OutputEmptyName", {"-o", ""}, 1, "", "option -o needs a file name, not ''"},
        CommandLineCase{"OutputEmptyNameAttached", {"--output="}, 1, "", "option --output needs a file name, not ''"},
        CommandLineCase{"ColumnWithoutName", {"--clay"}, 1, "", "option --clay needs a column name"},
        CommandLineCase{"DecimalUnknown", {"--decimal", "dot"}, 1, "", "--decimal takes comma or point, not \"dot\""},
        CommandLineCase{"FractionsAndPercent", {"--fractions", "--percent"}, 1, "",
                        "--fractions and --percent exclude each other"},
        CommandLineCase{"FlagWithValue", {"--normalize=yes"}, 1, "", "option --normalize takes no value"},
        CommandLineCase{"UnitsUnknown", {"--units", "mg/kg"}, 1, "",
                        "--units takes percent, g/kg or fraction, not \"mg/kg\""},
        CommandLineCase{"UnitsAndFractions", {"--units", "g/kg", "--fractions"}, 1, "",
                        "--units, --fractions and --percent say different units"},
        CommandLineCase{"UnitsSameAsPercent", {"--units", "percent", "--percent"}, 0, "clay,sand,clay_used,", ""},
        CommandLineCase{"SeparatorUnknown", {"--separator", "pipe"}, 1, "",
                        "--separator takes comma, semicolon, tab or space, not \"pipe\""},
        CommandLineCase{"SeparatorNotTheInputs", {"--separator", "semicolon"}, 1, "",
                        "the header has no clay column"},
        CommandLineCase{"BomAndNoBom", {"--bom", "--no-bom"}, 1, "", "--bom and --no-bom exclude each other"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace texwater::batch::testing
