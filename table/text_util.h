// Small text helpers the table engine shares: bytes and UTF-8, nothing of
// CSV or soil.
//
// Glossary
//   blank      ' ' or '\t', what surrounds a value or a column name
//   ASCII case 'A'..'Z' against 'a'..'z'; every other byte as it is
//   messages   problems joined into one line with "; ", as a row's error
//              column and a header's message hold them
//   UTF-8      RFC 3629: a character is 1 to 4 bytes; overlong forms,
//              surrogates (U+D800..U+DFFF) and code points past U+10FFFF are
//              not well formed
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace texwater::table {

// Inline: every value of every row goes through the first four.

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// text without the bytes around it for which drop(c) is true.
template <class Drop>
std::string_view TrimmedBy(std::string_view text, Drop drop) {
    while (!text.empty() && drop(text.front())) text.remove_prefix(1);
    while (!text.empty() && drop(text.back())) text.remove_suffix(1);
    return text;
}

// text without blanks around it.
inline std::string_view Trimmed(std::string_view text) { return TrimmedBy(text, IsBlank); }

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when a and b differ at most in ASCII case.
inline bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

// text with 'A'..'Z' lowered.
std::string AsciiLowered(std::string_view text);

// Appends message to messages, after "; " when both hold something.
void Join(std::string& messages, std::string_view message);

// What a UTF-8 text may start with, and a table written back keeps.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct Utf8Char {
    std::size_t length = 0;  // bytes; 0 when there is no well-formed character
    char32_t code = 0;
};

// The well-formed UTF-8 character at the start of text; length 0 when text
// is empty or starts with anything else (a stray or cut-short sequence).
Utf8Char DecodeUtf8(std::string_view text);

}  // namespace texwater::table
