// Texture triangle geometry: chosen positions, and a sweep of every pixel of
// the 378 x 335 picture plus a 50-pixel margin checking the inside set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "model/texture.h"

namespace texwater {
namespace {

// One row of the position table. The coordinates are signed because some cases lie left of or
// above the picture, such as (-5, 100). The texture fields are 0 in the outside rows, where the
// test does not read them.
struct PositionCase {
    std::int32_t X, Y;
    bool inside;
    std::int32_t Clay, Sand, Silt, BaseX;  // only for inside positions
    const char* why;
};

TEST(TexturePositions, InsideTestAndTextureAtChosenPixels) {
    // Several cases pair neighbours across a border: (184, 19) is the apex and (184, 18) lies just
    // outside it. Some rows pin a result that plain rounding would miss, as at (200, 100), where
    // 70 + 10 + 20 still adds up to 100.
    const PositionCase cases[] = {
        {184, 19, true, 100, 0, 0, 344, "apex"},
        {184, 20, true, 99, 0, 1, 343, "one row below the apex"},
        {24, 296, true, 0, 100, 0, 24, "bottom-left corner"},
        {344, 296, true, 0, 0, 100, 344, "bottom-right corner"},
        {184, 200, true, 34, 33, 33, 239, "middle"},
        {200, 100, true, 70, 10, 20, 313, "rounding would give 71, 10, 19, 314"},
        {120, 260, true, 13, 63, 24, 141, "rounding would give sand 64"},
        {250, 150, true, 52, 3, 45, 334, ""},
        {184, 18, false, 0, 0, 0, 0, "above the apex"},
        {184, 297, false, 0, 0, 0, 0, "on the base row"},
        {23, 296, false, 0, 0, 0, 0, "left of the bottom-left corner"},
        {345, 296, false, 0, 0, 0, 0, "right of the bottom-right corner"},
        {24, 295, false, 0, 0, 0, 0, "on the left side; inside with floor division"},
        {-5, 100, false, 0, 0, 0, 0, "left of the picture"},
        {500, 100, false, 0, 0, 0, 0, "right of the picture"},
        {184, -3, false, 0, 0, 0, 0, "above the picture"},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.X << ", " << c.Y << ") " << c.why);
        // A mismatch ends the whole test here, so TextureAt is reached only for a position that
        // IsInTriangle has accepted.
        ASSERT_EQ(IsInTriangle(c.X, c.Y), c.inside);
        if (!c.inside) continue;
        const TSoilTexture t = TextureAt(c.X, c.Y);
        EXPECT_EQ(t.Clay, c.Clay);
        EXPECT_EQ(t.Sand, c.Sand);
        EXPECT_EQ(t.Silt, c.Silt);
        EXPECT_EQ(t.BaseX, c.BaseX);
    }
}

struct InsidePoint {
    std::int32_t X, Y;
    TSoilTexture texture;
};

// A gap in a row shows as a count below last - first + 1: hits at 10, 11 and 13 would give count 3
// against a span of 4.
struct RowRun {
    std::int32_t first, last, count;
};

// Every pixel of the picture and a margin around it, swept once for the suite.
class InsideSet : public testing::Test {
protected:
    // Fills both containers before the first test of the suite runs; the tests then read them
    // without changing them, so their order does not matter.
    static void SetUpTestSuite() {
        points_ = new std::vector<InsidePoint>;
        rows_ = new std::map<std::int32_t, RowRun>;
        for (std::int32_t Y = -50; Y < 335 + 50; ++Y) {
            for (std::int32_t X = -50; X < 378 + 50; ++X) {
                if (!IsInTriangle(X, Y)) continue;
                points_->push_back({X, Y, TextureAt(X, Y)});
                // Only the first hit in a row creates its entry; for later hits try_emplace leaves
                // it alone. As X rises within a row, first stays the leftmost hit and last ends as
                // the rightmost.
                auto [it, fresh] = rows_->try_emplace(Y, RowRun{X, X, 0});
                it->second.last = X;
                ++it->second.count;
            }
        }
    }
    static void TearDownTestSuite() {
        delete points_;
        delete rows_;
    }
    static const std::vector<InsidePoint>& Points() { return *points_; }
    static const std::map<std::int32_t, RowRun>& Rows() { return *rows_; }

