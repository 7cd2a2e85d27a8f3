// The class and grid line of every pixel, before JPEG encoding, against the
// program's reading of a press there.
#include <gtest/gtest.h>

#include <string>

#include "model/texture.h"
#include "tools/assetgen/texture_class.h"
#include "tools/assetgen/triangle_regions.h"

namespace texwater::assets::test {
namespace {

constexpr int kWidth = 378, kHeight = 335;

class TriangleRegionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { regions = new TriangleRegions; }
    static void TearDownTestSuite() { delete regions; }
    static TriangleRegions* regions;
};
TriangleRegions* TriangleRegionsTest::regions = nullptr;

std::optional<TTextureClass> ReadClassAt(int x, int y) {
    if (!IsInTriangle(x, y)) return std::nullopt;
    return ClassOf(TextureAt(x, y));
}

bool AllReadAlikeWithin(int x, int y, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (ReadClassAt(x + dx, y + dy) != ReadClassAt(x, y)) return false;
    return true;
}

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The drawn limits are straight; the reading's limits on silt step by a
// pixel either side of them. Two pixels from the reading's limits, both agree.
TEST_F(TriangleRegionsTest, EveryInsidePixelIsDrawnAndAgreesWithTheReadingAwayFromItsLimits) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!IsInTriangle(x, y)) continue;
            ASSERT_TRUE(regions->ClassAt(x, y).has_value()) << At(x, y);
            if (AllReadAlikeWithin(x, y, 2)) {
                ASSERT_EQ(regions->ClassAt(x, y), ReadClassAt(x, y)) << At(x, y);
            }
        }
    }
}

TEST_F(TriangleRegionsTest, NothingIsDrawnOutsideTheOutline) {
    const int outside[][2] = {{184, 17}, {180, 25}, {190, 25}, {20, 296}, {350, 296}, {184, 299},
                              {100, 100}, {270, 100}, {5, 5}, {377, 334}};
    for (const auto& p : outside) EXPECT_FALSE(regions->ClassAt(p[0], p[1]).has_value()) << At(p[0], p[1]);
}

struct Bands {
    int clay, sand, silt;
    bool operator==(const Bands&) const = default;
};

Bands BandsAt(int x, int y) {
    const TSoilTexture t = TextureAt(x, y);
    return {t.Clay / 10, t.Sand / 10, t.Silt / 10};
}

bool ReachesMultipleOfTen(int value, int neighbour) {
    return value % 10 == 0 && value >= 10 && value <= 90 && neighbour < value;
}

// Clay and sand lines fall exactly on the pixels where the reading reaches
// the multiple; the silt lines run straight through its steps.
TEST_F(TriangleRegionsTest, GridLinesLieWhereAReadingReachesAMultipleOfTen) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!IsInTriangle(x, y)) continue;
            const TSoilTexture t = TextureAt(x, y);
            const bool clayLine = IsInTriangle(x, y + 1) && ReachesMultipleOfTen(t.Clay, TextureAt(x, y + 1).Clay);
            const bool sandLine = IsInTriangle(x + 1, y) && ReachesMultipleOfTen(t.Sand, TextureAt(x + 1, y).Sand);
            ASSERT_TRUE(regions->IsGridLine(x, y) || !(clayLine || sandLine)) << "missing grid pixel at " << At(x, y);
            if (!regions->IsGridLine(x, y)) continue;
            bool bandChangesNearby = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    bandChangesNearby |= IsInTriangle(x + dx, y + dy) && BandsAt(x + dx, y + dy) != BandsAt(x, y);
            ASSERT_TRUE(bandChangesNearby) << "stray grid pixel at " << At(x, y);
        }
    }
}

}  // namespace
}  // namespace texwater::assets::test
