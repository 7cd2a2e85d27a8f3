// Which class and which grid line each pixel of the triangle picture shows.
#pragma once

#include <optional>
#include <vector>

#include "tools/assetgen/smooth_reading.h"
#include "tools/assetgen/texture_class.h"

namespace texwater::assets {

class TriangleRegions {
public:
    TriangleRegions();

    // Class shown at the pixel, none outside the drawn triangle.
    std::optional<TTextureClass> ClassAt(int x, int y) const;
    // True on a 1-pixel grid line: the pixel nearest to where clay, sand or
    // silt reaches a multiple of 10 %, on the side that reaches it.
    bool IsGridLine(int x, int y) const;

private:
    bool IsDrawn(int x, int y) const;
    bool IsClayLine(int y) const;
    bool IsSandLine(int x, int y) const;
    bool IsSiltLine(int x, int y) const;

    SmoothReading reading_;
    std::vector<int> classOf_;  // per pixel, -1 outside; row-major
    std::vector<bool> grid_;
};

}  // namespace texwater::assets
