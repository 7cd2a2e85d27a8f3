// The committed logo, application icon and desktop icons.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <set>
#include <string>

#include "tests/assets/asset_files_for_test.h"
#include "tests/assets/jpeg_probe.h"
#include "tests/assets/little_endian.h"

namespace texwater::assets::test {
namespace {

// Checks three kinds of committed picture: the logo through the libjpeg probe, the icon file
// twice, by raw byte offsets and then through Qt's reader, and the PNG icons through QImage. The
// byte-level icon test accounts for the layout up to the end of the file, while the Qt test
// confirms that an ordinary decoder finds two opaque images. The two icon tests share a fixture
// that reloads the bytes for each of them.
constexpr int kShownWidth = 209, kShownHeight = 73;  // what the window shows

TEST(LogoPicture, IsA215By85BaselineColourJpegWithTheDesignInItsShownPart) {
    const JpegProbe logo = ProbeJpeg(ReadAsset("logo.jpg"));
    ASSERT_TRUE(logo.ok) << logo.error;
    EXPECT_EQ(logo.width, 215);
    EXPECT_EQ(logo.height, 85);
    EXPECT_EQ(logo.components, 3);
    EXPECT_EQ(logo.frameMarker, 0xC0);
    int designPixels = 0;
    for (int y = 0; y < logo.height; ++y) {
        for (int x = 0; x < logo.width; ++x) {
            const JpegProbe::Pixel p = logo.At(x, y);
            // JPEG is lossy, so white means close to 255 in all three channels, not equal to it.
            const bool white = p.r >= 245 && p.g >= 245 && p.b >= 245;
            // The shown part is columns 0 to 208 and rows 0 to 72. The 6 columns to its right and
            // the 12 rows below it must stay white.
            if (x < kShownWidth && y < kShownHeight)
                designPixels += !white;
            else
                ASSERT_TRUE(white) << "design outside the shown part at (" << x << ", " << y << ")";
        }
    }
    // A blank picture would pass the white test above, so more than 2000 of the 209 * 73 = 15257
    // shown pixels must carry the design.
    EXPECT_GT(designPixels, 2000);
}

// The icon file as Windows reads it: a directory, then per image a
// BITMAPINFOHEADER, 16 palette entries, 4-bit colour rows and an AND mask.
class IconFile : public ::testing::Test {
protected:
    void SetUp() override { bytes = ReadAsset("texwater.ico"); }
    std::vector<std::uint8_t> bytes;
};

TEST_F(IconFile, HoldsA32And16PixelImageOf16OpaqueColoursEach) {
    // The 6-byte directory header and both 16-byte entries must exist before they are indexed.
    ASSERT_GE(bytes.size(), 6u + 2 * 16u);
    EXPECT_EQ(U16At(bytes, 0), 0u);
    EXPECT_EQ(U16At(bytes, 2), 1u) << "type: icon";
    ASSERT_EQ(U16At(bytes, 4), 2u) << "image count";
    std::size_t end = 0;
    for (int i = 0; i < 2; ++i) {
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        const int size = i == 0 ? 32 : 16;
        SCOPED_TRACE("image of " + std::to_string(size));
        EXPECT_EQ(bytes[entry], size);
        EXPECT_EQ(bytes[entry + 1], size);
        EXPECT_EQ(bytes[entry + 2], 16) << "colour count";
        EXPECT_EQ(U16At(bytes, entry + 6), 4u) << "bits per pixel";
        const std::size_t length = U32At(bytes, entry + 8), at = U32At(bytes, entry + 12);
        ASSERT_LE(at + length, bytes.size());
        // Two pixels a byte, one mask bit a pixel; rows padded to 4 bytes.
        const std::size_t colourRowBytes = size / 2, maskRowBytes = 4;
        // For size 32 this is 40 + 64 + (16 + 4) * 32 = 744 bytes, for size 16 it is 40 + 64 + (8
        // + 4) * 16 = 296.
        ASSERT_EQ(length, 40 + 16 * 4 + (colourRowBytes + maskRowBytes) * size);
        EXPECT_EQ(U32At(bytes, at), 40u);
        EXPECT_EQ(S32At(bytes, at + 4), size);
        EXPECT_EQ(S32At(bytes, at + 8), 2 * size) << "colour and mask rows";
        EXPECT_EQ(U16At(bytes, at + 14), 4u);
        EXPECT_EQ(U32At(bytes, at + 16), 0u) << "uncompressed";
        // The mask follows the header, palette and colour rows. A set bit would make its pixel
        // transparent, so zero bytes mean an opaque image.
        const std::size_t mask = at + 40 + 16 * 4 + colourRowBytes * size;
        for (std::size_t m = mask; m < at + length; ++m) ASSERT_EQ(bytes[m], 0) << "transparent pixel in the mask";
        end = std::max(end, at + length);
    }
    // The image that ends last must end with the file, so no stray bytes may follow.
    EXPECT_EQ(end, bytes.size());
}

TEST_F(IconFile, ReadsAsTwoOpaqueImagesWithAStandardReader) {
    EnsureGuiApplication();  // image format plugins
    QImageReader reader(QString::fromStdString(AssetPath("texwater.ico")));
    ASSERT_EQ(reader.imageCount(), 2);
    std::set<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        // A failed read gives a null image, which stays null through the conversion, so the check
        // below catches it.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        sizes.insert(image.width());
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << "image " << i;
                colours.insert(image.pixel(x, y));
            }
        EXPECT_LE(colours.size(), 16u);
        EXPECT_GE(colours.size(), 6u) << "a drawing, not a blank";
    }
    // Compared as a set, so the order of the images does not matter, while two of the same size
    // would leave one entry and fail.
    EXPECT_EQ(sizes, (std::set<int>{16, 32}));
}

TEST(DesktopIcons, AreSquarePngsOfTheirSizes) {
    struct Png {
        std::string name;
        int size;
    };
    const Png pngs[] = {{"texwater.png", 64},           {"icons/hicolor/texwater-16.png", 16},
                        {"icons/hicolor/texwater-32.png", 32}, {"icons/hicolor/texwater-48.png", 48},
                        {"icons/hicolor/texwater-64.png", 64}, {"icons/hicolor/texwater-128.png", 128}};
    for (const Png& png : pngs) {
        const QImage image(QString::fromStdString(AssetPath(png.name)), "PNG");
        // A missing or undecodable file shows up as a null image.
        ASSERT_FALSE(image.isNull()) << png.name;
        EXPECT_EQ(image.size(), QSize(png.size, png.size)) << png.name;
    }
}

}  // namespace
}  // namespace texwater::assets::test
