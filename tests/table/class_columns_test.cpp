// The class columns' options and values, the texture the model is given at
// its own silt/sand limit, and the samples gathered for the plot: one dot per
// texture and class, near-identical textures merged.
#include <gtest/gtest.h>

#include <cmath>

#include "table/class_columns.h"
#include "table/plot_samples.h"

namespace texwater::table {
namespace {

using S = ClassSystem;

TEST(ClassOptions, ClassListsAndLimits) {
    const struct {
        const char* text;
        std::optional<std::vector<S>> expected;
        const char* why;
    } kLists[] = {
        {"usda", std::vector<S>{}, "USDA is texture_class: no column of its own"},
        {"hypres", std::vector<S>{S::Hypres}, "one system"},
        {"ka5,uk", std::vector<S>{S::Uk, S::Ka5}, "columns in their fixed order"},
        {"usda,hypres,uk,ka5", std::vector<S>{S::Hypres, S::Uk, S::Ka5}, "all"},
        {"", std::nullopt, "empty"},
        {"fao", std::nullopt, "unknown"},
        {"UK", std::nullopt, "keys are lower case"},
        {"uk,uk", std::nullopt, "twice"},
        {"uk,", std::nullopt, "an empty item"},
        {"uk, ka5", std::nullopt, "a space"},
    };
    for (const auto& c : kLists) EXPECT_EQ(ParseClassList(c.text), c.expected) << c.why;

    EXPECT_EQ(ParseSandLimit("50"), 50);
    EXPECT_EQ(ParseSandLimit("60"), 60);
    EXPECT_EQ(ParseSandLimit("63"), 63);
    for (const char* bad : {"55", "50.0", "", "0063", "2000"}) EXPECT_EQ(ParseSandLimit(bad), std::nullopt) << bad;
    EXPECT_EQ(ParsePlotSystem("ka5"), S::Ka5);
    EXPECT_EQ(ParsePlotSystem("KA5"), std::nullopt);
}

TEST(ClassColumns, EachSystemAtItsOwnLimit) {
    const ClassChoice all{{S::Hypres, S::Uk, S::Ka5}, 50};
    EXPECT_EQ(ClassColumnNames(all), (std::vector<std::string>{"class_hypres", "class_uk", "class_ka5"}));
    const struct {
        double clay, sand, limitUm;
        const char* expected;
        const char* why;
    } kCases[] = {
        {17, 43, 63, ",Medium,Sandy silt loam,Ls2",
         "sand at 63 µm: silt 40 exactly, the lower limit of Ls2, kept as given for KA5"},
        {17, 44, 63, ",Medium,Sandy silt loam,Ls3", "silt 39 at 63 µm: Ls3"},
        {17, 44, 50, ",Medium,Sandy silt loam,Ls2",
         "the same numbers at 50 µm: silt at 63 µm is about 41.8 (F(63) = 56 + 44 x 0.0627), so Ls2"},
        {10, 65, 50, ",Medium,Sandy loam,Sl3", "sand 65 at 50 µm is Medium, not Coarse"},
        {10, 65, 60, ",Coarse,Sandy loam,Sl3",
         "sand 65 at 60 µm is about 66.3 at 50 µm (F(50) = 10 + 25 x ln 25 / ln 30): Coarse"},
    };
    for (const auto& c : kCases) {
        std::string out;
        AppendClassColumns(out, {all.columns, c.limitUm}, c.clay, c.sand, ',');
        EXPECT_EQ(out, c.expected) << c.why;
    }
    std::string empty;
    AppendEmptyClassColumns(empty, all, ';');
    EXPECT_EQ(empty, ";;;");
}

// The texture the model is given: whole percents at 50 µm, sand never past
// 100 - clay, the input's own values kept for the class columns.
TEST(ClassColumns, ModelTextureInWholePercents) {
    const auto same = [](const UsedTexture& a, const UsedTexture& b) {
        return a.clay == b.clay && a.sand == b.sand && a.clayValue == b.clayValue && a.sandValue == b.sandValue;
    };
    EXPECT_TRUE(same(UsedAtModelLimit(12.5, 40.5, 33), {12, 40, 12.5, 33})) << "halves to even";
    EXPECT_TRUE(same(UsedAtModelLimit(0.5000000001, 99.5, 99.5), {1, 99, 0.5000000001, 99.5}))
        << "a sum a hair over 100 that rounds to 101: sand gives way";

    UsedTexture at50{20, 40, 20.4, 40.4};
    MoveToModelLimit(at50, 50);
    EXPECT_TRUE(same(at50, {20, 40, 20.4, 40.4})) << "at the model's own limit nothing moves";
    UsedTexture at60{10, 65, 10, 65};
    MoveToModelLimit(at60, 60);
    EXPECT_TRUE(same(at60, {10, 66, 10, 65})) << "sand 65 at 60 um is about 66.3 at 50 um";
}

TEST(PlotSamples, OneDotPerTextureAndClassNearTexturesMerged) {
    PlotSamples samples;
    samples.Add(20, 40, 3);
    samples.Add(20, 40, 3);  // identical: one dot of 2
    samples.Add(30.05, 10.05, 5);
    samples.Add(30.2, 10.2, 5);  // the same 0.5 % cell and class: merged at the mean
    samples.Add(30.15, 10.15, 6);  // the same cell, another class: a dot of its own
    samples.Add(30.6, 10.2, 5);  // the next cell
    samples.AddLeftOut();
    const std::vector<PlotDot> dots = samples.Dots();
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_EQ(dots[0].clay, 20);
    EXPECT_EQ(dots[0].count, 2);
    EXPECT_NEAR(dots[1].clay, 30.125, 1e-12);
    EXPECT_NEAR(dots[1].sand, 10.125, 1e-12);
    EXPECT_EQ(dots[1].count, 2);
    EXPECT_EQ(dots[2].textureClass, 6);
    EXPECT_EQ(dots[3].clay, 30.6);
    EXPECT_EQ(samples.Plotted(), 6);
    EXPECT_EQ(samples.LeftOut(), 1);
}

TEST(PlotSamples, AWholePercentTableHasOneDotPerTexture) {
    PlotSamples samples;
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (int clay = 0; clay <= 100; ++clay) {
            for (int sand = 0; clay + sand <= 100; ++sand) samples.Add(clay, sand, ClassOf(S::Usda, clay, sand));
        }
    }
    const std::vector<PlotDot> dots = samples.Dots();
    EXPECT_EQ(dots.size(), 5151u);
    for (const PlotDot& dot : dots) {
        ASSERT_EQ(dot.count, 3);
        ASSERT_EQ(dot.clay, std::round(dot.clay)) << "drawn at the texture itself";
    }
}

}  // namespace
}  // namespace texwater::table
