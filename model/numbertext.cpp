// Whole-number rounding and the general decimal text of displayed quantities.
//
// Glossary
//   x        Extended value to round or to write
//   t        x truncated toward zero; x - t is exact (|x - t| < 1)
//   d1..dn   significant decimal digits, 1 <= n <= 15, d1 != 0, dn != 0
//   E        decimal exponent: |x| = 0.d1...dn * 10^E
//   sep      decimal separator written in place of the point
//
// Nothing here reads the C or C++ locale or the floating-point rounding mode:
// digits come from WriteScientific (decimal_text.h) and rounding is done by
// hand.
#include "model/numbertext.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "model/decimal_text.h"

namespace texwater {

namespace {

// 2^63 and 2^62, exact in Extended and in double.
constexpr Extended kTwoPow63 = 0x1p63;
constexpr Extended kTwoPow62 = 0x1p62;

// First rounding of the text: 18 significant digits, to nearest.
constexpr int kConvertedDigits = 18;
// Digits kept in the text; the 16th converted digit rounds half up.
constexpr int kShownDigits = 15;

// Smallest and largest E written in fixed notation (1e-4 <= |x| < 1e15).
constexpr int kFixedMinExponent = -3;
constexpr int kFixedMaxExponent = 15;

struct DecimalDigits {
    std::string digits;  // d1..dn
    int exponent;        // E
};

// Nearest integer, halves to even, without depending on the rounding mode.
Extended RoundToEven(Extended x) {
    const Extended t = trunc(x);
    const Extended fraction = fabs(x - t);
    const Extended away = t + (x < 0 ? -1 : 1);
    const Extended half = Extended(0.5);
    if (fraction > half) return away;
    if (fraction < half) return t;
    return fmod(t, Extended(2)) == 0 ? t : away;
}

// 18 digits of magnitude (finite, > 0) in "d.ddd...de±x" form.
DecimalDigits ConvertedDigits(Extended magnitude) {
    char buffer[64];
    const ExtendedParts parts = PartsOf(magnitude);
    const auto result = WriteScientific(buffer, buffer + sizeof buffer,
                                        BinaryFloat{parts.significand, parts.exponent, parts.negative},
                                        kConvertedDigits);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    const std::size_t exponentStart = text[e + 1] == '+' ? e + 2 : e + 1;
    int scientificExponent = 0;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(),
                    scientificExponent);
    return {text.substr(0, 1) + text.substr(2, e - 2), scientificExponent + 1};
}

// Adds one unit in the last digit; a carry out of d1 (999 -> 1000) raises E.
void AddOneInLastDigit(DecimalDigits& d) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i > 0) {
        ++d.digits[i - 1];
        return;
    }
    d.digits.insert(d.digits.begin(), '1');
    ++d.exponent;
}

// Cuts to 15 digits, the 16th rounding half up, and drops trailing zeros.
DecimalDigits ShownDigits(Extended magnitude) {
    DecimalDigits d = ConvertedDigits(magnitude);
    const bool roundUp = d.digits[kShownDigits] >= '5';
    d.digits.resize(kShownDigits);
    if (roundUp) AddOneInLastDigit(d);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

std::string FixedText(const DecimalDigits& d, char sep) {
    if (d.exponent <= 0) {
        return "0" + std::string(1, sep) + std::string(-d.exponent, '0') + d.digits;
    }
    const std::size_t whole = static_cast<std::size_t>(d.exponent);
    if (d.digits.size() <= whole) {
        return d.digits + std::string(whole - d.digits.size(), '0');
    }
    return d.digits.substr(0, whole) + sep + d.digits.substr(whole);
}

std::string ScientificText(const DecimalDigits& d, char sep) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += sep + d.digits.substr(1);
    return text + "E" + std::to_string(d.exponent - 1);
}

}  // namespace

std::int64_t RoundHalfEven(Extended x) {
    if (isnan(x)) throw std::domain_error("RoundHalfEven: not a number");
    // The software type's llrint rounds the exact value half to even, as
    // RoundToEven does, in one step and without the mode x87's would read.
    if constexpr (!kHardwareExtended) {
        if (fabs(x) < kTwoPow62) return llrint(x);
    }
    const Extended rounded = RoundToEven(x);
    if (rounded < -kTwoPow63 || rounded >= kTwoPow63) {
        throw std::out_of_range("RoundHalfEven: outside the signed 64-bit range");
    }
    return static_cast<std::int64_t>(rounded);
}

std::string NumberText(Extended x, char sep) {
    if (isnan(x)) return "NAN";
    const std::string sign = signbit(x) ? "-" : "";
    if (isinf(x)) return sign + "INF";
    if (x == 0) return "0";
    const DecimalDigits d = ShownDigits(fabs(x));
    const bool fixed = d.exponent >= kFixedMinExponent && d.exponent <= kFixedMaxExponent;
    return sign + (fixed ? FixedText(d, sep) : ScientificText(d, sep));
}

}  // namespace texwater
