// Table-driven natural logarithm: ln x = k ln2 + L_j + ln(1 + u) (see
// extendedlog.h).
//
// Glossary
//   x = m 2^e     m in [1, 2) from the exact parts of x, e an integer
//   j             m's first 7 bits after the point: m in [1 + j/128, 1 + (j+1)/128)
//   inv_j         1 / c_j to 24 bits, c_j the middle of j's interval; inv_0 = 1,
//                 and inv_127 = 1/2 with k = e + 1 (the top interval read as
//                 m/2 in [0.996, 1), so that x just below 1 gives k = 0)
//   k             e, or e + 1 for j = 127; |k| <= 16446
//   L_j           -ln(inv_j) held as hi + lo (L_0 = L_127 = 0)
//   u             m inv_j - 1, |u| < 2^-7 (j = 0), below 2^-8 otherwise;
//                 formed exactly as uh + ul from m's upper and lower 32 bits
//   P(u)          ln(1 + u) - u: -u^2/2 + u^3/3 - ... + -u^10/10
//
// Error budget, in units of the last place (ulp) of the result: k ln2 splits
// into k LN2_HI (48 bits: exact for |k| < 2^16) and k LN2_LO; the hi parts
// add exactly (fast two-sums), so cancellation (x near 1 with k = -1) costs
// nothing; the lo parts, the table and k LN2_LO carry errors below 2^-95
// absolute, far below an ulp wherever |ln x| > 2^-9 (every x with j other than
// 0 and 127, or k not 0); u is exact; the polynomial truncates below 0.002
// ulp and rounds within about 0.012 ulp of a result near u; the final sum
// rounds once (0.5 ulp). Total: within 0.52 ulp.
//
// Every step is Extended arithmetic, so the software Extended gives the
// hardware's bits. Its functions are [[gnu::flatten]]: the software type's
// inline arithmetic (soft_extended_inline.h) goes into each body whole, where
// a 2006 sample spends most of its time; clang 14 flattens one level, so the
// helpers are marked too. The order of operations, and so every bit, is the
// same.
#include "model/extendedlog.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "model/extended_literal.h"

