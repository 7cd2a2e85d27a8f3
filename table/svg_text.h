// Pieces of SVG 1.1 written as text: numbers, colours and XML-safe text.
//
// Glossary
//   user unit   an SVG length; the plot draws 1 user unit = 1 px at 96 dpi
//   colour      24-bit sRGB, written "#rrggbb"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace texwater::table {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// "#rrggbb".
std::string ColourText(Rgb colour);

// value with at most two decimals, '.' always, no trailing zeros: "12.5", "-3".
void AppendNumber(std::string& out, double value);

// text as XML character data or attribute value: & < > " ' escaped; bytes
// that are not UTF-8, and characters XML 1.0 does not allow, replaced by
// U+FFFD, so any file name makes a well-formed document.
void AppendXmlText(std::string& out, std::string_view text);

// count with a thin space between thousands from 10 000 up ("12 345"), the
// SI way, readable in every language.
std::string CountText(std::int64_t count);

}  // namespace texwater::table
