// The class columns' options and values, the texture the model is given at
// its own silt/sand limit, and the samples gathered for the plot: one dot per
// texture and class (and group), near-identical textures merged, rows
// without a texture told from rows with errors.
#include <gtest/gtest.h>

#include <cmath>

#include "table/class_columns.h"
#include "table/memory_io.h"
#include "table/plot_samples.h"
#include "table/run_table.h"

namespace texwater::table {
namespace {

using S = ClassSystem;

TEST(ClassOptions, ClassListsAndLimits) {
    // An empty vector and nullopt mean different things here: usda alone is a valid list that adds
    // no column, while nullopt marks a refused text. Order counts in the comparison, so ka5,uk
    // must come back as Uk, Ka5.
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
    // The text itself must match: 50.0 and 0063 equal accepted limits as numbers but are refused.
    for (const char* bad : {"55", "50.0", "", "0063", "2000"}) EXPECT_EQ(ParseSandLimit(bad), std::nullopt) << bad;
    EXPECT_EQ(ParsePlotSystem("ka5"), S::Ka5);
    EXPECT_EQ(ParsePlotSystem("KA5"), std::nullopt);
}

TEST(ClassColumns, EachSystemAtItsOwnLimit) {
    const ClassChoice all{{S::Hypres, S::Uk, S::Ka5}, 50};
    EXPECT_EQ(ClassColumnNames(all), (std::vector<std::string>{"class_hypres", "class_uk", "class_ka5"}));
    // Clay and sand are percentages and silt is the rest, so the first case has silt 100 - 17 - 43
    // = 40. A sand value at one limit is moved to another along the logarithm of grain size. In
    // the third case 100 - 44 = 56 % is finer than 50 µm, about 58.8 % is finer than 63 µm, and
    // taking off clay 17 leaves silt near 41.8.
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
        // The limit stored in all is replaced by the case's own. Each value comes with its
        // separator in front, so the expected text starts with one.
        AppendClassColumns(out, {all.columns, c.limitUm}, c.clay, c.sand, ',');
        EXPECT_EQ(out, c.expected) << c.why;
    }
    std::string empty;
    AppendEmptyClassColumns(empty, all, ';');
    // Three columns give three separators and no values, which keeps the field count equal to that
    // of a row with classes.
    EXPECT_EQ(empty, ";;;");
}

// The texture the model is given: whole percents at 50 µm, sand never past
// 100 - clay, the input's own values kept for the class columns.
TEST(ClassColumns, ModelTextureInWholePercents) {
    const auto same = [](const UsedTexture& a, const UsedTexture& b) {
        return a.clay == b.clay && a.sand == b.sand && a.clayValue == b.clayValue && a.sandValue == b.sandValue;
    };
    // Both 12.5 and 40.5 go down to the even neighbour; rounding halves up would give 13 and 41.
    // The third argument, 33, comes back untouched as sandValue.
    EXPECT_TRUE(same(UsedAtModelLimit(12.5, 40.5, 33), {12, 40, 12.5, 33})) << "halves to even";
    // Clay rounds to 1 and sand 99.5 to the even 100, a sum of 101, so sand is cut to 100 - 1 =
    // 99.
    EXPECT_TRUE(same(UsedAtModelLimit(0.5000000001, 99.5, 99.5), {1, 99, 0.5000000001, 99.5}))
        << "a sum a hair over 100 that rounds to 101: sand gives way";

    UsedTexture at50{20, 40, 20.4, 40.4};
    MoveToModelLimit(at50, 50);
    EXPECT_TRUE(same(at50, {20, 40, 20.4, 40.4})) << "at the model's own limit nothing moves";
    UsedTexture at60{10, 65, 10, 65};
    MoveToModelLimit(at60, 60);
    // Clay 10 leaves 25 % between 2 and 60 µm, of which 25 x ln 25 / ln 30 = 23.7 lies below 50
    // µm. Sand becomes 100 - 33.7 = 66.3, rounded to 66, while sandValue keeps 65.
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
    // The merged dot sits at the mean of its samples, (30.05 + 30.2) / 2 = 30.125, and the
    // floating-point average needs a tolerance.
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
    // Whole clay and sand with a sum up to 100 give 101 x 102 / 2 = 5151 pairs.
    EXPECT_EQ(dots.size(), 5151u);
    for (const PlotDot& dot : dots) {
        ASSERT_EQ(dot.count, 3);
        ASSERT_EQ(dot.clay, std::round(dot.clay)) << "drawn at the texture itself";
    }
}

TEST(PlotSamples, GroupsInTheOrderMetTheFirstTenEachAColourTheRestTogether) {
    PlotSamples samples;
    samples.GroupBy("site");
    samples.Add(20, 40, 3, "B");
    samples.Add(20, 40, 3, "A");  // the same texture in another group: a dot of its own
    samples.Add(20, 40, 3, "B");
    samples.Add(30, 30, 3, "");  // no value: a group of its own
    // B, A and the empty value already hold groups 0 to 2, so site 0 to site 6 fill 3 to 9 and the
    // last five share the group number kGroupColours.
    for (int i = 0; i < 12; ++i) samples.Add(10, 80, 9, "site " + std::to_string(i));
    const PlotGroups* groups = samples.Groups();
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->column, "site");
    ASSERT_EQ(groups->values.size(), static_cast<std::size_t>(kGroupColours));
    EXPECT_EQ(groups->values[0], "B");
    EXPECT_EQ(groups->values[1], "A");
    EXPECT_EQ(groups->values[2], "");
    EXPECT_EQ(groups->values[9], "site 6");
    EXPECT_EQ(groups->otherValues, 5) << "site 7 .. site 11";
    const std::vector<PlotDot> dots = samples.Dots();
    const auto count = [&](double clay, int group) {
        std::int64_t n = 0;
        for (const PlotDot& dot : dots) n += dot.clay == clay && dot.group == group ? dot.count : 0;
        return n;
    };
    EXPECT_EQ(count(20, 0), 2);
    EXPECT_EQ(count(20, 1), 1);
    EXPECT_EQ(count(30, 2), 1);
    EXPECT_EQ(count(10, 3), 1);
    EXPECT_EQ(count(10, kGroupColours), 5) << "the other values share one dot per texture";
    EXPECT_EQ(samples.Plotted(), 16);

