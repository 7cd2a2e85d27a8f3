#include "tools/assetgen/smooth_reading.h"

#include <algorithm>
#include <cmath>

#include "model/texture.h"

namespace texwater::assets {

namespace {
// Rows 19..296 and base columns 24..344 hold the inside points. Column 184
// is inside on every such row, and on row 296 BaseX equals X.
constexpr int kTopRow = 19, kBaseRow = 296;
constexpr int kFirstBaseX = 24, kLastBaseX = 344;
constexpr int kInsideOnEveryRow = 184;
constexpr double kBaseXPerRow = 0.577;  // reciprocal of the side slope

std::vector<int> ClayOfRows() {
    std::vector<int> clay;
    for (int y = kTopRow; y <= kBaseRow; ++y) clay.push_back(TextureAt(kInsideOnEveryRow, y).Clay);
    return clay;
}

std::vector<int> SandOfBaseX() {
    std::vector<int> sand;
    for (int x = kFirstBaseX; x <= kLastBaseX; ++x) sand.push_back(TextureAt(x, kBaseRow).Sand);
    return sand;
}
}  // namespace

StepSmoother::StepSmoother(int first, std::vector<int> steps)
    : first_(first), steps_(std::move(steps)), runStart_(steps_.size()), runEnd_(steps_.size()) {
    const int n = static_cast<int>(steps_.size());
    for (int k = 0; k < n; ++k)
        runStart_[k] = (k > 0 && steps_[k - 1] == steps_[k]) ? runStart_[k - 1] : k;
    for (int k = n - 1; k >= 0; --k)
        runEnd_[k] = (k + 1 < n && steps_[k + 1] == steps_[k]) ? runEnd_[k + 1] : k;
    meanSlope_ = double(steps_.back() - steps_.front()) / (n - 1);
    const bool falling = meanSlope_ < 0;
    startValue_ = steps_.front() + (falling ? 1.0 : 0.0);
    endValue_ = steps_.back() + (falling ? 0.0 : 1.0);
}

double StepSmoother::At(double t) const {
    const int n = static_cast<int>(steps_.size());
    const double local = t - first_;
    if (local < 0) return startValue_ + meanSlope_ * local;
    if (local >= n) return endValue_ + meanSlope_ * (local - n);
    const int k = static_cast<int>(std::floor(local));
    const double runLength = runEnd_[k] - runStart_[k] + 1;
    // Position within the run, 0 at its start and 1 at its end; a falling
    // step function takes the fraction from the end.
    double fraction = (local - runStart_[k]) / runLength;
    if (meanSlope_ < 0) fraction = 1.0 - fraction;
    return steps_[k] + std::clamp(fraction, 0.0, 0.999999);
}

SmoothReading::SmoothReading()
    : clayByRow_(kTopRow, ClayOfRows()), sandByBaseX_(kFirstBaseX, SandOfBaseX()) {}

double SmoothReading::ClayAtRow(int y) const { return clayByRow_.At(y + 0.5); }

double SmoothReading::SandAt(int x, int y) const {
    return sandByBaseX_.At(x + kBaseXPerRow * (kBaseRow + 1 - y));
}

SmoothTexture SmoothReading::At(int x, int y) const {
    const double clay = ClayAtRow(y), sand = SandAt(x, y);
    return {clay, sand, 101.5 - clay - sand};
}

}  // namespace texwater::assets
