// The committed triangle picture, decoded with libjpeg as the window does:
// its format, its fixed features and that its class colours agree with the
// program's own reading of a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "model/texture.h"
#include "tests/assets/asset_files_for_test.h"
#include "tests/assets/jpeg_probe.h"
#include "tools/assetgen/texture_class.h"
#include "tools/assetgen/triangle_layout.h"
#include "tools/assetgen/triangle_regions.h"

namespace texwater::assets::test {
namespace {

constexpr int kTriangleWidth = 378, kTriangleHeight = 335;
// Largest difference per channel between the decoded picture and a flat
// colour it was drawn with, away from edges (JPEG at quality 95, 4:4:4).
constexpr int kFlatTolerance = 12;

class TrianglePicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { picture = new JpegProbe(ProbeJpeg(ReadAsset("triangle.jpg"))); }
    static void TearDownTestSuite() { delete picture; }
    static JpegProbe* picture;
};
JpegProbe* TrianglePicture::picture = nullptr;

int MaxChannelDifference(JpegProbe::Pixel pixel, Rgb colour) {
    return std::max({std::abs(pixel.r - colour.r), std::abs(pixel.g - colour.g), std::abs(pixel.b - colour.b)});
}

int Luminance(JpegProbe::Pixel pixel) { return (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000; }

TEST_F(TrianglePicture, IsA378By335BaselineColourJpegWithoutChromaSubsampling) {
    ASSERT_TRUE(picture->ok) << picture->error;
    EXPECT_EQ(picture->width, kTriangleWidth);
    EXPECT_EQ(picture->height, kTriangleHeight);
    EXPECT_EQ(picture->components, 3);
    EXPECT_EQ(picture->frameMarker, 0xC0);
    EXPECT_FALSE(picture->progressive);
    for (int c = 0; c < picture->components; ++c) {
        EXPECT_EQ(picture->horizontalSampling[c], 1) << "component " << c;
        EXPECT_EQ(picture->verticalSampling[c], 1) << "component " << c;
    }
}

struct FlatArea {
    const char* name;
    PixelBox area;
    Rgb colour;
    int tolerance;
};

TEST_F(TrianglePicture, FixedFeaturesHaveTheirColours) {
    ASSERT_TRUE(picture->ok) << picture->error;
    const FlatArea areas[] = {
        {"ground above the left side", {6, 120, 0, 8}, {255, 255, 255}, 8},
        {"ground right of the triangle", {367, 377, 30, 280}, {255, 255, 255}, 8},
        {"ground under the scales", {40, 377, 320, 326}, {255, 255, 255}, 8},
        {"left line", {0, 0, 0, 331}, {91, 90, 98}, 16},
        {"bottom band", {0, 377, 332, 334}, {208, 208, 208}, 22},
        {"base line", {40, 330, 296, 297}, {0, 0, 0}, 40},
    };
    for (const FlatArea& flat : areas) {
        int worst = 0;
        for (int y = flat.area.top; y <= flat.area.bottom; ++y)
            for (int x = flat.area.left; x <= flat.area.right; ++x)
                worst = std::max(worst, MaxChannelDifference(picture->At(x, y), flat.colour));
        EXPECT_LE(worst, flat.tolerance) << flat.name;
    }
}

TEST_F(TrianglePicture, OutlineIsBlackAtTheCornersAndAlongTheSides) {
    ASSERT_TRUE(picture->ok) << picture->error;
    struct Point {
        const char* name;
        int x, y;
    };
    const Point points[] = {
        {"apex", 185, 22},         {"bottom-left corner", 27, 296}, {"bottom-right corner", 342, 296},
        {"left side middle", 105, 158}, {"right side middle", 264, 158},
    };
    for (const Point& point : points) {
        // The darkest pixel of the row within 2 pixels of the given one.
        int darkest = 255;
        for (int x = point.x - 2; x <= point.x + 2; ++x) darkest = std::min(darkest, Luminance(picture->At(x, point.y)));
        EXPECT_LE(darkest, 40) << point.name;
    }
}

std::optional<TTextureClass> ReadClassAt(int x, int y) {
    if (!IsInTriangle(x, y)) return std::nullopt;
    return ClassOf(TextureAt(x, y));
}

// Checked pixels keep this many rows and columns away from a change of the
// class read, from the triangle's edge and from the grid lines: there the
// figure draws straight limits through the reading's 1 % steps, and the
// JPEG rings next to the outline and the thin dark lines.
constexpr int kEdgeMargin = 3;

bool WellInsideItsClass(int x, int y, const TriangleRegions& regions) {
    const auto read = ReadClassAt(x, y);
    for (int dy = -kEdgeMargin; dy <= kEdgeMargin; ++dy)
        for (int dx = -kEdgeMargin; dx <= kEdgeMargin; ++dx)
            if (ReadClassAt(x + dx, y + dy) != read || regions.IsGridLine(x + dx, y + dy)) return false;
    return true;
}

// Class names lie in their boxes, give or take a pixel; the JPEG rings a
// little around them.
bool NearALabel(int x, int y) {
    for (const ClassStyle& style : ClassStyles()) {
        const PixelBox& box = style.labelBox;
        if (PixelBox{box.left - 3, box.right + 3, box.top - 3, box.bottom + 3}.Contains(x, y)) return true;
    }
    return false;
}

TEST_F(TrianglePicture, EveryPressWellInsideAClassShowsThatClassColour) {
    ASSERT_TRUE(picture->ok) << picture->error;
    const TriangleRegions regions;
    int checkedOfClass[kTextureClassCount] = {};
    int wrong = 0;
    std::string firstWrong;
    for (int y = 0; y < kTriangleHeight; ++y) {
        for (int x = 0; x < kTriangleWidth; ++x) {
            if (!IsInTriangle(x, y) || NearALabel(x, y) || !WellInsideItsClass(x, y, regions)) continue;
            const TTextureClass expected = ClassOf(TextureAt(x, y));
            ++checkedOfClass[static_cast<int>(expected)];
            if (MaxChannelDifference(picture->At(x, y), StyleOf(expected).fill) <= kFlatTolerance) continue;
            if (wrong++ == 0) firstWrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";

        }
    }
    EXPECT_EQ(wrong, 0) << "first at " << firstWrong;
    for (int c = 0; c < kTextureClassCount; ++c)
        EXPECT_GE(checkedOfClass[c], 20) << "too few pixels checked in class " << c;
}

// Text is black: darker than every fill and every grid line (the darkest,
// on silt, has a luminance of about 62).
constexpr int kInkLuminance = 45;

int InkPixelsIn(const JpegProbe& picture, const PixelBox& box) {
    int ink = 0;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) ink += Luminance(picture.At(x, y)) <= kInkLuminance;
    return ink;
}

TEST_F(TrianglePicture, ClassNamesAndScaleNumbersAreInkedInTheirBoxes) {
    ASSERT_TRUE(picture->ok) << picture->error;
    for (const ClassStyle& style : ClassStyles())
        EXPECT_GE(InkPixelsIn(*picture, style.labelBox), 25) << style.labelLines[0];
    for (const ScaleMark& mark : ScaleMarks()) {
        EXPECT_GE(InkPixelsIn(*picture, mark.clay), 12) << "clay " << mark.percent;
        EXPECT_GE(InkPixelsIn(*picture, mark.silt), 12) << "silt " << mark.percent;
        EXPECT_GE(InkPixelsIn(*picture, mark.sand), 12) << "sand " << mark.percent;
    }
}

// A name may cross into a neighbouring region only with a few strokes, where
// a narrow region slants (loamy sand).
TEST_F(TrianglePicture, ClassNamesStandOnTheirOwnClass) {
    ASSERT_TRUE(picture->ok) << picture->error;
    for (const ClassStyle& style : ClassStyles()) {
        const PixelBox& box = style.labelBox;
        int ink = 0, onOwnClass = 0;
        for (int y = box.top - 1; y <= box.bottom + 1; ++y) {
            for (int x = box.left - 1; x <= box.right + 1; ++x) {
                if (Luminance(picture->At(x, y)) > kInkLuminance) continue;
                ++ink;
                onOwnClass += ReadClassAt(x, y) == style.textureClass;
            }
        }
        EXPECT_GE(onOwnClass * 10, ink * 9) << style.labelLines[0] << ": " << onOwnClass << " of " << ink;
    }
}

// Inside the triangle, away from the outline, black ink is class names only.
TEST_F(TrianglePicture, NoInkInsideTheTriangleOutsideTheLabels) {
    ASSERT_TRUE(picture->ok) << picture->error;
    for (int y = 0; y < kTriangleHeight; ++y) {
        for (int x = 0; x < kTriangleWidth; ++x) {
            if (!IsInTriangle(x - 4, y) || !IsInTriangle(x + 4, y) || !IsInTriangle(x, y + 4)) continue;
            if (NearALabel(x, y)) continue;
            ASSERT_GT(Luminance(picture->At(x, y)), kInkLuminance) << "stray ink at (" << x << ", " << y << ")";
        }
    }
}

// Every pixel along each leg of an arrow is darkened grey; the ground
// beside the legs stays white.
TEST_F(TrianglePicture, ReadingArrowsAreGreyLinesWithABend) {
    ASSERT_TRUE(picture->ok) << picture->error;
    const auto darkestNear = [&](QPointF point) {
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, Luminance(picture->At(int(point.x()) + dx, int(point.y()) + dy)));
        return darkest;
    };
    for (const ReadingArrow& arrow : ReadingArrows()) {
        for (const auto& [from, to] : {std::pair{arrow.start, arrow.bend}, std::pair{arrow.bend, arrow.tip}}) {
            for (double f = 0.0; f <= 1.0; f += 0.05) {
                const QPointF point = from + (to - from) * f;
                const int darkest = darkestNear(point);
                EXPECT_LE(darkest, 200) << "gap in the arrow at " << point.x() << ", " << point.y();
                EXPECT_GE(darkest, 60) << "arrow too dark at " << point.x() << ", " << point.y();
            }
        }
    }
}

}  // namespace
}  // namespace texwater::assets::test
