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
//   missing   empty, or NA, N/A, #N/A, NaN or null in any case (what R,
//             spreadsheets and databases write for no value)
//   unit      each column's, from the header (units.h), else the one the
//             scale below gives; a value is read in it and converted to
//             percent exactly on its decimal text. A trailing '%' ("20 %")
//             is read where the value is read in percent
//   g/kg look a texture read in percent without a stated unit whose values
//             pass 100, or whose clay + sand + silt is within 20 of 1000,
//             gets a message saying the values look like g/kg and how to
//             read them so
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

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "table/quantities.h"
#include "table/setting_words.h"
#include "table/units.h"

namespace texwater::table {

inline constexpr double kSiltSumTolerance = 2;  // percent points

enum class NumberStatus { Ok, Missing, NotANumber, OutOfRange };

struct ParsedNumber {
    NumberStatus status;
    double value;              // finite; meaningful only with Ok
    bool percentSign = false;  // the text ended in '%' (taken off)
};

// The number in text (see value above). decimalComma: ',' may stand for '.'.
// shift: the number times 10^shift, read exactly from the decimal text (the
// decimal point moved: 253 with shift -1 is 25.3, the double nearest it).
ParsedNumber ParseNumber(std::string_view text, bool decimalComma, int shift = 0);

// How texture values without a unit in the header are read: guessed
// (percents, a row that looks like fractions being an error), or always
// percents, fractions of 1, or g/kg.
enum class ValueScale { Guess, Percent, Fraction, GramsPerKilogram };

// The units of the quantities' columns, by QuantityIndex (Unit::None: none
// stated).
using ColumnUnits = std::array<Unit, kQuantities2006.size()>;

struct SampleRules {
    ValueScale scale = ValueScale::Guess;
    bool normalize = false;     // scale clay, sand and silt to add up to 100
    bool decimalComma = false;  // ',' may stand for '.'
    const SettingWords* words = &PlainSettingWords();  // how messages name settings
    ColumnUnits units = {};     // as the header (or its units row) states them
};

// A value read in a unit and converted to its kind's base unit, or the
// problem with it ("" when usable). name: the quantity, as messages name it.
struct ConvertedValue {
    double value = 0;     // in the base unit (percent, dS/m, g/cm³)
    bool missing = false;
    std::string problem;  // "" when value (or missing) holds
};
ConvertedValue ReadInUnit(std::string_view name, std::string_view text, Unit unit, bool decimalComma);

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

// 100 - clay - sand worked out on the decimal texts of a texture that
// CheckTexture accepted (39.9 from 57.2 and 2.9, not 39.900000000000006),
// read as the nearest double; nullopt where the values are scaled
// (--normalize) or have more than 18 significant digits.
std::optional<double> SiltOfTexts(const SampleTexts& texts, const SampleRules& rules);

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
