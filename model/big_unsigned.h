// Unsigned integers much wider than 64 bits, for exact conversions between
// binary floating point and decimal text.
//
// Glossary
//   limb       one base-2^32 digit of the number, least significant first
//   size       limbs in use; the highest of them is nonzero, zero has none
//   kMaxBits   capacity, 16,640 bits: the widest value the conversions form
//              is a 64-bit significand shifted to the top of the x87 long
//              double range (below 2^16384), with room for a 64-bit quotient
//              step and a doubling on top
//   bit i      the coefficient of 2^i, i >= 0
//
// Nothing is allocated: a number lives in its fixed array and copies only the
// limbs in use. Every operation's result must stay below 2^kMaxBits; the
// decimal conversions size their numbers so that it does.
#pragma once

#include <array>
#include <cstdint>

namespace texwater {

class BigUnsigned {
public:
    static constexpr int kMaxBits = 16640;

    BigUnsigned() = default;
    explicit BigUnsigned(unsigned __int128 value);
    BigUnsigned(const BigUnsigned& other) { *this = other; }
    BigUnsigned& operator=(const BigUnsigned& other);

    bool IsZero() const { return size_ == 0; }
    int BitLength() const;
    bool Bit(int index) const;
    // True when some bit below index is 1.
    bool AnyBitBelow(int index) const;
    // Bits index .. index + 127 as an integer; bits above the number are 0.
    unsigned __int128 Bits128(int index) const;
    // The value when BitLength() <= 128.
    unsigned __int128 Low128() const { return Bits128(0); }

    void Add(const BigUnsigned& other);
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void Multiply(std::uint64_t factor);
    void MultiplyByPowerOf5(int exponent);
    void ShiftLeft(int bits);
    void ShiftRight(int bits);
    // *this -= other; other must not be larger.
    void Subtract(const BigUnsigned& other);
    // *this /= divisor (nonzero), giving the remainder.
    std::uint32_t Divide(std::uint32_t divisor);

    friend int Compare(const BigUnsigned& a, const BigUnsigned& b);

private:
    static constexpr int kLimbs = kMaxBits / 32;

    void Trim();

    int size_ = 0;
    std::array<std::uint32_t, kLimbs + 1> limbs_;  // limbs_[size_..] are unused; one spare for shifts
};

// floor(dividend / divisor) for a quotient below 2^64; dividend becomes the
// remainder. divisor must not be zero.
std::uint64_t DivideSmallQuotient(BigUnsigned& dividend, const BigUnsigned& divisor);

// Decimal digits of n ("0" for zero) written from first; returns the end.
// The caller gives room for BitLength() * 0.302 + 2 digits.
char* WriteDecimalDigits(BigUnsigned n, char* first);

}  // namespace texwater
