// Small text helpers the table engine shares. Plain bytes: nothing here
// knows of CSV or soil.
//
// Glossary
//   blank      ' ' or '\t', what surrounds a value or a column name
//   ASCII case 'A'..'Z' against 'a'..'z'; every other byte as it is
//   messages   problems joined into one line with "; ", as a row's error
//              column and a header's message hold them
#pragma once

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

}  // namespace texwater::table
