// The triangle plot, drawn by rsvg-convert and looked at pixel by pixel:
// every pixel in a class's fill colour lies where the model gives that
// class, dots of known textures sit at their pixel in their class's colour,
// the legend counts what it was given, and the file is well-formed XML
// whatever the input's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "model/texture_regions.h"
#include "tests/batch/plot_render.h"
#include "tests/batch/run_batch.h"

namespace texwater::batch::testing {
namespace {

QRgb ToQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

std::string SystemName(const ::testing::TestParamInfo<ClassSystem>& info) {
    return std::string(ClassSystemKey(info.param));
}

class TrianglePlot : public ::testing::TestWithParam<ClassSystem> {
protected:
    QImage Draw(const std::vector<PlotDot>& dots, const PlotTitle& title = {"samples.csv", 0, 0, 50}) {
        WriteFile(svg_, TrianglePlotSvg(GetParam(), dots, title));
        EXPECT_EQ(XmlProblems(svg_), "");
        return RenderSvg(svg_);
    }
    ScratchDir dir_;
    std::filesystem::path svg_ = dir_ / "plot.svg";
};

// The classes at the four corners of pixel (x, y): a pixel of a region's
// colour must lie in that class, or touch it where a limit crosses.
bool PixelTouchesClass(ClassSystem system, int x, int y, int textureClass) {
    for (const double dx : {0.0, 1.0}) {
        for (const double dy : {0.0, 1.0}) {
            const PictureTexture t = TextureAtPoint(x + dx, y + dy);
            if (ClassOf(system, t.clay, t.sand) == textureClass) return true;
        }
    }
    return false;
}

TEST_P(TrianglePlot, EveryPixelOfARegionsColourClassifiesBackToItsClass) {
    const ClassSystem system = GetParam();
    const QImage image = Draw({});
    ASSERT_FALSE(image.isNull());
    std::map<QRgb, int> classOfFill;
    for (int k = 0; k < ClassCount(system); ++k) classOfFill[ToQRgb(ClassFill(system, k))] = k;
    ASSERT_EQ(classOfFill.size(), static_cast<std::size_t>(ClassCount(system))) << "fill colours distinct";

    std::vector<int> pixels(ClassCount(system), 0);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto found = classOfFill.find(image.pixel(x, y) | 0xFF000000u);
            if (found == classOfFill.end()) continue;
            const PictureTexture t = TextureAtPoint(x + 0.5, y + 0.5);
            if (t.clay < -1 || t.sand < -1 || t.clay + t.sand > 101) continue;  // the legend's swatches
            if (!PixelTouchesClass(system, x, y, found->second)) {
                if (++wrong <= 5) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " in the colour of "
                                  << ClassName(system, found->second) << " reads clay " << t.clay << ", sand "
                                  << t.sand << ": " << ClassName(system, ClassOf(system, t.clay, t.sand));
                }
                continue;
            }
            ++pixels[found->second];
        }
    }
    EXPECT_EQ(wrong, 0);
    // Each region shows at least a patch of its own.
    for (int k = 0; k < ClassCount(system); ++k) EXPECT_GT(pixels[k], 100) << ClassName(system, k);
}

double DistanceToSegment(PlotPoint p, PlotPoint a, PlotPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

TEST_P(TrianglePlot, DotsOfKnownTexturesSitAtTheirPixelInTheirClassColour) {
    const ClassSystem system = GetParam();
    // Textures on a 7 % grid over the whole triangle, near its sides and
    // corners too, except where a limit line drawn on top would cross the
    // dot's middle.
    const std::vector<LimitLine> limits = LimitLines(system);
    std::vector<PlotDot> dots;
    for (int clay = 1; clay <= 99; clay += 7) {
        for (int sand = 1; clay + sand <= 99; sand += 7) {
            const PlotPoint p = PointOfTexture(clay, sand);
            bool hidden = false;
            for (const LimitLine& limit : limits) {
                hidden = hidden || DistanceToSegment(p, PointOfTexture(limit.From.Clay, limit.From.Sand),
                                                         PointOfTexture(limit.To.Clay, limit.To.Sand)) < 2;
            }
            if (!hidden) dots.push_back({double(clay), double(sand), 1, ClassOf(system, clay, sand)});
        }
    }
    ASSERT_GT(dots.size(), 80u);
    const QImage image = Draw(dots);
    ASSERT_FALSE(image.isNull());
    for (const PlotDot& dot : dots) {
        const PlotPoint p = PointOfTexture(dot.clay, dot.sand);
        EXPECT_EQ(image.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) | 0xFF000000u,
                  ToQRgb(ClassInk(system, dot.textureClass)))
            << "clay " << dot.clay << ", sand " << dot.sand << ": " << ClassName(system, dot.textureClass);
    }
}

