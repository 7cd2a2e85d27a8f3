// Decimal text to double, correctly rounded, without the standard library's
// floating-point <charconv>.
//
// Glossary
//   D         the significant digits as an integer: from the first nonzero
//             digit to the last nonzero one, the point skipped
//   n         count of those digits
//   q         decimal exponent of D: the text's value is D·10^q
//   P10       decimal exponent of the leading digit, n + q - 1:
//             10^P10 <= value < 10^(P10 + 1)
//   W         D when n <= 19 (below 10^19 < 2^64)
//   M, b      an integer and a binary exponent with value = M·2^b, or just
//             above it where sticky is set (less than one unit of 2^b more)
//   te        binary exponent of M·2^b's leading bit
//   unit      2^u, the weight of the result's last bit:
//             u = max(te - 52, -1074) (subnormals below 2^-1022)
//
// Doubles lie between 4.9e-324 and 1.8e308: a leading digit above 10^308
// always overflows, one below 10^-324 always rounds to zero. A value halfway
// between two doubles has at most 767 significant digits, so the first 800
// and whether any nonzero digit follows decide the rounding.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/decimal_portable.h"
#include "model/decimal_powers.h"
#include "model/decimal_scaling.h"

namespace texwater {

namespace {

constexpr int kMaxDecimalExponent = 308;
constexpr int kMinDecimalExponent = -324;
constexpr std::int64_t kKeptDigits = 800;
constexpr int kFastDigits = 19;
constexpr int kLargestFastPowerOf5 = 27;  // 5^27 < 2^63
constexpr int kUnitOfSubnormals = -1074;
constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7FF} << 52;
// Exponents beyond this many digits leave the result at zero or infinity.
constexpr std::int64_t kExponentSaturation = 100000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One run of digits of the text: before or after the point.
struct DigitRun {
    const char* begin;
    const char* end;
};

struct DecimalNumber {
    bool negative = false;
    DigitRun whole{};
    DigitRun fraction{};
    std::int64_t exponent = 0;  // written after 'e'
    const char* end = nullptr;  // past the last character read
};

// D, n and q of a number, with W where n <= 19.
struct Significand {
    std::uint64_t leading = 0;  // W: the first up to 19 digits of D
    std::int64_t count = 0;     // n
    std::int64_t exponent = 0;  // q
};

// D's digits as the text is read, once.
struct SignificandReader {
    std::uint64_t leading = 0;       // the first up to 19 digits from D's first
    std::int64_t seen = 0;           // digits from D's first so far
    std::int64_t trailingZeros = 0;  // zeros after the last nonzero digit so far

    void Read(char c) {
        const int digit = c - '0';
        if (seen == 0 && digit == 0) return;  // leading zero
        if (seen < kFastDigits) leading = 10 * leading + static_cast<std::uint64_t>(digit);
        ++seen;
        trailingZeros = digit == 0 ? trailingZeros + 1 : 0;
    }

