// The class regions as drawn: pieces that tile the triangle and lie in their
// own class, limit lines with a different class on each side, and name
// points inside their class.
#include <gtest/gtest.h>

#include <cmath>

#include "model/texture_regions.h"

namespace texwater {
namespace {

// Linear step from a (t = 0) to b (t = 1), the helper that places the test points of this file.
// Its tests take the geometry for each class system, as pieces, limit lines and label points, and
// ask ClassOf whether the drawing agrees with the classification. The area and convexity test
// looks at shape alone; the others probe points a little away from the limits, where the rule for
// a point exactly on a limit plays no part. Coordinates are percentages of clay and sand.
TexturePoint Between(const TexturePoint& a, const TexturePoint& b, double t) {
    return {a.Clay + t * (b.Clay - a.Clay), a.Sand + t * (b.Sand - a.Sand)};
}

// Average of the corners, not the centre of area. For a convex piece it still falls inside, which
// is why convexity is tested too.
TexturePoint Mean(const std::vector<TexturePoint>& corners) {
    TexturePoint m{0, 0};
    for (const TexturePoint& p : corners) m.Clay += p.Clay / corners.size(), m.Sand += p.Sand / corners.size();
    return m;
}

TEST(TextureRegions, PiecesAreConvexAndTileTheTriangle) {
    for (ClassSystem system : kClassSystems) {
        double total = 0;
        for (const RegionPiece& piece : RegionPieces(system)) {
            const auto& c = piece.Corners;
            ASSERT_GE(c.size(), 3u);
            const double area = DoubleArea(c);
            for (std::size_t i = 0; i < c.size(); ++i) {
                const TexturePoint &a = c[i], &b = c[(i + 1) % c.size()], &d = c[(i + 2) % c.size()];
                // Cross product of the sides a to b and b to d: its sign tells which way the
                // outline turns at b. Multiplied by the signed area it is not negative when the
                // turn follows the outline's own direction, so both directions pass. Zero is
                // allowed, for a corner in the middle of a straight side.
                const double turn = (b.Clay - a.Clay) * (d.Sand - b.Sand) - (b.Sand - a.Sand) * (d.Clay - b.Clay);
                EXPECT_GE(turn * area, 0) << ClassSystemKey(system) << ": piece of class " << piece.Class
                                          << " not convex at corner " << (i + 1) % c.size();
            }
            total += std::abs(area);
        }
        // DoubleArea gives twice the area, and the triangle has two legs of 100, so the sum is 100
        // * 100. A gap lowers it, an overlap raises it.
        EXPECT_NEAR(total, 10000, 1e-6) << ClassSystemKey(system) << ": areas add up to the triangle's";
    }
}

// Points inside each piece, away from its limits: each corner drawn a tenth
// of the way to the middle, and the middle.
TEST(TextureRegions, PiecesLieInTheirOwnClass) {
    for (ClassSystem system : kClassSystems) {
        for (const RegionPiece& piece : RegionPieces(system)) {
            const TexturePoint middle = Mean(piece.Corners);
            std::vector<TexturePoint> inside{middle};
            // With the middle at 10/20, a corner at 0/0 is probed at 1/2.
            for (const TexturePoint& corner : piece.Corners) inside.push_back(Between(corner, middle, 0.1));
            for (const TexturePoint& p : inside) {
                EXPECT_EQ(ClassOf(system, p.Clay, p.Sand), piece.Class)
                    << ClassSystemKey(system) << ": clay " << p.Clay << ", sand " << p.Sand;
            }
        }
    }
}

TEST(TextureRegions, LimitLinesSeparateTwoClassesEachOnce) {
    for (ClassSystem system : kClassSystems) {
        const std::vector<LimitLine> lines = LimitLines(system);
        // Without lines the loop would pass having tested nothing.
        ASSERT_FALSE(lines.empty());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LimitLine& line = lines[i];
            const TexturePoint m = Between(line.From, line.To, 0.5);
            const double dx = line.To.Clay - line.From.Clay, dy = line.To.Sand - line.From.Sand;
            // Scales the perpendicular (-dy, dx) to a length of 0.01. For a line of constant clay
            // with dx = 0 and dy = 25, n is 0.0004 and the two probes lie at clay - 0.01 and clay
            // + 0.01.
            const double n = 0.01 / std::hypot(dx, dy);
            const int left = ClassOf(system, m.Clay - dy * n, m.Sand + dx * n);
            const int right = ClassOf(system, m.Clay + dy * n, m.Sand - dx * n);
            EXPECT_NE(left, right) << ClassSystemKey(system) << ": no limit at clay " << m.Clay << ", sand "
                                   << m.Sand;
            // A side shared by two pieces could be listed once for each, perhaps with its ends
            // swapped. The midpoint is the same either way, so comparing midpoints finds both
            // kinds of repeat.
            for (std::size_t j = 0; j < i; ++j) {
                const TexturePoint other = Between(lines[j].From, lines[j].To, 0.5);
                EXPECT_GT(std::hypot(other.Clay - m.Clay, other.Sand - m.Sand), 1e-6)
                    << ClassSystemKey(system) << ": drawn twice at clay " << m.Clay << ", sand " << m.Sand;
            }
        }
    }
}

TEST(TextureRegions, NamesGoInsideTheirClass) {
    for (ClassSystem system : kClassSystems) {
        for (int k = 0; k < ClassCount(system); ++k) {
            const TexturePoint p = LabelPoint(system, k);
            // k is the class number itself, the same one that ClassOf returns.
            EXPECT_EQ(ClassOf(system, p.Clay, p.Sand), k) << ClassSystemKey(system) << ": " << ClassName(system, k);
        }
    }
}

}  // namespace
}  // namespace texwater
