// The exact arithmetic under the hand-written decimal conversions: big
// unsigned integers, and the scaling m·2^e·10^s that every conversion rests
// on. The random samples of decimal_agreement_test.cpp seldom reach the
// big-integer scaling (the quick paths serve all but values next to a
// halfway point), so it is checked here against the quick paths directly.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cstdio>
#include <ostream>
#include <string>

#include "model/big_unsigned.h"
#include "model/decimal_scaling.h"
#include "tests/model/decimal_reference.h"

namespace texwater {

// Names in failure messages.
void PrintTo(Rest rest, std::ostream* out) {
    // The enumerator's value is the index, so the names must keep the order in which Rest declares
    // them.
    static const char* const kNames[] = {"Zero", "BelowHalf", "Half", "AboveHalf"};
    *out << kNames[static_cast<int>(rest)];
}

namespace {

std::string DecimalOf(const BigUnsigned& n) {
    // Room for the longest number written here, 10^4950 with its 4951 digits. The returned end
    // pointer then cuts the text to length.
    std::string text(5100, ' ');
    text.resize(static_cast<std::size_t>(WriteDecimalDigits(n, text.data()) - text.data()));
    return text;
}

// 10^n is 5^n·2^n, and the shift supplies the power of two: 10^3 is 125 shifted left by 3, or
// 1000.
BigUnsigned PowerOfTen(int exponent) {
    BigUnsigned n(1);
    n.MultiplyByPowerOf5(exponent);
    n.ShiftLeft(exponent);
    return n;
}

// A random number of `limbs` 32-bit limbs.
BigUnsigned RandomBig(DecimalRandom& random, int limbs) {
    // Setting the lowest bit keeps the number from being zero. As a divisor, zero would make the
    // halving loop of the division test run for ever. The 64-bit start already fills two limbs, so
    // the loop begins at 2.
    BigUnsigned n(random.Next() | 1);
    for (int i = 2; i < limbs; ++i) n.MultiplyAdd(0xFFFFFFFFu, static_cast<std::uint32_t>(random.Next()));
    return n;
}

TEST(BigUnsigned, DecimalDigitsOfPowersOfTenAndTheirNeighbours) {
    EXPECT_EQ(DecimalOf(BigUnsigned(0)), "0");
    // 2^128 - 1, the largest value the constructor's argument can hold.
    EXPECT_EQ(DecimalOf(BigUnsigned(~UInt128{0})), "340282366920938463463374607431768211455");
    for (const int exponent : {1, 9, 10, 18, 19, 64, 500, 4950}) {
        BigUnsigned power = PowerOfTen(exponent);
        EXPECT_EQ(DecimalOf(power), "1" + std::string(static_cast<std::size_t>(exponent), '0'));
        // The same number goes on to 10^n - 1, which is n nines, and then by adding 2 to 10^n + 1.
        // For n = 1 that is 10, 9 and 11.
        power.Subtract(BigUnsigned(1));
        EXPECT_EQ(DecimalOf(power), std::string(static_cast<std::size_t>(exponent), '9'));
        power.Add(BigUnsigned(2));
        EXPECT_EQ(DecimalOf(power), "1" + std::string(static_cast<std::size_t>(exponent - 1), '0') + "1");
    }
}

TEST(BigUnsigned, ShiftsAndBitsAcrossLimbs) {
    BigUnsigned n(0b1011);
    n.ShiftLeft(100);
    // The four bits of 1011 now occupy places 100 to 103, so the length is 104 and place 102 is
    // the clear one.
    EXPECT_EQ(n.BitLength(), 104);
    EXPECT_TRUE(n.Bit(100) && n.Bit(101) && !n.Bit(102) && n.Bit(103));
    EXPECT_FALSE(n.AnyBitBelow(100));
    EXPECT_TRUE(n.AnyBitBelow(101));
    // Reading starts one place below the lowest set bit, which puts a zero at the end: 1011
    // becomes 10110.
    EXPECT_EQ(n.Bits128(99), UInt128{0b10110});
    n.ShiftLeft(64);  // whole limbs only
    EXPECT_EQ(n.Bits128(164), UInt128{0b1011});
    // The lowest set bit is at place 164 by now, so a shift by 165 drops it and leaves 101.
    n.ShiftRight(165);
    EXPECT_EQ(n.Low128(), UInt128{0b101});
    n.ShiftRight(3);
    EXPECT_TRUE(n.IsZero());
}

// dividend = quotient·divisor + remainder with remainder < divisor, for
// divisors of one to 300 limbs; the estimate from the top bits is furthest
// off just below a power of two.
TEST(BigUnsigned, DivisionWithAQuotientBelow2Pow64) {
    DecimalRandom random{7};
    long checked = 0;
    for (const int limbs : {1, 2, 3, 5, 40, 300}) {
        for (int i = 0; i < 400; ++i) {
            BigUnsigned divisor = RandomBig(random, limbs);
            // The random shift varies the quotient's width instead of leaving nearly all quotients
            // close to 64 bits.
            std::uint64_t quotient = random.Next() >> random.Below(64);
            BigUnsigned remainder = RandomBig(random, limbs);
            if (i == 0) {  // 2^k - 1 as divisor, the largest quotient and remainder
                divisor = BigUnsigned(1);
                divisor.ShiftLeft(32 * limbs);
                divisor.Subtract(BigUnsigned(1));
                quotient = ~std::uint64_t{0};
                remainder = divisor;
                remainder.Subtract(BigUnsigned(1));
            }
            while (Compare(remainder, divisor) >= 0) remainder.ShiftRight(1);
            // The dividend is put together from a known quotient and remainder, so the expected
            // result needs no second division routine.
            BigUnsigned dividend = divisor;
            dividend.Multiply(quotient);
            dividend.Add(remainder);
            ASSERT_EQ(DivideSmallQuotient(dividend, divisor), quotient) << limbs << " limbs, case " << i;
            // The division leaves the remainder in the dividend, which is checked here.
            ASSERT_EQ(Compare(dividend, remainder), 0) << limbs << " limbs, case " << i;
            ++checked;
        }
    }
    std::printf("[  checked ] %ld divisions\n", checked);
}

// One scaling m·2^e·10^s: its whole part as decimal text, and how the fraction left over compares
// with one half. A case without floor text is judged by its rest alone.
struct ScaleCase {
    std::uint64_t m;
    int e;
    int s;
    const char* floor;
    Rest rest;
};

TEST(DecimalScaling, ExactFloorsAndRests) {
    // For example, 2^100·10^-24 is 1267650.6002..., so the floor is 1267650 and the rest lies
    // above half. At 10^-15 the fraction is .4014..., below half.
    const ScaleCase cases[] = {
        {5, -1, 0, "2", Rest::Half},         // 2.5
        {3, -2, 1, "7", Rest::Half},         // 7.5
        {1, -1, -1, "0", Rest::BelowHalf},   // 0.05
        {25, 0, -1, "2", Rest::Half},        // 2.5
        {15, -2, -1, "0", Rest::BelowHalf},  // 0.375
        {7, 0, -1, "0", Rest::AboveHalf},    // 0.7
        {1, 0, 30, "1000000000000000000000000000000", Rest::Zero},
        {3, -1075, 1075, "", Rest::Zero},       // 3·5^1075
        {3, -1076, 1075, "", Rest::Half},       // 3·5^1075 / 2
        {1, -1074, 1073, "", Rest::Half},       // 5^1073 / 2
        {7, -1074, 1072, "", Rest::AboveHalf},  // 7·5^1072 / 4: 3/4 past the floor
        // 2^100 = 1267650600228229401496703205376
        {1, 100, -31, "0", Rest::BelowHalf},
        {1, 100, -24, "1267650", Rest::AboveHalf},
        {1, 100, -15, "1267650600228229", Rest::BelowHalf},
        {1, 100, 0, "1267650600228229401496703205376", Rest::Zero},
    };
    for (const ScaleCase& c : cases) {
        BigUnsigned floor;
        const Rest rest = ScaleExactly(c.m, c.e, c.s, floor);
        EXPECT_EQ(rest, c.rest) << c.m << "·2^" << c.e << "·10^" << c.s;
        if (*c.floor != '\0') {
            EXPECT_EQ(DecimalOf(floor), c.floor) << c.m << "·2^" << c.e << "·10^" << c.s;
        }
    }
}

// Where a quick path answers, the exact scaling gives the same.
TEST(DecimalScaling, ExactScalingAgreesWithTheQuickPaths) {
    DecimalRandom random{8};
    long within128 = 0;
    long approximate = 0;
    for (long i = 0; i < 60000; ++i) {
        // The shift varies the width of m, and the set lowest bit keeps m from being zero.
        const std::uint64_t m = (random.Next() >> random.Below(64)) | 1;
        const int e = random.Below(2401) - 1200;
        // A scale that leaves up to about 120 bits before the point.
        const int leadingBit = e + std::bit_width(m);
        // m·2^e is below 2^leadingBit, which the first term brings under 10. Up to 36 more places
        // keep the product below 10^37, less than 2^123. For m = 1 and e = 10, leadingBit is 11
        // and the first term -3, so the smallest scale gives 1.024.
        const int s = -FloorLog10OfPowerOf2(leadingBit) + random.Below(37);
        BigUnsigned exact;
        const Rest exactRest = ScaleExactly(m, e, s, exact);
        // The comparisons below read only the low 128 bits, so nothing may lie above them.
        ASSERT_LE(exact.BitLength(), 128);
        UInt128 floor = 0;
        Rest rest = Rest::Zero;
        // A quick path may decline by returning false, and its outputs are then not compared.
        if (ScaleWithin128(m, e, s, floor, rest)) {
            ASSERT_EQ(floor, exact.Low128()) << m << "·2^" << e << "·10^" << s;
            ASSERT_EQ(rest, exactRest) << m << "·2^" << e << "·10^" << s;
            ++within128;
        }
        if (ScaleApproximately(m, e, s, floor, rest)) {
            ASSERT_EQ(floor, exact.Low128()) << m << "·2^" << e << "·10^" << s;
            ASSERT_EQ(rest, exactRest) << m << "·2^" << e << "·10^" << s;
            ++approximate;
        }
    }
    // Had a path declined every sample, the loop would have passed without testing it.
    EXPECT_GT(within128, 0);
    EXPECT_GT(approximate, 0);
    std::printf("[  checked ] %ld scalings within 128 bits and %ld approximate ones\n", within128,
                approximate);
}

// The result is a floor, not a cut towards zero: 2^-4 is 0.0625, which gives -2. The exponent
// 100000 is a close call, as 100000·log10(2) is about 30102.9996 and a slightly coarse factor
// would reach 30103.
TEST(DecimalScaling, FloorLog10OfPowersOf2) {
    const struct {
        int e;
        int floor;
    } cases[] = {{0, 0},          {1, 0},          {3, 0},           {4, 1},        {-1, -1},
                 {-3, -1},        {-4, -2},        {1023, 307},      {-1074, -324}, {16383, 4931},
                 {-16445, -4951}, {100000, 30102}, {-100000, -30103}};
    for (const auto& c : cases) EXPECT_EQ(FloorLog10OfPowerOf2(c.e), c.floor) << c.e;
}

// Every conversion at once, as text: what a rounding mode must not change.
std::string AllConversions(double value, long double extended, const char* text) {
    char out[2048];
    std::string all(out, WriteShortest(out, out + sizeof out, value).ptr);
    all.append(out, WriteFixed(out, out + sizeof out, value, 3).ptr);
    all.append(out, WriteScientific(out, out + sizeof out, value, 18).ptr);
#if LDBL_MANT_DIG == 64
    all.append(out, WriteScientific(out, out + sizeof out, extended, 18).ptr);
#else
    (void)extended;
#endif
    double read = 0;
    ParseDouble(text, text + std::strlen(text), read);
    // The value read goes in as the hexadecimal digits of its bits, so a difference in the last
    // bit shows.
    all.append(out, std::to_chars(out, out + sizeof out, DoubleBits(read), 16).ptr);
    return all;
}

TEST(DecimalScaling, HandWrittenConversionsIgnoreTheRoundingMode) {
    const double values[] = {0.1, 2.0 / 3, 65.5, 0.125, 1e23, 5e-324, 1.7976931348623157e308, 2.5e-7};
    // Several texts sit where rounding decides: 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and 2.4703282292062328e-324 is just above half the smallest subnormal.
    const char* const texts[] = {"0.1", "9007199254740993", "1e23", "2.4703282292062328e-324", "0.145"};
    for (const double value : values) {
        const long double extended = value / 3.0L;  // in the nearest mode, once
        for (const char* text : texts) {
            const std::string nearest = AllConversions(value, extended, text);
            for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
                // If the mode could not be set, the comparison would only set the nearest mode
                // against itself.
                ASSERT_EQ(std::fesetround(mode), 0);
                const std::string other = AllConversions(value, extended, text);
                // Restored before the check, so that neither the failure message nor the next
                // reference text is made in another mode.
                std::fesetround(FE_TONEAREST);
                EXPECT_EQ(other, nearest) << "mode " << mode << ", " << value << ", " << text;
            }
        }
    }
}

}  // namespace
}  // namespace texwater
