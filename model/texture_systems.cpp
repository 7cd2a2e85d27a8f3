/*
 * Finds the soil texture class of a clay and sand percentage in constant tables, one per system,
 * made of limit rectangles or convex polygons. ClassOf first moves the input onto the triangle,
 * then ForEachHolding walks the table; a null LimitTableOf sends it to PolygonsOf instead. A
 * texture on a limit is settled by open and closed range ends for rectangles and by a fixed
 * direction for polygons, with exact comparisons and no tolerance. NearestClass answers when no
 * entry holds the texture. Class numbers also index the name arrays, so tables and names must
 * change together.
 */
#include "model/texture_systems.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "model/texture_class.h"
#include "model/texture_system_data.h"

namespace texwater {

namespace {

// ---- FAO/HYPRES: clay and sand at 50 µm ----------------------------------

constexpr std::array<std::string_view, 5> kHypresNames{"Coarse", "Medium", "Medium fine", "Fine", "Very fine"};
// The values index kHypresNames, so the two orders must match: kMediumFine is 2, "Medium fine".
enum { kCoarse, kMedium, kMediumFine, kFine, kVeryFine };

constexpr LimitRange Closed(double from, double to) { return {from, to, true, true}; }
// The upper end is open so that the next range can own it, except at 100, where no range follows.
// LowerIn(60, 100) would take 100, while LowerIn(35, 60) leaves 60 to the next class.
constexpr LimitRange LowerIn(double from, double to) { return {from, to, true, to == 100}; }
constexpr LimitRange UpperIn(double from, double to) { return {from, to, false, true}; }

// Medium needs two rows because its sand range depends on clay. The open and closed ends keep the
// rows from overlapping: clay 10, sand 65 fails Coarse, whose sand starts above 65, and is held by
// Medium's second row.
constexpr LimitBox kHypresBoxes[] = {
    {kCoarse, LowerIn(0, 18), UpperIn(65, 100)},
    {kMedium, LowerIn(18, 35), Closed(15, 100)},
    {kMedium, LowerIn(0, 18), Closed(15, 65)},
    {kMediumFine, LowerIn(0, 35), LowerIn(0, 15)},
    {kFine, LowerIn(35, 60), Closed(0, 100)},
    {kVeryFine, Closed(60, 100), Closed(0, 100)},
};
constexpr LimitTable kHypres{SecondAxis::Sand, kHypresBoxes, false};

// ---- KA5: clay and silt at 63 µm; lower limits belong to the class ---------

constexpr std::array<std::string_view, 31> kKa5Names{
    "Ss",  "Su2", "Sl2", "Sl3", "St2", "Su3", "Su4", "Slu", "Sl4", "St3",  // sands
    "Ls2", "Ls3", "Ls4", "Lt2", "Lts", "Lu",  "Lt3",                       // loams
    "Ts4", "Ts3", "Ts2", "Tl",  "Tu2", "Tu3", "Tu4", "Tt",                 // clays
    "Uu",  "Us",  "Ut2", "Ut3", "Uls", "Ut4",                              // silts
};

// Arguments are clay first, then silt, unlike the HYPRES rows, whose second range is sand.
constexpr LimitBox Ka5(int textureClass, double clayFrom, double clayTo, double siltFrom, double siltTo) {
    return {textureClass, LowerIn(clayFrom, clayTo), LowerIn(siltFrom, siltTo)};
}

// The first number of a row indexes kKa5Names. A rectangle may reach past the triangle, as clay 65
// to 100 with silt 0 to 35 does; that does no harm, since OntoTriangle never yields clay and silt
// that sum to over 100.
constexpr LimitBox kKa5Boxes[] = {
    Ka5(0, 0, 5, 0, 10),     Ka5(1, 0, 5, 10, 25),    Ka5(2, 5, 8, 10, 25),    Ka5(3, 8, 12, 10, 40),
    Ka5(4, 5, 17, 0, 10),    Ka5(5, 0, 8, 25, 40),    Ka5(6, 0, 8, 40, 50),    Ka5(7, 8, 17, 40, 50),
    Ka5(8, 12, 17, 10, 40),  Ka5(9, 17, 25, 0, 15),   Ka5(10, 17, 25, 40, 50), Ka5(11, 17, 25, 30, 40),
    Ka5(12, 17, 25, 15, 30), Ka5(13, 25, 35, 30, 50), Ka5(14, 25, 45, 15, 30), Ka5(15, 17, 30, 50, 65),
    Ka5(16, 35, 45, 30, 50), Ka5(17, 25, 35, 0, 15),  Ka5(18, 35, 45, 0, 15),  Ka5(19, 45, 65, 0, 15),
    Ka5(20, 45, 65, 15, 30), Ka5(21, 45, 65, 30, 55), Ka5(22, 30, 45, 50, 65), Ka5(23, 25, 35, 65, 75),
    Ka5(24, 65, 100, 0, 35), Ka5(25, 0, 8, 80, 100),  Ka5(26, 0, 8, 50, 80),   Ka5(27, 8, 12, 65, 92),
    Ka5(28, 12, 17, 65, 88), Ka5(29, 8, 17, 50, 65),  Ka5(30, 17, 25, 65, 83),
};
// The final true makes BoxHolds close the upper silt limit for textures without sand; otherwise
// clay 8, silt 92 would match no row.
constexpr LimitTable kKa5{SecondAxis::Silt, kKa5Boxes, true};

// ---- UK SSEW: polygons, (clay, silt, sand) at 60 µm ------------------------

constexpr std::array<std::string_view, 11> kUkNames{
    "Clay",       "Sandy clay", "Silty clay",      "Clay loam", "Silty clay loam", "Sandy clay loam",
    "Sandy loam", "Sandy silt loam", "Silt loam", "Loamy sand", "Sand",
};

// The three numbers of a corner must sum to 100. Edges are computed from clay and sand alone, but
// OnTriangleSide also reads silt, so a wrong silt value would leave the shape intact and still
// change who owns a side. Neighbouring polygons repeat their common corners: 35/20/45 and 35/45/20
// appear here and in kUkClayLoam.
constexpr Corner kUkClay[] = {{100, 0, 0}, {55, 0, 45}, {35, 20, 45}, {35, 45, 20}, {55, 45, 0}};
constexpr Corner kUkSandyClay[] = {{55, 0, 45}, {30, 0, 70}, {30, 20, 50}, {35, 20, 45}};
constexpr Corner kUkSiltyClay[] = {{55, 45, 0}, {35, 45, 20}, {35, 65, 0}};
constexpr Corner kUkClayLoam[] = {{35, 20, 45}, {30, 20, 50}, {18, 32, 50}, {18, 62, 20}, {35, 45, 20}};
constexpr Corner kUkSiltyClayLoam[] = {{35, 45, 20}, {18, 62, 20}, {18, 82, 0}, {35, 65, 0}};
constexpr Corner kUkSandyClayLoam[] = {{30, 0, 70}, {18, 0, 82}, {18, 32, 50}, {30, 20, 50}};
constexpr Corner kUkSandyLoam[] = {{18, 0, 82}, {15, 0, 85}, {0, 30, 70}, {0, 50, 50}, {18, 32, 50}};
constexpr Corner kUkSandySiltLoam[] = {{18, 32, 50}, {0, 50, 50}, {0, 80, 20}, {18, 62, 20}};
constexpr Corner kUkSiltLoam[] = {{18, 62, 20}, {0, 80, 20}, {0, 100, 0}, {18, 82, 0}};
constexpr Corner kUkLoamySand[] = {{15, 0, 85}, {10, 0, 90}, {0, 15, 85}, {0, 30, 70}};
constexpr Corner kUkSand[] = {{10, 0, 90}, {0, 0, 100}, {0, 15, 85}};

constexpr ClassPolygon kUkPolygons[] = {
    {0, kUkClay},          {1, kUkSandyClay},      {2, kUkSiltyClay},      {3, kUkClayLoam},
    {4, kUkSiltyClayLoam}, {5, kUkSandyClayLoam},  {6, kUkSandyLoam},      {7, kUkSandySiltLoam},
    {8, kUkSiltLoam},      {9, kUkLoamySand},      {10, kUkSand},
};

// ---- USDA: polygons, (clay, silt, sand) at 50 µm, the published limits ---
// Sandy loam and silt loam are not convex: each is two pieces, cut at clay 7
// and clay 12.

using C = TTextureClass;
// Polygon rows carry plain ints for both systems; ClassName casts the number back to TTextureClass
// for USDA.
constexpr int Usda(C textureClass) { return static_cast<int>(textureClass); }

constexpr Corner kUsdaClay[] = {{40, 15, 45}, {55, 0, 45}, {100, 0, 0}, {60, 40, 0}, {40, 40, 20}};
constexpr Corner kUsdaSiltyClay[] = {{40, 40, 20}, {60, 40, 0}, {40, 60, 0}};
constexpr Corner kUsdaSandyClay[] = {{35, 0, 65}, {55, 0, 45}, {35, 20, 45}};
constexpr Corner kUsdaClayLoam[] = {{27, 28, 45}, {40, 15, 45}, {40, 40, 20}, {27, 53, 20}};
constexpr Corner kUsdaSiltyClayLoam[] = {{27, 53, 20}, {40, 40, 20}, {40, 60, 0}, {27, 73, 0}};
constexpr Corner kUsdaSandyClayLoam[] = {{20, 0, 80}, {35, 0, 65}, {35, 20, 45}, {27, 28, 45}, {20, 28, 52}};
constexpr Corner kUsdaLoam[] = {{7, 41, 52}, {20, 28, 52}, {27, 28, 45}, {27, 50, 23}, {7, 50, 43}};
// The tie rule also decides the cut between the two pieces. At clay 12, silt 60 the move toward
// more clay enters this piece and leaves the coarse one, so EntriesHolding still counts one entry.
constexpr Corner kUsdaSiltLoamFine[] = {{12, 50, 38}, {27, 50, 23}, {27, 73, 0}, {12, 88, 0}};
constexpr Corner kUsdaSiltLoamCoarse[] = {{0, 50, 50}, {12, 50, 38}, {12, 80, 8}, {0, 80, 20}};
constexpr Corner kUsdaSilt[] = {{0, 80, 20}, {12, 80, 8}, {12, 88, 0}, {0, 100, 0}};
constexpr Corner kUsdaSandyLoamFine[] = {{15, 0, 85}, {20, 0, 80}, {20, 28, 52}, {7, 41, 52}, {7, 16, 77}};
constexpr Corner kUsdaSandyLoamCoarse[] = {{7, 16, 77}, {7, 50, 43}, {0, 50, 50}, {0, 30, 70}};
constexpr Corner kUsdaLoamySand[] = {{10, 0, 90}, {15, 0, 85}, {0, 30, 70}, {0, 15, 85}};
constexpr Corner kUsdaSand[] = {{0, 0, 100}, {10, 0, 90}, {0, 15, 85}};

// Both pieces of a split class carry the same class number, so a row's position is not its class.
// PolygonTurns follows this row order by index.
constexpr ClassPolygon kUsdaPolygons[] = {
    {Usda(C::Clay), kUsdaClay},
    {Usda(C::SiltyClay), kUsdaSiltyClay},
    {Usda(C::SandyClay), kUsdaSandyClay},
    {Usda(C::ClayLoam), kUsdaClayLoam},
    {Usda(C::SiltyClayLoam), kUsdaSiltyClayLoam},
    {Usda(C::SandyClayLoam), kUsdaSandyClayLoam},
    {Usda(C::Loam), kUsdaLoam},
    {Usda(C::SiltLoam), kUsdaSiltLoamFine},
    {Usda(C::SiltLoam), kUsdaSiltLoamCoarse},
    {Usda(C::Silt), kUsdaSilt},
    {Usda(C::SandyLoam), kUsdaSandyLoamFine},
    {Usda(C::SandyLoam), kUsdaSandyLoamCoarse},
    {Usda(C::LoamySand), kUsdaLoamySand},
    {Usda(C::Sand), kUsdaSand},
};

// ---- The classifier --------------------------------------------------------

struct OnTriangle {
    double Clay, Sand, Silt;
};

// Clay is clamped first because the upper bound for sand depends on it, and std::clamp needs that
// bound to be at least 0. An excess is therefore taken from sand: clay 60, sand 45 becomes 60, 40
// and silt 0. Silt cannot come out negative.
OnTriangle OntoTriangle(double clay, double sand) {
    clay = std::clamp(clay, 0.0, 100.0);
    sand = std::clamp(sand, 0.0, 100 - clay);
    return {clay, sand, 100 - clay - sand};
}

bool Holds(const LimitRange& r, double v, bool upperClosed) {
    const bool aboveFrom = v > r.From || (r.FromIn && v == r.From);
    // Comparing doubles with == is deliberate: a value belongs to a limit only when it equals it
    // exactly, and a hair to either side falls in the neighbouring range.
    const bool belowTo = v < r.To || ((r.ToIn || upperClosed) && v == r.To);
    return aboveFrom && belowTo;
}

bool BoxHolds(const LimitTable& table, const LimitBox& box, const OnTriangle& t) {
    const bool silt = table.Second == SecondAxis::Silt;
    // Closes the upper silt end only on the side without sand. For clay 8, sand 0, silt is 92: row
    // 27 ends at 92 with an open end, and this flag lets it hold the texture. Clay keeps its own
    // ends, so the row for clay 0 to 8 still refuses it.
    const bool closedUpper = silt && table.UpperSiltClosedWithoutSand && t.Sand == 0;
    return Holds(box.Clay, t.Clay, false) && Holds(box.Second, silt ? t.Silt : t.Sand, closedUpper);
}

// In the plane x = clay, y = sand. The direction a texture on a limit is
// moved in: +1 clay, -2 sand (and so +1 silt).
constexpr double kTieClay = 1, kTieSand = -2;

// Positive when b points counter-clockwise from a, zero when the two are parallel.
double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// True when both ends lie on the same side of the triangle, so that no class lies beyond the edge.
bool OnTriangleSide(const Corner& a, const Corner& b) {
    return (a.Clay == 0 && b.Clay == 0) || (a.Sand == 0 && b.Sand == 0) || (a.Silt == 0 && b.Silt == 0);
}

// Twice the signed area in (clay, sand): positive when counter-clockwise.
double Orientation(std::span<const Corner> c) {
    double area = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Corner& a = c[i];
        const Corner& b = c[(i + 1) % c.size()];
        area += Cross(a.Clay, a.Sand, b.Clay, b.Sand);
    }
    // Only the sign is returned, as the tables list corners in either direction. kUkSand sums to
    // 1000 + 0 - 850 = 150 and gives 1, while kUsdaSiltLoamFine gives -1.
    return area > 0 ? 1 : -1;
}

// The edge's side of t, positive on the polygon's inside. Both polygons of a
// limit compute it from the same ordered ends, so they agree on every texture.
double SideOf(const Corner& a, const Corner& b, double turn, const OnTriangle& t) {
    // Orders the ends by clay, then by sand, whichever way the polygon runs through them. Two
    // polygons sharing both ends thus do the same arithmetic, and rounding cannot give them
    // different magnitudes.
    const bool swap = a.Clay > b.Clay || (a.Clay == b.Clay && a.Sand > b.Sand);
    const Corner& p = swap ? b : a;
    const Corner& q = swap ? a : b;
    const double side = Cross(q.Clay - p.Clay, q.Sand - p.Sand, t.Clay - p.Clay, t.Sand - p.Sand);
    // Swapping the ends reversed the edge and so the sign, which is undone here. For
    // kUkSandyClayLoam's edge at clay 18 and a texture of clay 20, sand 60, side is 0 * 10 - 32 *
    // 2 = -64, and the result is 64: inside.
    return swap ? -turn * side : turn * side;
}

// The Orientation of each of the system's polygons, in PolygonsOf's order,
// worked out once: every texture classified needs them.
std::span<const double> PolygonTurns(ClassSystem system) {
    const auto turnsOf = [](std::span<const ClassPolygon> polygons) {
        std::vector<double> turns;
        for (const ClassPolygon& polygon : polygons) turns.push_back(Orientation(polygon.Corners));
        return turns;
    };
    // Both lists are built on the first call, whichever system asks, and live until the program
    // ends, so the returned span stays valid.
    static const std::vector<double> usda = turnsOf(PolygonsOf(ClassSystem::Usda));
    static const std::vector<double> uk = turnsOf(PolygonsOf(ClassSystem::Uk));
    if (system == ClassSystem::Usda) return usda;
    if (system == ClassSystem::Uk) return uk;
    return {};
}

// turn: Orientation(polygon.Corners).
bool PolygonHolds(const ClassPolygon& polygon, double turn, const OnTriangle& t) {
    const std::span<const Corner> c = polygon.Corners;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Corner& a = c[i];
        const Corner& b = c[(i + 1) % c.size()];
        const double side = SideOf(a, b, turn, t);
        if (side > 0) continue;
        if (side < 0) return false;
        // The triangle's own sides skip the tie test. On the side without sand the tie direction
        // leads out of the triangle, so every polygon there would otherwise refuse the texture.
        if (OnTriangleSide(a, b)) continue;
        // Keeps a texture on the edge if the tie move leads inward. At clay 18, sand 60 in the UK
        // system, the shared edge gives 32 for Sandy clay loam and -32 for Sandy loam, so the
        // first holds it and the second does not.
        if (turn * Cross(b.Clay - a.Clay, b.Sand - a.Sand, kTieClay, kTieSand) < 0) return false;
    }
    return true;
}

