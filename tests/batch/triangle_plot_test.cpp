// The triangle plot, drawn by rsvg-convert and looked at pixel by pixel:
// every pixel in a class's fill colour lies where the model gives that
// class, dots of known textures sit at their pixel in their class's (or
// group's) colour, class names stay readable over dense dots, the tick
// labels lie beyond the reach of dots on the sides, the legends count what
// they were given, and the file is
// well-formed XML whatever the input's name, title and group values.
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
    QImage Draw(const std::vector<PlotDot>& dots,
                const PlotTitle& title = {"Soil texture of samples.csv", 0, 0, 50},
                const PlotGroups* groups = nullptr) {
        WriteFile(svg_, TrianglePlotSvg(GetParam(), dots, title, groups));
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

// True when a class name, drawn on top with its halo, may cover p: within
// a generous box around the name's place (bold, at most 12.5 user units).
bool UnderAClassName(ClassSystem system, PlotPoint p) {
    for (int k = 0; k < ClassCount(system); ++k) {
        const TexturePoint at = LabelPoint(system, k);
        const PlotPoint centre = PointOfTexture(at.Clay, at.Sand);
        const double halfWidth = 0.4 * 12.5 * static_cast<double>(ClassName(system, k).size()) + 4;
        if (std::abs(p.x - centre.x) < halfWidth && std::abs(p.y - centre.y) < 12) return true;
    }
    return false;
}

// Textures on a 7 % grid over the whole triangle, near its sides and
// corners too, except where a limit line or a class name drawn on top would
// cover the dot's middle; group, when not -1, given to every third dot's
// index modulo kGroupColours + 1.
std::vector<PlotDot> GridDots(ClassSystem system, bool grouped) {
    const std::vector<LimitLine> limits = LimitLines(system);
    std::vector<PlotDot> dots;
    for (int clay = 1; clay <= 99; clay += 7) {
        for (int sand = 1; clay + sand <= 99; sand += 7) {
            const PlotPoint p = PointOfTexture(clay, sand);
            bool hidden = UnderAClassName(system, p);
            for (const LimitLine& limit : limits) {
                hidden = hidden || DistanceToSegment(p, PointOfTexture(limit.From.Clay, limit.From.Sand),
                                                         PointOfTexture(limit.To.Clay, limit.To.Sand)) < 2;
            }
            const int group = grouped ? static_cast<int>(dots.size()) % (kGroupColours + 1) : -1;
            if (!hidden) dots.push_back({double(clay), double(sand), 1, ClassOf(system, clay, sand), group});
        }
    }
    return dots;
}

TEST_P(TrianglePlot, DotsOfKnownTexturesSitAtTheirPixelInTheirClassOrGroupColour) {
    const ClassSystem system = GetParam();
    for (const bool grouped : {false, true}) {
        const std::vector<PlotDot> dots = GridDots(system, grouped);
        ASSERT_GT(dots.size(), 60u);
        PlotGroups groups{"site", {}, 3};
        for (int g = 0; g < kGroupColours; ++g) groups.values.push_back("site " + std::to_string(g));
        const QImage image =
            Draw(dots, {"Soil texture of samples.csv", 0, 0, 50}, grouped ? &groups : nullptr);
        ASSERT_FALSE(image.isNull());
        for (const PlotDot& dot : dots) {
            const PlotPoint p = PointOfTexture(dot.clay, dot.sand);
            EXPECT_EQ(image.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) | 0xFF000000u,
                      ToQRgb(grouped ? GroupInk(dot.group) : ClassInk(system, dot.textureClass)))
                << "clay " << dot.clay << ", sand " << dot.sand << ": " << ClassName(system, dot.textureClass)
                << (grouped ? ", group " + std::to_string(dot.group) : std::string());
        }
    }
}

TEST_P(TrianglePlot, ClassNamesStayReadableOverDenseDots) {
    // Large dots at every whole-percent texture cover the triangle in dark
    // inks; only a name drawn over them, on its light halo, brings light
    // pixels back, around dark letters.
    const ClassSystem system = GetParam();
    std::vector<PlotDot> everywhere;
    for (int clay = 0; clay <= 100; ++clay) {
        for (int sand = 0; clay + sand <= 100; ++sand) {
            everywhere.push_back({double(clay), double(sand), 100, ClassOf(system, clay, sand)});
        }
    }
    const QImage image = Draw(everywhere);
    ASSERT_FALSE(image.isNull());
    for (int k = 0; k < ClassCount(system); ++k) {
        const TexturePoint at = LabelPoint(system, k);
        const PlotPoint centre = PointOfTexture(at.Clay, at.Sand);
        int light = 0, dark = 0;
        for (int y = static_cast<int>(centre.y) - 6; y <= static_cast<int>(centre.y) + 6; ++y) {
            for (int x = static_cast<int>(centre.x) - 8; x <= static_cast<int>(centre.x) + 8; ++x) {
                const QColor c(image.pixel(x, y));
                light += std::min({c.red(), c.green(), c.blue()}) >= 200;
                dark += std::max({c.red(), c.green(), c.blue()}) <= 60;
            }
        }
        EXPECT_GT(light, 20) << ClassName(system, k) << ": the halo";
        EXPECT_GT(dark, 10) << ClassName(system, k) << ": the letters";
    }
}

// Distance of p from the triangle's nearest side.
double DistanceToTriangle(PlotPoint p) {
    return std::min({DistanceToSegment(p, kSandCorner, kSiltCorner),
                     DistanceToSegment(p, kSiltCorner, kClayCorner),
                     DistanceToSegment(p, kClayCorner, kSandCorner)});
}

