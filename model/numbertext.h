// Rounding of computed quantities to whole numbers, and their display text.
//
// Glossary
//   x        an Extended value (the unrounded result of a display expression)
//   n / 10   a tenth, formed in Extended before it is written
//   sep      the decimal separator, one single-byte character
#pragma once

#include <cstdint>
#include <string>

#include "model/extended.h"

namespace texwater {

// Nearest signed 64-bit integer to x, exact halves to the even neighbour
// (2.5 -> 2, -0.5 -> 0). x is used as given, never pre-rounded to double.
// Throws std::domain_error for NaN and std::out_of_range when the rounded value
// lies outside [-2^63, 2^63) (infinities included). Independent of the
// floating-point rounding mode.
std::int64_t RoundHalfEven(Extended x);

// General decimal text of x: up to 15 significant digits, no trailing zeros,
// fixed notation for rounded magnitudes from 1e-4 up to below 1e15, otherwise
// scientific ("1.5E20", "1E-5"); "INF", "-INF", "NAN"; no thousands separators,
// no plus sign, no padding. sep is written in place of the decimal point.
// Never fails.
std::string NumberText(Extended x, char sep = '.');

}  // namespace texwater
