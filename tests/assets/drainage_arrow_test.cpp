// The committed drainage arrow, read field by field and pixel by pixel.
#include <gtest/gtest.h>

#include <array>

#include "tests/assets/asset_files_for_test.h"
#include "tests/assets/little_endian.h"

namespace texwater::assets::test {
namespace {

// Checks arrow.bmp at two levels: header fields at fixed byte offsets, then the colour of every
// pixel against a shape described here by a few ranges and a table. The fixture loads the file
// afresh for each test. Both tests first assert the exact size, 54 + 340 * 89 = 30314 bytes,
// because the reads that follow index the vector without bounds checks.
constexpr int kArrowWidth = 113, kArrowHeight = 89;
constexpr std::uint32_t kPixelsAt = 54, kRowBytes = 340;  // 113 * 3 padded to 4

// Left end of head row 46 + k; the row runs to column 108 - L, down to the
// single tip pixel (54, 75).
constexpr std::array<int, 30> kHeadLeft{6,  7,  9,  11, 12, 14, 16, 17, 19, 21, 22, 24, 26, 27, 29,
                                        31, 32, 34, 35, 37, 39, 40, 42, 44, 45, 47, 49, 50, 52, 54};

// Rows count from the top. The range test on y keeps y - 46 within the 30 table entries. Row 46
// spans columns 6 to 102, row 75 only column 54.
bool IsArrow(int x, int y) {
    if (y >= 22 && y <= 45) return x >= 34 && x <= 77;
    if (y >= 46 && y <= 75) return x >= kHeadLeft[y - 46] && x <= 108 - kHeadLeft[y - 46];
    return false;
}

class DrainageArrowFile : public ::testing::Test {
protected:
    void SetUp() override { bytes = ReadAsset("arrow.bmp"); }
    std::vector<std::uint8_t> bytes;
};

TEST_F(DrainageArrowFile, IsAnUncompressedBottomUp24BitBitmapOf113By89) {
    ASSERT_EQ(bytes.size(), kPixelsAt + kRowBytes * kArrowHeight);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    struct Field {
        const char* name;
        std::size_t at;
        std::int64_t expected;
    };
    const Field fields[] = {
        {"file size", 2, static_cast<std::int64_t>(bytes.size())},
        {"pixel offset", 10, kPixelsAt},
        {"header size", 14, 40},
        {"width", 18, kArrowWidth},
        {"height (positive: bottom-up)", 22, kArrowHeight},
        {"compression", 30, 0},
        {"palette colours", 46, 0},
    };
    for (const Field& field : fields) EXPECT_EQ(S32At(bytes, field.at), field.expected) << field.name;
    EXPECT_EQ(U16At(bytes, 26), 1u) << "planes";
    EXPECT_EQ(U16At(bytes, 28), 24u) << "bits per pixel";
}

TEST_F(DrainageArrowFile, HasTheArrowOnItsGroundPixelForPixel) {
    ASSERT_EQ(bytes.size(), kPixelsAt + kRowBytes * kArrowHeight);
    for (int y = 0; y < kArrowHeight; ++y) {
        // The file stores the bottom row first, so picture row 0 starts at 54 + 88 * 340 = 29974
        // and row 88 at 54.
        const std::size_t row = kPixelsAt + static_cast<std::size_t>(kArrowHeight - 1 - y) * kRowBytes;
        for (int x = 0; x < kArrowWidth; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;  // blue, green, red
            const std::array<int, 3> bgr{bytes[at], bytes[at + 1], bytes[at + 2]};
            const std::array<int, 3> expected =
                IsArrow(x, y) ? std::array<int, 3>{252, 205, 163} : std::array<int, 3>{214, 214, 214};
            ASSERT_EQ(bgr, expected) << "pixel (" << x << ", " << y << ")";
        }
        // 113 pixels take 339 bytes, which leaves one padding byte, at offset 339.
        EXPECT_EQ(bytes[row + kRowBytes - 1], 0) << "row padding of row " << y;
    }
}

}  // namespace
}  // namespace texwater::assets::test
