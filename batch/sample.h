// One sample's clay and sand, from the texts of its two fields to the whole
// percents the model is given, or the reason the row cannot be computed.
//
// Glossary
//   value     a percent by mass of the mineral fraction, 0..100, written
//             with a decimal point, or a decimal comma where the separator
//             allows it (';' or tab); blanks around it are ignored, as is a
//             leading '+'; an exponent ("1e1") is accepted, "nan" and "inf"
//             are not numbers
//   used      the value rounded to the nearest whole percent, halves to the
//             even neighbour (12.5 -> 12, 13.5 -> 14): the model works in
//             whole percents, as a press on the triangle does
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace texwater::batch {

enum class NumberStatus { Ok, Missing, NotANumber, OutOfRange };

struct ParsedNumber {
    NumberStatus status;
    double value;  // finite; meaningful only with Ok
};

// The number in text (see value above). decimalComma: ',' may stand for '.'.
ParsedNumber ParseNumber(std::string_view text, bool decimalComma);

struct UsedTexture {
    std::int32_t clay;  // whole percent, 0..100
    std::int32_t sand;  // whole percent, 0..100 - clay
};

// The texture to compute, or the message saying why there is none: a value
// missing, not a number, negative or over 100, or clay + sand over 100 (the
// values as written: a sum within 100 stays within 100 once rounded).
// Several problems are joined with "; ".
std::variant<UsedTexture, std::string> CheckSample(std::string_view clayText, std::string_view sandText,
                                                   bool decimalComma);

// text in quotes for a message: at most 40 bytes of it (then "..."), control
// characters shown as '?', so a message stays one short line on a terminal.
std::string QuotedForMessage(std::string_view text);

}  // namespace texwater::batch
