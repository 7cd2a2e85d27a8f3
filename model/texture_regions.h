// The class regions of a texture class system as shapes on the triangle,
// for drawing: each class's pieces, the limits between classes and a point
// to put each class's name at. Built from the system's own data
// (texture_system_data.h), so a drawing shows what the classifier does.
//
// Glossary
//   clay, sand     percent by mass, sand at the system's own silt/sand limit;
//                  silt = 100 - clay - sand
//   piece          a convex polygon of one class; a class has one or more
//                  (a limit rectangle is cut to the triangle)
//   limit line     a stretch where the class changes, inside the triangle;
//                  each stretch once, the triangle's own sides not included
#pragma once

#include <vector>

#include "model/texture_systems.h"

namespace texwater {

struct TexturePoint {
    double Clay, Sand;
};

struct RegionPiece {
    int Class;
    std::vector<TexturePoint> Corners;  // at least 3
};

struct LimitLine {
    TexturePoint From, To;
};

std::vector<RegionPiece> RegionPieces(ClassSystem system);

std::vector<LimitLine> LimitLines(ClassSystem system);

// Where the class's name goes: the centre of area of its pieces when that
// lies in the class, else the centre of its largest piece.
TexturePoint LabelPoint(ClassSystem system, int textureClass);

// Twice the area of a piece, in percent squared (the triangle: 10000).
double DoubleArea(const std::vector<TexturePoint>& corners);

}  // namespace texwater
