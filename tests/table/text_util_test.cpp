// The text helpers every part of the table engine shares: trimming, ASCII
// case and the joining of messages.
#include <gtest/gtest.h>

#include "table/text_util.h"

namespace texwater::table {
namespace {

TEST(TextUtil, TrimmedDropsOnlyWhatSurrounds) {
    const struct {
        std::string_view text, drop, expected;
    } kCases[] = {
        {" \tClay (%)\t ", kBlanks, "Clay (%)"},
        {"a b", kBlanks, "a b"},
        {" \t ", kBlanks, ""},
        {"", kBlanks, ""},
        {"\nclay\n", kBlanks, "\nclay\n"},  // only blanks, not line ends
        {"_ clay_ _", " \t_", "clay"},
        {"_", " \t_", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(Trimmed(c.text, c.drop), c.expected) << '"' << c.text << '"';
}

TEST(TextUtil, AsciiCaseOnly) {
    EXPECT_EQ(AsciiLowered("Clay_TOTAL [%] \xC3\x84"), "clay_total [%] \xC3\x84");
    const struct {
        std::string_view a, b;
        bool same;
    } kCases[] = {
        {"NaN", "nan", true}, {"N/A", "n/a", true}, {"", "", true},
        {"na", "nan", false}, {"nan", "na", false}, {"\xC3\x84", "\xC3\xA4", false},  // Ä, ä: not ASCII
        {"@", "`", false},  // the bytes just outside 'A'..'Z' and 'a'..'z'
    };
    for (const auto& c : kCases) EXPECT_EQ(SameIgnoringAsciiCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(TextUtil, JoinSkipsEmptyMessages) {
    std::string messages;
    Join(messages, "");
    EXPECT_EQ(messages, "");
    Join(messages, "clay is missing");
    Join(messages, "");
    Join(messages, "om \"x\" is not a number");
    EXPECT_EQ(messages, "clay is missing; om \"x\" is not a number");
}

}  // namespace
}  // namespace texwater::table
