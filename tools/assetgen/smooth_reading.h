// A smooth version of the program's texture reading, for drawing.
//
// The program reads whole percentages with integer arithmetic: clay from the
// row, sand from BaseX, silt as the remainder. Drawn from those steps alone,
// every limit on silt would zigzag by about 3 pixels. The smooth reading
// spreads each 1 % step of clay and sand linearly over the pixels that read
// it, so that its whole part equals the program's clay and sand at every
// pixel (limits on clay and sand fall on exactly the same pixels) while silt,
// taken as 101.5 - clay - sand, runs straight through the middle of the
// reading's steps (the program's remainder is 1.5 % above the smooth silt
// minus clay and sand fractions on average).
#pragma once

#include <vector>

namespace texwater::assets {

struct SmoothTexture {
    double clay, sand, silt;  // percent; may leave 0..100 outside the triangle
};

// Spreads a monotone step function over its cells: cell k covers the
// coordinates [k, k + 1). Inside [first, first + size) the whole part of
// At(t) is the step value of cell floor(t), rising or falling linearly
// through each run of equal steps; outside it the value goes on from the
// range's ends along the mean slope.
class StepSmoother {
public:
    StepSmoother(int first, std::vector<int> steps);
    double At(double t) const;

private:
    int first_;
    std::vector<int> steps_;
    std::vector<int> runStart_;  // first cell of the run holding each cell
    std::vector<int> runEnd_;    // last cell of that run
    double meanSlope_;           // value per cell, across the whole range
    double startValue_, endValue_;  // At() at the range's two ends
};

class SmoothReading {
public:
    SmoothReading();  // samples the program's reading over the triangle
    SmoothTexture At(int x, int y) const;
    double ClayAtRow(int y) const;
    double SandAt(int x, int y) const;

private:
    StepSmoother clayByRow_;
    StepSmoother sandByBaseX_;
};

}  // namespace texwater::assets
