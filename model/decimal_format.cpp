// Doubles and BinaryFloat values as decimal text, exactly, without the
// standard library's floating-point <charconv>.
//
// Glossary
//   m, e      the value as m·2^e (BinaryOf for a double)
//   s         the decimal scale that brings the value to 17 or 18 digits
//             before the point: 10^16 <= value·10^s < 10^18
//   X, L, U   the value and the ends of its rounding interval, times 10^s,
//             counted in quarters of 2^e: 4m, 4m - 2 (4m - 1 where m is a
//             power of two with a narrower gap below), 4m + 2
//   lo, hi    the least and greatest integers near X that read back as m·2^e
//   t         the shortest digits end at 10^t: the most trailing zeros an
//             integer in [lo, hi] has
//   n, x      count and exponent of the shortest digits: value ≈ digits·10^x
//   E         decimal exponent of the scientific form: d.ddd·10^E
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "model/decimal_portable.h"
#include "model/decimal_scaling.h"

namespace texwater {

namespace {

static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE binary64");

constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
constexpr int kSubnormalExponent = -1074;
constexpr int kExponentBias = 1075;  // field value of m·2^e with m in [2^52, 2^53)
// Beyond 1074 decimals every double's fixed form is zeros.
constexpr int kMaxExactDecimals = 1074;
// 309 digits before the point, the exact decimals after it, a carry digit.
constexpr int kMaxFixedDigits = 309 + kMaxExactDecimals + 1;
// Sign, digits, point, "e-4951".
constexpr int kMaxScientificLength = 1 + kMaxSignificantDigits + 1 + 6;

std::to_chars_result CopyOut(char* first, char* last, const char* text, std::ptrdiff_t length) {
    if (last - first < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc{}};
}

std::to_chars_result WriteSpecial(char* first, char* last, double value) {
    char text[4];
    char* out = text;
    if (std::signbit(value)) *out++ = '-';
    std::memcpy(out, std::isnan(value) ? "nan" : "inf", 3);
    return CopyOut(first, last, text, out + 3 - text);
}

// "e+05", "e-308", "e+4932"
char* WriteExponent(char* out, int exponent) {
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 5, magnitude).ptr;
}

bool IsOdd(char digit) { return (digit - '0') % 2 != 0; }

struct Scaled64 {
    std::uint64_t floor;
    Rest rest;
};

// For floors known to be below 2^64.
Scaled64 Scale64(std::uint64_t m, int e, int s) {
    UInt128 floor = 0;
    Rest rest = Rest::Zero;
    if (!ScaleQuickly(m, e, s, floor, rest)) {
        BigUnsigned exact;
        rest = ScaleExactly(m, e, s, exact);
        floor = exact.Low128();
    }
    return {static_cast<std::uint64_t>(floor), rest};
}

// (offset + fraction) / unit against 1/2, for a power of ten unit >= 10,
// offset < unit and a fraction in [0, 1) described by its own rest.
Rest RestOfUnits(std::uint64_t offset, std::uint64_t unit, Rest fraction) {
    const std::uint64_t half = unit / 2;
    if (offset > half) return Rest::AboveHalf;
    if (offset == half) return fraction == Rest::Zero ? Rest::Half : Rest::AboveHalf;
    return offset == 0 && fraction == Rest::Zero ? Rest::Zero : Rest::BelowHalf;
}

struct ShortestDigits {
    std::uint64_t digits;
    int exponent;
};

// X, L and U, counted in quarters of 2^e.
struct Interval {
    Scaled64 low;
    Scaled64 value;
    Scaled64 high;
};

Interval ScaleInterval(std::uint64_t m, int e, int s) {
    const bool narrowBelow = m == kHiddenBit && e > kSubnormalExponent;
    const std::uint64_t quarters[3] = {4 * m - (narrowBelow ? 1 : 2), 4 * m, 4 * m + 2};
    UInt128 floors[3];
    Rest rests[3];
    if (ScaleUpWithin128(quarters, e - 2, s, floors, rests)) {
        return {{static_cast<std::uint64_t>(floors[0]), rests[0]},
                {static_cast<std::uint64_t>(floors[1]), rests[1]},
                {static_cast<std::uint64_t>(floors[2]), rests[2]}};
    }
    return {Scale64(quarters[0], e - 2, s), Scale64(quarters[1], e - 2, s), Scale64(quarters[2], e - 2, s)};
}

ShortestDigits FindShortest(std::uint64_t m, int e) {
    const int s = 16 - FloorLog10OfPowerOf2(e + std::bit_width(m) - 1);
    const Interval interval = ScaleInterval(m, e, s);
    // An end of the interval reads back as m·2^e when m is even (ties to even).
    const bool endsIncluded = m % 2 == 0;
    const Scaled64& l = interval.low;
    const Scaled64& u = interval.high;
    std::uint64_t lo = l.floor + (l.rest != Rest::Zero || !endsIncluded ? 1 : 0);
    std::uint64_t hi = u.floor - (u.rest == Rest::Zero && !endsIncluded ? 1 : 0);
    // From here lo, hi and below count units of 10^t: ceil(lo / 10^t),
    // floor(hi / 10^t), floor(X / 10^t).
    const std::uint64_t x = interval.value.floor;
    std::uint64_t below = x;
    int t = 0;
    std::uint64_t unit = 1;
    while (hi / 10 >= (lo + 9) / 10) {
        hi /= 10;
        lo = (lo + 9) / 10;
        below /= 10;
        unit *= 10;
        ++t;
    }
    // Of the two multiples of 10^t around X, the nearer that reads back.
    const Rest rest = t == 0 ? interval.value.rest : RestOfUnits(x - below * unit, unit, interval.value.rest);
    // No trailing zero: with one, a multiple of 10^(t+1) would lie in [lo, hi].
    const std::uint64_t digits = std::clamp(RoundsUp(rest, below % 2 != 0) ? below + 1 : below, lo, hi);
    return {digits, t - s};
}

// The shortest form of a finite double, to out (kMaxShortestLength chars).
char* WriteShortestText(char* out, double value) {
    const BinaryFloat b = BinaryOf(value);
    if (b.negative) *out++ = '-';
    if (b.significand == 0) {
        *out++ = '0';
        return out;
    }
    const ShortestDigits shortest = FindShortest(b.significand, b.exponent);
    char digits[20];
    const int n =
        static_cast<int>(std::to_chars(digits, digits + sizeof digits, shortest.digits).ptr - digits);
    const int x = shortest.exponent;
    const int wholeDigits = n + x;  // before the point in the fixed form
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (std::abs(wholeDigits - 1) >= 100 ? 3 : 2);
    const int fixedLength = x >= 0 ? wholeDigits : (wholeDigits > 0 ? n + 1 : 2 - x);
    if (scientificLength < fixedLength) {
        *out++ = digits[0];
        if (n > 1) {
            *out++ = '.';
            out = std::copy(digits + 1, digits + n, out);
        }
        return WriteExponent(out, wholeDigits - 1);
    }
    if (x >= 0) {
        // A whole number: its exact digits, as libstdc++ writes it.
        Rest rest;
        return WriteScaledDigits(b.significand, b.exponent, 0, out, rest);
    }
    if (wholeDigits > 0) {
        out = std::copy(digits, digits + wholeDigits, out);
        *out++ = '.';
        return std::copy(digits + wholeDigits, digits + n, out);
    }
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -wholeDigits, '0');
    return std::copy(digits, digits + n, out);
}

}  // namespace

