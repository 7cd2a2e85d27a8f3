/*
 * Holds a list of table inputs, each with the result expected of it, and compares one run's
 * outcome with its case. Two builders fill the list, one for the shape and text of tables and one
 * for units of measure, and a third function joins them for parameterized tests. A test makes the
 * case's input, runs it with the case's options and hands the outcome to the check. The check goes
 * by the expected exit code: for 1 it looks at the message alone, otherwise it parses the output
 * and walks its rows beside the expected ones. Texts are compared exactly, so a changed wording of
 * an error must be changed here too.
 */
#include "tests/table/input_cases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace texwater::table::testing {

namespace {

// CheckOutcome finds the number of input columns by taking this count, and 1 for the error column,
// from the width of the header. When the output gains or loses a result column this must follow,
// or the assertion on clay_used fails for every case whose rows are checked.
constexpr std::size_t kResultColumns = 42;  // clay_used .. air_225, without error

// Puts a line feed after every line, the last one too: {"a", "b"} gives "a\nb\n". Inputs that need
// CR line ends, empty lines or breaks inside quotes are mostly written as plain literals instead,
// so that each byte of them can be seen.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    return text;
}

// ASCII text as UTF-16 with its byte-order mark, as a spreadsheet saves
// "Unicode text".
std::string Utf16(std::string_view text, bool bigEndian) {
    // Neither mark holds a zero byte, so a plain literal can give it whole.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : text) {
        // 'A' becomes 00 41 in big-endian order and 41 00 in little-endian. The braces matter:
        // they make a string of these two characters, where parentheses would mean a count and a
        // character, and '\0' as the count would give an empty string. A char from 0x80 up would
        // not become the right code unit, hence ASCII only.
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    // The length is 2 + 2 * text.size(), so a decoder that steps over the mark and reads pairs, as
    // Utf16Decoder in the in-process test does, has no byte left over.
    return bytes;
}

// The tail of an error text, put after "; " behind the clauses on the values over their limit.
// Being a namespace-scope string it is built during static initialization, so InputCases must not
// be called from another file's static initializer, where the order is not fixed.
const std::string kLooksPerMille = "the values look like g/kg, not percents: name the unit in the header, as in "
                                   "\"Clay (g/kg)\", or read them so with --units g/kg";

// A whole error text with the row's own values in it, so it fits only clay written 0.25 with sand
// written 0.48. Rows with other values spell the message out, as it quotes each field the way the
// input writes it: "0,2" keeps its comma.
const std::string kFractions = "clay \"0.25\" and sand \"0.48\" look like fractions of 1, not percents: "
                               "--fractions reads them so";

