// Numbers as decimal text against <charconv>, on the values where conversions
// go wrong: signed zeros, subnormals, the ends of the range, every power of
// two and of ten, halfway cases, long digit strings, the numbers the
// programs write, and every corner of the syntax that is read.
//
// Built twice: with texwater_model (the standard library's <charconv> where
// it converts floating point) and, in texwater_decimal_fallback_tests, with
// the hand-written conversions forced.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/decimal_text.h"
#include "tests/model/decimal_reference.h"

namespace texwater {
namespace {

// These four literals carry 17 significant digits, enough to pick out one double. They mark the
// ends of the two finite ranges: 2^-1074, 2^-1022 - 2^-1074, 2^-1022 and 2^1024 - 2^971.
constexpr double kMinSubnormal = 4.9406564584124654e-324;
constexpr double kMaxSubnormal = 2.2250738585072009e-308;
constexpr double kMinNormal = 2.2250738585072014e-308;
constexpr double kMaxDouble = 1.7976931348623157e308;
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Edge values, each also with its neighbours and its negation.
std::vector<double> EdgeDoubles() {
    // clang-format off
    std::vector<double> values = {
        0.0, kMinSubnormal, 3 * kMinSubnormal, kMaxSubnormal, kMinNormal, 1.5 * kMinNormal, kMaxDouble,
        1, 0.1, 0.2, 0.3, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 65.5, 14.5, 0.2623729865299447, 1e21, 1e22, 1e23,
        1e-5, 1e-4, 0.001, 123456789012345680000.0, 0x1p60, 0x1p70, 0x1p53, 0x1p53 + 2, 9007199254740993.0,
        1e15, 1e16, 1e17, 12345678901234567.0, 5e-324, 1e-320, 2.5, 0.5, 999999999999999.9, 4.35, 0.145,
    };
    // clang-format on
    for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
    // pow need not return the double nearest to 10^e. That does no harm, since a check hands the
    // same double to both sides. Below -323 the power would round to 0, above 308 to infinity.
    for (int e = -323; e <= 308; ++e) values.push_back(std::pow(10.0, e));
    // Taken before the loop grows the vector, so that the added neighbours get no neighbours of
    // their own.
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The starting values are zero or positive, so towards 0 is the double below and towards
        // infinity the one above. Zero stays 0 and gives the least subnormal. The largest double
        // gives infinity, so infinities are in the result, but never a NaN.
        values.push_back(std::nextafter(values[i], 0.0));
        values.push_back(std::nextafter(values[i], kInf));
    }
    // The size is fixed first, because a bound that followed push_back would never be reached.
    // Negating 0.0 gives -0.0, and the list ends up six times as long as it was at count.
    for (std::size_t i = 0, all = values.size(); i < all; ++i) values.push_back(-values[i]);
    return values;
}

TEST(DecimalText, UsesTheConversionsItWasBuiltFor) {
#ifdef TEXWATER_EXPECT_DECIMAL_FALLBACK
    // Tested before the library's own macro: if forcing the fallback had no effect, the other
    // tests would compare <charconv> with itself and still pass.
    EXPECT_FALSE(DecimalTextUsesCharconv());
#elif defined(__cpp_lib_to_chars) && !defined(TEXWATER_FORCE_DECIMAL_FALLBACK)
    EXPECT_TRUE(DecimalTextUsesCharconv());
#else
    EXPECT_FALSE(DecimalTextUsesCharconv());
#endif
}

TEST(DecimalText, ShortestOfEdgeValues) {
    for (const double value : EdgeDoubles()) ASSERT_TRUE(ShortestAgrees(value));
    // NaN is missing from the edge values, and its sign is part of the text, so both signs are
    // tried here.
    for (const double special : {kInf, -kInf, kNaN, -kNaN}) EXPECT_TRUE(ShortestAgrees(special));
    // What the format looks like.
    EXPECT_EQ(ShortestText(65.5), "65.5");
    EXPECT_EQ(ShortestText(-0.0), "-0");
    // Scientific takes 5 characters where fixed would need 23.
    EXPECT_EQ(ShortestText(1e22), "1e+22");
    // One digit is enough, although the exact value starts 4.94: the neighbours are 0 and about
    // 9.88e-324, so 5e-324 reads back to this double.
    EXPECT_EQ(ShortestText(5e-324), "5e-324");
    // The 16 digits that identify 2^60 give 1.152921504606847e+18, 21 characters against the 19 of
    // the integer.
    EXPECT_EQ(ShortestText(0x1p60), "1152921504606846976");  // fixed is the shorter: exact digits
    EXPECT_EQ(ShortestText(-kNaN), "-nan");
}

TEST(DecimalText, ShortestReadsBackToTheSameBits) {
    for (const double value : EdgeDoubles()) {
        const std::string text = ShortestText(value);
        double back = 0;
        const auto [ptr, ec] = ParseDouble(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(ec, std::errc{}) << text;
        // The parse must consume the whole text; stopping early could still leave a plausible
        // value.
        EXPECT_EQ(ptr, text.data() + text.size()) << text;
        // Bits rather than ==, which would take -0 for 0. This can hold for the whole list because
        // it has no NaN, whose payload the text does not carry.
        EXPECT_EQ(DoubleBits(back), DoubleBits(value)) << text;
    }
}

TEST(DecimalText, FixedOfEdgeValues) {
    for (const double value : EdgeDoubles()) {
        for (const int decimals : {0, 1, 2, 3, 6, 17, 20, 25}) ASSERT_TRUE(FixedAgrees(value, decimals));
    }
    for (const double special : {kInf, -kInf, kNaN, -kNaN}) EXPECT_TRUE(FixedAgrees(special, 2));
}

// The exact binary value decides; a tie goes to the even digit.
TEST(DecimalText, FixedRoundsTheExactValueHalfToEven) {
    // clang-format off
    const struct {
        // The literal is rounded to a double first, so only a value that binary holds exactly can
        // tie: 0.125 does and gives 0.12, while 0.95 is stored slightly below and gives 0.9.
        double value;
        int decimals;
        // The sign survives rounding to zero, as in -0.00 for -0.001, and a carry may add a digit,
        // as in 10 for 9.5.
        const char* text;
    } cases[] = {
        {0.125, 2, "0.12"},  {0.375, 2, "0.38"},     {2.5, 0, "2"},       {3.5, 0, "4"},
        {-2.5, 0, "-2"},     {0.5, 0, "0"},          {9.5, 0, "10"},      {0.0625, 3, "0.062"},
        {999.9375, 3, "999.938"},   {999.9995, 3, "1000.000"},  // 999.99950000000001...
        {1.005, 2, "1.00"},  // 1.00499999999999989...
        {2.675, 2, "2.67"},  {0.95, 1, "0.9"},       {-0.0, 2, "-0.00"},  {-0.001, 2, "-0.00"},
        {65.5, 1, "65.5"},   {0.2623729865299447, 4, "0.2624"},          {1e22, 0, "10000000000000000000000"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value;
        EXPECT_TRUE(FixedAgrees(c.value, c.decimals));
    }
}

// Past 1074 decimals every double's digits are zeros; a negative count is 6.
TEST(DecimalText, FixedWithManyDecimalsOrANegativeCount) {
    for (const double value : {kMinSubnormal, -kMaxSubnormal, 0.1, kMaxDouble, 1e-300}) {
        // 2^-1074 has its first nonzero digit at decimal 324 and its last at 1074. So 330 rounds
        // within its digits, 1074 writes them to the end, and 1075 and 1100 add zeros.
        for (const int decimals : {330, 1074, 1075, 1100}) {
            EXPECT_TRUE(FixedAgrees(value, decimals));
        }
        EXPECT_TRUE(FixedAgrees(value, -1));
    }
}

TEST(DecimalText, ScientificOfDoubles) {
    for (const double value : EdgeDoubles()) {
        // The count includes the digit before the point, while std::to_chars counts those after
        // it, so the helper passes digits - 1. From 18 on, the digits go beyond the 17 that
        // identify a double and must follow its exact binary value.
        for (const int digits : {1, 2, 15, 17, 18, 21, 37}) ASSERT_TRUE(ScientificAgrees(value, digits));
    }
    for (const double special : {kInf, -kInf, kNaN, -kNaN}) EXPECT_TRUE(ScientificAgrees(special, 18));
}

TEST(DecimalText, ScientificDigitsOutsideTheirRangeAreRejected) {
    char text[64];
    // The expected result is spelled out instead of compared: 0 digits would reach std::to_chars
    // as precision -1, which it takes as 6 and not as an error.
    for (const int digits : {0, -1, kMaxSignificantDigits + 1}) {
        // 64 characters are ample for 1.5, so a lack of room cannot be the cause of the error.
        const auto result = WriteScientific(text, text + sizeof text, 1.5, digits);
        EXPECT_EQ(result.ec, std::errc::invalid_argument) << digits;
        EXPECT_EQ(result.ptr, text) << digits;
        // 3·2^-1 is 1.5 again, now through the BinaryFloat overload.
        EXPECT_EQ(WriteScientific(text, text + sizeof text, BinaryFloat{3, -1}, digits).ec,
                  std::errc::invalid_argument);
    }
}

#if LDBL_MANT_DIG == 64
TEST(DecimalText, ScientificOfLongDoubles) {
    // clang-format off
    const long double values[] = {
        0.0L, -0.0L, 0.1L, 1.0L / 3, 0.5L, 1e4000L, 9.99999999999999999995e99L, 1e-4000L,
        std::numeric_limits<long double>::max(), std::numeric_limits<long double>::min(),
        std::numeric_limits<long double>::denorm_min(), 0.12345678901234567890L, 18446744073709551615.0L,
    };
    // clang-format on
    for (const long double value : values) {
        for (const int digits : {1, 2, 17, 18, 19, 21, 37}) {
            ASSERT_TRUE(ScientificAgrees(value, digits));
            ASSERT_TRUE(ScientificAgrees(-value, digits));
            // Steps across boundaries: 2^64 - 1 moves to 2^64 in the next binade, the largest
            // value to infinity, and either zero to the least subnormal.
            ASSERT_TRUE(ScientificAgrees(std::nextafter(value, std::numeric_limits<long double>::infinity()),
                                         digits));
        }
    }
    for (const long double special :
         {std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()}) {
        EXPECT_TRUE(ScientificAgrees(special, 18));
        EXPECT_TRUE(ScientificAgrees(-special, 18));
    }
}

// Any significand, normalised or not, at any exponent of the long double range.
TEST(DecimalText, ScientificOfBinaryFloats) {
    // clang-format off
    const BinaryFloat values[] = {
        {3, -1, false},  {0, 5, true},  {1, -16445, false},  {~std::uint64_t{0}, 16320, false},
        {1, 0, true},    {10, 0, false}, {999999999999999999u, -3, false}, {5, -16445, false},
        {0x8000000000000000u, -16508, false},  // the least normal long double
    };
    // clang-format on
    for (const BinaryFloat& value : values) {
        // Covers 64 set bits at 2^16320, the largest long double, 2^-16445, the least subnormal,
        // and a zero whose negative flag must still give a minus sign.
        for (const int digits : {1, 18, 37}) EXPECT_TRUE(ScientificAgrees(value, digits));
    }
}
#endif

TEST(DecimalText, TextThatDoesNotFitReportsValueTooLarge) {
    // When the text does not fit, SameText compares only the error and the end pointer, since the
    // buffer's content is then unspecified.
    for (const std::ptrdiff_t room : {0, 1, 3, 6}) {
        // "123456" fills a room of 6 exactly and fails in the smaller ones; no terminator is
        // written, so no extra character is needed.
        EXPECT_TRUE(ShortestAgrees(123456.0, room));
        EXPECT_TRUE(ShortestAgrees(-kNaN, room));
        EXPECT_TRUE(FixedAgrees(-0.5, 2, room));
        // "1.50e+00" has 8 characters and fits none of these rooms.
        EXPECT_TRUE(ScientificAgrees(1.5, 3, room));
    }
    // The largest double has 309 integer digits: an exact fit here, one character short on the
    // next line.
    EXPECT_TRUE(FixedAgrees(kMaxDouble, 0, 309));
    EXPECT_TRUE(FixedAgrees(kMaxDouble, 0, 308));
}

TEST(DecimalText, AppendAddsToTheText) {
    std::string text = "x=";
    AppendShortest(text, 65.5);
    text += ';';
    AppendFixed(text, 0.125, 2);
    text += ';';
    AppendFixed(text, 1.0 / 3, 100);  // past the stack buffer
    // The double nearest 1/3 is a multiple of 2^-54, so its expansion ends at decimal 54 and 46
    // zeros fill up the 100.
    EXPECT_EQ(text,
              "x=65.5;0.12;0.3333333333333333148296162562473909929394721984863281250000000000000000000000"
              "000000000000000000000000");
    EXPECT_EQ(FixedText(1.0 / 3, 100), text.substr(text.rfind(';') + 1));
}

// The end pointer matters as much as the value: "1e+x" reads as 1 and stops before the e,
// "infinit" stops after inf, and " 1" and "+1" are no numbers at all. On an error the double must
// keep its starting bits.
TEST(DecimalText, ParseOfSyntax) {
    // clang-format off
    const char* const texts[] = {
        "", "-", "+1", ".", "-.", ".5", "-.5", "1.", "-1.", "1e", "1e+", "1e-", "1e+x", "1E5", "1e0005",
        "1e+05", "0x1p3", " 1", "1 ", "e5", "1..2", "1.2.3", "1,5", "--1", "-+1", "12abc", "00012", "1.e5",
        "-0", "0", "0.000", "-0e5", "nan", "-nan", "NaN", "nAn", "nan(abc_123)", "nan()", "nan(", "nan(a-b)",
        "nanx", "-nan(1)", "inf", "-inf", "INF", "infinity", "-Infinity", "INFINITYx", "infinit", "in", "-in",
        "i", "n", "0e999999999999", "1e-99999999999999999", "1e99999999999999999", "0.0e-99999999999999",
    };
    // clang-format on
    for (const char* text : texts) EXPECT_TRUE(ParseAgrees(text));
}

// Many of these sit at a rounding boundary. 9007199254740993 is 2^53 + 1, a tie that goes to the
// even ...992, and a trailing .0000000001 lifts it to ...994. 2.4703282292062327e-324 is just
// under half the least subnormal, the text ending in 8 just over.
TEST(DecimalText, ParseOfEdgeValues) {
    // clang-format off
    const char* const texts[] = {
        "14.5", "65.5", "0.2623729865299447", "1e23", "8.98846567431158e307", "1e308", "1e309", "1e-400",
        "1e400", "-1e400", "1e-320", "2e-324", "3e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
        "4.9406564584124654e-324", "2.2250738585072011e-308", "2.2250738585072012e-308",
        "2.2250738585072014e-308", "1.7976931348623157e308", "1.7976931348623158e308",
        "1.7976931348623159e308", "9007199254740993", "9007199254740995", "9007199254740993.0000000001",
        "9007199254740992.99999999999", "0.1000000000000000055511151231257827", "123456789012345678901234567890",
        "0.30000000000000004", "4.35", "0.145", "1e-324", "1e-323", "7e-324", "7.4e-324", "7.5e-324",
        // 2^1024 - 2^970, halfway from the largest double to infinity: overflows.
        "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096"
        "330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730"
        "270069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497792",
    };
    // clang-format on
    for (const char* text : texts) {
        EXPECT_TRUE(ParseAgrees(text));
        EXPECT_TRUE(ParseAgrees(std::string("-") + text));
    }
}

// Beyond 800 digits only whether a nonzero digit follows can matter.
TEST(DecimalText, ParseOfLongDigitStrings) {
    // Two runs put a final 1 behind more than 800 digits. 9007199254740993, 800 zeros and e-800 is
    // a tie and reads as ...992; with the 1 and e-801 it must read as ...994.
    const std::string zeros(400, '0');
    // Longer than 800 digits by itself. After ...203124 the nines stay just below the tie at 1 +
    // 2^-53, so that text must round down to 1.
    const std::string nines(900, '9');
    // clang-format off
    const std::string texts[] = {
        "1" + zeros + "e-400",                 // exactly 1
        "0." + zeros + "1e400",                // 0.1
        "0." + zeros + zeros + "1",            // below the least subnormal
        nines,                                 // overflows
        "0." + nines,                          // rounds to 1
        "1." + zeros + zeros + "1",            // 1 and a little: still 1
        // Halfway between 1 and the next double, 1 + 2^-53, then just above it.
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203125" + zeros + "1",
        "1.00000000000000011102230246251565404236316680908203124" + nines,
        "9007199254740993" + zeros + zeros + "e-800",
        "9007199254740993" + zeros + zeros + "1e-801",
    };
    // clang-format on
    for (const std::string& text : texts) EXPECT_TRUE(ParseAgrees(text));
}

}  // namespace
}  // namespace texwater
