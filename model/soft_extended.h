// Software floating point in the x87 extended format, for platforms whose
// long double is another format (IEEE quad on AArch64 and WebAssembly, double
// elsewhere): the same bits as x87 arithmetic at 64-bit precision control,
// rounding to nearest, ties to even.
//
// Glossary
//   significand  64 bits with an explicit integer bit (bit 63), as x87 keeps it
//   biased       biased exponent, 15 bits, 0..32767, bias 16383:
//                  1..32766  normal: value = significand * 2^(biased - 16446),
//                            integer bit set
//                  0         zero (significand 0) or subnormal:
//                            value = significand * 2^-16445, integer bit clear
//                  32767     infinity (significand 2^63) or NaN (any other;
//                            bit 62 set marks a quiet NaN)
//   sign         bit 15 of the sign-exponent word, set for negative values
//   ulp          unit in the last place: 2^(biased - 16446) for normal values,
//                2^-16445 for subnormals
//
// Range: largest finite value (2^64 - 1) * 2^16320, about 1.19e4932; smallest
// normal 2^-16382, about 3.36e-4932; smallest subnormal 2^-16445, about
// 3.65e-4951.
//
// What x87 does, and so this type: +, -, *, / and the conversions round once
// to nearest, ties to even, with subnormal results (underflow masked);
// overflow gives an infinity. Invalid operations (inf - inf, 0 * inf, 0 / 0,
// inf / inf, fmod by zero) give the "real indefinite" NaN, negative with
// significand 0xC000000000000000. A NaN operand is returned quieted (bit 62
// set); of two NaNs, a quiet one over a signaling one, then the one with the
// larger significand, then the positive one. Conversions to
// integers that do not fit give the "integer indefinite" INT64_MIN. The x87
// encodings this type never produces (pseudo-NaNs, pseudo-infinities,
// unnormals, pseudo-subnormals) are not handled.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace texwater {

// The exact value of a finite floating-point number:
// (negative ? -1 : 1) * significand * 2^exponent.
struct ExtendedParts {
    std::uint64_t significand;
    std::int32_t exponent;
    bool negative;
};

class SoftExtended {
public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxBiased = 0x7fff;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    constexpr SoftExtended() = default;  // +0

    template <std::integral Integer>
    constexpr SoftExtended(Integer value) {  // exact: every 64-bit integer fits
        const bool negative = value < 0;
        const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
        *this = FromParts({magnitude, 0, negative});
    }

    // Exact, NaN payloads kept with the quiet bit set.
    constexpr SoftExtended(double value)
        : SoftExtended(std::is_constant_evaluated() ? FromDoubleArithmetic(value) : FromDouble(value)) {}

    // Exact where long double has at most 64 significand bits (x87, double);
    // from IEEE quad rounded once to nearest, ties to even.
    SoftExtended(long double value);

    // value = parts exactly; the value must be representable (at most 64
    // significant bits, in range).
    static constexpr SoftExtended FromParts(ExtendedParts parts) {
        if (parts.significand == 0) return FromBits(parts.negative ? 0x8000 : 0, 0);
        const int shift = std::countl_zero(parts.significand);
        std::uint64_t significand = parts.significand << shift;
        std::int32_t biased = parts.exponent - shift + 63 + kBias;
        if (biased <= 0) {
            significand >>= 1 - biased;
            biased = 0;
        }
        return FromBits(static_cast<std::uint16_t>((parts.negative ? 0x8000 : 0) | biased), significand);
    }

    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended x;
        x.significand_ = significand;
        x.signExponent_ = signExponent;
        return x;
    }

    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint16_t Biased() const { return signExponent_ & kMaxBiased; }
    constexpr bool IsNegative() const { return (signExponent_ & 0x8000) != 0; }

    // The exact value of a finite number (significand 0 for zeros).
    constexpr ExtendedParts Parts() const {
        const std::int32_t biased = Biased() == 0 ? 1 : Biased();
        return {significand_, biased - kBias - 63, IsNegative()};
    }

    // Rounded to nearest, ties to even, subnormal doubles and overflow to
    // infinity included; NaN payloads cut to the double's 52 bits, quiet.
    explicit operator double() const;
    // Exact on x87 and IEEE quad; rounded to nearest where long double is double.
    explicit operator long double() const;
    // Toward zero, through a 64-bit integer: integer indefinite (INT64_MIN)
    // when it does not fit in 64 bits.
    template <std::integral Integer>
    explicit operator Integer() const {
        return static_cast<Integer>(TruncatedInteger(*this));
    }

    friend constexpr SoftExtended operator-(SoftExtended x) {
        return FromBits(static_cast<std::uint16_t>(x.signExponent_ ^ 0x8000), x.significand_);
    }
    friend constexpr SoftExtended operator+(SoftExtended x) { return x; }
    friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Sum(a, b); }
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Difference(a, b); }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b) { return Product(a, b); }
    friend SoftExtended operator/(SoftExtended a, SoftExtended b) { return Quotient(a, b); }
    SoftExtended& operator+=(SoftExtended b) { return *this = Sum(*this, b); }
    SoftExtended& operator-=(SoftExtended b) { return *this = Difference(*this, b); }
    SoftExtended& operator*=(SoftExtended b) { return *this = Product(*this, b); }
    SoftExtended& operator/=(SoftExtended b) { return *this = Quotient(*this, b); }

    // IEEE comparisons: NaN is unordered (only != holds), -0 == +0.
    friend bool operator==(SoftExtended a, SoftExtended b) { return Equal(a, b); }
    friend bool operator!=(SoftExtended a, SoftExtended b) { return !Equal(a, b); }
    friend bool operator<(SoftExtended a, SoftExtended b) { return Less(a, b); }
    friend bool operator>(SoftExtended a, SoftExtended b) { return Less(b, a); }
    friend bool operator<=(SoftExtended a, SoftExtended b) { return Less(a, b) || Equal(a, b); }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return Less(b, a) || Equal(a, b); }

    // <cmath> counterparts, found by argument-dependent lookup.
    friend constexpr bool isnan(SoftExtended x) {
        return x.Biased() == kMaxBiased && x.significand_ != kIntegerBit;
    }
    friend constexpr bool isinf(SoftExtended x) {
        return x.Biased() == kMaxBiased && x.significand_ == kIntegerBit;
    }
    friend constexpr bool isfinite(SoftExtended x) { return x.Biased() != kMaxBiased; }
    friend constexpr bool signbit(SoftExtended x) { return x.IsNegative(); }
    friend constexpr SoftExtended fabs(SoftExtended x) {
        return FromBits(static_cast<std::uint16_t>(x.signExponent_ & kMaxBiased), x.significand_);
    }
    friend SoftExtended trunc(SoftExtended x) { return Truncated(x); }
    friend SoftExtended floor(SoftExtended x) { return Floored(x); }
    friend SoftExtended fmod(SoftExtended x, SoftExtended y) { return Remainder(x, y); }
    // Nearest, ties to even; integer indefinite (INT64_MIN) when it does not fit.
    friend std::int64_t llrint(SoftExtended x) { return NearestInteger(x); }