namespace texwater {

namespace {

constexpr int kTableBits = 7;
constexpr int kTableSize = 1 << kTableBits;  // 128 intervals of [1, 2)
constexpr std::uint64_t kLowerBits = 0xffffffffu;  // m's last 32 bits

constexpr Extended kLn2Hi = 0xb17217f7d1cf0000p-64_x;  // ln 2 to 48 bits
constexpr Extended kLn2Lo = 0xf35793c7673007e6p-113_x;  // ln 2 - kLn2Hi

struct Interval {
    Extended inverse;  // inv_j, 24 bits
    Extended lnHi;     // L_j = -ln(inv_j) = lnHi + lnLo
    Extended lnLo;
};

constexpr std::array<Interval, kTableSize> kIntervals = {{
    {0x1000000p-24_x, 0_x, 0_x},  // 0
    {0xfd08e5p-24_x, 0xbee24f3c0856eb09p-70_x, 0xa5120608dc0312efp-136_x},  // 1
    {0xfb1885p-24_x, 0x9e752efa352e3e8ap-69_x, -0xb4454e1de1113ad7p-134_x},  // 2
    {0xf92fb2p-24_x, 0xdcfe057d7c8d081fp-69_x, -0xb997bf21cb02c9adp-134_x},  // 3
    {0xf74e40p-24_x, 0x8d86c8491ecc7e16p-68_x, 0xa2c41dfccd259feep-133_x},  // 4
    {0xf57404p-24_x, 0xac52dabe4726e0e3p-68_x, 0xa8e74f1fcfea92cfp-133_x},  // 5
    {0xf3a0d5p-24_x, 0xcae41b66471fa0f3p-68_x, 0x83b0fa78540f1e6ep-133_x},  // 6
    {0xf1d48cp-24_x, 0xe93b5916d85ae50fp-68_x, 0xf0f10b54b50eb085p-135_x},  // 7
    {0xf00f01p-24_x, 0x83acc124c7238e05p-67_x, -0x96b3fda3e74e12a8p-133_x},  // 8
    {0xee500fp-24_x, 0x929fb09050a0c4ecp-67_x, -0x92cf1817bceaa455p-133_x},  // 9
    {0xec9791p-24_x, 0xa176e6cd32378d42p-67_x, -0xac17f57a4d737d49p-133_x},  // 10
    {0xeae564p-24_x, 0xb032c569ba861dcfp-67_x, -0x8b1d798c2871feb1p-135_x},  // 11
    {0xe93965p-24_x, 0xbed3b483d8967746p-67_x, 0x90200dd4bdc0a698p-133_x},  // 12
    {0xe79373p-24_x, 0xcd5a1129019d77e3p-67_x, 0xcc3990462e84eb5ep-132_x},  // 13
    {0xe5f36dp-24_x, 0xdbc63e95876d8406p-67_x, 0xf0b88ae5553dbdcbp-134_x},  // 14
    {0xe45933p-24_x, 0xea189d4b659b0a96p-67_x, 0xdd7773d0fe0d33c2p-134_x},  // 15
    {0xe2c4a7p-24_x, 0xf85181c88b164fd0p-67_x, -0xd0c48b83f6803e0cp-134_x},  // 16
    {0xe135aap-24_x, 0x8338a79e52cb8f59p-66_x, -0xe6f3b71180f416e6p-132_x},  // 17
    {0xdfac1fp-24_x, 0x8a3c2e373a15ed77p-66_x, 0x82bd250a471640d8p-133_x},  // 18
    {0xde27ebp-24_x, 0x9133799452d6703dp-66_x, -0xe0fe3a105d12a099p-131_x},  // 19
    {0xdca8f1p-24_x, 0x981eba6323feead7p-66_x, -0xb99b62cdd9e4e52cp-131_x},  // 20
    {0xdb2f17p-24_x, 0x9efe1613663157e7p-66_x, -0xea3678c95ad4ff01p-132_x},  // 21
    {0xd9ba42p-24_x, 0xa5d1b934d2af7c19p-66_x, 0xc134be33c4cd9f88p-132_x},  // 22
    {0xd84a5ap-24_x, 0xac99c4b4c104bae2p-66_x, 0xb6918e1fae8a3794p-132_x},  // 23
    {0xd6df44p-24_x, 0xb3566a03956a8717p-66_x, -0xe4e23fe07b57017ep-138_x},  // 24
    {0xd578e9p-24_x, 0xba07c9fe01bdd3c0p-66_x, -0xc785bb3c0b516678p-131_x},  // 25
    {0xd41733p-24_x, 0xc0ae02ce1abff676p-66_x, 0xda207108c03833d5p-133_x},  // 26
    {0xd2ba08p-24_x, 0xc7494814436a2dd3p-66_x, -0xec0a72b3b190bcbbp-132_x},  // 27
    {0xd16154p-24_x, 0xcdd9b2a3efdc47cfp-66_x, -0x87266345ce51ef8bp-131_x},  // 28
    {0xd00d01p-24_x, 0xd45f66f84178e149p-66_x, 0xf20ae636dd7e4dd9p-132_x},  // 29
    {0xcebcf9p-24_x, 0xdada8ba07dad5be6p-66_x, 0x9fde0955c3a23ba6p-131_x},  // 30
    {0xcd7127p-24_x, 0xe14b444860c657fap-66_x, 0x849e4d93dd55b073p-131_x},  // 31
    {0xcc2978p-24_x, 0xe7b1ac904e2f72c7p-66_x, 0xd10b6030f199b666p-132_x},  // 32
    {0xcae5d8p-24_x, 0xee0de6e55f645b87p-66_x, -0xce7349d228406b49p-131_x},  // 33
    {0xc9a634p-24_x, 0xf460128552d2ff69p-66_x, -0xe8e729cd14cb4746p-137_x},  // 34
    {0xc86a79p-24_x, 0xfaa850765bda57fbp-66_x, -0x82bf0876f2a00125p-131_x},  // 35
    {0xc73294p-24_x, 0x807361c56a80f0c4p-65_x, 0xd52b24cad57cfc8cp-130_x},  // 36
    {0xc5fe74p-24_x, 0x838dc3066ac868f9p-65_x, -0x8f8067ecc2a8a816p-130_x},  // 37
    {0xc4ce08p-24_x, 0x86a359ecd5ba8344p-65_x, -0x9c4d6c4bc5980438p-132_x},  // 38
    {0xc3a13ep-24_x, 0x89b437d09d45877bp-65_x, -0xceb5228185870bf8p-131_x},  // 39
    {0xc27806p-24_x, 0x8cc069a2a11b7ddep-65_x, 0xf46c94befc58b887p-130_x},  // 40
    {0xc15250p-24_x, 0x8fc7fd124517956cp-65_x, 0x819924293af24794p-134_x},  // 41
    {0xc0300cp-24_x, 0x92cb008efbb1cf88p-65_x, 0x893a8fdf6b785bf1p-130_x},  // 42
    {0xbf112bp-24_x, 0x95c9809bc4e98536p-65_x, 0xa463c60833a2599bp-131_x},  // 43
    {0xbdf59dp-24_x, 0x98c38d20a20c7e8fp-65_x, -0xd6e8fa1ab65de550p-131_x},  // 44
    {0xbcdd53p-24_x, 0x9bb93413fec31694p-65_x, -0xb12513e28a5e3a88p-130_x},  // 45
    {0xbbc841p-24_x, 0x9eaa7bf40fb8dc83p-65_x, -0x99c0642394556ba3p-130_x},  // 46
    {0xbab656p-24_x, 0xa197797c27409f91p-65_x, -0x98b83e79d6f621e3p-131_x},  // 47
    {0xb9a786p-24_x, 0xa4803476004e9384p-65_x, 0xf37740cb5085fec8p-135_x},  // 48
    {0xb89bc3p-24_x, 0xa764bac10013a68cp-65_x, -0xa1b051eda34da6b9p-130_x},  // 49
    {0xb79301p-24_x, 0xaa4515536e933e57p-65_x, 0xc5fb43c7a01d16a4p-130_x},  // 50
    {0xb68d31p-24_x, 0xad215619a67f21b4p-65_x, -0xf2d7918538225eacp-130_x},  // 51
    {0xb58a48p-24_x, 0xaff984753c9ed684p-65_x, -0xc1bc378de1684015p-130_x},  // 52
    {0xb48a3ap-24_x, 0xb2cdab1c1f0fa313p-65_x, -0x9eaa949e4c14e505p-131_x},  // 53
    {0xb38cfap-24_x, 0xb59dd82daca21f0fp-65_x, -0xae8ad60f156ab3dap-133_x},  // 54
    {0xb2927cp-24_x, 0xb86a178bc491bcbdp-65_x, 0xce04541cab47f551p-131_x},  // 55
    {0xb19ab6p-24_x, 0xbb326fe5cede92edp-65_x, 0xa88ce0f3f34d4c49p-131_x},  // 56
    {0xb0a59bp-24_x, 0xbdf6f10fbd7e2032p-65_x, -0xf1cee87e775bc379p-134_x},  // 57
    {0xafb322p-24_x, 0xc0b79fd906a4f812p-65_x, -0x8f5d8abbf169fd23p-130_x},  // 58
    {0xaec33ep-24_x, 0xc3748d2d985d0894p-65_x, -0xc9ca16baeea390e1p-132_x},  // 59
    {0xadd5e6p-24_x, 0xc62dbed6c5a469a3p-65_x, -0xad373ff6b8c274ccp-130_x},  // 60
    {0xaceb10p-24_x, 0xc8e33dfa2d42653ep-65_x, 0xf9b1105414b109f7p-131_x},  // 61
    {0xac02b0p-24_x, 0xcb951a289a8ac44cp-65_x, -0xfd8b57ce74579a35p-130_x},  // 62
    {0xab1cbep-24_x, 0xce435792e04325e1p-65_x, 0x898fe55f1db9a748p-135_x},  // 63
    {0xaa392fp-24_x, 0xd0ee03c8adccc4c1p-65_x, 0x944a65a8613c37b1p-131_x},  // 64
    {0xa957fbp-24_x, 0xd39523d15ecf8296p-65_x, 0xed289983b672c0efp-131_x},  // 65
    {0xa87917p-24_x, 0xd638c62cc5872109p-65_x, 0xb1eb85a90df7bcd0p-130_x},  // 66
    {0xa79c7bp-24_x, 0xd8d8f0bbefe2e012p-65_x, -0xe1a6fe263fe0f676p-130_x},  // 67
    {0xa6c21ep-24_x, 0xdb75accde79aedaep-65_x, 0x90cca51ac638214dp-130_x},  // 68
    {0xa5e9f7p-24_x, 0xde0f041e6d68555dp-65_x, -0xbc7d7b608a48dfcap-131_x},  // 69
    {0xa513fdp-24_x, 0xe0a500d6af81a258p-65_x, -0xf2856e79e836b0f4p-130_x},  // 70
    {0xa44029p-24_x, 0xe337a751fb7fc1b0p-65_x, -0x947207553358d3dap-130_x},  // 71
    {0xa36e72p-24_x, 0xe5c7027e6bd6a32fp-65_x, 0xeecd6acc2b0cb31bp-130_x},  // 72
    {0xa29ecfp-24_x, 0xe8531db990f325f4p-65_x, -0xcc79f6526de46ee1p-131_x},  // 73
    {0xa1d13ap-24_x, 0xeadbfb531634b15cp-65_x, 0x826c6a9d9c80aa77p-130_x},  // 74
    {0xa105a9p-24_x, 0xed61aa9362cabab9p-65_x, 0xe6a1d32f81985cc7p-130_x},  // 75
    {0xa03c17p-24_x, 0xefe42b4a36ae3885p-65_x, -0xf74e894aead11fddp-131_x},  // 76
    {0x9f747ap-24_x, 0xf2638d8743b825eap-65_x, 0xf24890a0a7236336p-130_x},  // 77
    {0x9eaecdp-24_x, 0xf4dfd1bac31030d4p-65_x, 0xeb7125c1e740e7f8p-130_x},  // 78
    {0x9deb07p-24_x, 0xf759058006efc09dp-65_x, 0xdc5942d0af46a188p-131_x},  // 79
    {0x9d2922p-24_x, 0xf9cf2d2008f303ecp-65_x, 0xdfbc5243c7875598p-135_x},  // 80
    {0x9c6917p-24_x, 0xfc42506df4f67bbcp-65_x, 0xace16e94b09df48cp-132_x},  // 81
    {0x9baadfp-24_x, 0xfeb27791b0ac16ebp-65_x, 0x9e229bd15030435ep-130_x},  // 82
    {0x9aee73p-24_x, 0x808fd5842ffc50cdp-64_x, 0xdd407f288923e9e3p-133_x},  // 83
    {0x9a33cdp-24_x, 0x81c4f829731a12fep-64_x, -0xa885732dfb092822p-130_x},  // 84
    {0x997ae7p-24_x, 0x82f8a69c322d1ee9p-64_x, 0xae01ca446be038fdp-129_x},  // 85
    {0x98c3bbp-24_x, 0x842ae3e35a288481p-64_x, 0xc125b37ae6181e65p-130_x},  // 86
    {0x980e41p-24_x, 0x855bb68770a6b713p-64_x, 0x9be169e32c543e95p-131_x},  // 87
    {0x975a75p-24_x, 0x868b1e80ceb5c071p-64_x, -0xb9a9757a30f26de7p-129_x},  // 88
    {0x96a850p-24_x, 0x87b920f4da4beaf5p-64_x, 0x887790b88ec575a6p-132_x},  // 89
    {0x95f7ccp-24_x, 0x88e5c1803e680d0cp-64_x, 0xe237601dfab0c295p-129_x},  // 90
    {0x9548e5p-24_x, 0x8a11007621ea6629p-64_x, 0xf166a2bd08a2e2ecp-130_x},  // 91
    {0x949b93p-24_x, 0x8b3ae5225d3076e9p-64_x, 0xcc7b40391935265fp-129_x},  // 92
    {0x93efd2p-24_x, 0x8c637019ae7844b0p-64_x, -0xd7696a2cc3ce78d0p-129_x},  // 93
    {0x93459cp-24_x, 0x8d8aa57fed14fb47p-64_x, 0xe14aa474013a13aap-129_x},  // 94
    {0x929cecp-24_x, 0x8eb087df3b80190ap-64_x, 0xeac6b41d723b4c3cp-129_x},  // 95
    {0x91f5bdp-24_x, 0x8fd519df384a7ee5p-64_x, -0x8498426d6124624bp-130_x},  // 96
    {0x915009p-24_x, 0x90f860082df761bbp-64_x, 0xb0f3f260e19e3ff7p-129_x},  // 97
    {0x90abccp-24_x, 0x921a5b7e41c99f19p-64_x, -0xbb8cf0cc265dad59p-129_x},  // 98
    {0x900901p-24_x, 0x933b0f42a1874bc2p-64_x, -0xa5fe5be2c1a57020p-130_x},  // 99
    {0x8f67a2p-24_x, 0x945a803db03c1a5ap-64_x, 0x9f9a8f3ff862c0e5p-131_x},  // 100
    {0x8ec7abp-24_x, 0x9578afe832057d9ep-64_x, 0xca084a3320b092cap-134_x},  // 101
    {0x8e2918p-24_x, 0x96959fd176e4f37ep-64_x, -0xb1686038ffd1787dp-130_x},  // 102
    {0x8d8be3p-24_x, 0x97b1553d84aa4b41p-64_x, -0xbc884d8e740a8b11p-131_x},  // 103
    {0x8cf009p-24_x, 0x98cbd0243ff36064p-64_x, -0xcb77726a2a87ae8ep-129_x},  // 104
    {0x8c5584p-24_x, 0x99e51605944cab89p-64_x, -0xa2c9a526226bd07bp-130_x},  // 105
    {0x8bbc51p-24_x, 0x9afd27099b7513ffp-64_x, -0xafaf3cd96eeb02a0p-134_x},  // 106
    {0x8b246bp-24_x, 0x9c140715c3cc5562p-64_x, -0xdf76af3d4af85a02p-130_x},  // 107
    {0x8a8dcdp-24_x, 0x9d29ba2ef5efd331p-64_x, 0xc224a8997a25cfb4p-129_x},  // 108
    {0x89f874p-24_x, 0x9e3e40c3b9907949p-64_x, 0xfe95b7df59020996p-129_x},  // 109
    {0x89645cp-24_x, 0x9f519d2f597b06e7p-64_x, -0xc8725c4593a0926dp-130_x},  // 110
    {0x88d181p-24_x, 0xa063d1e506e75ab5p-64_x, 0xe4531739e92d28e3p-129_x},  // 111
    {0x883fdep-24_x, 0xa174e350fc05fb27p-64_x, 0xfb8f0650c39e8a07p-129_x},  // 112
    {0x87af70p-24_x, 0xa284d2399dd85f02p-64_x, -0xec7d3ecfb140b03bp-134_x},  // 113
    {0x872033p-24_x, 0xa393a15a9d559aeep-64_x, -0x9922fa930fc9516dp-131_x},  // 114
    {0x869223p-24_x, 0xa4a1538817e06737p-64_x, -0xced08d2870136a1ep-129_x},  // 115
    {0x86053cp-24_x, 0xa5adebaeb713aff7p-64_x, 0xbf79840687f7d91fp-132_x},  // 116
    {0x85797cp-24_x, 0xa6b968fdcfe85a02p-64_x, -0xad109954f5e64148p-129_x},  // 117
    {0x84eeddp-24_x, 0xa7c3d261813758e7p-64_x, -0xa8854657e4af5808p-131_x},  // 118
    {0x84655ep-24_x, 0xa8cd2543d1a27cb8p-64_x, 0xc7fff324b49e4b2fp-129_x},  // 119
    {0x83dcf9p-24_x, 0xa9d568c4ccdc11ddp-64_x, -0x8a7916125085dae3p-131_x},  // 120
    {0x8355adp-24_x, 0xaadc9a6ea05e6fcdp-64_x, -0xcd0d464b437b4e15p-129_x},  // 121
    {0x82cf75p-24_x, 0xabe2bfa0b78c8446p-64_x, -0x9d1de27773b903fcp-130_x},  // 122
    {0x824a4ep-24_x, 0xace7d9edd744363cp-64_x, 0xd787365937a8e7f4p-130_x},  // 123
    {0x81c636p-24_x, 0xadebe90138e3bbf2p-64_x, -0xe4e33d740be69d21p-130_x},  // 124
    {0x814328p-24_x, 0xaeeef280a4c921dap-64_x, -0xb9135ecc580dd68bp-132_x},  // 125
    {0x80c122p-24_x, 0xaff0f63c8c48f2bdp-64_x, -0xb6a57df8268db0dep-131_x},  // 126
    {0x800000p-24_x, 0_x, 0_x},  // 127
}};

// ln(1 + u) - u for |u| < 2^-7: the Taylor terms from u^2 to u^10, Horner.
[[gnu::flatten]] Extended LnOnePlusMinusU(Extended u) {
    constexpr Extended c2 = -0x8000000000000000p-64_x;   // -1/2
    constexpr Extended c3 = 0xaaaaaaaaaaaaaaabp-65_x;   // 1/3, nearest
    constexpr Extended c4 = -0x8000000000000000p-65_x;   // -1/4
    constexpr Extended c5 = 0xcccccccccccccccdp-66_x;   // 1/5
    constexpr Extended c6 = -0xaaaaaaaaaaaaaaabp-66_x;  // -1/6
    constexpr Extended c7 = 0x9249249249249249p-66_x;   // 1/7
    constexpr Extended c8 = -0x8000000000000000p-66_x;   // -1/8
    constexpr Extended c9 = 0xe38e38e38e38e38ep-67_x;   // 1/9
    constexpr Extended c10 = -0xcccccccccccccccdp-67_x;  // -1/10
    return u * u * (c2 + u * (c3 + u * (c4 + u * (c5 + u * (c6 + u * (c7 + u * (c8 + u * (c9 + u * c10))))))));
}

// a + b = sum + error exactly.
struct TwoSum {
    Extended sum, error;
};

// Knuth's two-sum, for any order of magnitudes.
[[gnu::flatten]] TwoSum Add(Extended a, Extended b) {
    const Extended sum = a + b;
    const Extended bPart = sum - a;
    const Extended aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

// Dekker's fast two-sum, for a = 0 or |a| >= |b|.
[[gnu::flatten]] TwoSum AddSmaller(Extended a, Extended b) {
    const Extended sum = a + b;
    return {sum, b - (sum - a)};
}

// m inv - 1 = uh + ul exactly, m = significand 2^-63: m's upper and lower 32
// bits are integers below 2^32, exact in any conversion.
[[gnu::flatten]] TwoSum Reduced(std::uint64_t significand, Extended inverse) {
    const Extended upper = Extended(static_cast<std::int64_t>(significand >> 32)) * 0x1p-31_x;
    const Extended lower = Extended(static_cast<std::int64_t>(significand & kLowerBits)) * 0x1p-63_x;
    return Add(upper * inverse - 1, lower * inverse);  // each term exact
}

// ln x for finite x > 0.
[[gnu::flatten]] Extended LnOfPositive(Extended x) {
    ExtendedParts parts = PartsOf(x);
    const int shift = std::countl_zero(parts.significand);  // subnormals
    parts.significand <<= shift;
    const std::int32_t e = parts.exponent - shift + 63;
    const auto j = static_cast<int>((parts.significand >> (63 - kTableBits)) & (kTableSize - 1));
    const Interval& t = kIntervals[j];
    const Extended k = e + (j == kTableSize - 1 ? 1 : 0);
    const TwoSum u = Reduced(parts.significand, t.inverse);
    // Each sum's first term is 0 or the larger: |L_j| < ln 2 <= |k ln2| for
    // k != 0, and |k ln2 + L_j| >= 0.0058 > |u| unless it is 0 (k = 0 with
    // j = 0 or 127).
    const TwoSum s = AddSmaller(k * kLn2Hi, t.lnHi);
    const TwoSum h = AddSmaller(s.sum, u.sum);
    const Extended small = (s.error + (k * kLn2Lo + t.lnLo)) + ((u.error - u.error * u.sum) + LnOnePlusMinusU(u.sum));
    return h.sum + (h.error + small);
}

}  // namespace

[[gnu::flatten]] Extended ExtendedLog(Extended x) {
    if (isnan(x)) return x + x;
    if (x < 0) return (x - x) / (x - x);  // the invalid operation's NaN
    if (x == 0) return -1 / fabs(x);     // -infinity
    if (isinf(x)) return x;
    return LnOfPositive(x);
}

}  // namespace texwater
