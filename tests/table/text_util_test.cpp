// The text helpers every part of the table engine shares: trimming, ASCII
// case, the joining of messages and the one UTF-8 decoder.
#include <gtest/gtest.h>

#include "table/text_util.h"

namespace texwater::table {
namespace {

// Blanks are spaces and tabs. Those inside the text stay, text made only of blanks becomes empty,
// and a line end stops the trimming.
TEST(TextUtil, TrimmedDropsOnlyWhatSurrounds) {
    const struct {
        std::string_view text, expected;
    } kCases[] = {
        {" \tClay (%)\t ", "Clay (%)"},
        {"a b", "a b"},
        {" \t ", ""},
        {"", ""},
        {"\nclay\n", "\nclay\n"},  // only blanks, not line ends
    };
    for (const auto& c : kCases) EXPECT_EQ(Trimmed(c.text), c.expected) << '"' << c.text << '"';
    const auto underscore = [](char c) { return c == '_'; };
    // The same trimming with the caller's own test for what to drop: the inner underscore stays.
    EXPECT_EQ(TrimmedBy("__clay_pct_", underscore), "clay_pct");
    EXPECT_EQ(TrimmedBy("___", underscore), "");
}

// Only the letters A to Z change. The two bytes of a UTF-8 character outside ASCII pass through
// untouched, so its upper and lower case stay different.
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
    // "@" (0x40) and "`" (0x60) differ by 0x20, just as "A" and "a" do, so a comparison that
    // merely ignored that bit would wrongly match them. "na" and "nan" are tried both ways round,
    // since a prefix is no match.
    for (const auto& c : kCases) EXPECT_EQ(SameIgnoringAsciiCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// The separator "; " is written only between two messages that have text, so an empty one leaves
// no trace at the start or in the middle.
TEST(TextUtil, JoinSkipsEmptyMessages) {
    std::string messages;
    Join(messages, "");
    EXPECT_EQ(messages, "");
    Join(messages, "clay is missing");
    Join(messages, "");
    Join(messages, "om \"x\" is not a number");
    EXPECT_EQ(messages, "clay is missing; om \"x\" is not a number");
}

// Decodes the first character and gives its byte count: C3 A9 holds the bits 0x03 and 0x29, and
// 0x03 * 64 + 0x29 = 0xE9. Empty and malformed text both give length 0 and code 0, so a caller
// stepping through text by length must handle 0 itself or it would never advance.
TEST(TextUtil, DecodeUtf8TakesWellFormedCharactersOnly) {
    const struct {
        std::string_view text;
        std::size_t length;
        char32_t code;
        const char* why;
    } kCases[] = {
        {"AB", 1, U'A', "one character at a time"},
        {"\xC3\xA9", 2, 0xE9, "e acute"},
        {"\xE2\x82\xAC", 3, 0x20AC, "euro sign"},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF, "the last code point"},
        {"\xED\x9F\xBF", 3, 0xD7FF, "just below the surrogates"},
        {"", 0, 0, "empty"},
        {"\x80", 0, 0, "a stray continuation byte"},
        {"\xC0\x80", 0, 0, "overlong NUL"},
        {"\xE0\x80\xAF", 0, 0, "overlong 3 bytes"},
        {"\xF0\x8F\xBF\xBF", 0, 0, "overlong 4 bytes"},
        {"\xED\xA0\x80", 0, 0, "a surrogate"},
        {"\xF4\x90\x80\x80", 0, 0, "past U+10FFFF"},
        {"\xF5\x80\x80\x80", 0, 0, "a lead byte past F4"},
        {"\xE2\x82", 0, 0, "cut short"},
        {"\xE2\x41\xAC", 0, 0, "not a continuation byte"},
    };
    for (const auto& c : kCases) {
        const Utf8Char decoded = DecodeUtf8(c.text);
        EXPECT_EQ(decoded.length, c.length) << c.why;
        EXPECT_EQ(decoded.code, c.code) << c.why;
    }
}

}  // namespace
}  // namespace texwater::table