std::vector<InputCase> CasesOfInputs() {
    // One field of 1,048,576 characters. With ",1" behind it the line is longer than the 1 MiB a
    // header may have but far below the 16 MiB limit of a line, so the row has to be read, written
    // back whole and reported as an ordinary error.
    const std::string longText(1 << 20, 'x');
    // How a message quotes that field: its first 40 characters and three dots between the quotes.
    // The input column of the output still holds the full field. In the same case an escape
    // character turns into "?" in the message but stays as it is in the output.
    const std::string longQuoted = "\"" + std::string(40, 'x') + "...\"";
    // Sums are checked before rounding: 50.4 and 49.7 would round to 50 and 50, yet 100.1 is
    // refused, while 0.1 and 99.9 make 100 and pass as 0 and 100. Inputs with zero bytes pass
    // their length of 20 to std::string, since a bare literal would end at the first zero. Some
    // literals are split after a hex escape, as in "\xBF" "clay", because the escape would
    // otherwise take the following c as one more digit.
    return {
        {"Comma", Lines({"name,clay,sand", "A,20,40"}), 0, ',', {{2, {"A", "20", "40"}, "20 40", ""}}, ""},
        {"SemicolonWithDecimalComma", Lines({"name;clay;sand", "A;12,5;13,5", "B;20.5;40", "C;1.234,5;1"}), 2, ';',
         {{2, {"A", "12,5", "13,5"}, "12 14", ""},
          {3, {"B", "20.5", "40"}, "20 40", ""},
          {4, {"C", "1.234,5", "1"}, "", "clay \"1.234,5\" is not a number"}},
         ""},
        {"TabWithDecimalComma", Lines({"clay\tsand\tnote", "13,5\t0,5\tx y"}), 0, '\t',
         {{2, {"13,5", "0,5", "x y"}, "14 0", ""}}, ""},
        {"DecimalCommaNotWithCommaSeparator", Lines({"clay,sand", "\"12,5\",40"}), 2, ',',
         {{2, {"12,5", "40"}, "", "clay \"12,5\" is not a number"}}, ""},
        {"HalvesRoundToEven", Lines({"clay,sand", "12.5,13.5", "0.5,99.5", "2.5,3.5", "1e1,2.49"}), 0, ',',
         {{2, {"12.5", "13.5"}, "12 14", ""},
          {3, {"0.5", "99.5"}, "0 100", ""},
          {4, {"2.5", "3.5"}, "2 4", ""},
          {5, {"1e1", "2.49"}, "10 2", ""}},
         ""},
        {"QuotedSeparatorsAndQuotes",
         "name,clay,sand\n\"Smith, \"\"North\"\" field\",20,40\n\"a;b\tc\",\"20\",\"40\"\n", 0, ',',
         {{2, {"Smith, \"North\" field", "20", "40"}, "20 40", ""}, {3, {"a;b\tc", "20", "40"}, "20 40", ""}}, ""},
        {"QuotedLineBreakKeepsLineNumbers", "name,clay,sand\n\"two\nlines\",20,40\nx,,5\n", 2, ',',
         {{2, {"two\nlines", "20", "40"}, "20 40", ""}, {4, {"x", "", "5"}, "", "clay is missing"}}, ""},
        {"ByteOrderMarkAndCrlf", "\xEF\xBB\xBF" "clay;sand\r\n20;40\r\n30;x\r\n", 2, ';',
         {{2, {"20", "40"}, "20 40", ""}, {3, {"30", "x"}, "", "sand \"x\" is not a number"}}, ""},
        {"NotNumbers", Lines({"clay,sand", "4O,10", "inf,10", "0x10,10", "1e999,10", "1,2,3"}), 2, ',',
         {{2, {"4O", "10"}, "", "clay \"4O\" is not a number"},
          {3, {"inf", "10"}, "", "clay \"inf\" is not a number"},
          {4, {"0x10", "10"}, "", "clay \"0x10\" is not a number"},
          {5, {"1e999", "10"}, "", "clay \"1e999\" is out of range"},
          {6, {"1", "2,3"}, "", "3 fields where the header has 2; the last column holds the surplus"}},
         ""},
        // What R, spreadsheets and databases write for no value.
        {"MissingValues", Lines({"clay,sand", "10,", "NA,10", "n/a,10", "NaN,10", "NULL,na", " null ,10", "#N/A,10"}),
         2, ',',
         {{2, {"10", ""}, "", "sand is missing"},
          {3, {"NA", "10"}, "", "clay is missing"},
          {4, {"n/a", "10"}, "", "clay is missing"},
          {5, {"NaN", "10"}, "", "clay is missing"},
          {6, {"NULL", "na"}, "", "clay is missing; sand is missing"},
          {7, {" null ", "10"}, "", "clay is missing"},
          {8, {"#N/A", "10"}, "", "clay is missing"}},
         ""},
        // 0 and 1 are whole: the percents of an almost pure silt.
        {"FractionsRefused", Lines({"id,clay,sand", "A,0.25,0.48", "B,0,1", "C,0.5,0", "D,1,0.5"}), 2, ',',
         {{2, {"A", "0.25", "0.48"}, "", kFractions},
          {3, {"B", "0", "1"}, "0 1", ""},
          {4, {"C", "0.5", "0"}, "", "clay \"0.5\" and sand \"0\" look like fractions of 1, not percents: "
                                     "--fractions reads them so"},
          {5, {"D", "1", "0.5"}, "1 0", ""}},
         ""},
        {"FractionsRefusedWithSilt", Lines({"clay;sand;silt", "0,2;0,3;0,5", "0,2;0,3;99,5"}), 2, ';',
         {{2, {"0,2", "0,3", "0,5"}, "", "clay \"0,2\", sand \"0,3\" and silt \"0,5\" look like fractions of 1, "
                                          "not percents: --fractions reads them so"},
          {3, {"0,2", "0,3", "99,5"}, "0 0", ""}},
         ""},
        // 0.575 is 57.5 % exactly (to the even 58), though 0.575 * 100 is 57.4999..
        {"FractionsOption", Lines({"id,clay,sand", "A,0.25,0.48", "B,0.575,0.3", "C,0.545,0.2", "D,20,40", "E,0.6,0.5"}),
         2, ',',
         {{2, {"A", "0.25", "0.48"}, "25 48", ""},
          {3, {"B", "0.575", "0.3"}, "58 30", ""},
          {4, {"C", "0.545", "0.2"}, "54 20", ""},
          {5, {"D", "20", "40"}, "", "clay \"20\" is over 1; sand \"40\" is over 1"},
          {6, {"E", "0.6", "0.5"}, "", "clay + sand is over 100 (\"0.6\" + \"0.5\")"}},
         "", {"--fractions"}},
        {"PercentOption", Lines({"clay,sand", "0.25,0.48"}), 0, ',', {{2, {"0.25", "0.48"}, "0 0", ""}}, "",
         {"--percent"}},
        // Within 2 points of 100 clay and sand are used as given; a missing
        // silt leaves them unchecked.
        {"MeasuredSilt", Lines({"id,sand,silt,clay", "s1,0.05,19.6,11.6", "s2,40,41,20", "s3,40,38.5,20", "s4,40,45,20",
                                "s5,40,,20", "s6,60,40,20"}),
         2, ',',
         {{2, {"s1", "0.05", "19.6", "11.6"}, "", "clay + sand + silt is 31.2, not 100"},
          {3, {"s2", "40", "41", "20"}, "20 40", ""},
          {4, {"s3", "40", "38.5", "20"}, "20 40", ""},
          {5, {"s4", "40", "45", "20"}, "", "clay + sand + silt is 105.0, not 100"},
          {6, {"s5", "40", "", "20"}, "20 40", ""},
          {7, {"s6", "60", "40", "20"}, "", "clay + sand + silt is 120.0, not 100"}},
         ""},
        // 10, 45, 50 scaled to 100: 9.52, 42.86, 47.62.
        {"Normalize", Lines({"clay,sand,silt", "10,45,50", "20,40,40", "20,40,", "0,0,0"}), 2, ',',
         {{2, {"10", "45", "50"}, "10 43", ""},
          {3, {"20", "40", "40"}, "20 40", ""},
          {4, {"20", "40", ""}, "", "silt is missing"},
          {5, {"0", "0", "0"}, "", "clay + sand + silt is 0.0, not 100"}},
         "", {"--normalize"}},
        {"NormalizeWithoutSilt", Lines({"clay,sand", "1,2"}), 1, ',', {}, "--normalize needs a silt column",
         {"--normalize"}},
        {"Ranges", Lines({"clay,sand", "-3,10", "10,120", "-1,101", "-0,100", "100.4,0", "60,45", "50.4,49.7",
                          "0.1,99.9", " 20 , +40 "}),
         2, ',',
         {{2, {"-3", "10"}, "", "clay \"-3\" is negative"},
          {3, {"10", "120"}, "", "sand \"120\" is over 100; " + kLooksPerMille},
          {4, {"-1", "101"}, "", "clay \"-1\" is negative; sand \"101\" is over 100"},
          {5, {"-0", "100"}, "0 100", ""},
          {6, {"100.4", "0"}, "", "clay \"100.4\" is over 100; " + kLooksPerMille},
          {7, {"60", "45"}, "", "clay + sand is over 100 (\"60\" + \"45\")"},
          {8, {"50.4", "49.7"}, "", "clay + sand is over 100 (\"50.4\" + \"49.7\")"},
          {9, {"0.1", "99.9"}, "0 100", ""},
          {10, {" 20 ", " +40 "}, "20 40", ""}},
         ""},
        // A row short of trailing empty fields only, or with surplus empty
        // fields, is what spreadsheets write: computed.
        {"WrongFieldCounts", Lines({"name,clay,sand,note", "A,20", "B,20,40,x,\"y,z\"", "C,1,2", "D,1,2,n,,", "E,1,2,,,x"}),
         2, ',',
         {{2, {"A", "20", "", ""}, "", "2 fields where the header has 4"},
          {3, {"B", "20", "40", "x,\"y,z\""}, "", "5 fields where the header has 4; the last column holds the surplus"},
          {4, {"C", "1", "2", ""}, "1 2", ""},
          {5, {"D", "1", "2", "n"}, "1 2", ""},
          {6, {"E", "1", "2", ",,x"}, "", "6 fields where the header has 4; the last column holds the surplus"}},
         ""},
        {"EmptyLinesSkipped", "\n\r\nclay,sand\n\n20,40\r\n\n   \n30,x\n", 2, ',',
         {{5, {"20", "40"}, "20 40", ""}, {8, {"30", "x"}, "", "sand \"x\" is not a number"}}, ""},
        // Spreadsheets' leftovers: lines of separators (and blanks) only.
        {"SeparatorOnlyLinesSkipped", Lines({"name;clay;sand", ";;", "A;20;40", " ; ;\t", ";;;;", "B;x;1"}), 2, ';',
         {{3, {"A", "20", "40"}, "20 40", ""}, {6, {"B", "x", "1"}, "", "clay \"x\" is not a number"}}, ""},
        // Older spreadsheets end lines with a CR alone; one in a quoted field
        // is a line break too.
        {"CrOnlyLineEnds", "name,clay,sand\rA,20,40\r\"two\rlines\",20,x\r\rB,1,2\r", 2, ',',
         {{2, {"A", "20", "40"}, "20 40", ""},
          {3, {"two\rlines", "20", "x"}, "", "sand \"x\" is not a number"},
          {6, {"B", "1", "2"}, "1 2", ""}},
         ""},
        {"UnclosedQuote", "clay,sand\n20,\"40\n", 2, ',',
         {{2, {"20", "40\n"}, "", "a quoted field is not closed before the end of the input"}}, ""},
        {"HeaderCaseAndBlanks", Lines({" Sample ; CLAY ;Sand ", "1;2;3"}), 0, ';', {{2, {"1", "2", "3"}, "2 3", ""}},
         ""},
        {"SeparatorThatNamesBothColumns", Lines({"a,b;clay;sand", "1,5;20;40"}), 0, ';',
         {{2, {"1,5", "20", "40"}, "20 40", ""}}, ""},
        // The separators split the header apart from the line break quoted in it.
        {"QuotedLineBreakInHeader", "\"sample\nname\";clay;sand\nA;20;40\n", 0, ';',
         {{3, {"A", "20", "40"}, "20 40", ""}}, ""},
        {"LongFieldAndControlCharacters", "clay,sand\n" + longText + ",1\n\"a\x1b[31m\",1\n", 2, ',',
         {{2, {longText, "1"}, "", "clay " + longQuoted + " is not a number"},
          {3, {"a\x1b[31m", "1"}, "", "clay \"a?[31m\" is not a number"}},
         ""},
        // Results use the decimal mark of the input's numbers; without one, a
        // semicolon goes with a decimal comma.
        {"DecimalCommaInTab", Lines({"clay\tsand", "20,5\t40"}), 0, '\t', {{2, {"20,5", "40"}, "20 40", ""}}, "", {},
         ','},
        {"DecimalPointInSemicolon", Lines({"clay;sand", "20;40", "20.5;40"}), 0, ';',
         {{2, {"20", "40"}, "20 40", ""}, {3, {"20.5", "40"}, "20 40", ""}}, "", {}, '.'},
        {"WholeNumbersInSemicolon", Lines({"clay;sand", "20;40"}), 0, ';', {{2, {"20", "40"}, "20 40", ""}}, "", {},
         ','},
        {"WholeNumbersInTab", Lines({"clay\tsand", "20\t40"}), 0, '\t', {{2, {"20", "40"}, "20 40", ""}}, "", {},
         '.'},
        {"DecimalOptionPoint", Lines({"clay;sand", "20,5;40"}), 0, ';', {{2, {"20,5", "40"}, "20 40", ""}}, "",
         {"--decimal", "point"}, '.'},
        // A decimal comma in a comma-separated table: the numbers are quoted.
        {"DecimalOptionComma", Lines({"clay,sand", "20.5,40"}), 0, ',', {{2, {"20.5", "40"}, "20 40", ""}}, "",
         {"--decimal=comma"}, ','},
        {"Utf16LittleEndian", Utf16("name,clay,sand\r\nA,20,40\r\n", false), 0, ',',
         {{2, {"A", "20", "40"}, "20 40", ""}}, ""},
        {"Utf16BigEndian", Utf16("name;clay;sand\nA;20;x\n", true), 2, ';',
         {{2, {"A", "20", "x"}, "", "sand \"x\" is not a number"}}, ""},
        {"Windows1252", "name;clay;sand\nM\xFCller;20;40\n", 0, ';', {{2, {"M\xC3\xBCller", "20", "40"}, "20 40", ""}},
         "", {"--encoding", "windows-1252"}},
        {"Windows1252NotNamed", "name;clay;sand\nA;1;2\nM\xFCller;20;40\n", 1, ';', {},
         "standard input:3: not UTF-8 text: name the table's encoding with --encoding, for example --encoding "
         "windows-1252"},
        {"InvalidInNamedEncoding", "name,clay,sand\nA,1,2\n\xFF\xFE,1,2\n", 1, ',', {},
         "standard input:3: not valid ASCII text; name the table's encoding with --encoding",
         {"--encoding", "ASCII"}},
        {"UnknownEncoding", Lines({"clay,sand"}), 1, ',', {}, "unknown encoding \"klingon\"", {"--encoding", "klingon"}},
        {"NoSandColumn", Lines({"clay,silt", "1,2"}), 1, ',', {},
         "the header has no sand column (closest: none; name it with --sand COLUMN)"},
        // Ton and Schluff are German clay and silt; Sande is no name of sand.
        {"NoSandColumnGermanNames", Lines({"id;Ton (%);Sande;Schluff"}), 1, ',', {},
         "the header has no sand column (closest: \"Sande\", \"id\"; name it with --sand COLUMN)"},
        // Names holding a language's name rank first; the silt-like columns
        // are listed too, as the options for clay and sand leave silt unread.
        {"NoClayNorSandNamesSiltToo", Lines({"id,Teneur argile,Teneur sable,limon fin"}), 1, ',', {},
         "the header has no clay column (closest: \"Teneur argile\", \"id\", \"limon fin\"; name it with --clay "
         "COLUMN); no sand column (closest: \"Teneur sable\", \"id\", \"limon fin\"; name it with --sand COLUMN); "
         "and, if the table has one, no silt column (closest: \"limon fin\", \"id\", \"Teneur sable\"; name it "
         "with --silt COLUMN)"},
        {"ClayInTwoLanguages", Lines({"argila,sand,Ton"}), 1, ',', {},
         "the header has two clay columns, \"argila\" and \"Ton\": name one with --clay COLUMN"},
        {"ClayTwice", Lines({"clay,sand,Clay (%)"}), 1, ',', {},
         "the header has two clay columns, \"clay\" and \"Clay (%)\": name one with --clay COLUMN"},
        {"OptionColumnAbsent", Lines({"clay,sand"}), 1, ',', {}, "the header has no column \"Ton\" (--clay)",
         {"--clay", "Ton"}},
        {"Empty", "", 1, ',', {}, "empty: no header line"},
        {"OnlyEmptyLines", "\n\r\n", 1, ',', {}, "empty: no header line"},
        {"Binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20) + "\nclay,sand\n", 1, ',', {},
         "standard input: not text"},
        {"Utf16WithoutByteOrderMark", std::string("c\0l\0a\0y\0,\0s\0a\0n\0d\0\n\0", 20), 1, ',', {},
         "standard input: not text"},
        {"InvalidUtf8Header", Lines({"cl\xC3\x28y,sand", "1,2"}), 1, ',', {}, "standard input:1: not UTF-8 text"},
        {"HeaderLongerThanOneMiB",
         InputText::MadeBy([] { return "clay,sand," + std::string(2 << 20, 'h') + "\n"; }), 1, ',', {},
         "standard input:1: the header line is longer than 1 MiB"},
        {"LineLongerThan16MiB",
         InputText::MadeBy([] { return "clay,sand\n1,2\n3," + std::string(17 << 20, '4') + "\n5,6\n"; }),
         1, ',', {},
         "standard input:3: line longer than 16 MiB"},
    };
}

