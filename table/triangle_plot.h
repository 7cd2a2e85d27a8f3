// The texture triangle of a table's samples as an SVG 1.1 picture: the class
// regions of one class system, the samples as outlined dots in their class's
// colour (or their group's, see PlotGroups), the class names on top, a legend
// with each class's count (and each group's) and a title.
//
// Glossary
//   clay, sand   percent by mass; sand at the plotted system's own silt/sand
//                limit (see model/texture_systems.h)
//   dot          the samples of one texture (and class): drawn once, its
//                area growing linearly with their count: radius
//                kDotMinRadius for one sample, each further sample adding
//                one sample's area, or less where the largest dot would
//                outgrow kDotMaxRadius
//   group        the value a chosen column of the table gives a sample
//                (a site, a horizon, a depth): with groups, a dot's colour
//                tells its group, and the regions alone tell the classes
//   x, y         SVG user units (1 = 1 px when drawn at 96 dpi), origin top
//                left, y downwards
//
// Orientation as is usual for the triangle: clay rises up the left side
// (apex 100 %), silt runs down the right side (right corner 100 %), sand
// along the base read from right to left (left corner 100 %).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "table/svg_text.h"
#include "model/texture_systems.h"

namespace texwater::table {

struct PlotDot {
    double clay, sand;  // percent; sand at the system's limit
    std::int64_t count;  // samples at this texture in this class (and group), >= 1
    int textureClass;    // the class the table gives them
    int group = -1;  // index into PlotGroups::values, kGroupColours for the other values; -1 without groups
};

struct PlotTitle {
    std::string text;              // shown as is (made XML-safe); "" : no title line
    std::int64_t plotted = 0;      // samples drawn
    std::int64_t leftOut = 0;      // rows left out with errors
    double inputSandLimitUm = 50;  // the input's own silt/sand limit
    std::int64_t withoutTexture = 0;  // rows left out as they have no texture at all
};

// At most this many group values get a colour of their own; the rest share
// a grey, as more colours on one plot can no longer be told apart.
inline constexpr int kGroupColours = 10;

struct PlotGroups {
    std::string column;               // the column's name, the legend's heading
    std::vector<std::string> values;  // at most kGroupColours, in the order met
    std::int64_t otherValues = 0;     // further values, drawn as one "other" group
};

struct PlotPoint {
    double x, y;
};

inline constexpr double kPlotWidth = 1140;
inline constexpr double kPlotHeight = 800;
inline constexpr double kTriangleSide = 640;
inline constexpr PlotPoint kSandCorner{100, 700};                 // 100 % sand
inline constexpr PlotPoint kSiltCorner{100 + kTriangleSide, 700};  // 100 % silt
inline constexpr PlotPoint kClayCorner{100 + kTriangleSide / 2, 700 - 554.256258};  // 100 % clay: side x sqrt(3)/2
inline constexpr double kDotMinRadius = 3.2;
inline constexpr double kDotMaxRadius = 11;

// Where a texture is drawn.
PlotPoint PlotPosition(double clay, double sand);

// The light colour a class's region is filled with and the strong colour of
// its dots; all distinct within a system, and neighbouring regions (and
// neighbouring legend rows) clearly apart. Graded shades of one hue family
// per main group: sandy yellow, loamy ochre, clayey red to purple, silty green
// to blue.
Rgb ClassFill(ClassSystem system, int textureClass);
Rgb ClassInk(ClassSystem system, int textureClass);

// The colour of the dots of group index (0 .. kGroupColours - 1), and of
// the other values (kGroupColours).
Rgb GroupInk(int group);

// "Soil texture of " and the input's name: the title when none is given.
std::string DefaultPlotTitle(const std::string& inputName);

// Radius of a dot of count samples when the largest dot holds largest.
double DotRadius(std::int64_t count, std::int64_t largest);

// The whole picture. dots in any order; each class's count in the legend is
// the sum of its dots' counts, and each group's too. groups: nullptr to
// colour the dots by class; else every dot's group indexes it.
std::string TrianglePlotSvg(ClassSystem system, std::span<const PlotDot> dots, const PlotTitle& title,
                            const PlotGroups* groups = nullptr);

}  // namespace texwater::table
