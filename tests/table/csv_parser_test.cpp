// The one CSV grammar, in the process: the same records, fields and line
// numbers whether the bytes come whole or in pieces that split a CR LF, a
// doubled quote or a quoted line break; and what counts as UTF-8 and text.
#include <gtest/gtest.h>

#include "table/csv_parser.h"

namespace texwater::table {
namespace {

struct Parsed {
    std::vector<std::string> Fields;
    long Line;
    LineEnd End;
    bool operator==(const Parsed&) const = default;
};

void PrintTo(const Parsed& p, std::ostream* out) {
    *out << "line " << p.Line << " end " << static_cast<int>(p.End) << ":";
    for (const auto& f : p.Fields) *out << " [" << f << "]";
}

// Every record of input, fed to the parser in pieces of chunk bytes.
std::vector<Parsed> ParseInPieces(std::string_view input, char separator, std::size_t chunk) {
    CsvParser parser(separator);
    CsvRecord record;
    std::vector<Parsed> parsed;
    std::string pending;  // bytes given but not consumed, as a reader keeps them
    std::size_t next = 0;
    bool inRecord = false;
    while (next < input.size() || !pending.empty() || inRecord) {
        const std::size_t take = std::min(chunk, input.size() - next);
        pending.append(input.substr(next, take));
        next += take;
        const bool end = next == input.size();
        if (pending.empty() && !inRecord) break;
        if (!inRecord) parser.Start(record);
        inRecord = true;
        const auto step = parser.Parse(pending, end, record);
        pending.erase(0, step.consumed);
        if (step.ended) {
            inRecord = false;
            parsed.push_back({{record.fields.begin(), record.fields.begin() + static_cast<long>(record.count)},
                              record.line, record.lineEnd});
        }
    }
    return parsed;
}

struct ParserCase {
    const char* Name;
    std::string Input;
    char Separator;
    std::vector<Parsed> Records;
};

void PrintTo(const ParserCase& c, std::ostream* out) { *out << c.Name; }

class Parser : public ::testing::TestWithParam<ParserCase> {};

TEST_P(Parser, SameRecordsInAnyPieces) {
    const ParserCase& c = GetParam();
    for (const std::size_t chunk : {c.Input.size(), std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        SCOPED_TRACE(::testing::Message() << "pieces of " << chunk << " bytes");
        EXPECT_EQ(ParseInPieces(c.Input, c.Separator, chunk), c.Records);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Parser,
    ::testing::Values(
        ParserCase{"LineEnds", "a,b\nc\r\nd\re", ',',
                   {{{"a", "b"}, 1, LineEnd::Lf}, {{"c"}, 2, LineEnd::CrLf}, {{"d"}, 3, LineEnd::Cr},
                    {{"e"}, 4, LineEnd::None}}},
        ParserCase{"CrAtTheEnd", "a;b\r", ';', {{{"a", "b"}, 1, LineEnd::Cr}}},
        // Each kind of line break inside quotes counts one line.
        ParserCase{"QuotedLineBreaks", "\"1\r\n2\n3\r4\",x\ny\n", ',',
                   {{{"1\r\n2\n3\r4", "x"}, 1, LineEnd::Lf}, {{"y"}, 5, LineEnd::Lf}}},
        ParserCase{"DoubledQuotesAndSeparators", "\"a\"\"b\",\"c,d\",e\"f\n", ',',
                   {{{"a\"b", "c,d", "e\"f"}, 1, LineEnd::Lf}}},
        ParserCase{"TextAfterClosingQuote", "\"ab\"cd\t\"\"\n", '\t', {{{"abcd", ""}, 1, LineEnd::Lf}}},
        ParserCase{"UnclosedQuote", "a,\"b\nc", ',', {{{"a", "b\nc"}, 1, LineEnd::None}}},
        ParserCase{"EmptyLines", "\n\r\n;\n", ';',
                   {{{""}, 1, LineEnd::Lf}, {{""}, 2, LineEnd::CrLf}, {{"", ""}, 3, LineEnd::Lf}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Parser, UnclosedQuoteIsMarked) {
    CsvParser parser(',');
    CsvRecord record;
    parser.Start(record);
    EXPECT_TRUE(parser.Parse("a,\"b", true, record).ended);
    EXPECT_TRUE(record.unclosedQuote);
}

// IsUtf8 takes any characters, IsText no controls but tab, CR and LF; both
// refuse bytes that are not UTF-8, a sequence cut at the end included.
TEST(TextChecks, Utf8AndText) {
    const struct {
        std::string_view text;
        bool isUtf8, isText;
    } kCases[] = {
        {"Ton (%)\t\xC3\xA9\r\n", true, true},
        {"a\x01", true, false},
        {"\x7F", true, false},
        {"\x1B[0m", true, false},
        {"\xE2\x82\xAC", true, true},
        {"a\xE2\x82", false, false},
        {"\xFF", false, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(IsUtf8(c.text), c.isUtf8) << testing::PrintToString(c.text);
        EXPECT_EQ(IsText(c.text), c.isText) << testing::PrintToString(c.text);
    }
}

}  // namespace
}  // namespace texwater::table
