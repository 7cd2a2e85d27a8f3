// Arithmetic of SoftExtended (see soft_extended.h): exact integer arithmetic
// on the significands, then one rounding.
//
// Glossary
//   e        biased exponent of an unpacked operand; 1 for subnormals, whose
//            significand then has its integer bit clear
//   wide     a 128-bit significand: value = (wide / 2^64) * 2^(e - 16446)
//   high     the upper 64 bits of wide, the bits the result keeps
//   low      the lower 64 bits: 2^63 is half an ulp, and its lowest bit also
//            stands for any nonzero bits shifted out below it (sticky)
#include "model/soft_extended.h"

#include "model/extended.h"  // SoftOfX87, X87OfSoft

#include <cmath>
#include <cstring>
#include <utility>

#ifndef __SIZEOF_INT128__
#error "SoftExtended needs the compiler's unsigned __int128 (GCC and Clang have it)"
#endif

namespace texwater {

namespace {

using UInt128 = unsigned __int128;
using T = SoftExtended;

using soft_extended_detail::IsZero;
using soft_extended_detail::kSignBit;
using soft_extended_detail::MagnitudeLess;

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // half an ulp in low
// value = significand * 2^(e - kScale); named in the comments, used in code
// only where long double is not x87.
[[maybe_unused]] constexpr std::int32_t kScale = T::kBias + 63;
constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();

struct Unpacked {
    bool negative;
    std::int32_t e;
    std::uint64_t significand;
};

Unpacked Unpack(T x) {
    return {x.IsNegative(), x.Biased() == 0 ? 1 : x.Biased(), x.Significand()};
}

// A finite nonzero operand with its integer bit set (e may drop below 1).
Unpacked Normalized(T x) {
    Unpacked u = Unpack(x);
    const int shift = std::countl_zero(u.significand);
    u.significand <<= shift;
    u.e -= shift;
    return u;
}

std::uint16_t Sign(bool negative) { return negative ? kSignBit : 0; }
T Zero(bool negative) { return T::FromBits(Sign(negative), 0); }
T Infinity(bool negative) { return T::FromBits(Sign(negative) | T::kMaxBiased, T::kIntegerBit); }
// The "real indefinite" NaN of invalid operations.
T DefaultNaN() { return T::FromBits(kSignBit | T::kMaxBiased, T::kIntegerBit | T::kQuietBit); }
T Quiet(T nan) { return T::FromBits(nan.SignExponent(), nan.Significand() | T::kQuietBit); }

// x87's choice between NaN operands: the only NaN; of two, the quiet one
// over a signaling one, else the larger significand, and of two equal
// significands the positive one.
T PropagatedNaN(T a, T b) {
    if (!isnan(b)) return Quiet(a);
    if (!isnan(a)) return Quiet(b);
    const bool aQuiet = (a.Significand() & T::kQuietBit) != 0;
    const bool bQuiet = (b.Significand() & T::kQuietBit) != 0;
    if (aQuiet != bQuiet) return aQuiet ? a : Quiet(b);
    if (a.Significand() != b.Significand()) return Quiet(b.Significand() > a.Significand() ? b : a);
    return Quiet(a.IsNegative() ? b : a);
}

UInt128 Wide(std::uint64_t high, std::uint64_t low) { return (UInt128{high} << 64) | low; }
std::uint64_t High(UInt128 wide) { return static_cast<std::uint64_t>(wide >> 64); }
std::uint64_t Low(UInt128 wide) { return static_cast<std::uint64_t>(wide); }

// wide / 2^shift, the lowest bit set when any set bit was shifted out.
UInt128 ShiftRightSticky(UInt128 wide, std::int32_t shift) {
    if (shift <= 0) return wide;
    if (shift >= 128) return wide != 0;
    const bool lost = (wide << (128 - shift)) != 0;
    return (wide >> shift) | lost;
}

// (high + low / 2^64) * 2^(e - kScale), high's integer bit set, rounded once
// to the format: to a subnormal below e = 1, to infinity above the range.
T Rounded(bool negative, std::int32_t e, std::uint64_t high, std::uint64_t low) {
    if (e <= 0) {
        const UInt128 shifted = ShiftRightSticky(Wide(high, low), 1 - e);
        high = High(shifted);
        low = Low(shifted);
        e = 0;
    }
    if (low > kHalf || (low == kHalf && (high & 1) != 0)) {
        if (++high == 0) {
            high = T::kIntegerBit;
            ++e;
        } else if (e == 0 && high == T::kIntegerBit) {
            e = 1;  // a subnormal rounded up to the smallest normal
        }
    }
    if (e >= T::kMaxBiased) return Infinity(negative);
    return T::FromBits(static_cast<std::uint16_t>(Sign(negative) | e), high);
}

// A nonzero wide significand, normalized and rounded.
T RoundedWide(bool negative, std::int32_t e, UInt128 wide) {
    const std::uint64_t high = High(wide);
    const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(Low(wide));
    wide <<= shift;
    return Rounded(negative, e - shift, High(wide), Low(wide));
}

// |x| split at the binary point.
struct IntegerSplit {
    std::uint64_t whole;     // integer part
    std::uint64_t fraction;  // fraction, 2^63 = one half; 1 for anything below 2^-64
};

// For finite x with |x| < 2^63.
IntegerSplit SplitAtPoint(T x) {
    const std::int32_t unbiased = x.Biased() - T::kBias;  // exponent of the integer bit
    if (x.Biased() == 0 || unbiased < -1) return {0, x.Significand() == 0 ? 0 : std::uint64_t{1}};
    if (unbiased == -1) return {0, x.Significand()};
    const int shift = 63 - unbiased;  // 1..63
    return {x.Significand() >> shift, x.Significand() << (64 - shift)};
}

// Neither operand zero, subnormal, infinite or NaN: the common case, which
// the arithmetic takes without the special cases' tests.
bool BothNormal(T a, T b) {
    constexpr unsigned kNormalBiasedCount = T::kMaxBiased - 1;  // biased 1..32766
    return static_cast<unsigned>(a.Biased() - 1) < kNormalBiasedCount &&
           static_cast<unsigned>(b.Biased() - 1) < kNormalBiasedCount;
}

// a + b for normal a and b, in 64-bit halves.
T SumOfNormals(T a, T b) {
    if (MagnitudeLess(a, b)) std::swap(a, b);
    const std::int32_t shift = a.Biased() - b.Biased();
    std::int32_t e = a.Biased();
    if (shift >= 64) {
        const UInt128 small = ShiftRightSticky(Wide(b.Significand(), 0), shift);
        const UInt128 big = Wide(a.Significand(), 0);
        return RoundedWide(a.IsNegative(), e, a.IsNegative() == b.IsNegative() ? big + small : big - small);
    }
    // b's significand at a's scale: smallHigh, and the bits shifted out.
    const std::uint64_t smallHigh = b.Significand() >> shift;
    const std::uint64_t smallLow = shift == 0 ? 0 : b.Significand() << (64 - shift);
    std::uint64_t high = 0, low = 0;
    if (a.IsNegative() == b.IsNegative()) {
        high = a.Significand() + smallHigh;
        low = smallLow;
        if (high < smallHigh) {  // carried out of bit 63
            low = (low >> 1) | (low & 1) | (high << 63);
            high = (high >> 1) | T::kIntegerBit;
            ++e;
        }
    } else {
        low = 0 - smallLow;
        high = a.Significand() - smallHigh - (smallLow != 0);
        if (high == 0 && low == 0) return Zero(false);
        const int normalize = high != 0 ? std::countl_zero(high) : 64;
        if (normalize != 0) return RoundedWide(a.IsNegative(), e, Wide(high, low));
    }
    return Rounded(a.IsNegative(), e, high, low);
}

// a * b for normal a and b: the product of two integer bits has its top bit
// at 127 or 126.
T ProductOfNormals(T a, T b) {
    const UInt128 product = UInt128{a.Significand()} * b.Significand();
    std::uint64_t high = High(product), low = Low(product);
    std::int32_t e = a.Biased() + b.Biased() - T::kBias + 1;
    if ((high & T::kIntegerBit) == 0) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        --e;
    }
    return Rounded(a.IsNegative() != b.IsNegative(), e, high, low);
}

struct Division {
    std::uint64_t quotient, remainder;
};

// high * 2^64 / divisor for high < divisor and divisor >= 2^63, in two
// steps of 32 quotient bits, each a 64-bit division by the divisor's upper
// half and at most two corrections (Knuth's algorithm D, as in Warren's
// Hacker's Delight, divlu). The 128-bit division of the compiler's library
// takes several times as long where registers have 32 or 64 bits.
Division WideByNormal(std::uint64_t high, std::uint64_t divisor) {
    constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & (kDigit - 1);
    // One quotient digit of (rest * 2^32) / divisor, rest < divisor, from an
    // estimate that is at most two too large.
    const auto digit = [&](std::uint64_t rest, std::uint64_t& next) {
        std::uint64_t q = rest / divisorHigh;
        std::uint64_t r = rest - q * divisorHigh;
        while (q >= kDigit || q * divisorLow > (r << 32)) {
            --q;
            r += divisorHigh;
            if (r >= kDigit) break;
        }
        next = (rest << 32) - q * divisor;  // the true value is below divisor: exact modulo 2^64
        return q;
    };
    std::uint64_t middle = 0, remainder = 0;
    const std::uint64_t upper = digit(high, middle);
    const std::uint64_t lower = digit(middle, remainder);
    return {(upper << 32) | lower, remainder};
}

std::int64_t SignedOrIndefinite(bool negative, std::uint64_t magnitude) {
    if (magnitude >= kHalf) return kIndefinite;  // -2^63 itself is the same value
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

}  // namespace

SoftExtended SoftExtended::FromAnyDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const auto exponent = static_cast<std::int32_t>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff) {
        if (fraction == 0) return Infinity(negative);
        return FromBits(Sign(negative) | kMaxBiased, kIntegerBit | kQuietBit | (fraction << 11));
    }
    if (exponent == 0) return FromParts({fraction, -1074, negative});  // zero or subnormal
    return FromBits(static_cast<std::uint16_t>(Sign(negative) | (exponent - 1023 + kBias)),
                    kIntegerBit | (fraction << 11));
}