TEST_P(TrianglePlot, LegendCountsEachClassAndTitleNamesInputAndCounts) {
    const ClassSystem system = GetParam();
    std::vector<PlotDot> dots;
    std::map<int, long long> expected;
    long long total = 0;
    for (int clay = 0; clay <= 100; clay += 4) {  // one dot per texture, counts from 1 to over 10 000
        for (int sand = 0; clay + sand <= 100; sand += 4) {
            const std::int64_t count = 1 + (clay * 131 + sand * 17) % 12000;
            const int textureClass = ClassOf(system, clay, sand);
            dots.push_back({double(clay), double(sand), count, textureClass});
            expected[textureClass] += count;
            total += count;
        }
    }
    WriteFile(svg_, TrianglePlotSvg(system, dots, {"lab & field <2026>.csv", total, 7, 50}));
    ASSERT_EQ(XmlProblems(svg_), "");
    for (int k = 0; k < ClassCount(system); ++k) {
        EXPECT_EQ(CountFromText(XPathText(svg_, "string(//*[@id='count-" + std::to_string(k) + "'])")), expected[k])
            << ClassName(system, k);
    }
    EXPECT_EQ(XPathText(svg_, "string(//*[@id='title'])"), "Soil texture of lab & field <2026>.csv");
    const std::string subtitle = XPathText(svg_, "string(//*[@id='subtitle'])");
    EXPECT_NE(subtitle.find(" samples plotted, 7 rows left out with errors"), std::string::npos) << subtitle;
    EXPECT_EQ(CountFromText(subtitle.substr(0, subtitle.find(" samples"))), total) << subtitle;
}

INSTANTIATE_TEST_SUITE_P(Systems, TrianglePlot, ::testing::ValuesIn(kClassSystems), SystemName);

TEST(TrianglePlotFile, WellFormedWhateverTheInputIsCalled) {
    ScratchDir dir;
    const char* const kNames[] = {
        "a&b<c>\"d'e.csv",           // XML's own characters
        "bad\xff\xfe utf-8.csv",     // not UTF-8
        "tab\tbell\x07 nul.csv",     // a control character XML does not allow
        "Bodenproben M\xC3\xBCnchen.csv",  // UTF-8 kept
        "",
    };
    for (const char* name : kNames) {
        WriteFile(dir / "plot.svg", TrianglePlotSvg(ClassSystem::Ka5, {}, {name, 0, 1, 63}));
        EXPECT_EQ(XmlProblems(dir / "plot.svg"), "") << name;
    }
    EXPECT_EQ(XPathText(dir / "plot.svg", "string(//*[@id='title'])"), "Soil texture of ");
    WriteFile(dir / "plot.svg", TrianglePlotSvg(ClassSystem::Usda, {}, {kNames[3], 0, 0, 50}));
    EXPECT_EQ(XPathText(dir / "plot.svg", "string(//*[@id='title'])"), "Soil texture of Bodenproben M\xC3\xBCnchen.csv");
}

TEST(TrianglePlotFile, DotAreaGrowsLinearlyWithTheCount) {
    const auto area = [](std::int64_t count, std::int64_t largest) {
        return M_PI * DotRadius(count, largest) * DotRadius(count, largest);
    };
    EXPECT_DOUBLE_EQ(DotRadius(1, 1), kDotMinRadius);
    EXPECT_DOUBLE_EQ(DotRadius(1, 500), kDotMinRadius);
    EXPECT_NEAR(area(3, 4), 3 * area(1, 4), 1e-9) << "few samples: area in proportion to the count";
    EXPECT_DOUBLE_EQ(DotRadius(500, 500), kDotMaxRadius) << "many: the largest dot stays within bounds";
    EXPECT_NEAR(area(251, 501) - area(1, 501), area(501, 501) - area(251, 501), 1e-9) << "equal steps of count";
}

}  // namespace
}  // namespace texwater::batch::testing
