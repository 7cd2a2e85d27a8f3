// Table-driven exponential: e^x = 2^m * 2^(j/32) * e^r (see extendedexp.h).
//
// Error budget, in units of the last place (ulp) of the result: 2^(j/32) is
// held as hi + lo, hi its nearest Extended and lo the nearest Extended of the
// remainder, so the table itself is exact to about 2^-64 ulp; n * ln2/32
// splits into L1 (40 significant bits, so n * L1 is exact for |n| < 2^24,
// i.e. |x| < 500000) and L2; x - n L1 is exact, and r loses well under 0.01
// ulp; the degree-8 Taylor polynomial of e^r - 1 truncates below 1e-4 ulp;
// the final sum rounds once (0.5 ulp). Scaling by 2^m is exact where the
// result is normal; a subnormal result is rounded a second time.
//
// Every step is Extended arithmetic, so the software Extended gives the
// hardware's bits. Its functions are [[gnu::flatten]]: the software type's
// inline arithmetic (soft_extended_inline.h) goes into each body whole, where
// a 2006 sample spends most of its time; clang 14 flattens one level, so the
// helpers are marked too. The order of operations, and so every bit, is the
// same.
#include "model/extendedexp.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "model/extended_literal.h"

namespace texwater {

namespace {

constexpr int kTableBits = 5;
constexpr int kTableSize = 1 << kTableBits;  // 32 steps per octave

// e^x overflows above 11356.52 and is below half the smallest subnormal
// (2^-16446) below -11399.5: beyond these bounds the result is infinity or 0.
constexpr Extended kOverflowBound = 11400;
constexpr Extended kUnderflowBound = -11400;
constexpr std::int32_t kMinNormalPower = -16382;  // 2^m is a normal Extended
constexpr std::int32_t kMaxNormalPower = 16383;   // for m in this range

constexpr Extended kInvStep = 0xb8aa3b295c17f0bcp-58_x;  // 32 / ln 2
constexpr Extended kStepHi = 0xb17217f7d1000000p-69_x;   // ln2/32, first 40 bits
constexpr Extended kStepLo = 0xcf79abc9e3b39804p-109_x;  // ln2/32 - kStepHi

struct TwoPart {
    Extended hi, lo;
};

// 2^(j/32) = hi + lo for j = 0..31.
constexpr std::array<TwoPart, kTableSize> kPow2Fraction = {{
    {0x8000000000000000p-63_x, 0_x},
    {0x82cd8698ac2ba1d7p-63_x, 0xf8a91d6d19482ffdp-129_x},
    {0x85aac367cc487b15p-63_x, -0xe8da91cf7aacf938p-129_x},
    {0x88980e8092da8527p-63_x, 0xbbf1aed9318ceac6p-128_x},
    {0x8b95c1e3ea8bd6e7p-63_x, -0x8373af14eb586dfdp-132_x},
    {0x8ea4398b45cd53c0p-63_x, 0xb70051321e0f5317p-129_x},
    {0x91c3d373ab11c336p-63_x, 0xfd6d8e0ae5ac9d82p-131_x},
    {0x94f4efa8fef70961p-63_x, 0xba2beb4495477951p-129_x},
    {0x9837f0518db8a96fp-63_x, 0x8d5a46305c85ededp-128_x},
    {0x9b8d39b9d54e5539p-63_x, -0xbaafd0bab86781c2p-128_x},
    {0x9ef5326091a111aep-63_x, -0xbeddc1ec288c045dp-128_x},
    {0xa27043030c496819p-63_x, -0xc90bf620fe6042b1p-128_x},
    {0xa5fed6a9b15138eap-63_x, 0xe5ebfb10b88380d9p-130_x},
    {0xa9a15ab4ea7c0ef8p-63_x, 0xa83c49d86a63f4e6p-128_x},
    {0xad583eea42a14ac6p-63_x, 0x93015191eb345d89p-128_x},
    {0xb123f581d2ac2590p-63_x, -0xf05f902d25bd44e3p-128_x},
    {0xb504f333f9de6484p-63_x, 0xb2fb1366ea957d3ep-128_x},
    {0xb8fbaf4762fb9ee9p-63_x, 0xdc3cbbc2b35b2d0dp-130_x},
    {0xbd08a39f580c36bfp-63_x, -0xaefdc09325e0a10cp-128_x},
    {0xc12c4cca66709456p-63_x, 0xf88afab34a010f6bp-128_x},
    {0xc5672a115506daddp-63_x, 0xf8ab432593767cdep-129_x},
    {0xc9b9bd866e2f27a3p-63_x, -0xfe3c0dabf5dd2d04p-128_x},
    {0xce248c151f8480e4p-63_x, -0xee53e3835069c895p-130_x},
    {0xd2a81d91f12ae45ap-63_x, 0x912472be1ef20143p-130_x},
    {0xd744fccad69d6af4p-63_x, 0xe69a2ee640b4ff78p-129_x},
    {0xdbfbb797daf23755p-63_x, 0xf610356a78a6a991p-129_x},
    {0xe0ccdeec2a94e111p-63_x, 0xcb12a091ba667944p-132_x},
    {0xe5b906e77c8348a8p-63_x, 0xf2f47a5276dd8765p-130_x},
    {0xeac0c6e7dd24392fp-63_x, -0xbf4a29323e46ac15p-129_x},
    {0xefe4b99bdcdaf5cbp-63_x, 0x8cac39ed291b7226p-128_x},
    {0xf5257d152486cc2cp-63_x, 0xf73a18f5db301f87p-128_x},
    {0xfa83b2db722a033ap-63_x, 0xf84b762862baff99p-128_x},
}};

// e^r - 1 for |r| <= ln2/64: r + r^2/2! + ... + r^8/8!, Horner from the top.
[[gnu::flatten]] Extended ExpMinusOne(Extended r) {
    constexpr Extended c2 = 0x8000000000000000p-64_x;  // 1/2!
    constexpr Extended c3 = 0xaaaaaaaaaaaaaaabp-66_x;  // 1/3!, nearest
    constexpr Extended c4 = 0xaaaaaaaaaaaaaaabp-68_x;  // 1/4!
    constexpr Extended c5 = 0x8888888888888889p-70_x;  // 1/5!
    constexpr Extended c6 = 0xb60b60b60b60b60bp-73_x;  // 1/6!
    constexpr Extended c7 = 0xd00d00d00d00d00dp-76_x;  // 1/7!
    constexpr Extended c8 = 0xd00d00d00d00d00dp-79_x;  // 1/8!
    return r + r * r * (c2 + r * (c3 + r * (c4 + r * (c5 + r * (c6 + r * (c7 + r * c8))))));
}

// 2^m, exact, for kMinNormalPower <= m <= kMaxNormalPower.
[[gnu::flatten]] Extended PowerOfTwo(std::int32_t m) {
    return ExtendedOfParts({std::uint64_t{1} << 63, m - 63, false});
}

// 2^m for |m| <= 1022 as a double, exact in Extended: where the model stays,
// and a cheaper conversion than the general one.
[[gnu::flatten]] Extended DoublePowerOfTwo(std::int32_t m) {
    const std::uint64_t bits = static_cast<std::uint64_t>(1023 + m) << 52;
    double power = 0;
    std::memcpy(&power, &bits, sizeof power);
    return power;
}

// scaled * 2^m for 0.98 < scaled < 2 and |m| <= 16448, rounded once: beyond
// the normal powers the scale comes in two steps, the first of them exact.
[[gnu::flatten]] Extended Scaled(Extended scaled, std::int32_t m) {
    if (m > kMaxNormalPower) return (scaled * PowerOfTwo(kMaxNormalPower)) * PowerOfTwo(m - kMaxNormalPower);
    if (m < kMinNormalPower) return (scaled * PowerOfTwo(m + 200)) * PowerOfTwo(-200);
    if (m >= -1022 && m <= 1022) return scaled * DoublePowerOfTwo(m);
    return scaled * PowerOfTwo(m);
}

}  // namespace

[[gnu::flatten]] Extended ExtendedExp(Extended x) {
    if (isnan(x)) return x + x;
    if (x > kOverflowBound) return std::numeric_limits<Extended>::infinity();
    if (x < kUnderflowBound) return 0;
    const std::int64_t n = llrint(x * kInvStep);
    const Extended nf = static_cast<Extended>(n);
    const Extended r = (x - nf * kStepHi) - nf * kStepLo;
    const TwoPart& t = kPow2Fraction[n & (kTableSize - 1)];
    const Extended scaled = t.hi + (t.lo + t.hi * ExpMinusOne(r));
    return Scaled(scaled, static_cast<std::int32_t>(n >> kTableBits));  // n >> 5 rounds toward -inf
}

}  // namespace texwater