    // Positions whose texture satisfies pick, in sweep order (row by row).
    template <typename Pick>
    static std::vector<std::pair<std::int32_t, std::int32_t>> Where(Pick pick) {
        std::vector<std::pair<std::int32_t, std::int32_t>> found;
        for (const InsidePoint& p : Points()) {
            if (pick(p.texture)) found.emplace_back(p.X, p.Y);
        }
        return found;
    }

private:
    static inline std::vector<InsidePoint>* points_ = nullptr;
    static inline std::map<std::int32_t, RowRun>* rows_ = nullptr;
};

TEST_F(InsideSet, LiesInRows19To296AndColumns24To344) {
    // Must stop the test when nothing was inside: begin(), rbegin() and the minmax_element results
    // below may not be dereferenced on empty containers.
    ASSERT_FALSE(Points().empty());
    EXPECT_EQ(Rows().begin()->first, 19);
    EXPECT_EQ(Rows().rbegin()->first, 296);
    EXPECT_EQ(Rows().size(), 296u - 19u + 1u);  // no empty row in between
    const auto [minX, maxX] = std::minmax_element(
        Points().begin(), Points().end(),
        [](const InsidePoint& a, const InsidePoint& b) { return a.X < b.X; });
    EXPECT_EQ(minX->X, 24);
    EXPECT_EQ(maxX->X, 344);
}

TEST_F(InsideSet, EachRowIsOneUnbrokenRun) {
    for (const auto& [Y, run] : Rows()) {
        EXPECT_EQ(run.count, run.last - run.first + 1) << "row " << Y;
    }
    // Rows 19 and 20 hold one pixel each, while the base row 296 holds 321, from 24 to 344. at()
    // throws if a row is missing.
    EXPECT_EQ(Rows().at(19).first, 184);
    EXPECT_EQ(Rows().at(19).last, 184);
    EXPECT_EQ(Rows().at(20).first, 184);
    EXPECT_EQ(Rows().at(20).last, 184);
    EXPECT_EQ(Rows().at(296).first, 24);
    EXPECT_EQ(Rows().at(296).last, 344);
}

TEST_F(InsideSet, PartsAddUpTo100AndStayInRange) {
    for (const InsidePoint& p : Points()) {
        const TSoilTexture& t = p.texture;
        SCOPED_TRACE(testing::Message() << "(" << p.X << ", " << p.Y << ")");
        // With this sum and the lower bounds on clay and sand, silt cannot exceed 100, so it needs
        // no upper check.
        EXPECT_EQ(t.Clay + t.Sand + t.Silt, 100);
        EXPECT_GE(t.Clay, 0);
        EXPECT_LE(t.Clay, 100);
        EXPECT_GE(t.Sand, 0);
        EXPECT_LE(t.Sand, 100);
        EXPECT_GE(t.Silt, 0);
        EXPECT_GE(t.BaseX, 24);
        EXPECT_LE(t.BaseX, 344);
    }
}

TEST_F(InsideSet, ClayDependsOnTheRowAlone) {
    std::map<std::int32_t, std::int32_t> clayOfRow;
    std::map<std::int32_t, std::set<std::int32_t>> rowsOfClay;
    for (const InsidePoint& p : Points()) {
        // The first pixel of a row sets the clay that the rest of the row must match.
        auto [it, fresh] = clayOfRow.try_emplace(p.Y, p.texture.Clay);
        EXPECT_EQ(it->second, p.texture.Clay) << "(" << p.X << ", " << p.Y << ")";
        rowsOfClay[p.texture.Clay].insert(p.Y);
    }
    const std::pair<std::int32_t, std::set<std::int32_t>> named[] = {
        {100, {19}},
        {99, {20, 21}},
        {50, {155, 156, 157, 158}},
        {1, {290, 291, 292, 293}},
        {0, {294, 295, 296}},
    };
    for (const auto& [clay, rows] : named) {
        // operator[] makes an empty set for a clay that did not occur, so a missing band fails the
        // comparison instead of throwing.
        EXPECT_EQ(rowsOfClay[clay], rows) << "clay " << clay;
    }
}

TEST_F(InsideSet, SandDependsOnBaseXAloneAndIs100OnlyAtTheSandCorner) {
    std::map<std::int32_t, std::int32_t> sandOfBaseX;
    for (const InsidePoint& p : Points()) {
        // Pixels in different rows can share a BaseX: the apex (184, 19) and the corner (344, 296)
        // both have 344, and both must read sand 0.
        auto [it, fresh] = sandOfBaseX.try_emplace(p.texture.BaseX, p.texture.Sand);
        EXPECT_EQ(it->second, p.texture.Sand) << "(" << p.X << ", " << p.Y << ")";
    }
    const auto sand100 = Where([](const TSoilTexture& t) { return t.Sand == 100; });
    // The order matters, because vectors compare element by element and Where returns sweep order:
    // by row, then by X.
    const decltype(sand100) corner = {{24, 296}, {25, 296}};
    EXPECT_EQ(sand100, corner);
}

TEST_F(InsideSet, Silt100OnlyAtEightPointsOfTheSiltCorner) {
    // Silt 100 leaves no room for clay, so these points can lie only in rows 294 to 296, the rows
    // with clay 0.
    const auto silt100 = Where([](const TSoilTexture& t) { return t.Silt == 100; });
    const decltype(silt100) corner = {{341, 294}, {342, 294}, {341, 295}, {342, 295},
                                      {343, 295}, {342, 296}, {343, 296}, {344, 296}};
    EXPECT_EQ(silt100, corner);
}

TEST_F(InsideSet, SidesReadTheirOwnEdgeTexture) {
    std::map<std::pair<std::int32_t, std::int32_t>, TSoilTexture> at;
    for (const InsidePoint& p : Points()) at[{p.X, p.Y}] = p.texture;
    for (const auto& [Y, run] : Rows()) {
        const TSoilTexture& left = at.at({run.first, Y});
        const TSoilTexture& right = at.at({run.last, Y});
        EXPECT_GE(left.Silt, 0) << "row " << Y;
        EXPECT_LE(left.Silt, 2) << "row " << Y;
        EXPECT_EQ(right.Sand, 0) << "row " << Y;
    }
    for (std::int32_t X = 24; X <= 344; ++X) {
        // at() throws for a column that is not inside, so this also requires the base row to be
        // filled from end to end.
        EXPECT_EQ(at.at({X, 296}).Clay, 0) << "X " << X;
    }
}

}  // namespace
}  // namespace texwater