BinaryFloat BinaryOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const auto field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & (kHiddenBit - 1);
    if (field == 0) return {fraction, kSubnormalExponent, negative};
    return {fraction | kHiddenBit, field - kExponentBias, negative};
}

std::to_chars_result PortableShortest(char* first, char* last, double value) {
    if (!std::isfinite(value)) return WriteSpecial(first, last, value);
    if (last - first >= kMaxShortestLength) return {WriteShortestText(first, value), std::errc{}};
    char text[kMaxShortestLength];
    return CopyOut(first, last, text, WriteShortestText(text, value) - text);
}

std::to_chars_result PortableFixed(char* first, char* last, double value, int decimals) {
    if (decimals < 0) decimals = 6;
    if (!std::isfinite(value)) return WriteSpecial(first, last, value);
    const BinaryFloat b = BinaryOf(value);
    // Decimals past the last nonzero one a double can have are zeros.
    const int exact = std::min(decimals, std::max(0, -b.exponent));
    char digitBuffer[kMaxFixedDigits];
    char* begin = digitBuffer + 1;  // room for a carry
    Rest rest = Rest::Zero;
    char* const end = WriteScaledDigits(b.significand, b.exponent, exact, begin, rest);
    if (RoundsUp(rest, IsOdd(end[-1]))) begin = IncrementDigits(begin, end);

    const std::ptrdiff_t count = end - begin;
    const std::ptrdiff_t wholeDigits = std::max<std::ptrdiff_t>(count - exact, 1);
    const std::ptrdiff_t length = (b.negative ? 1 : 0) + wholeDigits + (decimals > 0 ? 1 + decimals : 0);
    if (last - first < length) return {last, std::errc::value_too_large};
    char* out = first;
    if (b.negative) *out++ = '-';
    if (count > exact) {
        out = std::copy(begin, end - exact, out);
    } else {
        *out++ = '0';
    }
    if (decimals > 0) {
        *out++ = '.';
        out = std::fill_n(out, std::max<std::ptrdiff_t>(exact - count, 0), '0');
        out = std::copy(std::max(begin, end - exact), end, out);
        out = std::fill_n(out, decimals - exact, '0');
    }
    return {out, std::errc{}};
}

