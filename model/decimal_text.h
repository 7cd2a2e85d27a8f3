// Numbers as decimal text and back, byte for byte and bit for bit what
// <charconv> writes and reads with libstdc++, on every platform.
//
// Glossary
//   shortest     the fewest significant digits that read back to the same
//                double; of those, the nearest to it (ties to even), written
//                fixed ("65.5") or scientific ("1e+22") whichever is shorter,
//                fixed on a tie; a fixed form without decimals shows the
//                double's exact integer value (2^70: "1180591620717411303424")
//   decimals     digits after the point of the fixed form, >= 0 (a negative
//                count means 6, as std::to_chars takes it)
//   digits       significant digits of the scientific form,
//                1..kMaxSignificantDigits: "d.ddde+xx", exponent of at least
//                two digits
//   BinaryFloat  a finite value given exactly as (-1)^negative ·
//                significand · 2^exponent; the Extended type's 64-bit
//                significand fits, at any exponent in |exponent| <= 16,500
//   special      "nan", "-nan", "inf", "-inf" for non-finite doubles
//
// Rounding of the fixed and scientific forms is to nearest, ties to even, on
// the exact binary value. Text is always ASCII with '.' for the point, never
// the locale's; the Write... and Parse functions allocate nothing. The
// hand-written conversions use integer arithmetic only, so the floating-point
// rounding mode cannot change them.
//
// Write... functions work like std::to_chars: they write into [first, last)
// and return the end, or {last, std::errc::value_too_large} when the text
// does not fit; WriteScientific returns {first, std::errc::invalid_argument}
// for digits outside 1..kMaxSignificantDigits. Append... add to a string.
//
// Where the standard library has floating-point <charconv>
// (__cpp_lib_to_chars) the functions call it; otherwise, or when
// TEXWATER_FORCE_DECIMAL_FALLBACK is defined, they use exact hand-written
// conversions (big-integer arithmetic where 128 bits do not suffice).
#pragma once

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <string>

namespace texwater {

struct BinaryFloat {
    std::uint64_t significand = 0;
    int exponent = 0;
    bool negative = false;
};

// A scientific form's significand must stay below 10^38 on the way.
inline constexpr int kMaxSignificantDigits = 37;

// Longest shortest text: "-2.2250738585072014e-308".
inline constexpr int kMaxShortestLength = 24;

std::to_chars_result WriteShortest(char* first, char* last, double value);
std::to_chars_result WriteFixed(char* first, char* last, double value, int decimals);
std::to_chars_result WriteScientific(char* first, char* last, BinaryFloat value, int digits);
std::to_chars_result WriteScientific(char* first, char* last, double value, int digits);
#if LDBL_MANT_DIG == 64
// x87 long double: the same text as std::to_chars(first, last, value,
// std::chars_format::scientific, digits - 1).
std::to_chars_result WriteScientific(char* first, char* last, long double value, int digits);
#endif

void AppendShortest(std::string& out, double value);
void AppendFixed(std::string& out, double value, int decimals);

std::string ShortestText(double value);
std::string FixedText(double value, int decimals);

// Reads a double as std::from_chars(first, last, value) does with the general
// format: an optional '-' (no '+', no blanks), digits with an optional point
// and at least one digit, an optional exponent ('e' or 'E', optional sign,
// digits; left unread when no digit follows), or "inf", "infinity", "nan",
// "nan(letters, digits, _)" in any case. Rounds to nearest, ties to even.
// Returns the end of what was read; std::errc::invalid_argument and first
// when nothing was; std::errc::result_out_of_range, value unchanged, when the
// number overflows the double range or is not zero but rounds to zero
// (rounding to a subnormal is no error).
std::from_chars_result ParseDouble(const char* first, const char* last, double& value);

// True when the functions above call the standard library's <charconv>.
bool DecimalTextUsesCharconv();

}  // namespace texwater