// How far t lies outside an entry, in percent: 0 inside.
double Outside(const LimitRange& r, double v) { return std::max({0.0, r.From - v, v - r.To}); }

double Outside(const LimitTable& table, const LimitBox& box, const OnTriangle& t) {
    const double second = table.Second == SecondAxis::Silt ? t.Silt : t.Sand;
    // Adds the clay and second-axis distances: clay 16, sand 10 is 2 + 5 = 7 away from Medium's
    // first row.
    return Outside(box.Clay, t.Clay) + Outside(box.Second, second);
}

double Outside(const ClassPolygon& polygon, const OnTriangle& t) {
    const std::span<const Corner> c = polygon.Corners;
    const double turn = Orientation(c);
    double outside = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Corner& a = c[i];
        const Corner& b = c[(i + 1) % c.size()];
        const double length = std::hypot(b.Clay - a.Clay, b.Sand - a.Sand);
        // Dividing by the edge length turns the cross product into a distance, so long and short
        // edges compare fairly. The largest distance beyond an edge line counts. Neighbouring
        // corners must differ, or length would be 0.
        outside = std::max(outside, -SideOf(a, b, turn, t) / length);
    }
    return outside;
}

// The class of the entry nearest to t. Only a texture that rounding has put
// exactly between two limits could need it; none of the checked grid does.
int NearestClass(ClassSystem system, const OnTriangle& t) {
    int nearest = 0;
    double best = 1e300;
    const auto consider = [&](int textureClass, double outside) {
        // The strict comparison lets the earlier entry win when two are equally near.
        if (outside < best) best = outside, nearest = textureClass;
    };
    if (const LimitTable* table = LimitTableOf(system)) {
        for (const LimitBox& box : table->Boxes) consider(box.Class, Outside(*table, box, t));
    } else {
        for (const ClassPolygon& polygon : PolygonsOf(system)) consider(polygon.Class, Outside(polygon, t));
    }
    return nearest;
}

