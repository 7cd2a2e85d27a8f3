// Arithmetic on BigUnsigned, limb by limb with 64-bit intermediates.
//
// Glossary
//   carry     what one limb's step passes to the next, below 2^32
//   borrow    1 when a limb's subtraction went below zero
//   estimate  a quotient from the top 128 bits, never above the true one
#include "model/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace texwater {

namespace {

// 5^13, the largest power of 5 below 2^32.
constexpr std::uint32_t kFivePow13 = 1220703125;
// The largest power of ten below 2^32, so one Divide by it peels off nine decimal digits at once.
constexpr std::uint32_t kTenPow9 = 1000000000;

}  // namespace

// All four limbs are filled first and Trim then drops the zero ones on top: 2^32 gives limbs 0, 1,
// 0, 0 and ends with size 2, while 0 ends with size 0.
BigUnsigned::BigUnsigned(unsigned __int128 value) {
    for (size_ = 0; size_ < 4; ++size_) limbs_[size_] = static_cast<std::uint32_t>(value >> (32 * size_));
    Trim();
}

// Limbs from size_ up keep whatever they held before, so no method may read them as zeros.
BigUnsigned& BigUnsigned::operator=(const BigUnsigned& other) {
    size_ = other.size_;
    std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
    return *this;
}

// Restores the rule that the highest limb in use is nonzero. Compare and BitLength give wrong
// answers without it.
void BigUnsigned::Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

int BigUnsigned::BitLength() const {
    if (size_ == 0) return 0;
    return 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
}

bool BigUnsigned::Bit(int index) const {
    const int limb = index / 32;
    return limb < size_ && ((limbs_[limb] >> (index % 32)) & 1) != 0;
}

bool BigUnsigned::AnyBitBelow(int index) const {
    // For index 40 this checks limb 0 in full, then the low 8 bits of limb 1 through the mask
    // 0xFF.
    const int whole = std::min(index / 32, size_);
    for (int i = 0; i < whole; ++i) {
        if (limbs_[i] != 0) return true;
    }
    const int part = index % 32;
    return whole < size_ && whole == index / 32 && part != 0 &&
           (limbs_[whole] & ((std::uint32_t{1} << part) - 1)) != 0;
}

unsigned __int128 BigUnsigned::Bits128(int index) const {
    const int first = index / 32;
    const int offset = index % 32;
    unsigned __int128 bits = 0;
    // Starts at the highest limb that exists, so an index past the number skips the loop and gives
    // 0.
    for (int i = std::min(first + 3, size_ - 1); i >= first; --i) bits = (bits << 32) | limbs_[i];
    bits >>= offset;
    // From an offset inside a limb, 128 bits reach into a fifth one.
    if (offset != 0 && first + 4 < size_) {
        // With offset 8 the four limbs above supply 120 bits, and the low 8 bits of the fifth land
        // at bit 120. Offset 0 is excluded because a shift by 128 would be undefined.
        bits |= static_cast<unsigned __int128>(limbs_[first + 4]) << (128 - offset);
    }
    return bits;
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < size_; ++i) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64, and the carry stays below
        // 2^32. On a zero number the loop is skipped and the addend becomes its first limb.
        const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
        limbs_[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        assert(size_ < kLimbs);
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
    Trim();  // a zero factor
}

