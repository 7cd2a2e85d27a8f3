// Every texture of the domain through the program in its default mode: each
// stored quantity reads back to the model's double, bit for bit, with a
// decimal point (',' separator) and with a decimal comma (';' separator).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

#include "model/shown_quantities.h"
#include "model/soilwater.h"
#include "model/texture_class.h"
#include "tests/batch/run_batch.h"

namespace texwater::batch::testing {
namespace {

// One CSV dialect to test. Separator and Decimal must differ, or a number's decimal mark would
// split its field.
struct ExactCase {
    const char* Name;
    char Separator;
    char Decimal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ExactCase's namespace;
// without it, failures would show the parameter as raw bytes.
void PrintTo(const ExactCase& c, std::ostream* out) { *out << c.Name; }

class AllTexturesExact : public ::testing::TestWithParam<ExactCase> {};

TEST_P(AllTexturesExact, EveryQuantityReadsBackBitForBit) {
    const ExactCase& c = GetParam();
    // One run covers the whole domain, so the program starts once per dialect and not once per
    // texture.
    const BatchRun run = RunProgram({}, AllTexturesCsv(c.Separator));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto rows = ParseCsv(run.out, c.Separator);
    // One header and 5151 textures. This has to be an ASSERT, since the loops below index rows
    // without checking.
    ASSERT_EQ(rows.size(), 5152u);
    const auto& header = rows[0];
    // Columns are looked up by their header names, so most of them may move without breaking the
    // test; error must stay last.
    auto at = [&](const std::string& name) { return ColumnIndex(header, name); };
    const std::size_t clayUsed = at("clay_used"), sandUsed = at("sand_used"), silt = at("silt"),
                      textureClass = at("texture_class"), saturation = at("saturation"),
                      fieldCapacity = at("field_capacity"), wiltingPoint = at("wilting_point"),
                      availableWater = at("available_water"), ksat = at("ksat_cm_h"),
                      liters = at("available_water_l"), rate = at("drainage_l_h"), hours = at("drainage_h"),
                      water15 = at("water_15"), air15 = at("air_15"), error = at("error");
    ASSERT_EQ(header.size(), error + 1) << "error is the last column";

    // r starts after the header and advances with the inner loop, so the loops must run in the
    // same order as those in AllTexturesCsv: clay 1, sand 0 is rows[102] in both.
    std::size_t r = 1;
    for (int clay = 0; clay <= 100; ++clay) {
        for (int sand = 0; clay + sand <= 100; ++sand, ++r) {
            SCOPED_TRACE(::testing::Message() << "clay " << clay << ", sand " << sand);
            const auto& row = rows[r];
            ASSERT_EQ(row.size(), header.size());
            // The expected values are computed in the test process from the same whole percentages
            // the program read as text.
            const TSoilWaterProps p = ComputeSoilWater(clay, sand);
            // The percentages are compared as text, so they must come back as plain integers: clay
            // 20 and sand 45 need silt "35", not "35.0".
            EXPECT_EQ(row[clayUsed], std::to_string(clay));
            EXPECT_EQ(row[sandUsed], std::to_string(sand));
            EXPECT_EQ(row[silt], std::to_string(100 - clay - sand));
            EXPECT_EQ(row[textureClass], TextureClassName(TextureClassOf(clay, sand)));
            EXPECT_TRUE(ReadsBackTo(row[saturation], c.Decimal, p.Saturation));
            EXPECT_TRUE(ReadsBackTo(row[fieldCapacity], c.Decimal, p.FieldCapacity));
            EXPECT_TRUE(ReadsBackTo(row[wiltingPoint], c.Decimal, p.WiltingPoint));
            EXPECT_TRUE(ReadsBackTo(row[availableWater], c.Decimal, p.AvailableWater));
            EXPECT_TRUE(ReadsBackTo(row[ksat], c.Decimal, p.Conductivity));
            // Liters: the window's tenths of a liter, unrounded, over ten.
            EXPECT_TRUE(ReadsBackTo(row[liters], c.Decimal,
                                    static_cast<double>(ColumnAvailableWaterTenths(p) / 10)));
            // Where drainage is not shown, both cells must be empty; a 0 would fail.
            if (DrainageShown(p)) {
                EXPECT_TRUE(ReadsBackTo(row[rate], c.Decimal, static_cast<double>(DrainageTenthsPerHour(p) / 10)));
                EXPECT_TRUE(ReadsBackTo(row[hours], c.Decimal, static_cast<double>(DrainageHours(p))));
            } else {
                EXPECT_EQ(row[rate], "");
                EXPECT_EQ(row[hours], "");
            }
            // Only the first water and air columns are looked up by name. The others must follow
            // them without gaps, in the order of p.Rows.
            for (std::size_t i = 0; i < p.Rows.size(); ++i) {
                EXPECT_TRUE(ReadsBackTo(row[water15 + i], c.Decimal, p.Rows[i].Water)) << "row " << i;
                EXPECT_TRUE(ReadsBackTo(row[air15 + i], c.Decimal, p.Rows[i].Air)) << "row " << i;
            }
            EXPECT_EQ(row[error], "");
            // EXPECT failures do not end the test, so without this a single systematic error would
            // be reported for up to 5151 textures. HasFailure also counts failures from before the
            // loop, such as unexpected error output; the loop then stops after the first texture.
            if (::testing::Test::HasFailure()) return;  // one texture's report is enough
        }
    }
}

// The last argument makes Name the end of the test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Separators, AllTexturesExact,
                         ::testing::Values(ExactCase{"Comma", ',', '.'}, ExactCase{"Semicolon", ';', ','},
                                           ExactCase{"Tab", '\t', '.'}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace texwater::batch::testing
