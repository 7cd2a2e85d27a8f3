// Every texture of the domain (clay + sand <= 100, 5151 textures): invariants
// of the record and profile, where the extremes lie, where field capacity
// exceeds saturation, the distance of shown percentages from rounding ties,
// and determinism.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "model/soilwater.h"
#include "tests/model/shown.h"

namespace texwater {
namespace {

using Texture = std::pair<std::int32_t, std::int32_t>;  // clay, sand
using TextureSet = std::set<Texture>;

// The fixture builds one of these for each texture, and the tests report or collect the texture
// whenever a check on its record fails or matches. Clay comes first in the pair, so {34, 66} is 34
// % clay and 66 % sand.
struct Sample {
    Texture texture;
    TSoilWaterProps props;
};

// Clay with every sand from firstSand to lastSand.
TextureSet ClayWithSand(std::int32_t clay, std::int32_t firstSand, std::int32_t lastSand) {
    // Both ends are included, so ClayWithSand(74, 1, 8) holds eight textures. A lastSand below
    // firstSand gives an empty set.
    TextureSet set;
    for (std::int32_t sand = firstSand; sand <= lastSand; ++sand) set.insert({clay, sand});
    return set;
}

// A texture that occurs in more than one part is kept once, so overlapping ranges do no harm.
TextureSet Union(std::initializer_list<TextureSet> parts) {
    TextureSet all;
    for (const TextureSet& part : parts) all.insert(part.begin(), part.end());
    return all;
}

// The domain is computed once and shared by the tests of this suite. They reach it only through a
// const reference, so no test can change the records another one reads.
class SoilWaterDomain : public testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite. Samples() dereferences the
    // pointer set here, so it must not be called earlier, for instance from a static initializer.
    static void SetUpTestSuite() {
        samples_ = new std::vector<Sample>;
        for (std::int32_t clay = 0; clay <= 100; ++clay) {
            // The bound on the sum keeps the loop inside the texture triangle: clay 0 takes sand 0
            // to 100, clay 100 only sand 0.
            for (std::int32_t sand = 0; clay + sand <= 100; ++sand) {
                samples_->push_back({{clay, sand}, ComputeSoilWater(clay, sand)});
            }
        }
    }
    static void TearDownTestSuite() { delete samples_; }
    static const std::vector<Sample>& Samples() { return *samples_; }

    // Smallest and largest of value over the domain, each with the textures
    // that reach it exactly.
    template <typename Value>
    struct Extremes {
        Value smallest, largest;
        TextureSet smallestAt, largestAt;
    };

