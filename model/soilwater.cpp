// Soil-water characteristics and the tension profile of one texture.
//
// Glossary
//   C, S   clay and sand, whole percent, exact in Extended
//   A'     CoefA, B  CoefB (retention curve ψ = exp(A') θ^B, ψ in bar)
//   R      1 / B, formed once as a reciprocal and then multiplied
//   L      ln of a tension in bar
//   θ      water content, volume fraction: θ(L) = exp(R (L - A'))
//   Cg     clay fed to the saturation's log10: C + 2 for C < 2, else C
//   exp    ExtendedExp (within 0.53 ulp of Extended); ln and log10 of the
//          fixed arguments are constants (soilwater_logs.h)
//
// Every formula runs in Extended, with its grouping and the left-to-right
// order of its products exactly as written below; the result is rounded to
// double when stored and later formulas read the stored double. The decimal
// constants keep their published digits (e.g. -1.0986 rather than ln(1/3))
// and are written with the _x suffix: the nearest Extended value.
#include "model/soilwater.h"

#include <array>
#include <cassert>

#include "model/extended.h"
#include "model/extended_literal.h"
#include "model/extendedexp.h"
#include "model/soilwater_logs.h"

namespace texwater {

namespace {

using X = Extended;

// ln(ψ / 1 bar) at field capacity (1/3 bar) and at the wilting point (15 bar).
constexpr X kLnFieldCapacityBar = -1.0986_x;
constexpr X kLnWiltingPointBar = 2.70805_x;

double Stored(X value) { return static_cast<double>(value); }

double RetentionCoefA(X C, X S) {
    return Stored(((-4.396_x - 0.0715_x * C) - (4.88e-4_x * S) * S) -
                  ((4.285e-5_x * S) * S) * C);
}

double RetentionCoefB(X C, X S) {
    return Stored((-3.14_x - (0.00222_x * C) * C) - ((3.48e-5_x * C) * S) * S);
}

// θ(L) with R = 1 / B already formed; A' is the stored double.
X RetentionContent(X R, X L, double CoefA) {
    return ExtendedExp(R * (L - X(CoefA)));
}

// log10 of clay 0 is -infinity and of clay 1 is 0, so those two read the
// logarithm of clay + 2 (log10 2 and log10 3).
double SaturationAt(std::int32_t Clay, X S) {
    const std::int32_t Cg = Clay < 2 ? Clay + 2 : Clay;
    return Stored(0.1276_x * kLog10OfClay[Cg] + (0.332_x - 7.251e-4_x * S));
}

// Saturated conductivity in cm/h; Saturation is the stored double.
double ConductivityAt(X C, X S, double Saturation) {
    const X numerator =
        (((0.03671_x * S) + (-3.895_x)) - 0.1103_x * C) + (8.7546e-4_x * C) * C;
    return Stored(ExtendedExp((12.012_x - 0.0755_x * S) + numerator / X(Saturation)));
}

// Tension (kPa) of every profile row and L = ln(tension / 100 kPa), the
// tension in bar, each stored as a double. The same for every texture, so
// formed once.
struct ProfileTension {
    double Tension;
    double L;
};

const std::array<ProfileTension, kTensionRows>& ProfileTensions() {
    static const std::array<ProfileTension, kTensionRows> tensions = [] {
        std::array<ProfileTension, kTensionRows> t{};
        for (int i = 1; i <= kTensionRows; ++i) {
            const double tension = Stored(X(15) * X(i));
            t[i - 1] = {tension, Stored(kLnTensionBar[i - 1])};
        }
        return t;
    }();
    return tensions;
}

// θ(L) capped at field capacity. Rows wetter than field capacity (L below
// -1.0986, i.e. 15 and 30 kPa) are always capped: θ falls as L rises (R < 0)
// and there θ / FieldCapacity = exp(R (L + 1.0986)) >= 1.004, far beyond any
// rounding, so their curve is not evaluated.
double CappedContent(X R, double L, const TSoilWaterProps& p) {
    if (X(L) < kLnFieldCapacityBar) return p.FieldCapacity;
    const double theta = Stored(RetentionContent(R, X(L), p.CoefA));
    return theta > p.FieldCapacity ? p.FieldCapacity : theta;
}

TTensionRow TensionRow(const ProfileTension& at, X R, const TSoilWaterProps& p) {
    TTensionRow row{};
    row.Tension = at.Tension;
    row.Content = CappedContent(R, at.L, p);
    row.Air = Stored(X(p.FieldCapacity) - X(row.Content));
    row.Water = Stored(X(row.Content) - X(p.WiltingPoint));
    return row;
}

}  // namespace

TSoilWaterProps ComputeSoilWater(std::int32_t Clay, std::int32_t Sand) {
    assert(Clay >= 0 && Clay <= 100);
    assert(Sand >= 0 && Sand <= 100);
    assert(Clay + Sand <= 100);
    const X C = X(Clay);
    const X S = X(Sand);

    TSoilWaterProps p{};
    p.CoefA = RetentionCoefA(C, S);
    p.CoefB = RetentionCoefB(C, S);
    const X R = X(1) / X(p.CoefB);
    p.FieldCapacity = Stored(RetentionContent(R, kLnFieldCapacityBar, p.CoefA));
    p.WiltingPoint = Stored(RetentionContent(R, kLnWiltingPointBar, p.CoefA));
    p.Saturation = SaturationAt(Clay, S);
    p.Conductivity = ConductivityAt(C, S, p.Saturation);
    p.AvailableWater = Stored(X(p.FieldCapacity) - X(p.WiltingPoint));
    for (int i = 0; i < kTensionRows; ++i) {
        p.Rows[i] = TensionRow(ProfileTensions()[i], R, p);
    }
    return p;
}

}  // namespace texwater