TEST_P(TrianglePlot, TickLabelsLieBeyondTheReachOfDotsOnTheSides) {
    // The largest dots every 1 % along the three sides: they reach
    // kDotMaxRadius beyond the side. Outside the triangle, between the ticks'
    // ends and that reach, the picture without dots must hold nothing but
    // white: no label there for a dot to cover. And the dots must reach it.
    const ClassSystem system = GetParam();
    std::vector<PlotDot> onSides;
    for (int v = 0; v <= 100; ++v) {
        for (const auto& [clay, sand] : {std::pair{v, 0}, std::pair{0, v}, std::pair{v, 100 - v}}) {
            onSides.push_back({double(clay), double(sand), 1000, ClassOf(system, clay, sand)});
        }
    }
    const QImage bare = Draw({});
    const QImage covered = Draw(onSides);
    ASSERT_FALSE(bare.isNull() || covered.isNull());
    const double tickReach = 7 + 1;  // tick length and a pixel of smoothing
    int notWhite = 0, reached = 0;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            const PlotPoint centre{x + 0.5, y + 0.5};
            const PictureTexture t = TextureAtPoint(centre.x, centre.y);
            if (t.clay >= 0 && t.sand >= 0 && t.clay + t.sand <= 100) continue;  // inside
            const double away = DistanceToTriangle(centre);
            if (away < tickReach || away > kDotMaxRadius) continue;
            if ((bare.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu && ++notWhite <= 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << ", " << away
                              << " from the triangle, is not white";
            }
            reached += (covered.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu;
        }
    }
    EXPECT_EQ(notWhite, 0);
    EXPECT_GT(reached, 1000) << "the dots reach beyond the ticks";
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
    WriteFile(svg_,
              TrianglePlotSvg(system, dots, {DefaultPlotTitle("lab & field <2026>.csv"), total, 7, 50}));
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

TEST_P(TrianglePlot, SubtitleTellsRowsWithoutATextureFromRowsWithErrors) {
    const struct {
        PlotTitle title;
        const char* counts;
    } kCases[] = {
        {{"t", 12, 3, 50, 2}, "12 samples plotted, 2 rows without a texture, 3 rows left out with errors"},
        {{"t", 1, 0, 50, 1}, "1 sample plotted, 1 row without a texture, 0 rows left out with errors"},
        {{"t", 5, 1, 50, 0}, "5 samples plotted, 1 row left out with errors"},
    };
    for (const auto& c : kCases) {
        WriteFile(svg_, TrianglePlotSvg(GetParam(), {}, c.title));
        const std::string subtitle = XPathText(svg_, "string(//*[@id='subtitle'])");
        EXPECT_EQ(subtitle.substr(0, subtitle.find(';')), c.counts);
    }
}

TEST_P(TrianglePlot, GroupLegendCountsEachValueAndShortensLongOnes) {
    std::vector<PlotDot> dots;
    for (int g = 0; g <= kGroupColours; ++g) {
        dots.push_back({20, 40, g + 1, ClassOf(GetParam(), 20, 40), g});
        dots.push_back({30, 30, 100, ClassOf(GetParam(), 30, 30), g});
    }
    PlotGroups groups{
        "Horizon & depth <cm>", {"A & B", "", "\"quoted\" 'value'", "x<y>z", std::string(40, 'w')}, 0};
    groups.values.resize(kGroupColours, "more");
    groups.otherValues = 12345;
    WriteFile(svg_, TrianglePlotSvg(GetParam(), dots, {"Grouped", 0, 0, 50}, &groups));
    ASSERT_EQ(XmlProblems(svg_), "");
    EXPECT_EQ(XPathText(svg_, "string(//*[@id='group-column'])"), "Horizon & depth <cm>");
    const std::vector<std::string> kShown = {"A & B", "(no value)", "\"quoted\" 'value'", "x<y>z",
                                             std::string(27, 'w') + "\xE2\x80\xA6"};
    for (std::size_t g = 0; g < kShown.size(); ++g) {
        EXPECT_EQ(XPathText(svg_, "string(//*[@id='group-" + std::to_string(g) + "'])"), kShown[g]);
    }
    EXPECT_EQ(XPathText(svg_, "string(//*[@id='group-" + std::to_string(kGroupColours) + "'])"),
              "12\xE2\x80\x89" "345 other values");
    for (int g = 0; g <= kGroupColours; ++g) {
        EXPECT_EQ(CountFromText(XPathText(svg_, "string(//*[@id='group-count-" + std::to_string(g) + "'])")),
                  g + 101)
            << "group " << g;
    }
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
        // The name as the input's, in a title of one's own, and as a group.
        const PlotGroups groups{name, {name}, 0};
        const std::vector<PlotDot> dot = {{20, 40, 1, ClassOf(ClassSystem::Ka5, 20, 40), 0}};
        WriteFile(dir / "plot.svg",
                  TrianglePlotSvg(ClassSystem::Ka5, dot, {DefaultPlotTitle(name), 1, 1, 63}));
        EXPECT_EQ(XmlProblems(dir / "plot.svg"), "") << name;
        WriteFile(dir / "plot.svg", TrianglePlotSvg(ClassSystem::Ka5, dot, {name, 1, 1, 63}, &groups));
        EXPECT_EQ(XmlProblems(dir / "plot.svg"), "") << name << " as title and group";
    }
    EXPECT_EQ(XPathText(dir / "plot.svg", "string(//*[@id='title'])"), "") << "an empty title: no title line";
    WriteFile(dir / "plot.svg",
              TrianglePlotSvg(ClassSystem::Usda, {}, {DefaultPlotTitle(kNames[3]), 0, 0, 50}));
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
