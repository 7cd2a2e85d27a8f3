// SoftExtended against the x87 hardware it imitates, bit for bit: every
// operation on millions of random operands drawn to reach the cases where
// software floating point goes wrong (ties, carries, cancellation, subnormal
// results, overflow, underflow, signed zeros, infinities, NaN payloads), and
// every conversion. x86-64 only.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "model/extended.h"
#include "model/soft_extended.h"

namespace texwater {
namespace {

using Soft = SoftExtended;
constexpr std::uint16_t kTopBiased = Soft::kMaxBiased - 1;  // largest finite
// The sign's place in the 16-bit sign and exponent word, above the 15 exponent bits; Finite ORs it
// onto a biased exponent.
constexpr std::uint16_t kSignBitOf = 0x8000;

// Operands in proportions that favour the hard cases. Deterministic: the same
// seed gives the same operands.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : state_(seed) {}

    // The state is a counter stepped by an odd constant, so it passes through all 2^64 values
    // before repeating; the shifts and multiplications scramble it into the result. A draw added
    // anywhere changes what is drawn after it from the same source.
    std::uint64_t Bits() {  // splitmix64
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    // In 0..n - 1; n must not be zero. The remainder's bias is negligible because the n used here
    // are tiny against 2^64.
    unsigned Below(unsigned n) { return static_cast<unsigned>(Bits() % n); }

    // Random bits, or few significant bits (exact sums and products, ties),
    // or runs of ones (carries through the whole significand).
    std::uint64_t Significand() {
        // At most 63, since shifting a 64-bit value by 64 is undefined. In case 3 a shift of 4
        // puts random bits above 1111, and a shift of 0 makes the mask empty. Bit 63 may come out
        // clear; Finite settles it.
        const unsigned shift = Below(64);
        switch (Below(5)) {
            case 0: return Bits() << shift;
            case 1: return ~std::uint64_t{0} << shift;
            case 2: return Bits() >> shift;
            case 3: return (Bits() << shift) | ((std::uint64_t{1} << shift) - 1);
            default: return Bits();
        }
    }

    // Anywhere in the range, around 1, at the subnormal edge, at the top.
    std::uint16_t Biased() {
        // Biased 0 to kTopBiased inclusive; 80 binades below 1 to 79 above; 0 to 79; the top 80.
        // None reaches kMaxBiased, so Finite makes no infinity or NaN from these.
        switch (Below(4)) {
            case 0: return static_cast<std::uint16_t>(Below(kTopBiased + 1));
            case 1: return static_cast<std::uint16_t>(Soft::kBias - 80 + Below(160));
            case 2: return static_cast<std::uint16_t>(Below(80));
            default: return static_cast<std::uint16_t>(kTopBiased - Below(80));
        }
    }

    Soft Special() {
        // Shifting random bits right by 2 keeps them off the integer and quiet bits, so a payload
        // cannot turn a signaling NaN quiet. The | 1 keeps the signaling payload nonzero, because
        // zero there would encode infinity. The table is rebuilt on each call and uses up two
        // draws whichever entry is picked.
        const std::uint64_t top = Soft::kIntegerBit, quiet = Soft::kQuietBit;
        const Soft specials[] = {
            Soft::FromBits(0, 0),                       // zero
            Soft::FromBits(Soft::kMaxBiased, top),      // infinity
            Soft::FromBits(Soft::kMaxBiased, top | quiet),
            Soft::FromBits(Soft::kMaxBiased, top | quiet | (Bits() >> 2)),  // quiet NaN, payload
            Soft::FromBits(Soft::kMaxBiased, top | 1),  // signaling NaN
            Soft::FromBits(Soft::kMaxBiased, top | ((Bits() >> 2) | 1)),
            Soft::FromBits(kTopBiased, ~std::uint64_t{0}),  // largest
            Soft::FromBits(1, top),                     // smallest normal
            Soft::FromBits(0, 1),                       // smallest subnormal
            Soft::FromBits(0, top - 1),                 // largest subnormal
            Soft::FromBits(Soft::kBias, top),           // 1
            Soft::FromBits(Soft::kBias + 63, top),      // 2^63
        };
        const Soft x = specials[Below(std::size(specials))];
        // Half are negated, which adds negative zero, negative infinity and NaNs with the sign bit
        // set.
        return Below(2) ? -x : x;
    }

    Soft Finite(std::uint16_t biased, std::uint64_t significand) {
        // The x87 format stores the leading bit explicitly: it must be 1 for a nonzero exponent
        // and 0 for biased exponent 0. Other combinations are encodings that arithmetic does not
        // produce, so they are forced out here. A significand of 0 thus becomes a power of two, or
        // zero when biased is 0.
        significand = biased == 0 ? significand & ~Soft::kIntegerBit : significand | Soft::kIntegerBit;
        return Soft::FromBits(static_cast<std::uint16_t>((Below(2) ? kSignBitOf : 0) | biased), significand);
    }

    Soft Any() {
        // One operand in 16 is special, enough to meet the other special cases without crowding
        // out ordinary arithmetic.
        if (Below(16) == 0) return Special();
        return Finite(Biased(), Significand());
    }

    // A second operand tied to the first: the same or a nearby exponent, or
    // 63 to 65 binades apart (the last bit of one against the other's
    // rounding position), a significand differing in a few bits.
    Soft Near(Soft a) {
        // A quarter of the pairs are unrelated, so far-apart exponents and specials also occur as
        // the second operand.
        if (Below(4) == 0) return Any();
        static constexpr int kSteps[] = {0, 0, 1, -1, 2, -2, 63, -63, 64, -64, 65, -65, 66, -66};
        // Two times in three a step from the table, where 0 is listed twice to favour equal
        // exponents and cancellation; otherwise anything from -70 to 70.
        int biased = a.Biased() + (Below(3) ? kSteps[Below(std::size(kSteps))] : static_cast<int>(Below(141)) - 70);
        // Keeps the exponent finite and non-negative before the narrowing cast. An infinite or NaN
        // a, with biased exponent kMaxBiased, is brought down to the largest finite binade when
        // the step leaves it above that.
        biased = biased < 0 ? 0 : biased > kTopBiased ? kTopBiased : biased;
        std::uint64_t significand = a.Significand();
        // The default keeps a's significand. With step 0 and the sign Finite draws, that gives
        // equal or opposite values, whose sum or difference cancels to a zero of a definite sign.
        // Flipping bit 63 is undone by Finite, which leaves the significand equal as well.
        switch (Below(3)) {
            case 0: significand ^= std::uint64_t{1} << Below(64); break;
            case 1: significand = Significand(); break;
            default: break;
        }
        return Finite(static_cast<std::uint16_t>(biased), significand);
    }

    // Extended values about the double range's edges and ties at a double's
    // last bit (bit 10 the half, below it zeros).
    Soft AroundDoubles() {
        int biased = Soft::kBias;
        // Exponents -1022 to -1081 run past the smallest double subnormal, 2^-1074, to values that
        // round to zero. 1020 to 1025 straddle the largest double binade, 1023, where a carry out
        // of the significand must overflow.
        switch (Below(4)) {
            case 0: biased += -1022 - static_cast<int>(Below(60)); break;  // double subnormals
            case 1: biased += 1020 + static_cast<int>(Below(6)); break;    // double overflow
            case 2: biased += static_cast<int>(Below(2100)) - 1050; break;
            default: return Any();
        }
        std::uint64_t significand = Significand();
        // A double keeps 53 of the 64 significand bits, so 11 are dropped: 0x7ff masks them and
        // 0x400 is half of the kept last bit. Bit 11 then decides which way is even. Below the
        // normal doubles more bits are dropped, and this pattern is no longer a tie.
        if (Below(3) == 0) significand = (significand & ~std::uint64_t{0x7ff}) | 0x400;
        return Finite(static_cast<std::uint16_t>(biased), significand);
    }

private:
    std::uint64_t state_;
};

// Sign and exponent, then significand: 1 prints as 3fff:8000000000000000. The 21 characters and
// the terminator fit the buffer.
std::string Hex(Soft x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.SignExponent(), x.Significand());
    return text;
}

// Compares fields, because == would call 0 and -0 equal and a NaN different from itself.
bool SameBits(Soft a, Soft b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// Takes an operand to the hardware; SoftOfX87 brings the result back. Both must carry the bits
// over unchanged, or the comparisons would test the conversion instead of the operation.
long double Hard(Soft x) { return X87OfSoft(x); }

// Counts disagreements and keeps the first few for the failure message.
class Disagreements {
public:
    void Add(const std::string& what) {
        // Counts past the eighth without storing text, so a broken operation does not build a
        // message of a million lines.
        if (count_++ < 8) text_ += what + "\n";
    }
    // checked is only printed. A loop that makes several checks per operand can record more
    // disagreements than the operands it reports.
    testing::AssertionResult None(long checked) const {
        if (count_ == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << count_ << " of " << checked << " disagree, first:\n" << text_;
    }

private:
    long count_ = 0;
    std::string text_;
};

constexpr long kBinaryOperands = 1'000'000;

// One operation in both forms. Lambdas without captures convert to these plain function pointers.
struct BinaryOperation {
    const char* name;
    Soft (*soft)(Soft, Soft);
    long double (*hard)(long double, long double);
};

const BinaryOperation kArithmetic[] = {
    {"+", [](Soft a, Soft b) { return a + b; }, [](long double a, long double b) { return a + b; }},
    {"-", [](Soft a, Soft b) { return a - b; }, [](long double a, long double b) { return a - b; }},
    {"*", [](Soft a, Soft b) { return a * b; }, [](long double a, long double b) { return a * b; }},
    {"/", [](Soft a, Soft b) { return a / b; }, [](long double a, long double b) { return a / b; }},
    {"fmod", [](Soft a, Soft b) { return fmod(a, b); },
     [](long double a, long double b) { return std::fmod(a, b); }},
};

TEST(SoftExtendedArithmetic, MatchesX87BitForBit) {
    for (const BinaryOperation& op : kArithmetic) {
        // The operator's first character makes the seed differ between operations: '+' is 0x2b,
        // giving 0x5eed002b.
        OperandSource source(0x5eed0000 + op.name[0]);
        Disagreements wrong;
        // fmod's long division is slow on far-apart binades; fewer suffice.
        const long count = op.name[1] == 'm' ? kBinaryOperands / 8 : kBinaryOperands;
        // name[1] is the terminator for one-character names, so only fmod gets the reduced count
        // of 125,000.
        for (long i = 0; i < count; ++i) {
            const Soft a = source.Any();
            const Soft b = source.Near(a);
            const Soft soft = op.soft(a, b);
            // NaN results are compared too, so the software must choose the same payload and sign
            // as the hardware when one or both operands are NaNs.
            const Soft hard = SoftOfX87(op.hard(Hard(a), Hard(b)));
            if (!SameBits(soft, hard)) {
                wrong.Add(Hex(a) + " " + op.name + " " + Hex(b) + ": " + Hex(soft) + ", x87 " + Hex(hard));
            }
        }
        EXPECT_TRUE(wrong.None(count)) << op.name;
    }
}

// The 64 x 64-bit product that 32-bit targets (WebAssembly) form from
// 32-bit pieces, against the compiler's 128-bit product, which x86-64 uses
// instead: carries out of the middle terms (runs of ones), zeros, single
// bits, random significands.
TEST(SoftExtendedArithmetic, ProductOfPiecesIsExact) {
    // clang-format off
    const std::uint64_t edges[] = {0, 1, 0xffffffffu, std::uint64_t{1} << 32, 0xffffffff00000000u,
                                   std::uint64_t{1} << 63, ~std::uint64_t{0}};
    // clang-format on
    OperandSource source(0x5eed0032);
    Disagreements wrong;
    long checked = 0;
    const auto check = [&](std::uint64_t a, std::uint64_t b) {
        ++checked;
        const auto [high, low] = soft_extended_detail::ProductOfPieces(a, b);
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        if (high != static_cast<std::uint64_t>(product >> 64) || low != static_cast<std::uint64_t>(product)) {
            wrong.Add(std::to_string(a) + " * " + std::to_string(b));
        }
    };
    for (const std::uint64_t a : edges) {
        for (const std::uint64_t b : edges) check(a, b);
    }
    for (long i = 0; i < kBinaryOperands; ++i) check(source.Significand(), source.Significand());
    EXPECT_TRUE(wrong.None(checked));
}

// Exactly half an ulp above a, then a quarter, three quarters and just
// below or above the half, at every binade edge the generator reaches.
TEST(SoftExtendedArithmetic, RoundsTiesToEven) {
    OperandSource source(0x7135);
    Disagreements wrong;
    long checked = 0;
    for (int i = 0; i < 200'000; ++i) {
        const Soft a = source.Finite(static_cast<std::uint16_t>(65 + source.Below(kTopBiased - 65)),
                                     source.Significand());
        // a's last bit weighs 2^-63 of its leading bit. At 64 binades below, a power of two is
        // therefore exactly half an ulp, and 65 gives a quarter. When a is itself a power of two,
        // the spacing just beneath it is halved, so for the subtraction the tie moves to 65.
        for (const int below : {64, 65, 66}) {
            Soft b = source.Finite(static_cast<std::uint16_t>(a.Biased() - below), source.Below(2) ? 0 : source.Bits());
            // With equal signs, the loop below first adds b away from zero and then, negated,
            // toward it.
            if (a.IsNegative() != b.IsNegative()) b = -b;
            for (const Soft operand : {b, -b}) {
                const Soft soft = a + operand;
                const Soft hard = SoftOfX87(Hard(a) + Hard(operand));
                ++checked;
                if (!SameBits(soft, hard)) wrong.Add(Hex(a) + " + " + Hex(operand) + ": " + Hex(soft) + ", x87 " + Hex(hard));
            }
        }
    }
    EXPECT_TRUE(wrong.None(checked));
}

// Results from far below to just above the smallest normal: a value at the
// bottom of the range, often with a run of ones that a rounding carries into
// the next binade, times or over a power of two or a value a few ulps from
// 1; sums of two values at the bottom.
TEST(SoftExtendedArithmetic, RoundsAtTheSubnormalEdge) {
    OperandSource source(0x5ab);
    Disagreements wrong;
    long checked = 0;
    const std::uint64_t ones = ~std::uint64_t{0};
    for (int i = 0; i < 300'000; ++i) {
        // Three times in four the biased exponent is 0, 1 or 2: subnormal, smallest normal binade
        // or the next. Otherwise it reaches up to 69.
        const auto bottom = [&] {
            const auto biased = static_cast<std::uint16_t>(source.Below(4) == 0 ? source.Below(70) : source.Below(3));
            return source.Finite(biased, source.Below(2) ? ones << source.Below(4) : source.Significand());
        };
        const Soft low = bottom(), alsoLow = bottom();
        // A power of two, a significand up to 3 below all ones, one up to 3 above a power of two,
        // or a random one. With the exponents below, nearOne lies between 1/2 and 4 in magnitude.
        // Three units of the smallest subnormal times 1/2 is 1.5 units, a tie that must round to
        // 2.
        const std::uint64_t nearOneBits[] = {Soft::kIntegerBit, ones - source.Below(4), Soft::kIntegerBit + source.Below(4),
                                             source.Significand()};
        const Soft nearOne = source.Finite(static_cast<std::uint16_t>(Soft::kBias - 1 + source.Below(3)),
                                           nearOneBits[source.Below(4)]);
        const std::pair<Soft, long double> results[] = {
            {low * nearOne, Hard(low) * Hard(nearOne)},
            {low / nearOne, Hard(low) / Hard(nearOne)},
            {low + alsoLow, Hard(low) + Hard(alsoLow)},
            {alsoLow - low, Hard(alsoLow) - Hard(low)},
        };
        for (const auto& [soft, hard] : results) {
            ++checked;
            if (!SameBits(soft, SoftOfX87(hard))) {
                // The message does not name the operation; it gives the operands of all four, and
                // the results tell them apart.
                wrong.Add(Hex(low) + " with " + Hex(nearOne) + " or " + Hex(alsoLow) + ": " + Hex(soft) +
                          ", x87 " + Hex(SoftOfX87(hard)));
            }
        }
    }
    EXPECT_TRUE(wrong.None(checked));
}

// Packs the six answers into one number, equality in bit 0. Equal operands give 1 + 8 + 32 = 41, a
// smaller first operand 2 + 4 + 8 = 14, a larger one 2 + 16 + 32 = 50, and a NaN on either side
// just != , 2.
int Comparisons(bool eq, bool ne, bool lt, bool le, bool gt, bool ge) {
    return eq | ne << 1 | lt << 2 | le << 3 | gt << 4 | ge << 5;
}

TEST(SoftExtendedComparison, MatchesX87) {
    OperandSource source(0xc0de);
    Disagreements wrong;
    for (long i = 0; i < kBinaryOperands; ++i) {
        const Soft a = source.Any();
        // Near draws a new sign and often new bits, so exact copies are forced here. They include
        // a NaN against itself, which must still compare unequal.
        const Soft b = source.Below(8) == 0 ? a : source.Near(a);
        const long double x = Hard(a), y = Hard(b);
        const int soft = Comparisons(a == b, a != b, a < b, a <= b, a > b, a >= b);
        const int hard = Comparisons(x == y, x != y, x < y, x <= y, x > y, x >= y);
        if (soft != hard) wrong.Add(Hex(a) + " vs " + Hex(b) + ": " + std::to_string(soft) + ", x87 " + std::to_string(hard));
    }
    EXPECT_TRUE(wrong.None(kBinaryOperands));
}

constexpr long kUnaryOperands = 1'000'000;

struct UnaryOperation {
    const char* name;
    Soft (*soft)(Soft);
    long double (*hard)(long double);
};

const UnaryOperation kUnary[] = {
    {"negation", [](Soft x) { return -x; }, [](long double x) { return -x; }},
    {"fabs", [](Soft x) { return fabs(x); }, [](long double x) { return std::fabs(x); }},
    {"trunc", [](Soft x) { return trunc(x); }, [](long double x) { return std::trunc(x); }},
    {"floor", [](Soft x) { return floor(x); }, [](long double x) { return std::floor(x); }},
};

TEST(SoftExtendedUnary, MatchesX87AndTheCLibrary) {
    for (const UnaryOperation& op : kUnary) {
        // Two letters go into the seed because fabs and floor share the first.
        OperandSource source(0x0e0000 + op.name[0] + op.name[1]);
        Disagreements wrong;
        // The operands not taken from Any have exponents from -3 to 66. They cover magnitudes
        // below 1, where trunc gives a signed zero, and those from 2^63 up, which have no fraction
        // bits and must come back unchanged.
        for (long i = 0; i < kUnaryOperands; ++i) {
            // Mostly around the binary point, where the fraction is cut.
            const Soft x = source.Below(2) ? source.Any()
                                           : source.Finite(static_cast<std::uint16_t>(Soft::kBias - 3 + source.Below(70)),
                                                           source.Significand());
            const Soft soft = op.soft(x);
            const Soft hard = SoftOfX87(op.hard(Hard(x)));
            if (!SameBits(soft, hard)) wrong.Add(std::string(op.name) + " " + Hex(x) + ": " + Hex(soft) + ", x87 " + Hex(hard));
        }
        EXPECT_TRUE(wrong.None(kUnaryOperands)) << op.name;
    }
}

TEST(SoftExtendedUnary, ClassifiesLikeTheCLibrary) {
    OperandSource source(0xc1a55);
    Disagreements wrong;
    for (long i = 0; i < kUnaryOperands; ++i) {
        const Soft x = source.Any();
        const long double y = Hard(x);
        // One bit per predicate, so negative infinity gives 2 + 8 = 10. signbit must also be right
        // for NaNs and negative zero, which comparing with 0 could not tell.
        const int soft = isnan(x) | isinf(x) << 1 | isfinite(x) << 2 | signbit(x) << 3;
        const int hard = std::isnan(y) | std::isinf(y) << 1 | std::isfinite(y) << 2 | std::signbit(y) << 3;
        if (soft != hard) wrong.Add(Hex(x) + ": " + std::to_string(soft) + ", C library " + std::to_string(hard));
    }
    EXPECT_TRUE(wrong.None(kUnaryOperands));
}

// memcpy reads the representation without breaking the aliasing rules, and integer comparison then
// distinguishes zero signs and NaN payloads.
std::uint64_t BitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double DoubleOf(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(SoftExtendedConversion, ToDoubleRoundsLikeX87) {
    OperandSource source(0xd0b1e);
    Disagreements wrong;
    for (long i = 0; i < kUnaryOperands; ++i) {
        const Soft x = source.AroundDoubles();
        const std::uint64_t soft = BitsOf(static_cast<double>(x));
        const std::uint64_t hard = BitsOf(static_cast<double>(Hard(x)));
        if (soft != hard) wrong.Add(Hex(x) + ": " + std::to_string(soft) + ", x87 " + std::to_string(hard));
    }
    EXPECT_TRUE(wrong.None(kUnaryOperands));
}

TEST(SoftExtendedConversion, FromDoubleIsExactLikeX87) {
    OperandSource source(0xf00d);
    Disagreements wrong;
    for (long i = 0; i < kUnaryOperands; ++i) {
        // Every exponent field equally likely: subnormals, NaNs and
        // infinities (field 0x7ff) included.
        std::uint64_t bits = source.Bits();
        if (source.Below(8) == 0) bits &= 0x800fffffffffffffu | (source.Below(2) ? 0x7ff0000000000000u : 0);
        const double d = DoubleOf(bits);
        // Any finite double fits exactly, its 53 bits in 64 and its exponent in the wider range. A
        // double subnormal becomes a normal value: 2^-1074 gets biased exponent 16383 - 1074 =
        // 15309.
        const Soft soft = d;
        const Soft hard = SoftOfX87(static_cast<long double>(d));
        if (!SameBits(soft, hard)) wrong.Add(std::to_string(bits) + ": " + Hex(soft) + ", x87 " + Hex(hard));
    }
    EXPECT_TRUE(wrong.None(kUnaryOperands));
}

// The arithmetic route the constructor takes in constant expressions.
TEST(SoftExtendedConversion, FromDoubleInConstantExpressions) {
    constexpr double kValues[] = {0.0, -0.0, 1.0, -2.5, 0.1, 1e300, -1e-300, 5e-324, 2.2250738585072014e-308,
                                  1.7976931348623157e308, std::numeric_limits<double>::infinity()};
    // constexpr forces the conversion to happen during compilation; a step not allowed there would
    // fail the build. The loop below runs over the size of kValues, so a value added there needs
    // its entry here, or the loop reads past the end.
    constexpr Soft kConverted[] = {kValues[0], kValues[1], kValues[2], kValues[3], kValues[4], kValues[5],
                                   kValues[6], kValues[7], kValues[8], kValues[9], kValues[10]};
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        EXPECT_TRUE(SameBits(kConverted[i], SoftOfX87(kValues[i]))) << kValues[i];
    }
}

TEST(SoftExtendedConversion, IntegersLikeX87) {
    OperandSource source(0x1a7);
    Disagreements wrong;
    for (long i = 0; i < kUnaryOperands; ++i) {
        // The random shift spreads the magnitudes over all bit lengths, not just those near 2^63.
        const auto n = static_cast<std::int64_t>(source.Bits() >> source.Below(64));
        const std::int64_t signedN = source.Below(2) ? n : -n;
        const Soft soft = signedN;
        const Soft hard = SoftOfX87(static_cast<long double>(signedN));
        if (!SameBits(soft, hard)) wrong.Add(std::to_string(signedN) + ": " + Hex(soft) + ", x87 " + Hex(hard));
        // Toward zero, where the value fits (the cast is undefined beyond).
        const Soft x = source.Finite(static_cast<std::uint16_t>(Soft::kBias - 2 + source.Below(65)), source.Significand());
        const long double y = Hard(x);
        // The bounds admit -2^63, which fits, and exclude -2^63 - 1 and 2^63, which do not; all
        // are exact in 64 significand bits. x is drawn below 2^63 in magnitude, so it passes.
        if (y > -0x1p63L - 1 && y < 0x1p63L && static_cast<std::int64_t>(x) != static_cast<std::int64_t>(y)) {
            wrong.Add("(int64) " + Hex(x));
        }
        // Nearest, and integer indefinite beyond the range (fistp's).
        const Soft z = source.Below(8) == 0 ? source.Any() : x;
        // Unlike the cast, llrint rounds by the current mode, by default to nearest with ties to
        // even: 2.5 gives 2 and 3.5 gives 4.
        if (llrint(z) != std::llrint(Hard(z))) wrong.Add("llrint " + Hex(z));
    }
    EXPECT_TRUE(wrong.None(kUnaryOperands));
    // The last two have the top bit set. Taken as signed they would be -1 and -2^63, so they check
    // that the unsigned conversion keeps all 64 bits.
    for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}, std::uint64_t{1} << 63}) {
        EXPECT_TRUE(SameBits(Soft(n), SoftOfX87(static_cast<long double>(n)))) << n;
    }
}

