// The tables behind texture_systems.h, for the classifier and for drawing
// the class regions (texture_regions.h). Percent by mass, sand at the
// system's own silt/sand limit.
//
// Glossary
//   TLimitRange   From..To on one axis; FromIn / ToIn: the end belongs to it
//   TLimitBox     a class's rectangle on clay and a second axis (sand for
//                 FAO/HYPRES, silt for KA5); a class may have several
//   TCorner       a polygon vertex (clay, silt, sand), summing to 100
//   TClassPolygon a class's convex polygon (UK SSEW)
#pragma once

#include <span>

#include "model/texture_systems.h"

namespace texwater {

struct TLimitRange {
    double From, To;
    bool FromIn, ToIn;
};

struct TLimitBox {
    int Class;
    TLimitRange Clay;
    TLimitRange Second;
};

enum class TSecondAxis { Sand, Silt };

struct TLimitTable {
    TSecondAxis Second;
    std::span<const TLimitBox> Boxes;
    // An upper silt limit on the side without sand belongs to its class.
    bool UpperSiltClosedWithoutSand;
};

struct TCorner {
    double Clay, Silt, Sand;
};

struct TClassPolygon {
    int Class;
    std::span<const TCorner> Corners;
};

// The limit table of FAO/HYPRES or KA5; nullptr for the other systems.
const TLimitTable* LimitTableOf(TClassSystem system);

// The polygons of UK SSEW; empty for the other systems.
std::span<const TClassPolygon> PolygonsOf(TClassSystem system);

}  // namespace texwater