    Significand Result(const DecimalNumber& number) const {
        Significand d;
        d.count = seen - trailingZeros;
        const std::int64_t fractionDigits = number.fraction.end - number.fraction.begin;
        d.exponent = number.exponent - fractionDigits + trailingZeros;
        // The first 19 digits held trailing zeros of D too: drop them.
        d.leading = leading;
        for (std::int64_t i = std::min<std::int64_t>(seen, kFastDigits); i > d.count; --i) d.leading /= 10;
        return d;
    }
};

// The syntax of a number, reading its digits; false when it has no digit.
bool ReadSyntax(const char* first, const char* last, DecimalNumber& number, SignificandReader& digits) {
    const char* p = first;
    number.negative = p != last && *p == '-';
    if (number.negative) ++p;
    number.whole.begin = p;
    for (; p != last && IsDigit(*p); ++p) digits.Read(*p);
    number.whole.end = p;
    number.fraction = {p, p};
    if (p != last && *p == '.') {
        number.fraction.begin = ++p;
        for (; p != last && IsDigit(*p); ++p) digits.Read(*p);
        number.fraction.end = p;
    }
    if (number.whole.begin == number.whole.end && number.fraction.begin == number.fraction.end) return false;
    number.end = p;
    if (p == last || (*p != 'e' && *p != 'E')) return true;
    ++p;
    const bool negativeExponent = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+')) ++p;
    if (p == last || !IsDigit(*p)) return true;  // "1e", "1e+": the 'e' is not read
    std::int64_t exponent = 0;
    for (; p != last && IsDigit(*p); ++p) {
        if (exponent < kExponentSaturation) exponent = 10 * exponent + (*p - '0');
    }
    number.exponent = negativeExponent ? -exponent : exponent;
    number.end = p;
    return true;
}

// D from its first kKeptDigits digits; sticky when nonzero digits follow.
BigUnsigned KeptDigits(const DecimalNumber& number, std::int64_t count, bool& sticky) {
    BigUnsigned digits;
    std::uint32_t group = 0;
    std::uint32_t groupScale = 1;
    std::int64_t taken = 0;
    const std::int64_t kept = std::min(count, kKeptDigits);
    for (const DigitRun run : {number.whole, number.fraction}) {
        for (const char* p = run.begin; p != run.end && taken < kept; ++p) {
            if (taken == 0 && *p == '0') continue;
            group = 10 * group + static_cast<std::uint32_t>(*p - '0');
            groupScale *= 10;
            ++taken;
            if (groupScale == 1000000000) {
                digits.MultiplyAdd(groupScale, group);
                group = 0;
                groupScale = 1;
            }
        }
    }
    if (groupScale != 1) digits.MultiplyAdd(groupScale, group);
    // D ends in a nonzero digit, so any digit of it left out is a nonzero one.
    sticky = count > kKeptDigits;
    return digits;
}

enum class Outcome { Ok, Overflow, Underflow };

int BitWidth(UInt128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

// The double kept·2^unit as IEEE bits: the exponent field counts from the
// subnormals' unit, and a carry out of the significand moves into it.
Outcome ComposeDouble(std::uint64_t kept, int unit, std::uint64_t& bits) {
    if (kept == 0) return Outcome::Underflow;
    bits = (static_cast<std::uint64_t>(unit - kUnitOfSubnormals) << 52) + kept;
    return bits >= kInfinityBits ? Outcome::Overflow : Outcome::Ok;
}

// The unit of the result's last bit for a leading bit at 2^te.
int UnitFor(int te) { return std::max(te - 52, kUnitOfSubnormals); }

// M·2^b (plus less than one unit of 2^b where sticky; then M has 64 bits at
// least) rounded to the nearest double, ties to even, as IEEE bits.
Outcome RoundToDouble(UInt128 m, int b, bool sticky, std::uint64_t& bits) {
    const int width = BitWidth(m);
    const int te = b + width - 1;
    if (te > 1023) return Outcome::Overflow;
    const int unit = UnitFor(te);
    const int shift = unit - b;  // bits of M below the unit
    std::uint64_t kept = 0;
    if (shift <= 0) {
        kept = static_cast<std::uint64_t>(m << -shift);
    } else if (shift > width) {
        kept = 0;  // below half a unit
    } else if (shift == width) {
        // M·2^b is at least half a unit; exactly half rounds to the even 0.
        kept = m == UInt128{1} << (width - 1) && !sticky ? 0 : 1;
    } else {
        kept = static_cast<std::uint64_t>(m >> shift);
        const UInt128 half = UInt128{1} << (shift - 1);
        const UInt128 low = m & ((half << 1) - 1);
        if (low > half || (low == half && (sticky || kept % 2 != 0))) ++kept;
    }
    return ComposeDouble(kept, unit, bits);
}

// W·10^q from the power of ten truncated to 128 bits, where the truncation
// cannot change the rounding: W·5^j moved up to 128 bits (a), times c, is the
// true value within [product, product + a), times 2^b.
bool RoundApproximately(std::uint64_t w, std::int64_t q, std::uint64_t& bits, Outcome& outcome) {
    if (q < -kPowerBlockDigits * kMaxPowerBlock || q > kPowerBlockDigits * kMaxPowerBlock) return false;
    const auto block = static_cast<int>(q >= 0 ? q / kPowerBlockDigits
                                               : -((-q + kPowerBlockDigits - 1) / kPowerBlockDigits));
    const int j = static_cast<int>(q) - kPowerBlockDigits * block;
    const TruncatedPower& power = PowerOfTenBlock(block);
    UInt128 a = UInt128{w} * (PowerOf10(j) >> j);
    const int z = 128 - BitWidth(a);
    a <<= z;
    const UInt256 product = MultiplyFull(a, power.significand);
    const int b = j + power.exponent - z;
    const int width = 128 + BitWidth(product.high);  // product >= 2^254
    const int te = b + width - 1;
    if (te > 1023) {
        outcome = Outcome::Overflow;
        return true;
    }
    const int unit = UnitFor(te);
    const int shift = unit - b;  // product bits below the unit, at least 201
    if (shift >= 256) return false;
    const UInt128 unitBit = UInt128{1} << (shift - 128);  // of product.high
    const auto kept = static_cast<std::uint64_t>(product.high >> (shift - 128));
    const UInt128 fractionHigh = product.high & (unitBit - 1);
    const UInt128 fractionLow = product.low;
    const UInt128 endLow = fractionLow + a;
    const UInt128 endHigh = fractionHigh + (endLow < a ? 1 : 0);
    const UInt128 halfHigh = unitBit >> 1;  // shift >= 201: half lies in the high part
    // Down: the whole range below half a unit. Up: all of it above half and
    // below the next unit.
    if (endHigh < halfHigh || (endHigh == halfHigh && endLow == 0)) {
        outcome = ComposeDouble(kept, unit, bits);
        return true;
    }
    if (fractionHigh >= halfHigh && (fractionHigh > halfHigh || fractionLow > 0) &&
        (endHigh < unitBit || (endHigh == unitBit && endLow == 0))) {
        outcome = ComposeDouble(kept + 1, unit, bits);
        return true;
    }
    return false;
}

// W·10^q with 128-bit integers; false where q is beyond ±27.
bool RoundWithin128(std::uint64_t w, std::int64_t q, std::uint64_t& bits, Outcome& outcome) {
    if (q > kLargestFastPowerOf5 || q < -kLargestFastPowerOf5) return false;
    if (q >= 0) {
        // W·5^q·2^q, exactly (below 2^64·2^63).
        const UInt128 m = w * (PowerOf10(static_cast<int>(q)) >> q);
        outcome = RoundToDouble(m, static_cast<int>(q), false, bits);
        return true;
    }
    const int t = static_cast<int>(-q);
    const auto fivePower = static_cast<std::uint64_t>(PowerOf10(t) >> t);
    // W·2^k / 5^t with W·2^k of 127 bits: a quotient of 64 bits at least.
    const int k = 127 - std::bit_width(w);
    const UInt128 dividend = UInt128{w} << k;
    outcome = RoundToDouble(dividend / fivePower, -k - t, dividend % fivePower != 0, bits);
    return true;
}

// D·10^q for any D and q within the double range, with BigUnsigned.
Outcome RoundExactly(const DecimalNumber& number, const Significand& d, std::uint64_t& bits) {
    bool sticky = false;
    BigUnsigned digits = KeptDigits(number, d.count, sticky);
    const auto q = static_cast<int>(d.exponent + (d.count - std::min(d.count, kKeptDigits)));
    if (q >= 0) {
        // D·5^q·2^q: below 10^309, and exact (no digit is left out this high).
        digits.MultiplyByPowerOf5(q);
        const int cut = std::max(digits.BitLength() - 128, 0);
        sticky = sticky || digits.AnyBitBelow(cut);
        return RoundToDouble(digits.Bits128(cut), q + cut, sticky, bits);
    }
    // D / 5^t / 2^t: a quotient of 63 or 64 bits from D·2^k / 5^t.
    const int t = -q;
    BigUnsigned fivePower(1);
    fivePower.MultiplyByPowerOf5(t);
    const int k = 63 + fivePower.BitLength() - digits.BitLength();
    if (k >= 0) {
        digits.ShiftLeft(k);
    } else {
        fivePower.ShiftLeft(-k);
    }
    const std::uint64_t quotient = DivideSmallQuotient(digits, fivePower);
    return RoundToDouble(quotient, -k - t, sticky || !digits.IsZero(), bits);
}

bool StartsWithIgnoringCase(const char* first, const char* last, const char* word) {
    const auto length = static_cast<std::ptrdiff_t>(std::strlen(word));
    if (last - first < length) return false;
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        const char c = first[i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != word[i]) return false;
    }
    return true;
}

// "inf", "infinity", "nan", "nan(...)", each with an optional '-'.
std::from_chars_result ParseSpecial(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (StartsWithIgnoringCase(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            for (const char* q = p + 1; q != last; ++q) {
                if (*q == ')') {
                    p = q + 1;
                    break;
                }
                const bool allowed =
                    (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || IsDigit(*q) || *q == '_';
                if (!allowed) break;
            }
        }
        value =
            negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
        return {p, std::errc{}};
    }
    if (StartsWithIgnoringCase(p, last, "inf")) {
        p += StartsWithIgnoringCase(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return {p, std::errc{}};
    }
    return {first, std::errc::invalid_argument};
}

Outcome Round(const DecimalNumber& number, const Significand& d, std::uint64_t& bits) {
    const std::int64_t leadingExponent = d.count + d.exponent - 1;
    if (leadingExponent > kMaxDecimalExponent) return Outcome::Overflow;
    if (leadingExponent < kMinDecimalExponent) return Outcome::Underflow;
    Outcome outcome = Outcome::Ok;
    // Multiplying by a truncated power serves all but values at or next to a
    // halfway point, and needs no division.
    if (d.count <= kFastDigits && (RoundApproximately(d.leading, d.exponent, bits, outcome) ||
                                   RoundWithin128(d.leading, d.exponent, bits, outcome))) {
        return outcome;
    }
    return RoundExactly(number, d, bits);
}

}  // namespace

std::from_chars_result PortableParse(const char* first, const char* last, double& value) {
    DecimalNumber number;
    SignificandReader digits;
    if (!ReadSyntax(first, last, number, digits)) return ParseSpecial(first, last, value);
    const Significand d = digits.Result(number);
    std::uint64_t bits = 0;
    if (d.count > 0) {
        const Outcome outcome = Round(number, d, bits);
        if (outcome != Outcome::Ok) return {number.end, std::errc::result_out_of_range};
    }
    if (number.negative) bits |= std::uint64_t{1} << 63;
    std::memcpy(&value, &bits, sizeof value);
    return {number.end, std::errc{}};
}

}  // namespace texwater