private:
    static SoftExtended FromDouble(double value);
    static SoftExtended FromAnyDouble(double value);
    static constexpr SoftExtended FromDoubleArithmetic(double value);

    // The operations on the common case, normal operands and a normal
    // result, are inline (soft_extended_inline.h): where the model calls
    // them thousands of times a sample, a call per operation that passes
    // both operands and the result through memory costs more than the
    // arithmetic. Everything else goes to the complete routines (the Any
    // ones), which give the same bits for the common case too. These take
    // their operands as bits (significand, sign and exponent): an object
    // passed by value goes through memory on 32-bit targets, and the inline
    // paths would then keep their operands there, on every path.
    static SoftExtended Sum(SoftExtended a, SoftExtended b);
    static SoftExtended Difference(SoftExtended a, SoftExtended b);
    static SoftExtended Product(SoftExtended a, SoftExtended b);
    static SoftExtended SumOfAny(std::uint64_t aSignificand, std::uint16_t aSignExponent,
                                 std::uint64_t bSignificand, std::uint16_t bSignExponent);
    static SoftExtended DifferenceOfAny(std::uint64_t aSignificand, std::uint16_t aSignExponent,
                                        std::uint64_t bSignificand, std::uint16_t bSignExponent);
    static SoftExtended ProductOfAny(std::uint64_t aSignificand, std::uint16_t aSignExponent,
                                     std::uint64_t bSignificand, std::uint16_t bSignExponent);
    static double ToAnyDouble(std::uint64_t significand, std::uint16_t signExponent);
    using Routine = SoftExtended (*)(std::uint64_t, std::uint16_t, std::uint64_t, std::uint16_t);
    static SoftExtended Completely(Routine routine, SoftExtended a, SoftExtended b);
    static SoftExtended Quotient(SoftExtended a, SoftExtended b);
    static bool Equal(SoftExtended a, SoftExtended b);
    static bool Less(SoftExtended a, SoftExtended b);
    static SoftExtended Truncated(SoftExtended x);
    static SoftExtended Floored(SoftExtended x);
    static SoftExtended Remainder(SoftExtended x, SoftExtended y);
    static std::int64_t NearestInteger(SoftExtended x);
    static std::int64_t TruncatedInteger(SoftExtended x);

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// A double's value found by arithmetic alone (no bit copies), for constant
// expressions; NaNs come out as the positive quiet NaN without payload.
constexpr SoftExtended SoftExtended::FromDoubleArithmetic(double value) {
    const bool negative = __builtin_copysign(1.0, value) < 0;  // -0 included
    double magnitude = negative ? -value : value;
    if (magnitude != magnitude) return FromBits(kMaxBiased, kIntegerBit | kQuietBit);
    if (magnitude > std::numeric_limits<double>::max()) {
        return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxBiased), kIntegerBit);
    }
    std::int32_t exponent = 0;
    while (magnitude >= 0x1p64) magnitude *= 0x1p-8, exponent += 8;
    while (magnitude != 0 && magnitude < 0x1p52) magnitude *= 0x1p8, exponent -= 8;
    // Now 2^52 <= magnitude < 2^64 (or 0): an integer, exactly.
    return FromParts({static_cast<std::uint64_t>(magnitude), exponent, negative});
}

}  // namespace texwater

#include "model/soft_extended_inline.h"

namespace std {

template <>
class numeric_limits<texwater::SoftExtended> {
    using T = texwater::SoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent10 = 4932;

    static constexpr T min() { return T::FromBits(1, T::kIntegerBit); }
    static constexpr T max() { return T::FromBits(T::kMaxBiased - 1, ~std::uint64_t{0}); }
    static constexpr T lowest() { return -max(); }
    static constexpr T epsilon() { return T::FromBits(T::kBias - 63, T::kIntegerBit); }
    static constexpr T round_error() { return T::FromBits(T::kBias - 1, T::kIntegerBit); }
    static constexpr T infinity() { return T::FromBits(T::kMaxBiased, T::kIntegerBit); }
    static constexpr T quiet_NaN() { return T::FromBits(T::kMaxBiased, T::kIntegerBit | T::kQuietBit); }
    static constexpr T signaling_NaN() {
        return T::FromBits(T::kMaxBiased, T::kIntegerBit | (T::kQuietBit >> 1));
    }
    static constexpr T denorm_min() { return T::FromBits(0, 1); }
};

}  // namespace std
