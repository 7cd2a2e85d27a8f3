// The silt/sand limit moved by interpolating the particle-size curve
// linearly in ln d (see particle_size.h for the symbols).
//
// Glossary
//   finer      F(L), percent, 0..100
//   X          Extended: the interpolation is evaluated in it with the
//              model's own logarithm and stored as a double once, so the
//              result is the same bits on every platform
#include "model/particle_size.h"

#include <algorithm>

#include "model/extended.h"
#include "model/extendedlog.h"

namespace texwater {

namespace {

using X = Extended;

constexpr double kClaySiltUm = 2;
constexpr double kFineEarthUm = 2000;

// F at d between two known points (d0, F0) and (d1, F1) of the curve.
X Interpolated(X F0, X F1, double d, double d0, double d1) {
    return F0 + (F1 - F0) * ExtendedLog(X(d) / X(d0)) / ExtendedLog(X(d1) / X(d0));
}

}  // namespace

double SandAtLimit(double clay, double sand, double fromUm, double toUm) {
    if (fromUm == toUm) return sand;
    const X finer = X(100) - X(sand);  // F(from)
    const X finerAtTo = toUm > fromUm ? Interpolated(finer, 100, toUm, fromUm, kFineEarthUm)
                                      : Interpolated(clay, finer, toUm, kClaySiltUm, fromUm);
    return std::clamp(static_cast<double>(X(100) - finerAtTo), 0.0, std::max(0.0, 100 - clay));
}

}  // namespace texwater