// Units a table states, in its header or a row under it, and the shapes of
// real tables: each value is read in its column's unit and converted to
// percent exactly on its decimal text (the model then rounds to whole
// percents, so 125 g/kg is 12.5 %, to the even 12).
std::vector<InputCase> CasesOfUnits() {
    // 253 g/kg is 25.3 % and 2530 dg/kg is the same, so both are used as 25. --units counts only
    // for columns that state no unit: with g/kg, clay 253 becomes 25 while "sand (%)" 42 stays 42,
    // and clay 1000 is 100 %, which with sand 1 goes over 100. The g/kg hint under a percent
    // header depends on the sum: 253 + 420 + 327 is 1000 and gets it, 20 + 140 + 0 is 160 and does
    // not. Rows that check the class give it as a fifth value.
    return {
        {"GramsPerKilogramSpellings",
         Lines({"id,Clay (g/kg),Sand [g kg-1],Silt (\xE2\x80\xB0)", "P25,80,20,900", "A,125,135,740", "B,253,420,327"}),
         0, ',',
         {{2, {"P25", "80", "20", "900"}, "8 2", "", "Silt"},
          {3, {"A", "125", "135", "740"}, "12 14", "", "Silt loam"},
          {4, {"B", "253", "420", "327"}, "25 42", "", "Loam"}},
         ""},
        // "Clay, %" in a semicolon table names clay: the semicolon stays.
        {"PercentSpellingsAndCommaInSemicolon", Lines({"clay_pct;Sand, %;silt g/100 g", "20;40;40"}), 0, ';',
         {{2, {"20", "40", "40"}, "20 40", ""}}, ""},
        {"DecigramsPerKilogramAndFraction", Lines({"clay (dg/kg),sand (fraction),silt (g.kg-1)", "2530,0.42,327"}), 0,
         ',', {{2, {"2530", "0.42", "327"}, "25 42", ""}}, ""},
        {"UnitsOptionForColumnsWithout", Lines({"clay,sand (%)", "253,42", "1000,1"}), 2, ',',
         {{2, {"253", "42"}, "25 42", ""}, {3, {"1000", "1"}, "", "clay + sand is over 100 (\"1000\" + \"1\")"}}, "",
         {"--units", "g/kg"}},
        {"UnitsOptionOverTheWhole", Lines({"clay,sand", "1253,42"}), 2, ',',
         {{2, {"1253", "42"}, "", "clay \"1253\" is over 1000"}}, "", {"--units=g/kg"}},
        {"UnknownUnit", Lines({"id,Clay (mg/kg),Sand"}), 1, ',', {},
         "the clay column \"Clay (mg/kg)\" states the unit \"mg/kg\", which is not one clay is read in: percent (%"},
        {"UnknownUnitWord", Lines({"id,Clay,Sand (ppm)"}), 1, ',', {},
         "the sand column \"Sand (ppm)\" states the unit \"ppm\", which is not one sand is read in"},
        // Brackets that are no unit qualify the name, as labs write them: the
        // columns are matched as before, their values percent.
        {"BracketsThatQualifyTheName", Lines({"Clay (USDA),Sand (0.05-2 mm),Silt [total]", "20,40,40"}), 0, ',',
         {{2, {"20", "40", "40"}, "20 40", ""}}, ""},
        {"UnitOfAnotherKind", Lines({"clay (dS/m),sand"}), 1, ',', {},
         "the clay column \"clay (dS/m)\" states the unit \"dS/m\", which is not one clay is read in"},
        // Values past 100 with no unit, or a sum near 1000 whatever the
        // header says, look like g/kg; a negative value does not.
        {"LooksLikeGramsPerKilogram", Lines({"clay,sand", "80,120", "-1,120"}), 2, ',',
         {{2, {"80", "120"}, "", "sand \"120\" is over 100; " + kLooksPerMille},
          {3, {"-1", "120"}, "", "clay \"-1\" is negative; sand \"120\" is over 100"}},
         ""},
        {"SumNearThousandWithPercentHeader", Lines({"clay (%),sand (%),silt (%)", "253,420,327", "20,140,0"}), 2, ',',
         {{2, {"253", "420", "327"}, "",
           "clay \"253\" is over 100; sand \"420\" is over 100; silt \"327\" is over 100; " + kLooksPerMille},
          {3, {"20", "140", "0"}, "", "sand \"140\" is over 100"}},
         ""},
        {"TrailingPercentSign", Lines({"clay,sand", "20 %,40%", "x%,40"}), 2, ',',
         {{2, {"20 %", "40%"}, "20 40", ""}, {3, {"x%", "40"}, "", "clay \"x%\" is not a number"}}, ""},
        {"PercentSignWhereReadInGramsPerKilogram", Lines({"clay (g/kg),sand", "20 %,40"}), 2, ',',
         {{2, {"20 %", "40"}, "", "clay \"20 %\" is a percent where the column is read in g/kg"}}, ""},
        // A row of units under the header is read as the units, and kept.
        {"UnitsRow", Lines({"id,clay,sand,depth", ",g/kg,%,cm", "A,253,42,10"}), 0, ',',
         {{2, {"", "g/kg", "%", "cm"}, "", ""}, {3, {"A", "253", "42", "10"}, "25 42", ""}}, ""},
        // "1" and "-" alone are a data row's values, not a row of units.
        {"NoUnitsRowOfOnesAndDashes", Lines({"clay,sand", "1,1", "-,-"}), 2, ',',
         {{2, {"1", "1"}, "1 1", ""}, {3, {"-", "-"}, "", "clay \"-\" is not a number; sand \"-\" is not a number"}},
         ""},
        {"UnitsRowDiffersFromHeader", Lines({"clay (%),sand", "g/kg,%", "25,42"}), 1, ',', {},
         "standard input:2: the units row gives clay in g/kg, its header name in %"},
        {"HeaderCellOverTwoLines", "\"Clay\n(%)\",\"Sand\r\n(g/kg)\"\n20,400\n", 0, ',',
         {{3, {"20", "400"}, "20 40", ""}}, ""},
        // The texture as measured is a Clay (silt 39.9 < 40); rounded to
        // 57/3/40 it would be a Silty clay. The model gets whole percents.
        {"ClassOfTheMeasuredTexture", Lines({"id,clay,sand,silt", "B,57.2,2.9,39.9", "C,40,10,50"}), 0, ',',
         {{2, {"B", "57.2", "2.9", "39.9"}, "57 3", "", "Clay"}, {3, {"C", "40", "10", "50"}, "40 10", "", "Silty clay"}},
         ""},
        // With clay and sand chosen, silt is still matched by its name and
        // checks the sum.
        {"SiltMatchedWithClayAndSandChosen", Lines({"id,A,B,silte", "P,8,2,40"}), 2, ',',
         {{2, {"P", "8", "2", "40"}, "", "clay + sand + silt is 50.0, not 100"}}, "", {"--clay", "A", "--sand", "B"}},
        {"SetApartByBlanks", Lines({"id clay sand", "A 20 40"}), 1, ',', {},
         "standard input:1: the header's columns are set apart by blanks, not by a comma, semicolon or tab: "
         "--separator space reads such a table"},
        // A class name of two words is quoted, cached (whole percents) or not.
        {"SeparatorSpace", Lines({"id   clay  sand", "  A  20    40", "B 12.5 \"x y\"", "C 20 29", "D 20.5 28.8"}), 2,
         ' ',
         {{2, {"A", "20", "40"}, "20 40", ""},
          {3, {"B", "12.5", "x y"}, "", "sand \"x y\" is not a number"},
          {4, {"C", "20", "29"}, "20 29", "", "Silt loam"},
          {5, {"D", "20.5", "28.8"}, "20 29", "", "Silt loam"}},
         "",
         {"--separator", "space"}},
        {"SeparatorTab", Lines({"id\tclay,%\tsand,%", "A\t20\t40"}), 0, '\t', {{2, {"A", "20", "40"}, "20 40", ""}}, "",
         {"--separator", "tab"}},
    };
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup when it prints a test's parameter, so it has
// to stay in the namespace of InputCase. The name alone keeps inputs of a megabyte and more out of
// the test log.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.Name; }

std::vector<InputCase> InputCases() {
    std::vector<InputCase> cases = CasesOfInputs();
    // The temporary vector lives until the loop ends and belongs to nobody else, so its cases can
    // be moved out through a non-const reference.
    for (InputCase& c : CasesOfUnits()) cases.push_back(std::move(c));
    return cases;
}

// Returns void because a failed ASSERT leaves the function with a plain return. The ASSERTs guard
// the indexing that comes after them; the EXPECTs let the check go on, so that one run shows as
// many differences as it can.
void CheckOutcome(const InputCase& c, const TableOutcome& outcome) {
    // The message is printed with a mismatch, as it tells why a run stopped that should have
    // computed rows.
    EXPECT_EQ(outcome.exitCode, c.ExitCode) << outcome.fatal;
    if (c.ExitCode == 1) {
        // Any part of the message will do, so a case can leave out the list of known units at its
        // end. Fatal must not be empty here, since an empty text is found in every message. Rows
        // written before the run stopped are not looked at.
        EXPECT_NE(outcome.fatal.find(c.Fatal), std::string::npos) << outcome.fatal;
        return;
    }
    const auto rows = ParseCsv(outcome.out, c.Separator);
    // One more than the expected rows, for the header. This also makes sure that rows[0] exists. A
    // row of units counts as a row, skipped empty lines do not.
    ASSERT_EQ(rows.size(), c.Rows.size() + 1) << outcome.out;
    const auto& header = rows[0];
    // With three input columns the header is 46 wide, and 46 - 42 - 1 = 3. The subtraction is
    // unsigned and wraps for a header under 43 columns, so the result must not serve as an offset
    // before it has been compared with clay_used below.
    const std::size_t inputColumns = header.size() - kResultColumns - 1;
    // The checks on the rows take the last cell as the error and end the results one cell before
    // it.
    ASSERT_EQ(header.back(), "error");
    const std::size_t clayUsed = ColumnIndex(header, "clay_used"), sandUsed = ColumnIndex(header, "sand_used");
    // The results have to start right behind the input columns. With the fixed count this also
    // catches a column added or dropped between clay_used and error.
    ASSERT_EQ(clayUsed, inputColumns);
    const std::size_t saturation = ColumnIndex(header, "saturation");

    // Collected in input order while the rows are checked, to be compared as a whole with the rows
    // the run reported.
    std::vector<std::pair<long, std::string>> expectedBad;
    for (std::size_t i = 0; i < c.Rows.size(); ++i) {
        const Row& expected = c.Rows[i];
        const auto& row = rows[i + 1];
        // Names the row in the messages of all checks in this pass of the loop; without it a
        // failure would not tell which row of the case it belongs to.
        SCOPED_TRACE(::testing::Message() << "line " << expected.Line);
        // Every index and iterator offset into the row below comes from the header, so both must
        // have the same width.
        ASSERT_EQ(row.size(), header.size());
        // Fields come back as they were read, blanks and percent signs included: " 20 " stays " 20
        // ". Short rows are filled up with empty fields, and surplus ones stay in the last column
        // with their separators and quotes, as x,"y,z" does.
        EXPECT_EQ(std::vector<std::string>(row.begin(), row.begin() + inputColumns), expected.Input);
        // The two texts tell three kinds of row apart: an Error marks a bad row, Used without
        // Error a computed one, and neither a row of units. A computed row listed without Used
        // would therefore be checked as a row of units.
        const bool passed = expected.Used.empty() && expected.Error.empty();  // a units row
        const bool computed = expected.Error.empty() && !passed;
        if (!expected.Class.empty()) {
            EXPECT_EQ(row[ColumnIndex(header, "texture_class")], expected.Class);
        }
        if (computed) {
            // Compared as text, so the percents must be written whole: "12 14" for an input of
            // 12.5 and 13.5, and "12.0 14.0" would fail.
            EXPECT_EQ(row[clayUsed] + " " + row[sandUsed], expected.Used);
            if (c.Decimal != 0) {
                // Set Decimal only where saturation comes out with decimals, as a whole number has
                // no mark to find. The next check wants the other mark absent, which also rules
                // out a separator of thousands.
                EXPECT_NE(row[saturation].find(c.Decimal), std::string::npos) << row[saturation];
                EXPECT_EQ(row[saturation].find(c.Decimal == ',' ? '.' : ','), std::string::npos) << row[saturation];
            }
        }
        // From clay_used up to, but without, the error cell: exactly kResultColumns cells, given
        // the widths asserted above.
        const auto results = std::vector<std::string>(row.begin() + inputColumns, row.end() - 1);
        const std::size_t empty = static_cast<std::size_t>(std::count(results.begin(), results.end(), ""));
        if (computed) {
            EXPECT_LE(empty, 2u) << "only the drainage figures may be empty";
        } else if (passed) {
            EXPECT_EQ(empty, kResultColumns) << "a units row has no results";
        } else {
            // All 42 must be empty, clay_used and sand_used among them, even if one of the two
            // values could be read, as in "10," where only sand is missing.
            EXPECT_EQ(empty, kResultColumns) << "an error row has no results";
            expectedBad.emplace_back(expected.Line, expected.Error);
        }
        // Holds for all three kinds of row: computed rows and rows of units must have an empty
        // error cell.
        EXPECT_EQ(row.back(), expected.Error);
    }
    // The report must give the same lines and texts as the error column, in the same order. For a
    // case with exit code 0 that means no bad rows at all, and a row of units must not be
    // reported.
    EXPECT_EQ(outcome.badRows, expectedBad);
}

}  // namespace texwater::table::testing