// Calls onHeld(class) for every table entry holding t, in the table's order,
// until onHeld returns false.
template <typename F>
void ForEachHolding(ClassSystem system, const OnTriangle& t, F onHeld) {
    if (const LimitTable* table = LimitTableOf(system)) {
        for (const LimitBox& box : table->Boxes) {
            if (BoxHolds(*table, box, t) && !onHeld(box.Class)) return;
        }
        return;
    }
    const std::span<const ClassPolygon> polygons = PolygonsOf(system);
    const std::span<const double> turns = PolygonTurns(system);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        // The && order matters: onHeld runs only for a polygon that holds t, and its false result
        // ends the walk.
        if (PolygonHolds(polygons[i], turns[i], t) && !onHeld(polygons[i].Class)) return;
    }
}

}  // namespace

// Null means that the system is described by polygons; callers branch on this, so a system needs
// data in exactly one of the two lookups.
const LimitTable* LimitTableOf(ClassSystem system) {
    if (system == ClassSystem::Hypres) return &kHypres;
    if (system == ClassSystem::Ka5) return &kKa5;
    return nullptr;
}

std::span<const ClassPolygon> PolygonsOf(ClassSystem system) {
    if (system == ClassSystem::Usda) return kUsdaPolygons;
    if (system == ClassSystem::Uk) return kUkPolygons;
    return {};
}