void BigUnsigned::Add(const BigUnsigned& other) {
    std::uint64_t carry = 0;
    const int size = std::max(size_, other.size_);
    for (int i = 0; i < size; ++i) {
        const std::uint64_t sum =
            std::uint64_t{i < size_ ? limbs_[i] : 0u} + (i < other.size_ ? other.limbs_[i] : 0u) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    // No Trim is needed: if the top limb wraps to 0, the carry puts a 1 above it.
    size_ = size;
    if (carry != 0) {
        assert(size_ < kLimbs);
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
}

void BigUnsigned::Multiply(std::uint64_t factor) {
    const auto low = static_cast<std::uint32_t>(factor);
    const auto high = static_cast<std::uint32_t>(factor >> 32);
    if (high == 0) return MultiplyAdd(low, 0);
    // The factor is split as high·2^32 + low. The copy must be taken before *this is multiplied by
    // low.
    BigUnsigned highPart = *this;
    highPart.MultiplyAdd(high, 0);
    highPart.ShiftLeft(32);
    MultiplyAdd(low, 0);
    Add(highPart);
}

// An exponent of 30 takes two steps of 5^13 and one of 5^4 = 625.
void BigUnsigned::MultiplyByPowerOf5(int exponent) {
    for (; exponent >= 13; exponent -= 13) MultiplyAdd(kFivePow13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    if (rest != 1) MultiplyAdd(rest, 0);
}

void BigUnsigned::ShiftLeft(int bits) {
    if (size_ == 0 || bits == 0) return;
    const int whole = bits / 32;
    const int part = bits % 32;
    assert(BitLength() + bits <= kMaxBits);
    if (part == 0) {
        // Whole limbs only, kept apart because a 32-bit limb must not be shifted by 32. Copying
        // from the top protects source limbs that overlap the target.
        std::copy_backward(limbs_.begin(), limbs_.begin() + size_, limbs_.begin() + size_ + whole);
    } else {
        // The loop ORs into this limb before anything assigns it, so old contents must go. It can
        // be the spare limb when the result fills the capacity.
        limbs_[size_ + whole] = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            limbs_[i + whole + 1] |= limbs_[i] >> (32 - part);
            limbs_[i + whole] = limbs_[i] << part;
        }
        ++size_;
    }
    std::fill_n(limbs_.begin(), whole, 0u);
    size_ += whole;
    Trim();
}

void BigUnsigned::ShiftRight(int bits) {
    const int whole = bits / 32;
    const int part = bits % 32;
    if (whole >= size_) {
        size_ = 0;
        return;
    }
    // Going upwards, each write lands at or below the limb just read, so later sources are still
    // intact.
    for (int i = whole; i < size_; ++i) {
        std::uint32_t limb = limbs_[i] >> part;
        if (part != 0 && i + 1 < size_) limb |= limbs_[i + 1] << (32 - part);
        limbs_[i - whole] = limb;
    }
    size_ -= whole;
    Trim();
}

void BigUnsigned::Subtract(const BigUnsigned& other) {
    assert(Compare(*this, other) >= 0);
    std::uint32_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
        // Can reach 2^32 when the other limb is all ones and a borrow comes in, hence 64 bits.
        const std::uint64_t taken = std::uint64_t{i < other.size_ ? other.limbs_[i] : 0u} + borrow;
        borrow = limbs_[i] < taken ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
        // Past the other number with nothing borrowed, the higher limbs stay as they are.
        if (i >= other.size_ && borrow == 0) break;
    }
    Trim();
}

std::uint32_t BigUnsigned::Divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
        // The remainder is below the divisor, so each quotient limb fits 32 bits.
        const std::uint64_t current = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

int Compare(const BigUnsigned& a, const BigUnsigned& b) {
    // Comparing sizes first is valid only for trimmed numbers.
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

std::uint64_t DivideSmallQuotient(BigUnsigned& dividend, const BigUnsigned& divisor) {
    const int divisorBits = divisor.BitLength();
    // Both cut at the same bit: the divisor keeps its top 64 bits, the
    // dividend (below 2^64 times the divisor) its top 128 at most.
    const int cut = std::max(divisorBits - 64, 0);
    const unsigned __int128 top = dividend.Bits128(cut);
    const unsigned __int128 divisorTop = divisor.Bits128(cut);
    // Dividing by divisorTop + 1 when bits were cut off keeps the estimate at
    // or below the quotient and at most 3 short of it.
    auto quotient = static_cast<std::uint64_t>(top / (divisorTop + (cut > 0 ? 1 : 0)));
    BigUnsigned product = divisor;
    product.Multiply(quotient);
    // The estimate never exceeds the quotient, so the product meets Subtract's precondition. The
    // loop below makes up the shortfall; with cut 0 the estimate is already exact.
    dividend.Subtract(product);
    while (Compare(dividend, divisor) >= 0) {
        dividend.Subtract(divisor);
        ++quotient;
    }
    return quotient;
}

char* WriteDecimalDigits(BigUnsigned n, char* first) {
    // Groups of 9 digits, least significant first.
    std::array<std::uint32_t, BigUnsigned::kMaxBits / 29 + 1> groups;
    int count = 0;
    do {
        // Runs at least once, so zero yields one group of 0 and is written as "0".
        groups[count++] = n.Divide(kTenPow9);
    } while (!n.IsZero());
    char* out = first;
    std::uint32_t leading = groups[count - 1];
    char reversed[10];
    int length = 0;
    do {
        reversed[length++] = static_cast<char>('0' + leading % 10);
        leading /= 10;
    } while (leading != 0);
    while (length > 0) *out++ = reversed[--length];
    for (int g = count - 2; g >= 0; --g) {
        std::uint32_t group = groups[g];
        // Groups below the leading one keep their zeros: 5000000012 splits into 5 and 12, written
        // as "5" and "000000012".
        for (int i = 8; i >= 0; --i) {
            out[i] = static_cast<char>('0' + group % 10);
            group /= 10;
        }
        out += 9;
    }
    return out;
}

}  // namespace texwater
