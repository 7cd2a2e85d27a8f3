// Bit-exact soil-water values of chosen textures against an independent
// evaluation (soilwater_reference.py: mpmath with every operation rounded to a
// 64-bit significand). Catches faults that the shown decimals cannot: a
// product evaluated in double or in another order, a regrouped sum, a quotient
// instead of the reciprocal, a row's ln(tension) not stored as a double or
// taken of a double quotient. The script says why each texture is there.
#include <gtest/gtest.h>

#include <array>

#include "model/soilwater.h"

namespace texwater {
namespace {

// Runs ComputeSoilWater on fixed textures and demands the very bits of doubles worked out
// elsewhere, with no tolerance. Each table entry pairs one texture with nine expected results; the
// first test gathers the same nine from the returned record and compares them by position. The
// second test goes deep instead of wide: it takes a single texture and compares the Content of
// every tension row. What ties expected values, labels and results together is their common order,
// so a change to one must be made in all three.
struct ReferenceValues {
    // Whole percentages. Silt is not stored because it is what is left: clay 34 with sand 33
    // leaves 33.
    std::int32_t Clay, Sand;
    // CoefA, CoefB, FieldCapacity, WiltingPoint, Saturation, Conductivity,
    // AvailableWater, Content at 45 kPa, Content at 225 kPa.
    std::array<double, 9> fields;
};

// Hexadecimal literals name the bits themselves, so no decimal rounding comes between the script's
// result and the compiled double: -0x1.195810624dd2fp+2 is the value that reads -4.396 in
// decimals. Some entries agree on purpose: clay 0 and clay 2 at sand 0 have the same Saturation,
// and so have clay 1 and clay 3.
const ReferenceValues kReference[] = {
    {0, 0, {-0x1.195810624dd2fp+2, -0x1.91eb851eb851fp+1, 0x1.664a656bdc0c9p-2, 0x1.aa6128c321abap-4, 0x1.7b4d221bcb1dfp-2, 0x1.1ddf9171cf710p+2, 0x1.f764367627435p-3, 0x1.45a2449d0409ep-2, 0x1.861563c079284p-3}},
    {1, 0, {-0x1.1deb851eb851fp+2, -0x1.923443d46b26cp+1, 0x1.5e7d6652fe891p-2, 0x1.a17426a2f9201p-4, 0x1.924f4f97a3671p-2, 0x1.8ad031b5d6750p+2, 0x1.ec40b95480822p-3, 0x1.3e90cbcf68e4ep-2, 0x1.7dc12b731b474p-3}},
    {2, 0, {-0x1.227ef9db22d0ep+2, -0x1.930e7ff583a54p+1, 0x1.576620d2fb0c4p-2, 0x1.9a0eafb2ca8fep-4, 0x1.7b4d221bcb1dfp-2, 0x1.3e2c567a92fadp+1, 0x1.e1c4e9cc90d09p-3, 0x1.382f02688a93bp-2, 0x1.76831eedea0fdp-3}},
    {3, 0, {-0x1.27126e978d4fep+2, -0x1.947a398201cd6p+1, 0x1.5101d19bfdf5ep-2, 0x1.9423262056f24p-4, 0x1.924f4f97a3671p-2, 0x1.ca781751af1f9p+1, 0x1.d7f21027d072ap-3, 0x1.3279b3d5b6453p-2, 0x1.70533213f19b1p-3}},
    {0, 100, {-0x1.28d4fdf3b645ap+3, -0x1.91eb851eb851fp+1, 0x1.2eedd6d6b1c19p-4, 0x1.687f46414dfcep-6, 0x1.310d126142f74p-2, 0x1.46dabd472b9dfp+5, 0x1.a99c0a8cbc84bp-5, 0x1.13517b93c0668p-4, 0x1.49cf3ad599de6p-5}},
    {100, 0, {-0x1.7178d4fdf3b64p+3, -0x1.9570a3d70a3d7p+4, 0x1.530317f52695dp-1, 0x1.23b9b0b3b55cbp-1, 0x1.2ca57a786c227p-1, 0x1.1fed70570e4d6p+2, 0x1.7a4b3a0b89c90p-4, 0x1.4f055e2b11515p-1, 0x1.3a677914b56a6p-1}},
    {20, 40, {-0x1.fe978d4fdf3b6p+2, -0x1.490ff97247454p+2, 0x1.0cab8111fff5cp-2, 0x1.0047809af4488p-3, 0x1.e0437ba9dbed5p-2, 0x1.bda49e216c8d7p-1, 0x1.190f81890ba30p-3, 0x1.fae01bd61f696p-3, 0x1.72a4e82b33668p-3}},
    {34, 33, {-0x1.1e3d68760b1f1p+3, -0x1.bfab35a34ffbcp+2, 0x1.4d87555628200p-2, 0x1.8317f457a41acp-3, 0x1.01c93b9c232eep-1, 0x1.2603571167760p-2, 0x1.17f6b654ac254p-3, 0x1.3f85adf09af0cp-2, 0x1.fbb2562e4a75dp-3}},
    {70, 10, {-0x1.37fdf3b645a1dp+3, -0x1.c85f06f694467p+3, 0x1.17245221e858bp-1, 0x1.ab7fac5c11ccfp-2, 0x1.1ed05f7d9ba40p-1, 0x1.3f18ee4028f0bp-2, 0x1.0591efcf7dc8ep-3, 0x1.11545d25f561ap-1, 0x1.e85255307d3cap-2}},
    {0, 50, {-0x1.676c8b4395810p+2, -0x1.91eb851eb851fp+1, 0x1.e5e0a4d5e02bdp-3, 0x1.211b3dd6dd563p-4, 0x1.562d1a3e870aap-2, 0x1.fd140fc4470b0p+2, 0x1.555305ea7180cp-3, 0x1.b9977ba5266e1p-3, 0x1.087ef64f0ad9dp-3}},
    {95, 5, {-0x1.69add2f1a9fbep+3, -0x1.742161e4f7660p+4, 0x1.4a2b11af140cep-1, 0x1.1851fe4845e56p-1, 0x1.2955b57aa89eap-1, 0x1.1e5a77089d825p+1, 0x1.8ec89b36713c0p-4, 0x1.45ef8044eff57p-1, 0x1.3024d378fcd16p-1}},
    {27, 23, {-0x1.cc9661a104c7ep+2, -0x1.5058f05c1e0e0p+2, 0x1.40e6aad7f076ep-2, 0x1.370cb9af5e670p-3, 0x1.fdea766c65845p-2, 0x1.277dde6ba1589p-1, 0x1.4ac09c008286cp-3, 0x1.2f172a4ed7b4fp-2, 0x1.be466e90ac7e8p-3}},
    {29, 24, {-0x1.ddd8c02016200p+2, -0x1.65a70592e6f7fp+2, 0x1.47aa99481fe6ep-2, 0x1.4b9c7ca46b3f6p-3, 0x1.009d3b60aaa9ep-1, 0x1.ef2a2388c8575p-2, 0x1.43b8b5ebd48e6p-3, 0x1.3688eb40b3e53p-2, 0x1.d1a76e471703cp-3}},
};

TEST(SoilWaterReference, StoredFieldsMatchAnIndependentEvaluationBitForBit) {
    // Labels for the failure message only, in the order of ReferenceValues::fields.
    const char* const names[] = {"CoefA", "CoefB", "FieldCapacity", "WiltingPoint",
                                 "Saturation", "Conductivity", "AvailableWater",
                                 "Content at 45 kPa", "Content at 225 kPa"};
    for (const ReferenceValues& r : kReference) {
        const TSoilWaterProps p = ComputeSoilWater(r.Clay, r.Sand);
        // Row i holds the tension 15 * (i + 1) kPa, so 45 kPa is Rows[2] and 225 kPa is Rows[14].
        const std::array<double, 9> actual = {
            p.CoefA,        p.CoefB,          p.FieldCapacity,   p.WiltingPoint,
            p.Saturation,   p.Conductivity,   p.AvailableWater,  p.Rows[2].Content,
            p.Rows[14].Content};
        for (std::size_t i = 0; i < actual.size(); ++i) {
            // EXPECT_EQ on doubles is exact, where EXPECT_DOUBLE_EQ would let a few units in the
            // last place pass. On failure std::hexfloat stays set for both numbers, so they print
            // in the notation of the table and can be compared digit by digit.
            EXPECT_EQ(actual[i], r.fields[i])
                << names[i] << " of clay " << r.Clay << ", sand " << r.Sand << ": "
                << std::hexfloat << actual[i] << " instead of " << r.fields[i];
        }
    }
}

// Content of every row of clay 34, sand 33, from 15 to 225 kPa.
const double kProfileContent[kTensionRows] = {
    0x1.4d87555628200p-2,
    0x1.4d87555628200p-2,
    0x1.3f85adf09af0cp-2,
    0x1.32a5c23f29a9ep-2,
    0x1.2904fabf73d04p-2,
    0x1.2160aa9e581fep-2,
    0x1.1b11f2aebf2c6p-2,
    0x1.15b7b11b1147dp-2,
    0x1.1114901e2d677p-2,
    0x1.0cff724951a8ep-2,
    0x1.095b7d5c61f6cp-2,
    0x1.0613b27f3e4b4p-2,
    0x1.03185582f4b94p-2,
    0x1.005d50cdae13dp-2,
    0x1.fbb2562e4a75dp-3,
};

// The first two expected contents are equal and are also the FieldCapacity of this texture in
// kReference, about 0.3257: at 15 and 30 kPa the content is held there, and from 45 kPa on it
// falls with each row. The values at 45 and 225 kPa repeat the last two fields of the same
// kReference entry, so a new reference value has to go into both tables.
TEST(SoilWaterReference, EveryRowOfAProfileMatchesBitForBit) {
    const TSoilWaterProps p = ComputeSoilWater(34, 33);
    for (int i = 0; i < kTensionRows; ++i) {
        EXPECT_EQ(p.Rows[i].Content, kProfileContent[i])
            << p.Rows[i].Tension << " kPa: " << std::hexfloat << p.Rows[i].Content
            << " instead of " << kProfileContent[i];
    }
}

}  // namespace
}  // namespace texwater
