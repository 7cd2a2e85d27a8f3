// The committed pictures are what the generator makes now: a change to a
// drawing without remaking assets/ (or the reverse) fails here.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/assets/asset_files_for_test.h"
#include "tests/assets/jpeg_probe.h"
#include "tools/assetgen/asset_files.h"
#include "tools/assetgen/mark_art.h"

namespace texwater::assets::test {
namespace {

// Remakes the committed pictures in memory and compares them with the files: the bitmap and icon
// byte for byte, the JPEGs as decoded RGB and the PNGs as QImage pixels. Drawing needs Qt, so the
// suite set-up creates the application before the first test runs.
class CommittedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
};

TEST_F(CommittedAssets, BitmapAndIconAreTheGeneratorsBytes) {
    EXPECT_TRUE(ReadAsset("arrow.bmp") == DrainageArrowBmp()) << "remake assets/arrow.bmp";
    EXPECT_TRUE(ReadAsset("texwater.ico") == IconIco()) << "remake assets/texwater.ico";
}

// Compared decoded, so that only the pixels matter.
TEST_F(CommittedAssets, JpegsDecodeToTheGeneratorsPixels) {
    struct Jpeg {
        const char* name;
        std::vector<std::uint8_t> generated;
    };
    const Jpeg jpegs[] = {{"triangle.jpg", TriangleJpeg()}, {"logo.jpg", LogoJpeg()}};
    for (const Jpeg& jpeg : jpegs) {
        const JpegProbe committed = ProbeJpeg(ReadAsset(jpeg.name)), fresh = ProbeJpeg(jpeg.generated);
        // Both must decode before they are compared: two failed probes would each have empty
        // pixels and pass as equal.
        ASSERT_TRUE(committed.ok && fresh.ok) << jpeg.name;
        EXPECT_EQ(committed.width, fresh.width) << jpeg.name;
        EXPECT_EQ(committed.height, fresh.height) << jpeg.name;
        EXPECT_TRUE(committed.rgb == fresh.rgb) << "remake assets/" << jpeg.name;
    }
}

TEST_F(CommittedAssets, DesktopIconsAreTheGeneratorsPixels) {
    // QImage treats images of different formats as unequal, so the loaded file is converted to
    // RGB32 first and its alpha plays no part. A missing file gives a null image, which fails the
    // comparison.
    EXPECT_EQ(QImage(QString::fromStdString(AssetPath("texwater.png"))).convertToFormat(QImage::Format_RGB32),
              DrawIconFullColour(kDesktopIconSize));
    for (int size : kIconSizes) {
        const std::string name = "icons/hicolor/texwater-" + std::to_string(size) + ".png";
        EXPECT_EQ(QImage(QString::fromStdString(AssetPath(name))).convertToFormat(QImage::Format_RGB32),
                  DrawIconFullColour(size))
            << name;
    }
}

}  // namespace
}  // namespace texwater::assets::test
