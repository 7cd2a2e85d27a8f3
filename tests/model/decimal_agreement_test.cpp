// The hand-written decimal conversions against <charconv> on large random
// samples: every double's bit pattern equally likely, random decimal texts,
// the exact halfway points between neighbouring doubles, ties of the fixed
// form, and long doubles with 64-bit significands over their whole range.
// Each test prints how many values it compared; all must agree.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/decimal_text.h"
#include "tests/model/decimal_reference.h"

namespace texwater {
namespace {

void ReportAgreement(const char* what, long count) {
    std::printf("[  checked ] %ld %s, all as <charconv>\n", count, what);
}

double RandomFiniteDouble(DecimalRandom& random) {
    for (;;) {
        const double value = DoubleFromBits(random.Next());
        if (std::isfinite(value)) return value;
    }
}

// A double whose binary exponent is uniform within ±range around 1.
double RandomModerateDouble(DecimalRandom& random, int range) {
    const std::uint64_t fraction = random.Next() >> 12;
    const auto field = static_cast<std::uint64_t>(1023 - range + random.Below(2 * range + 1));
    return DoubleFromBits((random.Next() & (std::uint64_t{1} << 63)) | field << 52 | fraction);
}

testing::AssertionResult ShortestAndParseBackAgree(double value) {
    testing::AssertionResult written = ShortestAgrees(value);
    if (!written) return written;
    char text[64];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    return ParseAgrees(std::string_view(text, static_cast<std::size_t>(end - text)));
}

TEST(DecimalAgreement, ShortestAndParseBackOfRandomBitPatterns) {
    DecimalRandom random{1};
    constexpr long kCount = 3000000;
    for (long i = 0; i < kCount; ++i) {
        ASSERT_TRUE(ShortestAndParseBackAgree(DoubleFromBits(random.Next())));
    }
    ReportAgreement("random bit patterns written shortest and read back", kCount);
}

// Magnitudes from about 1e-18 to 1e18, where the model's results lie and
// 128-bit arithmetic alone serves.
TEST(DecimalAgreement, ShortestAndParseBackOfModerateDoubles) {
    DecimalRandom random{11};
    constexpr long kCount = 500000;
    for (long i = 0; i < kCount; ++i) {
        ASSERT_TRUE(ShortestAndParseBackAgree(RandomModerateDouble(random, 60)));
    }
    ReportAgreement("moderate doubles written shortest and read back", kCount);
}

// Digits anywhere around the point, with or without an exponent, 1 to 40 of
// them: mostly beyond what a double holds exactly.
std::string RandomDecimalText(DecimalRandom& random) {
    std::string text = random.Below(2) == 0 ? "" : "-";
    const int digits = 1 + (random.Below(4) == 0 ? random.Below(40) : random.Below(20));
    const int point = random.Below(digits + 2) - 1;  // -1: no point
    for (int i = 0; i < digits; ++i) {
        if (i == point) text += '.';
        text += static_cast<char>('0' + (i == 0 && random.Below(2) == 0 ? 0 : random.Below(10)));
    }
    if (random.Below(3) != 0) text += "e" + std::to_string(random.Below(700) - 350);
    return text;
}

TEST(DecimalAgreement, ParseOfRandomDecimalTexts) {
    DecimalRandom random{2};
    constexpr long kCount = 300000;
    for (long i = 0; i < kCount; ++i) ASSERT_TRUE(ParseAgrees(RandomDecimalText(random)));
    ReportAgreement("random decimal texts read", kCount);
}

#if LDBL_MANT_DIG == 64
// The midpoint of two neighbouring doubles, exact as a long double, written
// with all its digits (up to 767; 140 for a binary exponent within ±80): read
// as it is (a tie, to even) and just above it.
TEST(DecimalAgreement, ParseOfHalfwayPointsBetweenDoubles) {
    DecimalRandom random{3};
    constexpr long kCount = 20000;
    std::string text(1000, ' ');
    for (long i = 0; i < kCount; ++i) {
        const bool moderate = i % 4 != 0;
        const double low =
            std::fabs(moderate ? RandomModerateDouble(random, 80) : RandomFiniteDouble(random));
        const long double midpoint = (static_cast<long double>(low) + std::nextafter(low, HUGE_VAL)) / 2;
        const auto end = std::to_chars(text.data(), text.data() + text.size(), midpoint,
                                       std::chars_format::scientific, moderate ? 140 : 800)
                             .ptr;
        std::string exact(text.data(), end);
        ASSERT_TRUE(ParseAgrees(exact));
        exact.insert(exact.find('e'), "1");
        ASSERT_TRUE(ParseAgrees(exact));
    }
    ReportAgreement("halfway points between doubles read, exactly and just above", 2 * kCount);
}
#endif

TEST(DecimalAgreement, FixedOfRandomValuesAndTies) {
    DecimalRandom random{4};
    constexpr long kCount = 300000;
    for (long i = 0; i < kCount; ++i) {
        ASSERT_TRUE(FixedAgrees(RandomModerateDouble(random, 100), random.Below(41)));
        ASSERT_TRUE(FixedAgrees(RandomFiniteDouble(random), random.Below(26)));
        // (2k + 1) / 2^(d + 1) ends in a 5 at decimal d + 1: a tie at d.
        const int decimals = random.Below(21);
        const double tie = std::ldexp(static_cast<double>(2 * (random.Next() >> 24) + 1), -(decimals + 1));
        ASSERT_TRUE(FixedAgrees(tie, decimals));
    }
    ReportAgreement("fixed forms of random values and of ties", 3 * kCount);
}

TEST(DecimalAgreement, ScientificOfRandomDoubles) {
    DecimalRandom random{5};
    constexpr long kCount = 300000;
    for (long i = 0; i < kCount; ++i) {
        ASSERT_TRUE(ScientificAgrees(RandomFiniteDouble(random), 17));
        ASSERT_TRUE(ScientificAgrees(RandomFiniteDouble(random), 1 + random.Below(kMaxSignificantDigits)));
    }
    ReportAgreement("scientific forms of random doubles", 2 * kCount);
}

#if LDBL_MANT_DIG == 64
long double RandomLongDouble(DecimalRandom& random, int minExponent, int maxExponent) {
    const std::uint64_t significand = random.Next() | std::uint64_t{1} << 63;
    const int exponent = minExponent + random.Below(maxExponent - minExponent + 1) - 63;
    const long double value = std::ldexp(static_cast<long double>(significand), exponent);
    return random.Below(2) == 0 ? value : -value;
}

// 64 significant bits: mostly where the model's quantities lie, 18 digits as
// the displays convert them; also at any exponent of the range (subnormals
// included) with any count of digits, and BinaryFloat significands of any
// width. <charconv> takes about a microsecond for one long double, ten
// times that far out, which sizes the samples.
TEST(DecimalAgreement, ScientificOfRandomLongDoubles) {
    DecimalRandom random{6};
    constexpr long kModerate = 200000;
    constexpr long kAnywhere = 20000;
    for (long i = 0; i < kModerate; ++i)
        ASSERT_TRUE(ScientificAgrees(RandomLongDouble(random, -300, 300), 18));
    for (long i = 0; i < kAnywhere; ++i) {
        const long double value = RandomLongDouble(random, LDBL_MIN_EXP - 64, LDBL_MAX_EXP - 1);
        ASSERT_TRUE(ScientificAgrees(value, 18));
        ASSERT_TRUE(ScientificAgrees(value, 1 + random.Below(kMaxSignificantDigits)));
        const BinaryFloat binary{random.Next() >> random.Below(64), random.Below(32000) - 16000, false};
        ASSERT_TRUE(ScientificAgrees(binary, 18));
    }
    ReportAgreement("scientific forms of random long doubles and binary values", kModerate + 3 * kAnywhere);
}
#endif

}  // namespace
}  // namespace texwater