std::string_view ClassSystemKey(ClassSystem system) {
    static constexpr std::array<std::string_view, 4> kKeys{"usda", "hypres", "uk", "ka5"};
    // The array follows the order of the ClassSystem values. A value outside the enum makes at()
    // throw std::out_of_range.
    return kKeys.at(static_cast<std::size_t>(system));
}

// The match is exact and case-sensitive: "uk" is found, "UK" gives nullopt.
std::optional<ClassSystem> ClassSystemFromKey(std::string_view key) {
    for (ClassSystem system : kClassSystems) {
        if (ClassSystemKey(system) == key) return system;
    }
    return std::nullopt;
}

std::string_view ClassSystemName(ClassSystem system) {
    static constexpr std::array<std::string_view, 4> kNames{"USDA", "FAO/HYPRES", "UK SSEW", "KA5"};
    return kNames.at(static_cast<std::size_t>(system));
}

double ClassSystemSandLimitUm(ClassSystem system) {
    static constexpr std::array<double, 4> kLimits{50, 50, 60, 63};
    return kLimits.at(static_cast<std::size_t>(system));
}

int ClassCount(ClassSystem system) {
    switch (system) {
    case ClassSystem::Usda: return kTextureClassCount;
    case ClassSystem::Hypres: return static_cast<int>(kHypresNames.size());
    case ClassSystem::Uk: return static_cast<int>(kUkNames.size());
    case ClassSystem::Ka5: return static_cast<int>(kKa5Names.size());
    }
    return 0;
}

