// Constants written in the source as the nearest Extended of their exact
// value, on every platform: 0.0715_x, 4.285e-5_x, 0xb17217f7d1cf79acp-64_x.
//
// Glossary
//   D, k   a decimal literal's digits as one integer and its power of ten:
//          value = D * 10^k (0.0715 is D = 715, k = -4)
//   H, p   a hexadecimal literal's digits and power of two: value = H * 2^p
//   N      an exact integer the value is read from: value = N * 2^s, or
//          N / 10^-k for k < 0
//
// The characters of the literal are read at compile time (a raw literal
// operator): a long double literal would first be rounded to the platform's
// long double, and where that is IEEE quad the second rounding, to 64 bits,
// could land one ulp off. Rounding here is once, to nearest, ties to even.
// Literals must lie in the normal range; digit separators (') are skipped.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "model/extended.h"

namespace texwater {

namespace literal {

// An unsigned integer of up to kLimbs * 32 bits, for compile-time use; the
// loops run over the limbs in use only.
class BigInteger {
public:
    static constexpr int kLimbs = 48;  // 1536 bits: 10^460

    constexpr void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (int i = 0; i < used_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry == 0) return;
        if (used_ == kLimbs) throw "literal too long";  // not a constant: a compile error
        limbs_[used_++] = static_cast<std::uint32_t>(carry);
    }
    constexpr int BitLength() const {
        for (int i = used_ - 1; i >= 0; --i) {
            if (limbs_[i] != 0) return 32 * i + 32 - std::countl_zero(limbs_[i]);
        }
        return 0;
    }
    constexpr bool Bit(int i) const { return i >= 0 && i < 32 * used_ && ((limbs_[i / 32] >> (i % 32)) & 1) != 0; }
    constexpr void SetBit(int i) {
        while (used_ <= i / 32) limbs_[used_++] = 0;
        limbs_[i / 32] |= std::uint32_t{1} << (i % 32);
    }
    constexpr void ShiftLeftOne() { MultiplyAdd(2, 0); }
    constexpr bool IsZero() const { return BitLength() == 0; }
    // True when any bit below position i is set.
    constexpr bool AnyBelow(int i) const {
        for (int j = 0; j < i; ++j) {
            if (Bit(j)) return true;
        }
        return false;
    }
    constexpr bool operator>=(const BigInteger& other) const {
        for (int i = (used_ > other.used_ ? used_ : other.used_) - 1; i >= 0; --i) {
            const std::uint32_t mine = i < used_ ? limbs_[i] : 0;
            const std::uint32_t theirs = i < other.used_ ? other.limbs_[i] : 0;
            if (mine != theirs) return mine > theirs;
        }
        return true;
    }
    constexpr void Subtract(const BigInteger& other) {  // *this >= other
        std::int64_t borrow = 0;
        for (int i = 0; i < used_; ++i) {
            const std::int64_t theirs = i < other.used_ ? other.limbs_[i] : 0;
            const std::int64_t difference = std::int64_t{limbs_[i]} - theirs - borrow;
            borrow = difference < 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
    }

private:
    std::array<std::uint32_t, kLimbs> limbs_{};
    int used_ = 0;
};

// N * 2^shift rounded to 64 significant bits, nearest, ties to even; below
// holds whether anything nonzero lies beneath N's last bit.
constexpr ExtendedParts Rounded(const BigInteger& n, std::int32_t shift, bool below) {
    const int length = n.BitLength();
    if (length <= 64) {
        std::uint64_t significand = 0;
        for (int i = length - 1; i >= 0; --i) significand = significand << 1 | n.Bit(i);
        if (below) throw "an exact literal cannot have bits below its last";
        return {significand, shift, false};
    }
    const int cut = length - 64;  // bits below the kept 64
    std::uint64_t significand = 0;
    for (int i = length - 1; i >= cut; --i) significand = significand << 1 | n.Bit(i);
    const bool half = n.Bit(cut - 1);
    const bool rest = below || n.AnyBelow(cut - 1);
    std::int32_t exponent = shift + cut;
    if (half && (rest || (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return {significand, exponent, false};
}

constexpr int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The nearest 64-bit-significand value of a literal's text (size characters,
// no sign, no suffix).
constexpr ExtendedParts NearestParts(const char* text, std::size_t size) {
    const bool hex = size > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::uint32_t radix = hex ? 16 : 10;
    BigInteger digits;
    std::int32_t exponent = 0;  // of the radix (decimal) or of 2 (hex), from the point
    bool afterPoint = false;
    std::size_t i = hex ? 2 : 0;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c == '\'') continue;
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        const int value = DigitValue(c);
        if (value < 0 || (!hex && value > 9)) break;
        digits.MultiplyAdd(radix, static_cast<std::uint32_t>(value));
        if (afterPoint) exponent -= hex ? 4 : 1;
    }
    if (i < size) {  // e, E, p or P, then the written exponent
        ++i;
        const bool negative = text[i] == '-';
        if (text[i] == '-' || text[i] == '+') ++i;
        std::int32_t written = 0;
        for (; i < size; ++i) written = written * 10 + DigitValue(text[i]);
        exponent += negative ? -written : written;
    }
    if (digits.IsZero()) return {0, 0, false};
    if (hex) return Rounded(digits, exponent, false);
    if (exponent >= 0) {
        for (std::int32_t e = 0; e < exponent; ++e) digits.MultiplyAdd(10, 0);
        return Rounded(digits, 0, false);
    }
    // D / 10^-k: long division of D * 2^s, with s giving the quotient at
    // least 66 bits; the remainder says whether anything lies below.
    BigInteger divisor;
    divisor.MultiplyAdd(1, 1);
    for (std::int32_t e = 0; e < -exponent; ++e) divisor.MultiplyAdd(10, 0);
    const std::int32_t bits = 66 + divisor.BitLength() - digits.BitLength();
    const std::int32_t shift = bits > 0 ? bits : 0;
    BigInteger dividend = digits;
    for (std::int32_t s = 0; s < shift; ++s) dividend.ShiftLeftOne();
    BigInteger quotient, remainder;
    for (int bit = dividend.BitLength() - 1; bit >= 0; --bit) {
        remainder.ShiftLeftOne();
        if (dividend.Bit(bit)) remainder.MultiplyAdd(1, 1);
        if (remainder >= divisor) {
            remainder.Subtract(divisor);
            quotient.SetBit(bit);
        }
    }
    return Rounded(quotient, -shift, !remainder.IsZero());
}

}  // namespace literal

// A constant as the nearest Extended of its exact decimal or hexadecimal
// value. A leading minus sign is not part of a literal: -1.0986_x is the
// exact negation of 1.0986_x.
template <char... Chars>
consteval Extended operator""_x() {
    constexpr char text[] = {Chars...};
    return ExtendedOfParts(literal::NearestParts(text, sizeof text));
}

}  // namespace texwater
