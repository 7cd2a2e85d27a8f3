// Exact decimal scaling: 128-bit integers where they suffice, BigUnsigned
// otherwise.
//
// Glossary
//   t          -s when s < 0: the value is divided by 10^t = 5^t·2^t
//   k          bits shifted out below the point
//   kLog10Of2  floor(log10(2)·2^64)
#include "model/decimal_scaling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <limits>

#include "model/decimal_powers.h"

namespace texwater {

namespace {

constexpr std::uint64_t kLog10Of2 = 0x4D104D427DE7FBCCu;
// 5^27, the largest power of 5 below 2^63.
constexpr int kLargestFivePower = 27;
constexpr int kTenPow19Digits = 19;

// Indexed by exponent, from 5^0 to 5^27. Each entry fits in 63 bits, so its product with a 64-bit
// significand stays below 2^127.
constexpr std::array<std::uint64_t, kLargestFivePower + 1> kPowersOf5 = [] {
    std::array<std::uint64_t, kLargestFivePower + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

// 10^38 is the last power that fits: 2^128 is about 3.4·10^38, so a 40th entry would wrap.
constexpr std::array<UInt128, 39> kPowersOf10 = [] {
    std::array<UInt128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

int BitWidth(UInt128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

// The rest remainder / divisor, for 0 <= remainder < divisor < 2^127.
Rest RestOfRemainder(UInt128 remainder, UInt128 divisor) {
    if (remainder == 0) return Rest::Zero;
    // The divisor's bound of 2^127 keeps this doubling from overflowing.
    const UInt128 twice = remainder * 2;
    if (twice < divisor) return Rest::BelowHalf;
    return twice == divisor ? Rest::Half : Rest::AboveHalf;
}

// The rest of the k lowest bits of a, 0 < k < 128.
Rest RestOfLowBits(UInt128 a, int k) {
    const UInt128 half = UInt128{1} << (k - 1);
    const UInt128 low = a & ((half << 1) - 1);
    if (low == 0) return Rest::Zero;
    if (low < half) return Rest::BelowHalf;
    return low == half ? Rest::Half : Rest::AboveHalf;
}

// The highest dropped bit tells whether the fraction reaches one half; the bits under it tell
// whether it lies exactly on zero or one half. k must be at least 1.
Rest RestOfLowBits(const BigUnsigned& a, int k) {
    const bool below = a.AnyBitBelow(k - 1);
    if (!a.Bit(k - 1)) return below ? Rest::BelowHalf : Rest::Zero;
    return below ? Rest::AboveHalf : Rest::Half;
}

// Multiplies in steps of at most 5^27, so an exponent of 30 takes 5^27 and then 5^3. The width
// test is conservative, since a product can be one bit shorter than the sum of its factors'
// widths. A false return may leave a partly multiplied, so callers pass a local copy.
bool MultiplyByPowerOf5Within128(UInt128& a, int exponent) {
    while (exponent > 0) {
        const int step = std::min(exponent, kLargestFivePower);
        if (BitWidth(a) + std::bit_width(kPowersOf5[step]) > 128) return false;
        a *= kPowersOf5[step];
        exponent -= step;
    }
    return true;
}

// floor and rest of a·2^shift.
bool ShiftWithin128(UInt128 a, int shift, UInt128& floor, Rest& rest) {
    // With a > 0 the width test also keeps the shift below 128, where shifting a 128-bit integer
    // would be undefined.
    if (shift >= 0) {
        if (BitWidth(a) + shift > 128) return false;
        floor = a << shift;
        rest = Rest::Zero;
        return true;
    }
    if (shift <= -128) return false;
    floor = a >> -shift;
    rest = RestOfLowBits(a, -shift);
    return true;
}

// Uses 10^s = 5^s·2^s, so only the power of five needs multiplying. For 3·2^-3·10^1, a becomes 15
// and the shift is -2: floor 3, dropped bits 11, rest AboveHalf, as 3.75 requires.
bool MultiplyWithin128(std::uint64_t m, int e, int s, UInt128& floor, Rest& rest) {
    UInt128 a = m;
    return MultiplyByPowerOf5Within128(a, s) && ShiftWithin128(a, e + s, floor, rest);
}

bool DivideWithin128(std::uint64_t m, int e, int t, UInt128& floor, Rest& rest) {
    if (t > kLargestFivePower) return false;
    const std::uint64_t fivePower = kPowersOf5[t];
    // m·2^e / (5^t·2^t): the power of two goes to whichever side keeps it whole.
    UInt128 dividend = m;
    UInt128 divisor = fivePower;
    if (e >= t) {
        if (std::bit_width(m) + (e - t) > 128) return false;
        dividend <<= e - t;
    } else {
        // One bit tighter than the dividend's limit, because RestOfRemainder doubles a remainder
        // that can be almost as large as the divisor. For 15 / 10^1 the divisor is 5·2 = 10, the
        // remainder 5, and the rest Half.
        if (std::bit_width(fivePower) + (t - e) > 127) return false;
        divisor <<= t - e;
    }
    floor = dividend / divisor;
    rest = RestOfRemainder(dividend % divisor, divisor);
    return true;
}

// m·2^e / 10^t by BigUnsigned division in two 64-bit quotient steps.
Rest DivideExactly(std::uint64_t m, int e, int t, BigUnsigned& floor) {
    BigUnsigned dividend(m);
    BigUnsigned divisor(1);
    divisor.MultiplyByPowerOf5(t);
    if (e >= t) {
        dividend.ShiftLeft(e - t);
    } else {
        divisor.ShiftLeft(t - e);
    }
    BigUnsigned divisorTimes2Pow64 = divisor;
    divisorTimes2Pow64.ShiftLeft(64);
    // The quotient's two base-2^64 digits, high one first: each step leaves its remainder in
    // dividend for the next. A floor of 2^128 or more would not fit in these two digits.
    const std::uint64_t high = DivideSmallQuotient(dividend, divisorTimes2Pow64);
    const std::uint64_t low = DivideSmallQuotient(dividend, divisor);
    floor = BigUnsigned((UInt128{high} << 64) | low);
    if (dividend.IsZero()) return Rest::Zero;
    // Doubling the remainder compares it with half the divisor without halving an odd number.
    dividend.ShiftLeft(1);
    const int order = Compare(dividend, divisor);
    if (order < 0) return Rest::BelowHalf;
    return order == 0 ? Rest::Half : Rest::AboveHalf;
}

bool LessOrEqual(const UInt256& a, const UInt256& b) {
    return a.high < b.high || (a.high == b.high && a.low <= b.low);
}

UInt256 Add(const UInt256& a, UInt128 b) {
    const UInt128 low = a.low + b;
    // An unsigned sum is smaller than its addend exactly when it wrapped, which is the carry.
    return {a.high + (low < b ? 1 : 0), low};
}

// Rounds toward minus infinity for b > 0, where C++ division truncates toward zero. A scale of -30
// gives block -2 and so j = 24, never a negative index into kPowersOf5.
int FloorDivide(int a, int b) { return a / b - (a % b < 0 ? 1 : 0); }

}  // namespace

Rest RestAfterDigit(unsigned digit, Rest rest) {
    if (digit > 5) return Rest::AboveHalf;
    if (digit == 5) return rest == Rest::Zero ? Rest::Half : Rest::AboveHalf;
    // A digit from 1 to 4 stays below half whatever follows it, and a 0 before a nonzero rest is
    // still not zero.
    return digit == 0 && rest == Rest::Zero ? Rest::Zero : Rest::BelowHalf;
}

int FloorLog10OfPowerOf2(int e) {
    // Exact: e·log10(2) stays further than 2^-40 from every integer for
    // 0 < |e| <= 100,000, far more than the constant's error e·2^-64.
    return static_cast<int>((static_cast<__int128>(e) * static_cast<__int128>(kLog10Of2)) >> 64);
}

UInt128 PowerOf10(int n) { return kPowersOf10[n]; }

bool ScaleWithin128(std::uint64_t m, int e, int s, UInt128& floor, Rest& rest) {
    return s >= 0 ? MultiplyWithin128(m, e, s, floor, rest) : DivideWithin128(m, e, -s, floor, rest);
}

bool ScaleApproximately(std::uint64_t m, int e, int s, UInt128& floor, Rest& rest) {
    const int block = FloorDivide(s, kPowerBlockDigits);
    const int j = s - kPowerBlockDigits * block;
    // A zero m has no leading bit to normalize: z would be 128, an undefined shift.
    if (m == 0 || block < -kMaxPowerBlock || block > kMaxPowerBlock) return false;
    const TruncatedPower& power = PowerOfTenBlock(block);
    // m·5^j moved up to 128 bits, times the truncated c: the true product
    // lies in [product, product + a).
    UInt128 a = UInt128{m} * kPowersOf5[j];
    const int z = 128 - BitWidth(a);
    a <<= z;
    const UInt256 product = MultiplyFull(a, power.significand);
    const int shift = z - (e + j + power.exponent);  // product bits below the point
    // Keeps the binary point inside product.high or at its lower edge, so that the floor fits in
    // 128 bits and the shifts below stay under 128.
    if (shift < 128 || shift > 255) return false;
    floor = product.high >> (shift - 128);
    const UInt128 pointBit = UInt128{1} << (shift - 128);  // of product.high
    const UInt256 fraction{product.high & (pointBit - 1), product.low};
    const UInt256 fractionEnd = Add(fraction, a);
    const UInt256 half = shift == 128 ? UInt256{0, UInt128{1} << 127} : UInt256{pointBit >> 1, 0};
    const UInt256 one{pointBit, 0};
    const bool fractionIsZero = fraction.high == 0 && fraction.low == 0;
    // The true fraction lies in [fraction, fractionEnd). Since the end is excluded, it may equal
    // half here. A zero fraction is refused because the true rest could be exactly zero: m = 1, e
    // = 0, s = 0 ends up returning false.
    if (!fractionIsZero && LessOrEqual(fractionEnd, half)) {
        rest = Rest::BelowHalf;
        return true;
    }
    // A fraction equal to half might be an exact tie, hence the strict test. An end beyond one
    // could carry into the floor.
    if (!LessOrEqual(fraction, half) && LessOrEqual(fractionEnd, one)) {
        rest = Rest::AboveHalf;
        return true;
    }
    // floor has already been overwritten while rest has not, so neither is usable after false.
    return false;
}

bool ScaleUpWithin128(std::span<const std::uint64_t> m, int e, int s, std::span<UInt128> floor,
                      std::span<Rest> rest) {
    UInt128 fivePower = 1;
    if (s < 0 || !MultiplyByPowerOf5Within128(fivePower, s)) return false;
    // floor and rest need at least as many elements as m. A failure partway leaves the earlier
    // elements written.
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (std::bit_width(m[i]) + BitWidth(fivePower) > 128) return false;
        if (!ShiftWithin128(m[i] * fivePower, e + s, floor[i], rest[i])) return false;
    }
    return true;
}

bool ScaleQuickly(std::uint64_t m, int e, int s, UInt128& floor, Rest& rest) {
    // The exact attempt goes first because the approximate one refuses zero and exact-half rests.
    return ScaleWithin128(m, e, s, floor, rest) || ScaleApproximately(m, e, s, floor, rest);
}

Rest ScaleExactly(std::uint64_t m, int e, int s, BigUnsigned& floor) {
    if (s < 0) return DivideExactly(m, e, -s, floor);
    floor = BigUnsigned(m);
    floor.MultiplyByPowerOf5(s);
    const int shift = e + s;
    if (shift >= 0) {
        floor.ShiftLeft(shift);
        return Rest::Zero;
    }
    // The rest must be read before ShiftRight discards its bits.
    const Rest rest = RestOfLowBits(floor, -shift);
    floor.ShiftRight(-shift);
    return rest;
}

char* WriteScaledDigits(std::uint64_t m, int e, int s, char* first, Rest& rest) {
    UInt128 small = 0;
    if (ScaleQuickly(m, e, s, small, rest)) return WriteDecimalDigits(small, first);
    BigUnsigned floor;
    rest = ScaleExactly(m, e, s, floor);
    return WriteDecimalDigits(floor, first);
}

char* WriteDecimalDigits(UInt128 n, char* first) {
    constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();
    if (n <= kMax64) return std::to_chars(first, first + 20, static_cast<std::uint64_t>(n)).ptr;
    const UInt128 group = kPowersOf10[kTenPow19Digits];
    // The quotient can itself exceed 64 bits, so this recurses at most twice: 39 digits are
    // written as 1, 19 and 19.
    char* const out = WriteDecimalDigits(n / group, first);
    const auto low = static_cast<std::uint64_t>(n % group);
    // The low 19 digits with their leading zeros.
    char* const end = std::to_chars(out, out + kTenPow19Digits, low).ptr;
    const auto written = end - out;
    // Right-aligns the group before zeros fill the gap: a low of 42 moves to the last two places
    // behind 17 zeros. The ranges can overlap, hence the backward copy.
    std::copy_backward(out, end, out + kTenPow19Digits);
    std::fill_n(out, kTenPow19Digits - written, '0');
    return out + kTenPow19Digits;
}

char* IncrementDigits(char* first, char* last) {
    // Trailing nines turn to 0 until another digit absorbs the carry: 1299 becomes 1300. If all
    // are nines, the byte before first must be writable.
    for (char* digit = last; digit != first;) {
        --digit;
        if (*digit != '9') {
            ++*digit;
            return first;
        }
        *digit = '0';
    }
    *--first = '1';
    return first;
}

}  // namespace texwater