    // Two passes over the samples: the first finds the two values, the second collects the
    // textures that reach them. Exact comparison is sound because value reads the same stored
    // record both times and so returns the same number.
    template <typename Value>
    static Extremes<Value> ExtremesOf(const std::function<Value(const TSoilWaterProps&)>& value) {
        // Seeding from the first sample, clay 0 and sand 0, avoids an artificial start value but
        // needs a domain that is not empty.
        Extremes<Value> e{value(Samples()[0].props), value(Samples()[0].props), {}, {}};
        for (const Sample& s : Samples()) {
            e.smallest = std::min(e.smallest, value(s.props));
            e.largest = std::max(e.largest, value(s.props));
        }
        for (const Sample& s : Samples()) {
            if (value(s.props) == e.smallest) e.smallestAt.insert(s.texture);
            if (value(s.props) == e.largest) e.largestAt.insert(s.texture);
        }
        return e;
    }

private:
    static inline std::vector<Sample>* samples_ = nullptr;
};

// Clay 0 allows 101 sands, clay 1 allows 100, and so on down to one for clay 100: 101 + 100 + ...
// + 1 = 5151.
TEST_F(SoilWaterDomain, CoversEveryTextureOnce) {
    EXPECT_EQ(Samples().size(), 101u * 102u / 2u);
}

// Field capacity is bounded by 1 and not by saturation, because clay-rich textures exceed
// saturation. The two coefficient bounds are reached within the domain, hence LE and not LT.
TEST_F(SoilWaterDomain, RecordInvariantsHoldEverywhere) {
    for (const auto& [texture, p] : Samples()) {
        SCOPED_TRACE(testing::Message() << "clay " << texture.first << ", sand " << texture.second);
        EXPECT_LE(p.CoefA, -4.396);
        EXPECT_LE(p.CoefB, -3.14);
        EXPECT_GT(p.WiltingPoint, 0.0);
        EXPECT_LT(p.WiltingPoint, p.FieldCapacity);
        EXPECT_LT(p.FieldCapacity, 1.0);
        EXPECT_GT(p.Saturation, 0.0);
        EXPECT_GT(p.Conductivity, 0.0);
        EXPECT_TRUE(std::isfinite(p.Conductivity));
        // Exact equality: the stored value must be this very subtraction in double, with no
        // rounding in between.
        EXPECT_EQ(p.AvailableWater, p.FieldCapacity - p.WiltingPoint);
    }
}

// Rows 1 and 2 (15 and 30 kPa) lie wetter than field capacity and are capped;
// from 45 kPa on the content falls and the drained air rises row by row.
TEST_F(SoilWaterDomain, ProfileIsCappedThenDriesRowByRow) {
    for (const auto& [texture, p] : Samples()) {
        SCOPED_TRACE(testing::Message() << "clay " << texture.first << ", sand " << texture.second);
        for (int i = 0; i < kTensionRows; ++i) {
            const TTensionRow& row = p.Rows[i];
            EXPECT_EQ(row.Tension, 15.0 * (i + 1));
            EXPECT_GE(row.Air, 0.0);
            EXPECT_GT(row.Water, 0.0);
            EXPECT_LE(row.Water, p.AvailableWater);
            // Water and air are rounded separately, so their sum may miss the available water in
            // the last bits.
            EXPECT_NEAR(row.Water + row.Air, p.AvailableWater, 1e-15);
        }
        for (int i : {0, 1}) {
            EXPECT_EQ(p.Rows[i].Content, p.FieldCapacity);
            EXPECT_EQ(p.Rows[i].Air, 0.0);
            EXPECT_EQ(p.Rows[i].Water, p.AvailableWater);
        }
        // Starting at 2 compares the 45 kPa row with the capped 30 kPa row, so it also proves that
        // the curve is already strictly below field capacity at 45 kPa.
        for (int i = 2; i < kTensionRows; ++i) {
            EXPECT_LT(p.Rows[i].Content, p.Rows[i - 1].Content) << "row " << i + 1;
            EXPECT_GT(p.Rows[i].Air, p.Rows[i - 1].Air) << "row " << i + 1;
        }
    }
}

TEST_F(SoilWaterDomain, FieldCapacityExceedsSaturationOnlyInClayRichSoils) {
    // The edge of the region is irregular: clay 74 leaves out sand 0, and clay 79 stops at sand 20
    // although the domain goes on to 21.
    TextureSet expected = Union({ClayWithSand(74, 1, 8), ClayWithSand(75, 0, 12),
                                 ClayWithSand(76, 0, 14), ClayWithSand(77, 0, 16),
                                 ClayWithSand(78, 0, 18), ClayWithSand(79, 0, 20)});
    // From clay 80 up every sand the domain allows belongs to the set.
    for (std::int32_t clay = 80; clay <= 100; ++clay) {
        expected.merge(ClayWithSand(clay, 0, 100 - clay));
    }
    TextureSet exceeding;
    for (const auto& [texture, p] : Samples()) {
        // With no texture exactly equal, the strict comparison below leaves no borderline case.
        EXPECT_NE(p.FieldCapacity, p.Saturation);
        if (p.FieldCapacity > p.Saturation) exceeding.insert(texture);
    }
    EXPECT_EQ(exceeding, expected);
}

// The extremes are texts, compared through ShowsAs at the digits written, while the textures must
// match exactly. A std::function can hold a pointer to a data member, which lets the table name
// fields directly.
struct FieldRange {
    const char* name;
    std::function<double(const TSoilWaterProps&)> value;
    const char* smallest;
    TextureSet smallestAt;
    const char* largest;
    TextureSet largestAt;
};

TEST_F(SoilWaterDomain, FieldExtremesLieWhereExpected) {
    using P = TSoilWaterProps;
    // CoefB reaches its largest value along the whole clay 0 edge, so 101 textures tie there.
    const FieldRange ranges[] = {
        {"CoefA", &P::CoefA, "-15.30", {{34, 66}}, "-4.396", {{0, 0}}},
        {"CoefB", &P::CoefB, "-25.34", {{100, 0}}, "-3.14", ClayWithSand(0, 0, 100)},
        {"Saturation", &P::Saturation, "0.2979", {{0, 100}}, "0.5872", {{100, 0}}},
        {"FieldCapacity", &P::FieldCapacity, "0.07396", {{0, 100}}, "0.6621", {{100, 0}}},
        {"WiltingPoint", &P::WiltingPoint, "0.02200", {{0, 100}}, "0.5698", {{100, 0}}},
        {"AvailableWater", &P::AvailableWater, "0.05195", {{0, 100}}, "0.2458", {{0, 0}}},
        {"Conductivity", &P::Conductivity, "0.1031", {{51, 49}}, "40.86", {{0, 100}}},
    };
    for (const FieldRange& r : ranges) {
        SCOPED_TRACE(r.name);
        const auto e = ExtremesOf<double>(r.value);
        EXPECT_TRUE(ShowsAs(e.smallest, r.smallest));
        EXPECT_EQ(e.smallestAt, r.smallestAt);
        EXPECT_TRUE(ShowsAs(e.largest, r.largest));
        EXPECT_EQ(e.largestAt, r.largestAt);
    }
}

// Plain functions with one fixed signature, since std::min and std::max are templates returning
// references and do not fit Pick.
std::int64_t Least(std::int64_t a, std::int64_t b) { return std::min(a, b); }
std::int64_t Most(std::int64_t a, std::int64_t b) { return std::max(a, b); }
using Pick = std::int64_t (*)(std::int64_t, std::int64_t);

// Extreme whole percentage of one field over the 15 rows of a profile.
std::int64_t OverRows(const TSoilWaterProps& p, double TTensionRow::*field, Pick pick) {
    // Each row is turned into a whole percentage before picking, so the result is the extreme of
    // the shown numbers.
    std::int64_t extreme = Percent(p.Rows[0].*field);
    for (const TTensionRow& row : p.Rows) extreme = pick(extreme, Percent(row.*field));
    return extreme;
}

std::int64_t AvailablePct(const TSoilWaterProps& p) { return Percent(p.AvailableWater); }
std::int64_t MostAirPct(const TSoilWaterProps& p) {
    return OverRows(p, &TTensionRow::Air, Most);
}
std::int64_t LeastWaterPct(const TSoilWaterProps& p) {
    return OverRows(p, &TTensionRow::Water, Least);
}
// The capped rows hold all the available water, so this matches AvailablePct: both tables entries
// expect 25 at the same textures.
std::int64_t MostWaterPct(const TSoilWaterProps& p) {
    return OverRows(p, &TTensionRow::Water, Most);
}

// Whole percentages tie easily, so at usually holds a range of textures and not a single one.
struct PercentExtreme {
    const char* name;
    std::int64_t (*value)(const TSoilWaterProps&);
    bool largest;  // else smallest
    std::int64_t extreme;
    TextureSet at;
};

// The least air (0 %, in the two capped rows) is AirShowsZeroOnlyAt15And30kPa.
TEST_F(SoilWaterDomain, ShownPercentageExtremesLieWhereExpected) {
    const PercentExtreme extremes[] = {
        {"AvailableWater", AvailablePct, false, 5, {{0, 99}, {0, 100}}},
        {"AvailableWater", AvailablePct, true, 25, ClayWithSand(0, 0, 4)},
        {"Air of a profile", MostAirPct, true, 16,
         Union({ClayWithSand(0, 0, 13), ClayWithSand(1, 0, 5)})},
        {"Water of a profile", LeastWaterPct, false, 2,
         Union({ClayWithSand(0, 90, 100), ClayWithSand(1, 92, 99), ClayWithSand(2, 94, 98),
                ClayWithSand(3, 96, 97)})},
        {"Water of a profile", MostWaterPct, true, 25, ClayWithSand(0, 0, 4)},
    };
    for (const PercentExtreme& x : extremes) {
        SCOPED_TRACE(testing::Message() << (x.largest ? "largest " : "smallest ") << x.name);
        // The template argument is spelled out because Value cannot be deduced from a plain
        // function pointer.
        const auto e = ExtremesOf<std::int64_t>(x.value);
        EXPECT_EQ(x.largest ? e.largest : e.smallest, x.extreme);
        EXPECT_EQ(x.largest ? e.largestAt : e.smallestAt, x.at);
    }
}

// Air shows 0 % in the two capped rows only; from 45 kPa on at least 1 %.
TEST_F(SoilWaterDomain, AirShowsZeroOnlyAt15And30kPa) {
    for (const auto& [texture, p] : Samples()) {
        for (int i = 0; i < kTensionRows; ++i) {
            // Comparing two truth values checks both directions: a zero from 45 kPa on fails, and
            // so does a nonzero in the first two rows.
            EXPECT_EQ(Percent(p.Rows[i].Air) == 0, i < 2)
                << "clay " << texture.first << ", sand " << texture.second << ", row " << i + 1;
        }
    }
}

// Near a tie, a change in the last bits of a value could flip the percentage shown. A value of
// 0.123 scales to 12.3 and lies 0.2 from 12.5; 0.125 would lie at distance 0.
TEST_F(SoilWaterDomain, ShownPercentagesStayClearOfRoundingTies) {
    // Distance of 100 * value from the nearest half-integer; exact in Extended.
    const auto tieDistance = [](double value) {
        // Widening comes before the multiplication, as a product rounded to double could itself
        // land on a tie.
        const Extended scaled = 100 * Extended(value);
        return fabs(scaled - (floor(scaled) + Extended(0.5)));
    };
    // No distance exceeds 0.5, so the first sample always replaces this start value.
    Extended closest = 1;
    for (const auto& [texture, p] : Samples()) {
        closest = std::min({closest, tieDistance(p.Saturation), tieDistance(p.FieldCapacity),
                            tieDistance(p.WiltingPoint), tieDistance(p.AvailableWater)});
        for (const TTensionRow& row : p.Rows) {
            closest = std::min({closest, tieDistance(row.Water), tieDistance(row.Air)});
        }
    }
    EXPECT_GE(closest, Extended(1.6e-6));
}

TEST_F(SoilWaterDomain, SameTextureGivesTheSameRecordBitForBit) {
    // Recomputed in the reverse order, so that no state left by one call can
    // pass unnoticed into the next.
    for (auto it = Samples().rbegin(); it != Samples().rend(); ++it) {
        const TSoilWaterProps again = ComputeSoilWater(it->texture.first, it->texture.second);
        // Comparing bytes is stricter than ==, which would accept -0 for 0.
        EXPECT_EQ(std::memcmp(&again, &it->props, sizeof again), 0)
            << "clay " << it->texture.first << ", sand " << it->texture.second;
    }
}

}  // namespace
}  // namespace texwater
