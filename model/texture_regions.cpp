/*
 * Turns a class system's limit table or polygons into pieces on the (clay, sand) plane, then
 * derives limit lines and label points from them. RegionPieces picks the source: table boxes are
 * cut to the triangle and, where the second axis is silt, converted to sand; polygons are taken as
 * they stand. LimitLines and LabelPoint each build the pieces anew. Pieces may wind either way, so
 * the sign of DoubleArea carries no meaning for callers.
 */
#include "model/texture_regions.h"

#include <algorithm>
#include <cmath>

#include "model/texture_system_data.h"

namespace texwater {

namespace {

// Percent: closer than this is the same place (the data's corners are whole
// or half percents; cut corners are sums of a few of them).
constexpr double kSame = 1e-9;

using Corners = std::vector<TexturePoint>;

// Twice the signed area of triangle o, a, b: 0 when the three are in line, otherwise in size the
// length of o-a times the distance of b from that line.
double Cross(const TexturePoint& o, const TexturePoint& a, const TexturePoint& b) {
    return (a.Clay - o.Clay) * (b.Sand - o.Sand) - (a.Sand - o.Sand) * (b.Clay - o.Clay);
}

// A rectangle of clay and a second axis, as (clay, second) corners.
Corners Rectangle(const LimitBox& box) {
    // FromIn and ToIn play no part: which side owns a limit does not move it.
    return {{box.Clay.From, box.Second.From},
            {box.Clay.To, box.Second.From},
            {box.Clay.To, box.Second.To},
            {box.Clay.From, box.Second.To}};
}

// The part of a (clay, second) polygon with clay + second <= 100: on the
// triangle whichever the second axis is.
Corners CutToTriangle(const Corners& corners) {
    const auto room = [](const TexturePoint& p) { return 100 - p.Clay - p.Sand; };
    Corners cut;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const TexturePoint& a = corners[i];
        const TexturePoint& b = corners[(i + 1) % corners.size()];
        // A corner exactly on the limit is kept here and, by the strict signs below, adds no
        // crossing, so it is not doubled.
        if (room(a) >= 0) cut.push_back(a);
        if ((room(a) > 0 && room(b) < 0) || (room(a) < 0 && room(b) > 0)) {
            // Share of the way to b where room reaches 0: from (60, 30) to (60, 60) room goes from
            // 10 to -20, so t = 1/3 and the cut is at (60, 40).
            const double t = room(a) / (room(a) - room(b));
            cut.push_back({a.Clay + t * (b.Clay - a.Clay), a.Sand + t * (b.Sand - a.Sand)});
        }
    }
    return cut;
}

std::vector<RegionPiece> PiecesOfTable(const LimitTable& table) {
    std::vector<RegionPiece> pieces;
    for (const LimitBox& box : table.Boxes) {
        Corners corners = CutToTriangle(Rectangle(box));
        if (table.Second == SecondAxis::Silt) {
            // Until here Sand holds silt: clay 10 and silt 30 become sand 60. The swap mirrors the
            // polygon and so reverses its winding.
            for (TexturePoint& p : corners) p.Sand = 100 - p.Clay - p.Sand;
        }
        // Boxes outside the triangle, or only touching it, have area 0 and must go, because Centre
        // divides by the area.
        if (std::abs(DoubleArea(corners)) > kSame) pieces.push_back({box.Class, std::move(corners)});
    }
    return pieces;
}

bool OnTriangleSide(const TexturePoint& a, const TexturePoint& b) {
    const auto zero = [](double v) { return std::abs(v) < kSame; };
    // Both ends must share one side: (0, 50) to (20, 0) touches two sides but crosses the
    // interior.
    return (zero(a.Clay) && zero(b.Clay)) || (zero(a.Sand) && zero(b.Sand)) ||
           (zero(100 - a.Clay - a.Sand) && zero(100 - b.Clay - b.Sand));
}

// Parts of 0..1 along a segment.
using Stretches = std::vector<std::pair<double, double>>;

// Removes from along the part of a -> b that c -> d covers, if collinear.
void RemoveOverlap(Stretches& along, const LimitLine& ab, const LimitLine& cd) {
    const TexturePoint a = ab.From, b = ab.To;
    const double length2 = (b.Clay - a.Clay) * (b.Clay - a.Clay) + (b.Sand - a.Sand) * (b.Sand - a.Sand);
    // Cross grows with the length of a-b, so this scaling makes the test a distance of kSame
    // percent from the line.
    const double tolerance = kSame * std::sqrt(length2);
    if (std::abs(Cross(a, b, cd.From)) > tolerance || std::abs(Cross(a, b, cd.To)) > tolerance) return;
    const auto at = [&](const TexturePoint& p) {
        // Projection onto a-b: 0 at a, 1 at b, and beyond 0..1 past the ends.
        return ((p.Clay - a.Clay) * (b.Clay - a.Clay) + (p.Sand - a.Sand) * (b.Sand - a.Sand)) / length2;
    };
    const double lo = std::min(at(cd.From), at(cd.To)), hi = std::max(at(cd.From), at(cd.To));
    Stretches kept;
    for (const auto& [from, to] : along) {
        // Keeps what lies before and after the covered part: 0..1 less 0.25..0.5 leaves 0..0.25
        // and 0.5..1.
        if (std::min(to, lo) - from > kSame) kept.emplace_back(from, std::min(to, lo));
        if (to - std::max(from, hi) > kSame) kept.emplace_back(std::max(from, hi), to);
    }
    along = std::move(kept);
}

TexturePoint PointAlong(const LimitLine& line, double t) {
    return {line.From.Clay + t * (line.To.Clay - line.From.Clay), line.From.Sand + t * (line.To.Sand - line.From.Sand)};
}

std::vector<LimitLine> EdgesOf(const RegionPiece& piece) {
    std::vector<LimitLine> edges;
    const Corners& c = piece.Corners;
    for (std::size_t i = 0; i < c.size(); ++i) edges.push_back({c[i], c[(i + 1) % c.size()]});
    return edges;
}

TexturePoint Centre(const Corners& c) {
    double area = 0, clay = 0, sand = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const TexturePoint& a = c[i];
        const TexturePoint& b = c[(i + 1) % c.size()];
        const double w = a.Clay * b.Sand - b.Clay * a.Sand;
        area += w;
        clay += (a.Clay + b.Clay) * w;
        sand += (a.Sand + b.Sand) * w;
    }
    // area is already doubled, hence 3 and not 6; its sign cancels against that of the sums, so
    // either winding works.
    return {clay / (3 * area), sand / (3 * area)};
}

}  // namespace

