// The inline part of SoftExtended (soft_extended.h): addition, subtraction
// and multiplication of normal operands with a normal result, the
// comparisons, and the conversions between normal values and doubles, in
// 64-bit halves only. Whatever a path here does not take it hands to the
// complete routine in soft_extended.cpp (the ...OfAny ones), which gives the
// same bits on the cases taken here too: these paths only save the call.
//
// Glossary (as in soft_extended.cpp)
//   high, low  a 128-bit significand in halves: high the 64 bits the result
//              keeps, low the bits below; 2^63 in low is half an ulp
//   normal     biased exponent 1..32766: neither zero, subnormal, infinite
//              nor NaN, the integer bit set
//
// Included at the end of soft_extended.h, which defines the type.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace texwater {

namespace soft_extended_detail {

constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint64_t kHalfUlp = std::uint64_t{1} << 63;
constexpr std::uint64_t kLower32 = 0xffffffffu;

constexpr bool IsNormal(SoftExtended x) {
    return static_cast<unsigned>(x.Biased() - 1) < SoftExtended::kMaxBiased - 1u;
}

constexpr bool IsZero(SoftExtended x) { return x.Biased() == 0 && x.Significand() == 0; }

constexpr std::uint16_t SignOf(bool negative) { return negative ? kSignBit : 0; }

constexpr bool MagnitudeLess(SoftExtended a, SoftExtended b) {
    if (a.Biased() != b.Biased()) return a.Biased() < b.Biased();
    return a.Significand() < b.Significand();
}

struct Halves {
    std::uint64_t high, low;
};

// a * b exactly, from 32-bit pieces: what 32-bit targets (WebAssembly)
// compute a 128-bit product with, a library call otherwise.
constexpr Halves ProductOfPieces(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & kLower32, a1 = a >> 32, b0 = b & kLower32, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & kLower32) + (p10 & kLower32);  // < 3 * 2^32
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLower32)};
}

// a * b exactly: one instruction where registers have 64 bits.
constexpr Halves WideProduct(std::uint64_t a, std::uint64_t b) {
#if UINTPTR_MAX > 0xffffffffu
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    return ProductOfPieces(a, b);
#endif
}

// (high + low / 2^64) ulps at biased exponent e >= 1, high's integer bit
// set, rounded to nearest, ties to even; infinity above the range.
constexpr SoftExtended RoundedNormal(bool negative, std::int32_t e, std::uint64_t high, std::uint64_t low) {
    if (low > kHalfUlp || (low == kHalfUlp && (high & 1) != 0)) {
        if (++high == 0) {
            high = SoftExtended::kIntegerBit;
            ++e;
        }
    }
    if (e >= SoftExtended::kMaxBiased) {
        return SoftExtended::FromBits(SignOf(negative) | SoftExtended::kMaxBiased, SoftExtended::kIntegerBit);
    }
    return SoftExtended::FromBits(static_cast<std::uint16_t>(SignOf(negative) | e), high);
}

// a + b for normal a and b whose sum is normal (or zero, or rounds to
// infinity), to sum; false, sum untouched, for any other operands, whose sum
// the complete routine forms. One fallback for all of them keeps the inline
// code small.
[[gnu::always_inline]] inline bool SumIfNormal(SoftExtended a, SoftExtended b, SoftExtended& sum) {
    if (!IsNormal(a) || !IsNormal(b)) return false;
    if (MagnitudeLess(a, b)) std::swap(a, b);
    const std::int32_t shift = a.Biased() - b.Biased();
    if (shift >= 64) return false;  // b below a's last bit: sticky rounding
    // b's significand at a's scale, exactly: smallHigh and the bits shifted out.
    const std::uint64_t smallHigh = b.Significand() >> shift;
    const std::uint64_t smallLow = shift == 0 ? 0 : b.Significand() << (64 - shift);
    std::int32_t e = a.Biased();
    if (a.IsNegative() == b.IsNegative()) {
        std::uint64_t high = a.Significand() + smallHigh, low = smallLow;
        if (high < smallHigh) {  // carried out of bit 63
            low = (low >> 1) | (low & 1) | (high << 63);
            high = (high >> 1) | SoftExtended::kIntegerBit;
            ++e;
        }
        sum = RoundedNormal(a.IsNegative(), e, high, low);
        return true;
    }
    std::uint64_t low = 0 - smallLow;
    std::uint64_t high = a.Significand() - smallHigh - (smallLow != 0);
    if (high == 0 && low == 0) {
        sum = SoftExtended::FromBits(0, 0);  // x - x is +0
        return true;
    }
    const int normalize = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
    if (normalize >= e) return false;  // a subnormal result
    if (normalize >= 64) {
        high = low << (normalize - 64);
        low = 0;
    } else if (normalize > 0) {
        high = (high << normalize) | (low >> (64 - normalize));
        low <<= normalize;
    }
    sum = RoundedNormal(a.IsNegative(), e - normalize, high, low);
    return true;
}

