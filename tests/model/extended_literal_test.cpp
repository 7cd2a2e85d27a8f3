// The _x literal: every published constant of the two models is the nearest
// Extended of its digits, the same as GCC's x87 long double literal; random
// decimal texts, ties between two Extended values and their neighbours read
// as the C library's correctly rounded strtold reads them. x86-64 only.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/extended.h"
#include "model/extended_literal.h"

namespace texwater {
namespace {

bool SameValue(ExtendedParts a, ExtendedParts b) {
    const SoftExtended x = SoftExtended::FromParts(a), y = SoftExtended::FromParts(b);
    return x.SignExponent() == y.SignExponent() && x.Significand() == y.Significand();
}

struct Published {
    const char* text;
    Extended parsed;   // text_x
    long double x87;   // textL, rounded by the compiler
};

#define TEXWATER_PUBLISHED(digits) {#digits, digits##_x, digits##L}

const Published kPublished[] = {
    // 1986
    TEXWATER_PUBLISHED(1.0986), TEXWATER_PUBLISHED(2.70805), TEXWATER_PUBLISHED(4.396),
    TEXWATER_PUBLISHED(0.0715), TEXWATER_PUBLISHED(4.88e-4), TEXWATER_PUBLISHED(4.285e-5),
    TEXWATER_PUBLISHED(3.14), TEXWATER_PUBLISHED(0.00222), TEXWATER_PUBLISHED(3.48e-5),
    TEXWATER_PUBLISHED(0.1276), TEXWATER_PUBLISHED(0.332), TEXWATER_PUBLISHED(7.251e-4),
    TEXWATER_PUBLISHED(0.03671), TEXWATER_PUBLISHED(3.895), TEXWATER_PUBLISHED(0.1103),
    TEXWATER_PUBLISHED(8.7546e-4), TEXWATER_PUBLISHED(12.012), TEXWATER_PUBLISHED(0.0755),
    // 2006
    TEXWATER_PUBLISHED(2.65), TEXWATER_PUBLISHED(0.005), TEXWATER_PUBLISHED(33.0),
    TEXWATER_PUBLISHED(1500.0), TEXWATER_PUBLISHED(36.0), TEXWATER_PUBLISHED(0.024),
    TEXWATER_PUBLISHED(0.487), TEXWATER_PUBLISHED(0.006), TEXWATER_PUBLISHED(0.013),
    TEXWATER_PUBLISHED(0.068), TEXWATER_PUBLISHED(0.031), TEXWATER_PUBLISHED(0.14),
    TEXWATER_PUBLISHED(0.02), TEXWATER_PUBLISHED(0.251), TEXWATER_PUBLISHED(0.195),
    TEXWATER_PUBLISHED(0.011), TEXWATER_PUBLISHED(0.027), TEXWATER_PUBLISHED(0.452),
    TEXWATER_PUBLISHED(0.299), TEXWATER_PUBLISHED(1.283), TEXWATER_PUBLISHED(0.374),
    TEXWATER_PUBLISHED(0.015), TEXWATER_PUBLISHED(0.278), TEXWATER_PUBLISHED(0.034),
    TEXWATER_PUBLISHED(0.022), TEXWATER_PUBLISHED(0.018), TEXWATER_PUBLISHED(0.584),
    TEXWATER_PUBLISHED(0.078), TEXWATER_PUBLISHED(0.636), TEXWATER_PUBLISHED(0.107),
    TEXWATER_PUBLISHED(21.67), TEXWATER_PUBLISHED(27.93), TEXWATER_PUBLISHED(81.97),
    TEXWATER_PUBLISHED(71.12), TEXWATER_PUBLISHED(8.29), TEXWATER_PUBLISHED(14.05),
    TEXWATER_PUBLISHED(27.16), TEXWATER_PUBLISHED(0.113), TEXWATER_PUBLISHED(0.70),
    TEXWATER_PUBLISHED(0.097), TEXWATER_PUBLISHED(0.043), TEXWATER_PUBLISHED(0.2),
    TEXWATER_PUBLISHED(0.8),
    // Hexadecimal, exact, and with more than 64 bits halfway: to even.
    TEXWATER_PUBLISHED(0xb17217f7d1cf79abp-64), TEXWATER_PUBLISHED(0x1.8p-16382),
    TEXWATER_PUBLISHED(0x1.00000000000000010p0), TEXWATER_PUBLISHED(0x1.00000000000000030p0),
};

#undef TEXWATER_PUBLISHED

TEST(ExtendedLiteral, PublishedConstantsAreTheX87Literals) {
    for (const Published& p : kPublished) {
        EXPECT_TRUE(SameValue(PartsOf(p.parsed), SoftOfX87(p.x87).Parts())) << p.text;
    }
    // A leading minus is the exact negation.
    EXPECT_TRUE(SameValue(PartsOf(-1.0986_x), SoftOfX87(-1.0986L).Parts()));
}

ExtendedParts StrtoldParts(const std::string& text) {
    return SoftOfX87(std::strtold(text.c_str(), nullptr)).Parts();
}

std::uint64_t NextRandom(std::uint64_t& state) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 11;
}

// Up to 24 digits with the point anywhere and exponents to ±60.
TEST(ExtendedLiteral, RandomDecimalTextsReadAsStrtold) {
    std::uint64_t state = 42;
    for (int i = 0; i < 20'000; ++i) {
        std::string text;
        const int digits = 1 + static_cast<int>(NextRandom(state) % 24);
        const int point = static_cast<int>(NextRandom(state) % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + NextRandom(state) % 10);
        }
        if (text.back() == '.' || text.front() == '.') text = "0" + text + "0";
        if (NextRandom(state) % 2) text += "e" + std::to_string(static_cast<int>(NextRandom(state) % 121) - 60);
        if (std::strtold(text.c_str(), nullptr) == 0) continue;
        ASSERT_TRUE(SameValue(literal::NearestParts(text.data(), text.size()), StrtoldParts(text))) << text;
    }
}

std::string DecimalOf(unsigned __int128 n) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return text;
}

// (2m + 1) 2^-(k+1) for m with 64 bits lies halfway between two Extended values;
// written exactly as (2m + 1) 5^(k+1) / 10^(k+1), and one unit of its last
// digit above and below.
TEST(ExtendedLiteral, TiesRoundToEvenAndTheirNeighboursToNearest) {
    std::uint64_t state = 7;
    for (int i = 0; i < 3'000; ++i) {
        const std::uint64_t m = NextRandom(state) | (NextRandom(state) << 53) | (std::uint64_t{1} << 63);
        const int k = static_cast<int>(NextRandom(state) % 26);
        unsigned __int128 digits = (static_cast<unsigned __int128>(m) << 1) | 1;
        for (int j = 0; j <= k; ++j) digits *= 5;
        for (const int step : {0, 1, -1}) {
            const std::string text = DecimalOf(digits + step) + "e-" + std::to_string(k + 1);
            ASSERT_TRUE(SameValue(literal::NearestParts(text.data(), text.size()), StrtoldParts(text))) << text;
        }
    }
}

}  // namespace
}  // namespace texwater