double DoubleArea(const Corners& c) {
    double area = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const TexturePoint& a = c[i];
        const TexturePoint& b = c[(i + 1) % c.size()];
        area += a.Clay * b.Sand - b.Clay * a.Sand;
    }
    return area;
}

std::vector<RegionPiece> RegionPieces(ClassSystem system) {
    if (const LimitTable* table = LimitTableOf(system)) return PiecesOfTable(*table);
    std::vector<RegionPiece> pieces;
    for (const ClassPolygon& polygon : PolygonsOf(system)) {
        Corners corners;
        for (const Corner& c : polygon.Corners) corners.push_back({c.Clay, c.Sand});
        pieces.push_back({polygon.Class, std::move(corners)});
    }
    return pieces;
}

std::vector<LimitLine> LimitLines(ClassSystem system) {
    const std::vector<RegionPiece> pieces = RegionPieces(system);
    std::vector<LimitLine> lines;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (const LimitLine& edge : EdgesOf(pieces[i])) {
            if (OnTriangleSide(edge.From, edge.To)) continue;
            Stretches along{{0.0, 1.0}};
            for (std::size_t j = 0; j < pieces.size(); ++j) {
                if (j == i || pieces[j].Class != pieces[i].Class) continue;  // inside one class
                for (const LimitLine& other : EdgesOf(pieces[j])) RemoveOverlap(along, edge, other);
            }
            // Neighbouring classes both have the shared limit as an edge; the later one keeps only
            // stretches not yet drawn.
            for (const LimitLine& drawn : lines) RemoveOverlap(along, edge, drawn);  // once
            for (const auto& [from, to] : along) lines.push_back({PointAlong(edge, from), PointAlong(edge, to)});
        }
    }
    return lines;
}

TexturePoint LabelPoint(ClassSystem system, int textureClass) {
    double area = 0, clay = 0, sand = 0, largest = 0;
    TexturePoint largestCentre{};
    for (const RegionPiece& piece : RegionPieces(system)) {
        if (piece.Class != textureClass) continue;
        const double a = std::abs(DoubleArea(piece.Corners));
        const TexturePoint c = Centre(piece.Corners);
        area += a, clay += a * c.Clay, sand += a * c.Sand;
        if (a > largest) largest = a, largestCentre = c;
    }
    const TexturePoint centre{clay / area, sand / area};
    // The joint centre of several pieces can fall in another class, so the classifier itself
    // decides.
    return ClassOf(system, centre.Clay, centre.Sand) == textureClass ? centre : largestCentre;
}

}  // namespace texwater
