// Exact decimal scaling of binary values: the one step that every conversion
// between binary floating point and decimal digits shares.
//
// Glossary
//   m        significand, an unsigned 64-bit integer, m > 0
//   e        binary exponent, |e| <= 16,500: the value is m·2^e
//   s        decimal scale, |s| <= 5,000: the value is multiplied by 10^s
//   floor    the whole part of m·2^e·10^s
//   Rest     the fraction that floor drops, against one half
//   UInt128  unsigned 128-bit integer (GCC and Clang, wasm32 included)
#pragma once

#include <cstdint>
#include <span>

#include "model/big_unsigned.h"

namespace texwater {

using UInt128 = unsigned __int128;

enum class Rest { Zero, BelowHalf, Half, AboveHalf };

// Whether rounding to nearest, ties to even, goes up from the floor.
constexpr bool RoundsUp(Rest rest, bool floorIsOdd) {
    return rest == Rest::AboveHalf || (rest == Rest::Half && floorIsOdd);
}

// The rest once one more digit (0..9) moves below the point, in front of rest.
Rest RestAfterDigit(unsigned digit, Rest rest);

// floor(log10(2^e)), exact for |e| <= 100,000.
int FloorLog10OfPowerOf2(int e);

// 10^n for 0 <= n <= 38.
UInt128 PowerOf10(int n);

// floor and rest of m·2^e·10^s with 128-bit arithmetic; false, leaving both
// unset, where some step would not fit in 128 bits.
bool ScaleWithin128(std::uint64_t m, int e, int s, UInt128& floor, Rest& rest);

// floor and rest of m·2^e·10^s from a power of ten truncated to 128 bits;
// true only where the truncation cannot matter, which leaves out every rest
// of zero or exactly one half. The floor must be below 2^128.
bool ScaleApproximately(std::uint64_t m, int e, int s, UInt128& floor, Rest& rest);

// ScaleWithin128 of several significands with one shared power of five, for
// s >= 0 only: false for s < 0 or where some step would not fit.
bool ScaleUpWithin128(std::span<const std::uint64_t> m, int e, int s, std::span<UInt128> floor,
                      std::span<Rest> rest);

// ScaleWithin128, else ScaleApproximately.
bool ScaleQuickly(std::uint64_t m, int e, int s, UInt128& floor, Rest& rest);

// floor and rest of m·2^e·10^s, exactly. For s < 0 the floor must be below
// 2^128.
Rest ScaleExactly(std::uint64_t m, int e, int s, BigUnsigned& floor);

// Decimal digits of the floor of m·2^e·10^s written from first, returning the
// end and the rest: at most 39 digits where ScaleQuickly serves, otherwise
// BitLength * 0.302 + 2.
char* WriteScaledDigits(std::uint64_t m, int e, int s, char* first, Rest& rest);

// Decimal digits of n ("0" for zero), at most 39, written from first.
char* WriteDecimalDigits(UInt128 n, char* first);

// Adds one to the decimal digits [first, last). A carry out of the first
// digit (999 -> 1000) writes "1" at first - 1 and returns first - 1;
// otherwise returns first.
char* IncrementDigits(char* first, char* last);

}  // namespace texwater
