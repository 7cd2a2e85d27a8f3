#include "table/plot_samples.h"

#include <algorithm>
#include <cmath>
#include <tuple>


namespace texwater::table {

namespace {
constexpr double kCellsPerPercent = 2;  // 0.5 % cells
constexpr std::uint64_t kCellSpan = 256;  // > 100 x kCellsPerPercent + 1

std::uint64_t CellIndex(double percent) {
    return static_cast<std::uint64_t>(std::lround(std::clamp(percent, 0.0, 100.0) * kCellsPerPercent));
}
}  // namespace

void PlotSamples::Add(double clay, double sand, int textureClass) {
    const std::uint64_t key =
        (static_cast<std::uint64_t>(textureClass) * kCellSpan + CellIndex(clay)) * kCellSpan + CellIndex(sand);
    Cell& cell = cells_[key];
    cell.clay += clay;
    cell.sand += sand;
    cell.textureClass = textureClass;
    ++cell.count;
    ++plotted_;
}

std::vector<PlotDot> PlotSamples::Dots() const {
    std::vector<PlotDot> dots;
    dots.reserve(cells_.size());
    for (const auto& [key, cell] : cells_) {
        const double n = static_cast<double>(cell.count);
        dots.push_back({cell.clay / n, cell.sand / n, cell.count, cell.textureClass});
    }
    // A fixed order, so the same table always gives the same file.
    std::sort(dots.begin(), dots.end(), [](const PlotDot& a, const PlotDot& b) {
        return std::tie(a.clay, a.sand, a.textureClass) < std::tie(b.clay, b.sand, b.textureClass);
    });
    return dots;
}

void AddToPlot(PlotSamples& samples, ClassSystem system, double inputLimitUm, const UsedTexture& texture) {
    samples.Add(texture.clayValue, SandAtSystemLimit(system, texture.clayValue, texture.sandValue, inputLimitUm),
                SampleClass(system, texture.clayValue, texture.sandValue, inputLimitUm));
}

std::string PlotSvg(ClassSystem system, const PlotSamples& samples, const std::string& inputName,
                    double inputLimitUm) {
    return TrianglePlotSvg(system, samples.Dots(), {inputName, samples.Plotted(), samples.LeftOut(), inputLimitUm});
}

}  // namespace texwater::table
