#include "model/particle_size.h"

#include <algorithm>
#include <cmath>

namespace texwater {

namespace {
constexpr double kClaySiltUm = 2;
constexpr double kFineEarthUm = 2000;
}  // namespace

double SandAtLimit(double clay, double sand, double fromUm, double toUm) {
    if (fromUm == toUm) return sand;
    const double finer = 100 - sand;  // F(from)
    double finerAtTo;
    if (toUm > fromUm) {
        finerAtTo = finer + (100 - finer) * std::log(toUm / fromUm) / std::log(kFineEarthUm / fromUm);
    } else {
        finerAtTo = clay + (finer - clay) * std::log(toUm / kClaySiltUm) / std::log(fromUm / kClaySiltUm);
    }
    return std::clamp(100 - finerAtTo, 0.0, std::max(0.0, 100 - clay));
}

}  // namespace texwater
