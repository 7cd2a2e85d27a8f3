// The samples of a table gathered for the triangle plot, and the plot drawn.
//
// Glossary
//   cell   a 0.5 % x 0.5 % square of clay and sand (at the plotted system's
//          limit): samples of one class within one cell share a dot, drawn
//          at their mean texture. Identical textures always share one; a
//          whole-percent table has one dot per texture and class, so a table
//          of any length gives at most 5,151 dots (a few hundred kB), and
//          real-valued textures at most some 20,000, however many rows
//          (with groups, that many per group colour)
//   group   the value of the grouping column: the first kGroupColours
//           values met get a colour each, the rest one together
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "table/class_columns.h"
#include "table/triangle_plot.h"

namespace texwater::table {

class PlotSamples {
public:
    // Colours the dots by the values of column (its name as the header
    // writes it): Add then takes each sample's value.
    void GroupBy(std::string column);
    // A computed sample: clay and sand at the plotted system's limit, the
    // class the table gives it and, when grouped, its group value.
    void Add(double clay, double sand, int textureClass, std::string_view group = {});
    // A row left out with an error.
    void AddLeftOut() { ++leftOut_; }
    // A row left out as it has no texture: clay, sand (and silt) all empty.
    void AddWithoutTexture() { ++withoutTexture_; }

    std::vector<PlotDot> Dots() const;
    std::int64_t Plotted() const { return plotted_; }
    std::int64_t LeftOut() const { return leftOut_; }
    std::int64_t WithoutTexture() const { return withoutTexture_; }
    // nullptr unless grouped.
    const PlotGroups* Groups() const { return grouped_ ? &groups_ : nullptr; }

private:
    struct Cell {
        double clay = 0, sand = 0;  // sums
        std::int64_t count = 0;
        int textureClass = 0;
        int group = -1;
    };
    int GroupIndex(std::string_view value);

    std::unordered_map<std::uint64_t, Cell> cells_;
    std::int64_t plotted_ = 0, leftOut_ = 0, withoutTexture_ = 0;
    bool grouped_ = false;
    PlotGroups groups_;
    std::unordered_map<std::string, int> groupIndex_;  // each value met, to its group
};

// Adds a computed sample to the plot of system: the input's own texture (its
// sand at inputLimitUm) at the system's limit, as measured, not rounded (the
// one texture_class or the class column names), with that class and group
// value.
void AddToPlot(PlotSamples& samples, ClassSystem system, double inputLimitUm, const UsedTexture& texture,
               std::string_view group = {});

// The SVG of the plot of samples in system, under title ("": none).
std::string PlotSvg(ClassSystem system, const PlotSamples& samples, const std::string& title,
                    double inputLimitUm);

}  // namespace texwater::table