TEST(SoftExtendedConversion, PartsAreTheExactValue) {
    OperandSource source(0x9a27);
    for (int i = 0; i < 100'000; ++i) {
        const Soft x = source.Any();
        // Infinities and NaNs have no value of the form significand * 2^exponent.
        if (!isfinite(x)) continue;
        const ExtendedParts parts = x.Parts();
        ASSERT_TRUE(SameBits(Soft::FromParts(parts), x)) << Hex(x);
        // significand * 2^exponent, formed on the hardware.
        const long double value = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
        // == ignores the sign of zero; the bitwise round trip above covers it.
        ASSERT_EQ(parts.negative ? -value : value, Hard(x)) << Hex(x);
    }
}

TEST(SoftExtendedLimits, AreTheX87Values) {
    using Mine = std::numeric_limits<Soft>;
    using X87 = std::numeric_limits<long double>;
    // With 64 binary digits, digits10 is 63 * 0.30103 = 18.96 rounded down to 18, and max_digits10
    // is 1 + 64 * 0.30103 = 20.27 rounded up to 21.
    EXPECT_EQ(Mine::digits, X87::digits);
    EXPECT_EQ(Mine::min_exponent, X87::min_exponent);
    EXPECT_EQ(Mine::max_exponent, X87::max_exponent);
    EXPECT_EQ(Mine::digits10, X87::digits10);
    EXPECT_EQ(Mine::max_digits10, X87::max_digits10);
    const std::pair<Soft, long double> values[] = {
        {Mine::min(), X87::min()},         {Mine::max(), X87::max()},
        {Mine::lowest(), X87::lowest()},   {Mine::epsilon(), X87::epsilon()},
        {Mine::infinity(), X87::infinity()}, {Mine::denorm_min(), X87::denorm_min()},
        {Mine::quiet_NaN(), X87::quiet_NaN()}, {Mine::round_error(), X87::round_error()},
    };
    // Bitwise, so the quiet NaN's sign and payload must match too; == would fail on it.
    for (const auto& [mine, x87] : values) EXPECT_TRUE(SameBits(mine, SoftOfX87(x87))) << Hex(mine);
}

}  // namespace
}  // namespace texwater
