// Powers of ten to 128 bits, for the approximate scaling that spares most
// conversions big-integer arithmetic.
//
// Glossary
//   block     b, |b| <= kMaxPowerBlock: the power 10^(27 b)
//   c, k      10^(27 b) = (c + δ)·2^k with 2^127 <= c < 2^128 and 0 <= δ < 1:
//             c is the power's leading 128 bits, truncated
//   j         0 <= j < 27: any 10^s is 10^(27 b)·5^j·2^j with s = 27 b + j,
//             and 5^j < 2^63
//   UInt256   a 256-bit product as its high and low 128-bit halves
#pragma once

#include <cstdint>

#include "model/decimal_scaling.h"

namespace texwater {

inline constexpr int kPowerBlockDigits = 27;
// Blocks for |s| <= 4,995: every scale an x87 long double's decimal forms need.
inline constexpr int kMaxPowerBlock = 185;

struct TruncatedPower {
    UInt128 significand;  // c
    int exponent;         // k
};

// 10^(27 block), |block| <= kMaxPowerBlock. The table is built exactly, with
// BigUnsigned, on the first call.
const TruncatedPower& PowerOfTenBlock(int block);

struct UInt256 {
    UInt128 high;
    UInt128 low;
};

UInt256 MultiplyFull(UInt128 a, UInt128 b);

}  // namespace texwater
