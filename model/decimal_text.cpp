// Numbers as decimal text: <charconv> where the standard library converts
// floating point, the hand-written conversions elsewhere.
//
// Glossary
//   TEXWATER_DECIMAL_USES_CHARCONV  1 where <charconv> has floating point
//                 (__cpp_lib_to_chars) and TEXWATER_FORCE_DECIMAL_FALLBACK is
//                 not defined, else 0
//   bound         the longest text a call can write, for the Append functions
#include "model/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/decimal_portable.h"

#if defined(__cpp_lib_to_chars) && !defined(TEXWATER_FORCE_DECIMAL_FALLBACK)
#define TEXWATER_DECIMAL_USES_CHARCONV 1
#else
#define TEXWATER_DECIMAL_USES_CHARCONV 0
#endif

namespace texwater {

namespace {

// Sign, 309 digits before the point, the point.
constexpr int kFixedBoundBeforeDecimals = 311;
// Decimals up to which AppendFixed writes through a buffer on the stack.
constexpr int kStackFixedDecimals = 64;

#if TEXWATER_DECIMAL_USES_CHARCONV
// value exactly as a long double, where long double holds every 64-bit
// significand and value's exponent is within its range.
bool ToLongDouble(BinaryFloat value, long double& result) {
    if constexpr (std::numeric_limits<long double>::digits < 64) {
        return false;
    } else {
        result = std::ldexp(static_cast<long double>(value.significand), value.exponent);
        // Exact when scaling back restores the significand (no rounding to a
        // subnormal, to zero or to infinity on the way).
        if (!std::isfinite(result) ||
            std::ldexp(result, -value.exponent) != static_cast<long double>(value.significand)) {
            return false;
        }
        if (value.negative) result = -result;
        return true;
    }
}

template <class Value>
std::to_chars_result CharconvScientific(char* first, char* last, Value value, int digits) {
    if (digits < 1 || digits > kMaxSignificantDigits) return {first, std::errc::invalid_argument};
    return std::to_chars(first, last, value, std::chars_format::scientific, digits - 1);
}
#endif

}  // namespace

std::to_chars_result WriteShortest(char* first, char* last, double value) {
#if TEXWATER_DECIMAL_USES_CHARCONV
    return std::to_chars(first, last, value);
#else
    return PortableShortest(first, last, value);
#endif
}

std::to_chars_result WriteFixed(char* first, char* last, double value, int decimals) {
#if TEXWATER_DECIMAL_USES_CHARCONV
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
#else
    return PortableFixed(first, last, value, decimals);
#endif
}

std::to_chars_result WriteScientific(char* first, char* last, BinaryFloat value, int digits) {
#if TEXWATER_DECIMAL_USES_CHARCONV
    long double exact = 0;
    if (ToLongDouble(value, exact)) return CharconvScientific(first, last, exact, digits);
#endif
    return PortableScientific(first, last, value, digits);
}

std::to_chars_result WriteScientific(char* first, char* last, double value, int digits) {
#if TEXWATER_DECIMAL_USES_CHARCONV
    return CharconvScientific(first, last, value, digits);
#else
    return PortableScientific(first, last, value, digits);
#endif
}

#if LDBL_MANT_DIG == 64
std::to_chars_result WriteScientific(char* first, char* last, long double value, int digits) {
#if TEXWATER_DECIMAL_USES_CHARCONV
    return CharconvScientific(first, last, value, digits);
#else
    if (!std::isfinite(value)) return PortableScientific(first, last, static_cast<double>(value), digits);
    // value = fraction·2^exponent with fraction in [0.5, 1): 64 bits of it
    // make the significand.
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64));
    return PortableScientific(first, last, BinaryFloat{significand, exponent - 64, std::signbit(value)},
                              digits);
#endif
}
#endif

void AppendShortest(std::string& out, double value) {
    char text[kMaxShortestLength];
    out.append(text, WriteShortest(text, text + sizeof text, value).ptr);
}

void AppendFixed(std::string& out, double value, int decimals) {
    if (decimals <= kStackFixedDecimals) {
        char text[kFixedBoundBeforeDecimals + kStackFixedDecimals];
        out.append(text, WriteFixed(text, text + sizeof text, value, decimals).ptr);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + kFixedBoundBeforeDecimals + static_cast<std::size_t>(decimals));
    char* const first = out.data() + start;
    out.resize(static_cast<std::size_t>(WriteFixed(first, out.data() + out.size(), value, decimals).ptr -
                                        out.data()));
}

std::string ShortestText(double value) {
    std::string text;
    AppendShortest(text, value);
    return text;
}

std::string FixedText(double value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
#if TEXWATER_DECIMAL_USES_CHARCONV
    return std::from_chars(first, last, value);
#else
    return PortableParse(first, last, value);
#endif
}

bool DecimalTextUsesCharconv() { return TEXWATER_DECIMAL_USES_CHARCONV != 0; }

}  // namespace texwater