    // Without a GroupBy call the group given to Add is dropped, and -1 marks a dot without a
    // group.
    PlotSamples ungrouped;
    ungrouped.Add(20, 40, 3, "ignored");
    EXPECT_EQ(ungrouped.Groups(), nullptr);
    EXPECT_EQ(ungrouped.Dots().at(0).group, -1);
}

TEST(PlotSamples, TheSameSamplesInAnotherOrderGiveTheSameFile) {
    PlotSamples forward, backward;
    forward.GroupBy("site");
    backward.GroupBy("site");
    backward.Add(0, 0, 0, "a");  // the groups met in the same order
    backward.Add(0, 0, 0, "b");
    for (int clay = 0; clay <= 100; ++clay) {
        for (int sand = 0; clay + sand <= 100; sand += 7) {
            forward.Add(clay, sand, ClassOf(S::Ka5, clay, sand), clay % 2 ? "b" : "a");
        }
    }
    for (int clay = 100; clay >= 0; --clay) {
        for (int sand = 100 - clay; sand >= 0; --sand) {
            // The loop starts at 100 - clay, which need not be a multiple of 7, so this filter
            // picks the samples the forward loop took: for clay 90 it keeps 7 and 0, in reverse.
            if (sand % 7 == 0) backward.Add(clay, sand, ClassOf(S::Ka5, clay, sand), clay % 2 ? "b" : "a");
        }
    }
    // Matches the two samples backward received first; without them the counts at (0, 0) would
    // differ.
    forward.Add(0, 0, 0, "a");
    forward.Add(0, 0, 0, "b");
    EXPECT_EQ(PlotSvg(S::Ka5, forward, "t", 63), PlotSvg(S::Ka5, backward, "t", 63));
}

// The engine gathering a table for the plot: the group column chosen by
// name, rows without a texture counted apart from rows with errors.
TEST(PlotSamples, GatheredByTheEngine) {
    const std::string input =
        "id, Site ,clay,sand,silt\n"
        "1,north,20,40,40\n"
        "2,south,30,30,40\n"
        "3,north,20,40,40\n"
        "4,north,,,\n"       // no texture at all
        "5,south,NA,n/a,\n"  // no texture, in words
        "6,south,,40,\n"     // half a texture: an error
        "7,south,70,40,\n"   // an error
        "8,east\n";          // too few fields: an error
    TableSettings settings;
    settings.plotGroupColumn = "site";
    MemorySource source(input);
    StringSink sink;
    // RunTable takes a report object, but this test reads the counts, so the messages for bad rows
    // are dropped.
    struct : RowReport {
        void Bad(long, std::string_view) override {}
    } report;
    PlotSamples samples;
    const TableCounts counts = RunTable(source, sink, settings, report, &samples);
    // Five is the 2 rows without a texture plus the 3 with errors; with the 3 plotted rows that
    // covers all 8.
    EXPECT_EQ(counts.bad, 5) << "the table itself still reports every row it could not compute";
    EXPECT_EQ(samples.Plotted(), 3);
    EXPECT_EQ(samples.WithoutTexture(), 2);
    EXPECT_EQ(samples.LeftOut(), 3);
    ASSERT_NE(samples.Groups(), nullptr);
    EXPECT_EQ(samples.Groups()->column, " Site ") << "named as the header writes it";
    // The east row failed, so its value must not open a group.
    EXPECT_EQ(samples.Groups()->values, (std::vector<std::string>{"north", "south"}));

    settings.plotGroupColumn = "plot";
    MemorySource again(input);
    PlotSamples none;
    try {
        RunTable(again, sink, settings, report, &none);
        ADD_FAILURE() << "a group column the header lacks is an error";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()), "the header has no column \"plot\" (the plot group setting)");
        EXPECT_EQ(e.line, 1);
    }
}

}  // namespace
}  // namespace texwater::table