std::to_chars_result PortableScientific(char* first, char* last, BinaryFloat value, int digits) {
    if (digits < 1 || digits > kMaxSignificantDigits) return {first, std::errc::invalid_argument};
    char digitBuffer[kMaxSignificantDigits + 3];
    char* begin = digitBuffer + 1;  // room for a carry
    char* end = begin + digits;
    int exponent = 0;
    if (value.significand == 0) {
        std::fill(begin, end, '0');
    } else {
        const std::uint64_t m = value.significand;
        // E or E - 1; the latter gives one digit more.
        exponent = FloorLog10OfPowerOf2(value.exponent + std::bit_width(m) - 1);
        Rest rest = Rest::Zero;
        end = WriteScaledDigits(m, value.exponent, digits - 1 - exponent, begin, rest);
        if (end - begin > digits) {
            rest = RestAfterDigit(static_cast<unsigned>(*--end - '0'), rest);
            ++exponent;
        }
        if (RoundsUp(rest, IsOdd(end[-1]))) {
            char* const carried = IncrementDigits(begin, end);
            if (carried != begin) {  // 9.99 -> 10.00: one digit more, one power higher
                begin = carried;
                --end;
                ++exponent;
            }
        }
    }
    char text[kMaxScientificLength];
    char* out = text;
    if (value.negative) *out++ = '-';
    *out++ = *begin;
    if (digits > 1) {
        *out++ = '.';
        out = std::copy(begin + 1, end, out);
    }
    out = WriteExponent(out, exponent);
    return CopyOut(first, last, text, out - text);
}

std::to_chars_result PortableScientific(char* first, char* last, double value, int digits) {
    if (digits < 1 || digits > kMaxSignificantDigits) return {first, std::errc::invalid_argument};
    if (!std::isfinite(value)) return WriteSpecial(first, last, value);
    return PortableScientific(first, last, BinaryOf(value), digits);
}

}  // namespace texwater