SoftExtended::SoftExtended(long double value) {
#ifdef TEXWATER_LONG_DOUBLE_IS_X87
    *this = SoftOfX87(value);
#else
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        *this = FromBits(Sign(negative) | kMaxBiased, kIntegerBit | kQuietBit);
    } else if (std::isinf(value)) {
        *this = Infinity(negative);
    } else if (value == 0) {
        *this = Zero(negative);
    } else {
        int exponent = 0;
        const long double scaled = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
        const auto high = static_cast<std::uint64_t>(scaled);  // 2^63..2^64 - 1
        const long double rest = scaled - static_cast<long double>(high);  // exact, < 1
        const auto low = static_cast<std::uint64_t>(std::ldexp(rest, 64));  // exact for quad
        *this = Rounded(negative, exponent + kScale - 64, high, low);
    }
#endif
}

double SoftExtended::ToAnyDouble(std::uint64_t significand, std::uint16_t signExponent) {
    const SoftExtended x = FromBits(signExponent, significand);
    const std::uint64_t sign = x.IsNegative() ? std::uint64_t{1} << 63 : 0;
    std::uint64_t bits = sign;
    if (isnan(x)) {
        bits |= (std::uint64_t{0x7ff} << 52) | (std::uint64_t{1} << 51) |
                ((significand >> 11) & ((std::uint64_t{1} << 52) - 1));
    } else if (isinf(x) || (!IsZero(x) && x.Biased() - kBias > 1023)) {
        bits |= std::uint64_t{0x7ff} << 52;
    } else if (!IsZero(x)) {
        const Unpacked u = Normalized(x);
        const std::int32_t biased = u.e - kBias + 1023;       // the double's
        const std::int32_t dropped = 11 + (biased < 1 ? 1 - biased : 0);  // bits cut off
        std::uint64_t kept = 0, rest = 0;
        if (dropped < 64) {
            kept = u.significand >> dropped;
            rest = u.significand << (64 - dropped);
        } else if (dropped == 64) {
            rest = u.significand;
        } else {
            rest = 1;  // below half the smallest subnormal
        }
        kept += rest > kHalf || (rest == kHalf && (kept & 1) != 0);
        // A carry out of the kept bits raises the exponent field, into the
        // infinity's when it leaves the range.
        bits |= (biased >= 1 ? static_cast<std::uint64_t>(biased - 1) << 52 : 0) + kept;
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

SoftExtended::operator long double() const {
#ifdef TEXWATER_LONG_DOUBLE_IS_X87
    return X87OfSoft(*this);
#else
    if (isnan(*this)) {
        const long double nan = std::numeric_limits<long double>::quiet_NaN();
        return IsNegative() ? -nan : nan;
    }
    if (isinf(*this)) {
        const long double infinity = std::numeric_limits<long double>::infinity();
        return IsNegative() ? -infinity : infinity;
    }
    const ExtendedParts parts = Parts();
    const long double magnitude = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
    return parts.negative ? -magnitude : magnitude;
#endif
}

SoftExtended SoftExtended::SumOfAny(std::uint64_t aSignificand, std::uint16_t aSignExponent,
                                    std::uint64_t bSignificand, std::uint16_t bSignExponent) {
    const SoftExtended a = FromBits(aSignExponent, aSignificand), b = FromBits(bSignExponent, bSignificand);
    if (BothNormal(a, b)) return SumOfNormals(a, b);
    if (isnan(a) || isnan(b)) return PropagatedNaN(a, b);
    if (isinf(a)) return isinf(b) && a.IsNegative() != b.IsNegative() ? DefaultNaN() : a;
    if (isinf(b)) return b;
    if (IsZero(b)) return IsZero(a) ? Zero(a.IsNegative() && b.IsNegative()) : a;
    if (IsZero(a)) return b;
    Unpacked big = Unpack(a), small = Unpack(b);
    if (MagnitudeLess(a, b)) std::swap(big, small);
    const UInt128 bigWide = Wide(big.significand, 0);
    const UInt128 smallWide = ShiftRightSticky(Wide(small.significand, 0), big.e - small.e);
    std::int32_t e = big.e;
    UInt128 total = 0;
    if (big.negative == small.negative) {
        total = bigWide + smallWide;
        if (total < bigWide) {  // carried out of bit 127
            total = (total >> 1) | (total & 1) | (UInt128{1} << 127);
            ++e;
        }
    } else {
        total = bigWide - smallWide;
        if (total == 0) return Zero(false);
    }
    return RoundedWide(big.negative, e, total);
}

SoftExtended SoftExtended::DifferenceOfAny(std::uint64_t aSignificand, std::uint16_t aSignExponent,
                                           std::uint64_t bSignificand, std::uint16_t bSignExponent) {
    const SoftExtended a = FromBits(aSignExponent, aSignificand), b = FromBits(bSignExponent, bSignificand);
    if (isnan(a) || isnan(b)) return PropagatedNaN(a, b);  // b's sign as given
    return Sum(a, -b);
}

SoftExtended SoftExtended::ProductOfAny(std::uint64_t aSignificand, std::uint16_t aSignExponent,
                                        std::uint64_t bSignificand, std::uint16_t bSignExponent) {
    const SoftExtended a = FromBits(aSignExponent, aSignificand), b = FromBits(bSignExponent, bSignificand);
    if (BothNormal(a, b)) return ProductOfNormals(a, b);
    const bool negative = a.IsNegative() != b.IsNegative();
    if (isnan(a) || isnan(b)) return PropagatedNaN(a, b);
    if (isinf(a) || isinf(b)) return IsZero(a) || IsZero(b) ? DefaultNaN() : Infinity(negative);
    if (IsZero(a) || IsZero(b)) return Zero(negative);
    const Unpacked x = Normalized(a), y = Normalized(b);
    return RoundedWide(negative, x.e + y.e - kBias + 1, UInt128{x.significand} * y.significand);
}

SoftExtended SoftExtended::Quotient(SoftExtended a, SoftExtended b) {
    const bool negative = a.IsNegative() != b.IsNegative();
    if (isnan(a) || isnan(b)) return PropagatedNaN(a, b);
    if (isinf(a)) return isinf(b) ? DefaultNaN() : Infinity(negative);
    if (isinf(b)) return Zero(negative);
    if (IsZero(b)) return IsZero(a) ? DefaultNaN() : Infinity(negative);
    if (IsZero(a)) return Zero(negative);
    const Unpacked x = Normalized(a), y = Normalized(b);
    // x.significand * 2^64 / y.significand is 2^63 .. 2^65 - 1.
    if (x.significand >= y.significand) {  // quotient has 65 bits: one for rounding
        // The top bit is 1, and x.significand - y.significand < y.significand.
        const Division rest = WideByNormal(x.significand - y.significand, y.significand);
        const std::uint64_t low = (rest.quotient << 63) | (rest.remainder != 0);
        return Rounded(negative, x.e - y.e + kBias, kHalf | (rest.quotient >> 1), low);
    }
    const Division d = WideByNormal(x.significand, y.significand);
    // 64 bits: the remainder against half the divisor says where the rest lies.
    const UInt128 twice = UInt128{d.remainder} * 2;
    const std::uint64_t low = twice > y.significand    ? kHalf | 1
                              : twice == y.significand ? kHalf
                                                       : d.remainder != 0;
    return Rounded(negative, x.e - y.e + kBias - 1, d.quotient, low);
}

SoftExtended SoftExtended::Truncated(SoftExtended x) {
    if (isnan(x)) return Quiet(x);
    if (isinf(x) || IsZero(x)) return x;
    const std::int32_t unbiased = x.Biased() - kBias;
    if (x.Biased() == 0 || unbiased < 0) return Zero(x.IsNegative());
    if (unbiased >= 63) return x;
    return FromBits(x.signExponent_, x.significand_ & (~std::uint64_t{0} << (63 - unbiased)));
}

SoftExtended SoftExtended::Floored(SoftExtended x) {
    const SoftExtended truncated = Truncated(x);
    if (!x.IsNegative() || !isfinite(x) || Equal(truncated, x)) return truncated;
    if (IsZero(truncated)) return SoftExtended(-1);
    // One more in magnitude: an ulp of the integer bit's place.
    const std::int32_t unbiased = x.Biased() - kBias;  // 0..62 here
    const std::uint64_t significand = truncated.significand_ + (std::uint64_t{1} << (63 - unbiased));
    if (significand < truncated.significand_) {  // carried past the integer bit
        return FromBits(static_cast<std::uint16_t>(x.signExponent_ + 1), kIntegerBit);
    }
    return FromBits(x.signExponent_, significand);
}

SoftExtended SoftExtended::Remainder(SoftExtended x, SoftExtended y) {
    if (isnan(x) || isnan(y)) return PropagatedNaN(x, y);
    if (isinf(x) || IsZero(y)) return DefaultNaN();
    if (isinf(y) || IsZero(x) || MagnitudeLess(x, y)) return x;
    const Unpacked a = Normalized(x), b = Normalized(y);
    // |x| mod |y| by long division, up to 64 quotient bits at a time.
    std::uint64_t remainder = a.significand % b.significand;
    for (std::int32_t left = a.e - b.e; left > 0;) {
        const int step = left < 64 ? left : 64;
        remainder = static_cast<std::uint64_t>((UInt128{remainder} << step) % b.significand);
        left -= step;
    }
    if (remainder == 0) return Zero(x.IsNegative());
    return RoundedWide(x.IsNegative(), b.e, Wide(remainder, 0));  // exact
}

std::int64_t SoftExtended::NearestInteger(SoftExtended x) {
    if (!isfinite(x)) return kIndefinite;
    if (x.Biased() - kBias >= 63) return kIndefinite;
    const IntegerSplit split = SplitAtPoint(x);
    const bool up = split.fraction > kHalf || (split.fraction == kHalf && (split.whole & 1) != 0);
    return SignedOrIndefinite(x.IsNegative(), split.whole + up);
}

std::int64_t SoftExtended::TruncatedInteger(SoftExtended x) {
    if (!isfinite(x) || x.Biased() - kBias >= 63) return kIndefinite;
    return SignedOrIndefinite(x.IsNegative(), SplitAtPoint(x).whole);
}

}  // namespace texwater
