// The samples of a table gathered for the triangle plot, and the plot drawn.
//
// Glossary
//   cell   a 0.5 % x 0.5 % square of clay and sand (at the plotted system's
//          limit): samples of one class within one cell share a dot, drawn
//          at their mean texture. Identical textures always share one; a
//          whole-percent table has one dot per texture and class, so a table
//          of any length gives at most 5,151 dots (a few hundred kB), and
//          real-valued textures at most some 20,000, however many rows
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "table/class_columns.h"
#include "table/triangle_plot.h"

namespace texwater::table {

class PlotSamples {
public:
    // A computed sample: clay and sand at the plotted system's limit, and
    // the class the table gives it.
    void Add(double clay, double sand, int textureClass);
    // A row left out with an error.
    void AddLeftOut() { ++leftOut_; }

    std::vector<PlotDot> Dots() const;
    std::int64_t Plotted() const { return plotted_; }
    std::int64_t LeftOut() const { return leftOut_; }

private:
    struct Cell {
        double clay = 0, sand = 0;  // sums
        std::int64_t count = 0;
        int textureClass = 0;
    };
    std::unordered_map<std::uint64_t, Cell> cells_;
    std::int64_t plotted_ = 0, leftOut_ = 0;
};

// Adds a computed sample to the plot of system: the input's own texture (its
// sand at inputLimitUm) at the system's limit, as measured, not rounded (the
// one texture_class or the class column names), with that class.
void AddToPlot(PlotSamples& samples, ClassSystem system, double inputLimitUm, const UsedTexture& texture);

// The SVG of the plot of samples in system, titled with inputName.
std::string PlotSvg(ClassSystem system, const PlotSamples& samples, const std::string& inputName,
                    double inputLimitUm);

}  // namespace texwater::table
