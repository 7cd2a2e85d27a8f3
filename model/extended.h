// Extended-precision arithmetic used by the soil-water model and the displays.
//
// Glossary
//   Extended  floating point with a 64-bit significand and a 15-bit exponent,
//             rounding to nearest, ties to even: x87 "long double" on x86-64,
//             elsewhere SoftExtended (soft_extended.h), which gives the same
//             bits for every operation the model uses
//   parts     the exact value of a finite Extended:
//             (negative ? -1 : 1) * significand * 2^exponent
//
// Every formula is evaluated in Extended and rounded to double only where a
// value is stored, so the results are the same bits on every platform.
// Building with TEXWATER_SOFT_EXTENDED defined selects SoftExtended on x86-64
// too (for comparing the two).
//
// The <cmath> functions the model applies to Extended (fabs, trunc, floor,
// fmod, isnan, isinf, isfinite, signbit, llrint) are called unqualified:
// the standard library's for long double, SoftExtended's own otherwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "model/soft_extended.h"

namespace texwater {

// long double is the x87 format (64-bit significand, 15-bit exponent) and
// is used unless TEXWATER_SOFT_EXTENDED asks for the software type.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
#define TEXWATER_LONG_DOUBLE_IS_X87 1
#endif
#if defined(TEXWATER_LONG_DOUBLE_IS_X87) && !defined(TEXWATER_SOFT_EXTENDED)
#define TEXWATER_HARDWARE_EXTENDED 1
inline constexpr bool kHardwareExtended = true;
using Extended = long double;
#else
inline constexpr bool kHardwareExtended = false;
using Extended = SoftExtended;
#endif

using std::fabs;
using std::floor;
using std::fmod;
using std::isfinite;
using std::isinf;
using std::isnan;
using std::llrint;
using std::signbit;
using std::trunc;

#ifdef TEXWATER_LONG_DOUBLE_IS_X87
// The x87 long double's bytes: significand with its integer bit, then the
// sign and biased exponent.
inline SoftExtended SoftOfX87(long double x) {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + 8, sizeof signExponent);
    return SoftExtended::FromBits(signExponent, significand);
}

inline long double X87OfSoft(SoftExtended x) {
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signExponent = x.SignExponent();
    long double result = 0;
    std::memcpy(&result, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &signExponent, sizeof signExponent);
    return result;
}
#endif

// The exact value of finite x.
inline ExtendedParts PartsOf(Extended x) {
#ifdef TEXWATER_HARDWARE_EXTENDED
    return SoftOfX87(x).Parts();
#else
    return x.Parts();
#endif
}

// The Extended of exactly parts, which must be representable: at most 64
// significant bits, within the range (subnormals included).
constexpr Extended ExtendedOfParts(ExtendedParts parts) {
#ifdef TEXWATER_HARDWARE_EXTENDED
    if (std::is_constant_evaluated()) {
        // Power-of-two steps are exact: the result is representable.
        long double x = static_cast<long double>(parts.significand);
        for (std::int32_t e = parts.exponent; e > 0; --e) x *= 2;
        for (std::int32_t e = parts.exponent; e < 0; ++e) x /= 2;
        return parts.negative ? -x : x;
    }
    return X87OfSoft(SoftExtended::FromParts(parts));
#else
    return SoftExtended::FromParts(parts);
#endif
}

}  // namespace texwater
