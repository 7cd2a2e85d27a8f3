/*
 * Samples are summed into cells keyed by group, class and half-percent steps of clay and sand, and
 * Dots turns each cell into one dot at its mean. AddToPlot feeds Add with values at the plotted
 * system's limit, and PlotSvg hands the dots, counts and groups to the drawing. GroupBy has to
 * come before the first Add, since samples added earlier keep group -1.
 */
#include "table/plot_samples.h"

#include <algorithm>
#include <cmath>
#include <tuple>


namespace texwater::table {

namespace {
constexpr double kCellsPerPercent = 2;  // 0.5 % cells
constexpr std::uint64_t kCellSpan = 256;  // > 100 x kCellsPerPercent + 1
constexpr std::uint64_t kClassSpan = 64;  // > the classes of any system

// Rounds to the nearest half percent, giving 0 to 200: 20.3 becomes 40.6 and then cell 41.
// Clamping keeps a value slightly out of range from spilling into the neighbouring part of the
// key.
std::uint64_t CellIndex(double percent) {
    return static_cast<std::uint64_t>(std::lround(std::clamp(percent, 0.0, 100.0) * kCellsPerPercent));
}
}  // namespace

void PlotSamples::GroupBy(std::string column) {
    grouped_ = true;
    groups_.column = std::move(column);
}

int PlotSamples::GroupIndex(std::string_view value) {
    if (!grouped_) return -1;
    // New values start at the shared index kGroupColours; only while colours remain is that
    // replaced by an index of their own. Each distinct value therefore counts once in otherValues.
    const auto [at, added] = groupIndex_.try_emplace(std::string(value), kGroupColours);
    if (added) {
        if (groups_.values.size() < kGroupColours) {
            at->second = static_cast<int>(groups_.values.size());
            groups_.values.emplace_back(value);
        } else {
            ++groups_.otherValues;
        }
    }
    return at->second;
}

void PlotSamples::Add(double clay, double sand, int textureClass, std::string_view group) {
    const int groupIndex = GroupIndex(group);
    // The + 1 maps the ungrouped -1 to 0. Group 0, class 3 gives 1 x 64 + 3 = 67.
    const std::uint64_t classKey = static_cast<std::uint64_t>(groupIndex + 1) * kClassSpan + textureClass;
    const std::uint64_t key = (classKey * kCellSpan + CellIndex(clay)) * kCellSpan + CellIndex(sand);
    Cell& cell = cells_[key];
    cell.clay += clay;
    cell.sand += sand;
    cell.textureClass = textureClass;
    cell.group = groupIndex;
    ++cell.count;
    ++plotted_;
}

std::vector<PlotDot> PlotSamples::Dots() const {
    std::vector<PlotDot> dots;
    dots.reserve(cells_.size());
    for (const auto& [key, cell] : cells_) {
        const double n = static_cast<double>(cell.count);
        dots.push_back({cell.clay / n, cell.sand / n, cell.count, cell.textureClass, cell.group});
    }
    // A fixed order, so the same table always gives the same file.
    std::sort(dots.begin(), dots.end(), [](const PlotDot& a, const PlotDot& b) {
        return std::tie(a.clay, a.sand, a.textureClass, a.group) <
               std::tie(b.clay, b.sand, b.textureClass, b.group);
    });
    return dots;
}

void AddToPlot(PlotSamples& samples, ClassSystem system, double inputLimitUm, const UsedTexture& texture,
               std::string_view group) {
    // SampleClass gets the input's own sand and limit, not the converted sand.
    samples.Add(texture.clayValue, SandAtSystemLimit(system, texture.clayValue, texture.sandValue, inputLimitUm),
                SampleClass(system, texture.clayValue, texture.sandValue, inputLimitUm), group);
}

std::string PlotSvg(ClassSystem system, const PlotSamples& samples, const std::string& title,
                    double inputLimitUm) {
    const PlotTitle heading{title, samples.Plotted(), samples.LeftOut(), inputLimitUm,
                            samples.WithoutTexture()};
    return TrianglePlotSvg(system, samples.Dots(), heading, samples.Groups());
}

}  // namespace texwater::table
