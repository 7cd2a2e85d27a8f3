// The truncated powers 10^(27 b): 5^(27 b)'s leading bits for b >= 0, the
// quotient 2^K / 5^(27 |b|) for b < 0, each with the power of two beside it.
//
// Glossary
//   x         27 |b|: 10^(27 b) = 5^(±x)·2^(±x)
//   width     bit length of 5^x
//   K         127 + width, so that 2^K / 5^x lies in [2^127, 2^128)
#include "model/decimal_powers.h"

#include <array>

namespace texwater {

namespace {

constexpr int kBlocks = 2 * kMaxPowerBlock + 1;
constexpr std::uint64_t kFivePow27 = 7450580596923828125u;

// The leading 128 bits of n (at least 128 bits long, or shifted up to it),
// with the power of two that restores it: n ≈ c·2^k.
TruncatedPower LeadingBits(const BigUnsigned& n) {
    const int width = n.BitLength();
    if (width >= 128) return {n.Bits128(width - 128), width - 128};
    return {n.Low128() << (128 - width), width - 128};
}

// 2^K / 5^x in two 64-bit quotient steps.
UInt128 ReciprocalBits(const BigUnsigned& fivePower, int K) {
    BigUnsigned dividend(1);
    dividend.ShiftLeft(K);
    BigUnsigned shifted = fivePower;
    shifted.ShiftLeft(64);
    const std::uint64_t high = DivideSmallQuotient(dividend, shifted);
    const std::uint64_t low = DivideSmallQuotient(dividend, fivePower);
    return (UInt128{high} << 64) | low;
}

std::array<TruncatedPower, kBlocks> BuildTable() {
    std::array<TruncatedPower, kBlocks> table{};
    BigUnsigned fivePower(1);
    for (int b = 0; b <= kMaxPowerBlock; ++b) {
        const int x = kPowerBlockDigits * b;
        const TruncatedPower five = LeadingBits(fivePower);
        table[kMaxPowerBlock + b] = {five.significand, five.exponent + x};
        if (b > 0) {
            const int K = 127 + fivePower.BitLength();
            table[kMaxPowerBlock - b] = {ReciprocalBits(fivePower, K), -K - x};
        }
        fivePower.Multiply(kFivePow27);
    }
    return table;
}

}  // namespace

const TruncatedPower& PowerOfTenBlock(int block) {
    static const std::array<TruncatedPower, kBlocks> table = BuildTable();
    return table[static_cast<std::size_t>(block + kMaxPowerBlock)];
}

UInt256 MultiplyFull(UInt128 a, UInt128 b) {
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const UInt128 p00 = UInt128{a0} * b0;
    const UInt128 p01 = UInt128{a0} * b1;
    const UInt128 p10 = UInt128{a1} * b0;
    const UInt128 p11 = UInt128{a1} * b1;
    // Below 3·2^64: no overflow.
    const UInt128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64),
            (middle << 64) | static_cast<std::uint64_t>(p00)};
}

}  // namespace texwater
