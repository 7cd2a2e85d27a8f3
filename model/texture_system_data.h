// The tables behind texture_systems.h, for the classifier and for drawing
// the class regions (texture_regions.h). Percent by mass, sand at the
// system's own silt/sand limit.
//
// Glossary
//   LimitRange   From..To on one axis; FromIn / ToIn: the end belongs to it
//   LimitBox     a class's rectangle on clay and a second axis (sand for
//                 FAO/HYPRES, silt for KA5); a class may have several
//   Corner       a polygon vertex (clay, silt, sand), summing to 100
//   ClassPolygon a class's convex polygon (UK SSEW)
#pragma once

#include <span>

#include "model/texture_systems.h"

namespace texwater {

struct LimitRange {
    double From, To;
    bool FromIn, ToIn;
};

struct LimitBox {
    int Class;
    LimitRange Clay;
    LimitRange Second;
};

enum class SecondAxis { Sand, Silt };

struct LimitTable {
    SecondAxis Second;
    std::span<const LimitBox> Boxes;
    // An upper silt limit on the side without sand belongs to its class.
    bool UpperSiltClosedWithoutSand;
};

struct Corner {
    double Clay, Silt, Sand;
};

struct ClassPolygon {
    int Class;
    std::span<const Corner> Corners;
};

// The limit table of FAO/HYPRES or KA5; nullptr for the other systems.
const LimitTable* LimitTableOf(ClassSystem system);

// The polygons of UK SSEW; empty for the other systems.
std::span<const ClassPolygon> PolygonsOf(ClassSystem system);

}  // namespace texwater