std::string_view ClassName(ClassSystem system, int textureClass) {
    // A negative class becomes a huge index here, so at() throws for it just as it does for one
    // past the end.
    const auto i = static_cast<std::size_t>(textureClass);
    switch (system) {
    case ClassSystem::Usda: return TextureClassName(static_cast<TTextureClass>(textureClass));
    case ClassSystem::Hypres: return kHypresNames.at(i);
    case ClassSystem::Uk: return kUkNames.at(i);
    case ClassSystem::Ka5: return kKa5Names.at(i);
    }
    return {};
}

int ClassOf(ClassSystem system, double clay, double sand) {
    const OnTriangle t = OntoTriangle(clay, sand);
    int found = -1;
    ForEachHolding(system, t, [&found](int textureClass) {
        found = textureClass;
        return false;  // the first entry holding t gives the class
    });
    return found >= 0 ? found : NearestClass(system, t);
}

// Unlike ClassOf, this keeps walking after a match and never falls back to the nearest class: 0
// reveals a gap in the table and 2 or more an overlap.
int EntriesHolding(ClassSystem system, double clay, double sand) {
    int count = 0;
    ForEachHolding(system, OntoTriangle(clay, sand), [&count](int) {
        ++count;
        return true;
    });
    return count;
}

}  // namespace texwater
