// One sample's clay, sand and (when measured) silt, from the texts of their
// fields to the whole percents the model is given, or the reason the row
// cannot be computed.
//
// Glossary
//   value     a percent by mass of the mineral fraction, 0..100 (with
//             fractions: a fraction of 1, 0..1), written with a decimal
//             point, or a decimal comma where the separator allows it (';'
//             or tab); blanks around it are ignored, as is a leading '+'; an
//             exponent ("1e1") is accepted, "inf" is not a number
//   missing   empty, or NA, N/A, NaN or null in any case (what R,
//             spreadsheets and databases write for no value)
//   fraction  a row whose values all lie in 0..1, add up to at most 1 and
//             are not all whole numbers looks like fractions of 1 (0.25,
//             0.48), not percents (0 and 1 are the percents of an almost
//             pure silt)
//   silt sum  with a measured silt, clay + sand + silt may be off 100 by at
//             most kSiltSumTolerance points; normalize scales the three to
//             100 first
//   used      the value rounded to the nearest whole percent, halves to the
//             even neighbour (12.5 -> 12, 13.5 -> 14): the model works in
//             whole percents, as a press on the triangle does
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "table/setting_words.h"

namespace texwater::table {

inline constexpr double kSiltSumTolerance = 2;  // percent points

enum class NumberStatus { Ok, Missing, NotANumber, OutOfRange };

struct ParsedNumber {
    NumberStatus status;
    double value;  // finite; meaningful only with Ok
};

// The number in text (see value above). decimalComma: ',' may stand for '.'.
// scale100: the number times 100, read exactly from the decimal text.
ParsedNumber ParseNumber(std::string_view text, bool decimalComma, bool scale100 = false);

// How values are read: guessed (percents, a row that looks like fractions
// being an error), or always percents, or always fractions of 1.
enum class ValueScale { Guess, Percent, Fraction };

struct SampleRules {
    ValueScale scale = ValueScale::Guess;
    bool normalize = false;     // scale clay, sand and silt to add up to 100
    bool decimalComma = false;  // ',' may stand for '.'
    const SettingWords* words = &PlainSettingWords();  // how messages name settings
};

struct SampleTexts {
    std::string_view clay, sand;
    std::optional<std::string_view> silt;  // when the table has a silt column
};

struct UsedTexture {
    std::int32_t clay;  // whole percent, 0..100
    std::int32_t sand;  // whole percent, 0..100 - clay
    double clayValue = 0, sandValue = 0;  // percent as read (after scaling), for the class columns
};

// Clay and sand in percent as the model is given them unrounded: after
// --fractions and --normalize.
struct PercentTexture {
    double clay;  // 0..100
    double sand;  // 0..100, clay + sand <= 100 (a hair over from decimal texts)
};

// The texture in percent, or the message saying why there is none, as
// CheckSample below but not rounded.
std::variant<PercentTexture, std::string> CheckTexture(const SampleTexts& texts, const SampleRules& rules);

// The texture to compute, or the message saying why there is none: a value
// missing (a missing silt is only an error with normalize), not a number,
// negative or over 100 (1 for fractions); values that look like fractions;
// clay + sand + silt off 100; clay + sand over 100 (the values as written: a
// sum within 100 stays within 100 once rounded). Problems with single values
// are joined with "; ".
std::variant<UsedTexture, std::string> CheckSample(const SampleTexts& texts, const SampleRules& rules);

// A percent as used (see above): rounded half to even to a whole percent.
std::int32_t WholePercentUsed(double percent);

// text in quotes for a message: at most 40 bytes of it (then "..."), control
// characters shown as '?', so a message stays one short line on a terminal.
std::string QuotedForMessage(std::string_view text);

}  // namespace texwater::table