// a * b for normal a and b whose product is normal (or rounds to infinity),
// to product; false, product untouched, otherwise.
[[gnu::always_inline]] inline bool ProductIfNormal(SoftExtended a, SoftExtended b, SoftExtended& product) {
    if (!IsNormal(a) || !IsNormal(b)) return false;
    // The product of two integer bits has its top bit at 127 or 126.
    auto [high, low] = WideProduct(a.Significand(), b.Significand());
    std::int32_t e = a.Biased() + b.Biased() - SoftExtended::kBias + 1;
    if ((high & SoftExtended::kIntegerBit) == 0) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        --e;
    }
    if (e < 1) return false;  // a subnormal result
    product = RoundedNormal(a.IsNegative() != b.IsNegative(), e, high, low);
    return true;
}

}  // namespace soft_extended_detail

// routine(a, b), its result copied out of the memory it is returned in: an
// inline path's own result can then stay out of that memory.
inline SoftExtended SoftExtended::Completely(Routine routine, SoftExtended a, SoftExtended b) {
    const SoftExtended result = routine(a.significand_, a.signExponent_, b.significand_, b.signExponent_);
    return FromBits(result.signExponent_, result.significand_);
}

[[gnu::always_inline]] inline SoftExtended SoftExtended::Sum(SoftExtended a, SoftExtended b) {
    SoftExtended sum;
    if (soft_extended_detail::SumIfNormal(a, b, sum)) return sum;
    return Completely(SumOfAny, a, b);
}

[[gnu::always_inline]] inline SoftExtended SoftExtended::Difference(SoftExtended a, SoftExtended b) {
    SoftExtended difference;
    if (soft_extended_detail::SumIfNormal(a, -b, difference)) return difference;
    return Completely(DifferenceOfAny, a, b);
}

[[gnu::always_inline]] inline SoftExtended SoftExtended::Product(SoftExtended a, SoftExtended b) {
    SoftExtended product;
    if (soft_extended_detail::ProductIfNormal(a, b, product)) return product;
    return Completely(ProductOfAny, a, b);
}

inline bool SoftExtended::Equal(SoftExtended a, SoftExtended b) {
    if (isnan(a) || isnan(b)) return false;
    if (soft_extended_detail::IsZero(a) && soft_extended_detail::IsZero(b)) return true;
    return a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_;
}

inline bool SoftExtended::Less(SoftExtended a, SoftExtended b) {
    using namespace soft_extended_detail;
    if (isnan(a) || isnan(b) || (IsZero(a) && IsZero(b))) return false;
    if (a.IsNegative() != b.IsNegative()) return a.IsNegative();
    return a.IsNegative() ? MagnitudeLess(b, a) : MagnitudeLess(a, b);
}

inline SoftExtended SoftExtended::FromDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);  // std::bit_cast: not in emscripten 3.1.6's library
    const auto exponent = static_cast<std::int32_t>((bits >> 52) & 0x7ff);
    if (exponent == 0 || exponent == 0x7ff) return FromAnyDouble(value);  // zero, subnormal, inf, NaN
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & soft_extended_detail::kSignBit);
    return FromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias)), kIntegerBit | (bits << 11));
}

inline SoftExtended::operator double() const {
    using namespace soft_extended_detail;
    const std::int32_t biased = Biased() - kBias + 1023;  // the double's
    // Outside 1..2046 the double is no normal one: zero, subnormal, overflow, NaN.
    if (biased < 1 || biased > 2046) return ToAnyDouble(significand_, signExponent_);
    std::uint64_t kept = significand_ >> 11;
    const std::uint64_t rest = significand_ << 53;
    kept += rest > kHalfUlp || (rest == kHalfUlp && (kept & 1) != 0);
    // A carry out of the kept bits raises the exponent field, into the
    // infinity's from the top binade.
    const std::uint64_t sign = IsNegative() ? std::uint64_t{1} << 63 : 0;
    const std::uint64_t bits = sign | ((static_cast<std::uint64_t>(biased - 1) << 52) + kept);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace texwater
