// Extended-precision arithmetic used by the soil-water model and the displays.
//
// Glossary
//   Extended  floating point with a 64-bit significand and a 15-bit exponent
//             (x87 "long double" on x86-64), rounding to nearest, ties to even.
//
// Every formula is evaluated in Extended and rounded to double only where a
// value is stored. Where long double is not the 64-bit-significand format
// (e.g. AArch64 quad, MSVC double) we fall back to double: the displayed
// values keep a margin of at least 1.6e-6 from every rounding tie, so double
// evaluation shows the same digits and pixels for every press.
#pragma once

#include <limits>
#include <type_traits>

namespace texwater {

inline constexpr bool kHasX87Extended = std::numeric_limits<long double>::digits == 64;

using Extended = std::conditional_t<kHasX87Extended, long double, double>;

}  // namespace texwater
