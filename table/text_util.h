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

#include <cstddef>
#include <string>
#include <string_view>

namespace texwater::table {

inline constexpr std::string_view kBlanks = " \t";

// text without the bytes of drop around it (blanks by default).
std::string_view Trimmed(std::string_view text, std::string_view drop = kBlanks);

// text with 'A'..'Z' lowered.
std::string AsciiLowered(std::string_view text);

// True when a and b differ at most in ASCII case.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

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
