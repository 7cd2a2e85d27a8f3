// Soil-water characteristics of Saxton and Rawls (2006), equation by equation.
//
// Glossary (see soilwater2006.h for units and ranges)
//   S, C       sand and clay as decimal fractions (Sand / 100, Clay / 100)
//   OM         organic matter in percent, as the regressions take it
//   t          a regression's first solution, before its correction
//   θ(S-33)    saturation minus field capacity at normal density
//   ρN         normal matric density (1 - θS) 2.65
//   d          θS-DF - θ33-DF, the drainable pore space after DF, >= 0.005
//   DFmax      the largest DF with d >= 0.005:
//              ((1 - θ33) - 0.2 (1 - θS) - 0.005) / (0.8 (1 - θS)),
//              from d = (1 - θ33) - 0.2 (1 - θS) - 0.8 (1 - θS) DF
//   α          ρ / 2.65, the matric density relative to the mineral's
//   ln, exp    ExtendedLog and ExtendedExp, the model's own (within 0.52 and
//              0.53 ulp of Extended)
#include "model/soilwater2006.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "model/decimal_text.h"
#include "model/extended.h"
#include "model/extended_literal.h"
#include "model/extendedexp.h"
#include "model/extendedlog.h"

namespace texwater {

namespace {

using X = Extended;

constexpr X kMineralDensity = 2.65_x;          // g/cm³
constexpr X kSmallestDrainable = 0.005_x;      // θS-DF - θ33-DF, volume fraction
constexpr X kFieldCapacityTension = 33.0_x;    // kPa
constexpr X kWiltingPointTension = 1500.0_x;   // kPa
constexpr X kOsmoticPerEC = 36.0_x;            // kPa per dS/m
constexpr double kClayFitLimit = 60.0;         // %
constexpr double kOrganicMatterFitLimit = 8.0;  // %
// Percent by which Sand + Clay may exceed 100 and still count as 100: the
// doubles of decimal texts may add up to a hair above it.
constexpr double kSumTolerance = 1e-9;
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

double Stored(X value) { return static_cast<double>(value); }

// base^exponent for base >= 0, as e^(exponent ln base), with the model's own
// logarithm and exponential (no C library function, so the same bits on every
// platform): the product costs at most |exponent ln base| units in the last
// place of Extended, far below a double's.
X Power(X base, X exponent) { return ExtendedExp(exponent * ExtendedLog(base)); }

// Equation 1.
X WiltingPointAt(X S, X C, X OM) {
    const X t = -0.024_x * S + 0.487_x * C + 0.006_x * OM + 0.005_x * (S * OM) - 0.013_x * (C * OM) +
                0.068_x * (S * C) + 0.031_x;
    return t + (0.14_x * t - 0.02_x);
}

// Equation 2.
X FieldCapacityAt(X S, X C, X OM) {
    const X t = -0.251_x * S + 0.195_x * C + 0.011_x * OM + 0.006_x * (S * OM) - 0.027_x * (C * OM) +
                0.452_x * (S * C) + 0.299_x;
    return t + (1.283_x * t * t - 0.374_x * t - 0.015_x);
}

// Equation 3: θ(S-33).
X DrainableAt(X S, X C, X OM) {
    const X t = 0.278_x * S + 0.034_x * C + 0.022_x * OM - 0.018_x * (S * OM) - 0.027_x * (C * OM) -
                0.584_x * (S * C) + 0.078_x;
    return t + (0.636_x * t - 0.107_x);
}

// Equation 4: ψe from θ(S-33).
X AirEntryAt(X S, X C, X drainable) {
    const X t = -21.67_x * S - 27.93_x * C - 81.97_x * drainable + 71.12_x * (S * drainable) +
                8.29_x * (C * drainable) + 14.05_x * (S * C) + 27.16_x;
    return t + (0.02_x * t * t - 0.113_x * t - 0.70_x);
}

// The regressions at normal density.
struct NormalDensity {
    X wiltingPoint, fieldCapacity, drainable, airEntry, saturation;
};

NormalDensity NormalDensityAt(X S, X C, X OM) {
    NormalDensity n{};
    n.wiltingPoint = WiltingPointAt(S, C, OM);
    n.fieldCapacity = FieldCapacityAt(S, C, OM);
    n.drainable = DrainableAt(S, C, OM);
    n.airEntry = AirEntryAt(S, C, n.drainable);
    n.saturation = n.fieldCapacity + n.drainable - 0.097_x * S + 0.043_x;  // equation 5
    return n;
}

// Equations 6-10: density, θS and θ33 after DF. DF = 1 keeps θS and θ33
// exactly (1 - ρN / 2.65 need not give back θS's last bit).
struct Adjusted {
    X density, saturation, fieldCapacity;
};

Adjusted AdjustedFor(const NormalDensity& n, X DF) {
    const X normalDensity = (1 - n.saturation) * kMineralDensity;
    if (DF == 1) return {normalDensity, n.saturation, n.fieldCapacity};
    Adjusted a{};
    a.density = normalDensity * DF;
    a.saturation = 1 - a.density / kMineralDensity;
    a.fieldCapacity = n.fieldCapacity - 0.2_x * (n.saturation - a.saturation);
    return a;
}

// Equations 15, 14, 18 and 16: the curve's B, A and λ, and KS.
struct Curve {
    X B, A, lambda, conductivity;
};

// ln 33 and ln 1500 (kPa), the same for every sample, so formed once.
X LnFieldCapacityTension() {
    static const X ln = ExtendedLog(kFieldCapacityTension);
    return ln;
}

X LnWiltingPointTension() {
    static const X ln = ExtendedLog(kWiltingPointTension);
    return ln;
}

Curve CurveOf(const NormalDensity& n, const Adjusted& a) {
    Curve c{};
    const X lnFieldCapacity = ExtendedLog(a.fieldCapacity);
    c.B = (LnWiltingPointTension() - LnFieldCapacityTension()) / (lnFieldCapacity - ExtendedLog(n.wiltingPoint));
    c.A = ExtendedExp(LnFieldCapacityTension() + c.B * lnFieldCapacity);
    c.lambda = 1 / c.B;
    c.conductivity = 1930 * Power(a.saturation - a.fieldCapacity, 3 - c.lambda);
    return c;
}

// Equations 19-22: the whole soil with gravel weight fraction Rw.
void Gravel(SoilWater2006& p, const Adjusted& a, const Curve& c, X availableWater, X Rw) {
    const X alpha = a.density / kMineralDensity;
    const X Rv = (alpha * Rw) / (1 - Rw * (1 - alpha));
    p.GravelVolume = Stored(Rv);
    p.BulkDensity = Stored(a.density * (1 - Rv) + kMineralDensity * Rv);
    p.AvailableWaterWhole = Stored(availableWater * (1 - Rv));
    p.ConductivityWhole = Stored(c.conductivity * ((1 - Rw) / (1 - Rw * (1 - 3 * alpha / 2))));
}

// Equations 23-24.
void Salinity(SoilWater2006& p, const Adjusted& a, X EC) {
    p.OsmoticAtSaturation = Stored(kOsmoticPerEC * EC);
    p.OsmoticAtFieldCapacity = Stored((a.saturation / a.fieldCapacity) * (kOsmoticPerEC * EC));
}

std::string Percent(double fraction) { return FixedText(100 * fraction, 2) + " %"; }

void Join(std::string& to, const std::string& reason) {
    if (!to.empty()) to += "; ";
    to += reason;
}

void CheckRange(std::string& problems, std::string_view name, double value, double low, double high,
                std::string_view range) {
    if (!(value >= low && value <= high)) {
        Join(problems, std::string(name) + " " + ShortestText(value) + " is outside " + std::string(range));
    }
}

std::string InputProblems(const SoilSample2006& s) {
    std::string problems;
    CheckRange(problems, "sand", s.Sand, 0, 100, "0 to 100 %");
    CheckRange(problems, "clay", s.Clay, 0, 100, "0 to 100 %");
    if (problems.empty() && s.Sand + s.Clay > 100 + kSumTolerance) {
        Join(problems, "sand + clay is " + ShortestText(s.Sand + s.Clay) + " %, over 100");
    }
    CheckRange(problems, "organic matter", s.OrganicMatter, 0, 100, "0 to 100 %");
    CheckRange(problems, "density factor", s.DensityFactor, 0.9, 1.3, "0.9 to 1.3");
    if (!(s.Gravel >= 0 && s.Gravel < 100)) {
        Join(problems, "gravel " + ShortestText(s.Gravel) + " is outside 0 to under 100 %");
    }
    if (!std::isfinite(s.ElectricalConductivity)) {
        Join(problems, "EC " + ShortestText(s.ElectricalConductivity) + " is not a finite number");
    } else if (s.ElectricalConductivity < 0) {
        Join(problems, "EC " + ShortestText(s.ElectricalConductivity) + " dS/m is negative");
    }
    return problems;
}

bool Allows(const NormalDensity& n, X DF) {
    const Adjusted a = AdjustedFor(n, DF);
    return a.saturation - a.fieldCapacity >= kSmallestDrainable;
}

// The largest DF, in hundredths and rounded down, whose θS-DF - θ33-DF is at
// least 0.005; below 0.9 when even DF 0.9 leaves less.
double LargestDensityFactor(const NormalDensity& n) {
    const X solid = 1 - n.saturation;
    const X exact = ((1 - n.fieldCapacity) - 0.2_x * solid - kSmallestDrainable) / (0.8_x * solid);
    X hundredths = floor(exact * 100);
    // One step down at most, where rounding puts the floor a hair past the limit.
    while (hundredths > 0 && !Allows(n, hundredths / 100)) hundredths -= 1;
    return Stored(hundredths / 100);
}

std::string DrainableRefusal(const NormalDensity& n, const Adjusted& a, double DF) {
    std::string reason = "density factor " + ShortestText(DF) + " leaves saturation minus field capacity at " +
                         Percent(Stored(a.saturation - a.fieldCapacity)) +
                         ", below the 0.5 % the equations allow";
    const double largest = LargestDensityFactor(n);
    if (largest < 0.9) return reason + "; no density factor from 0.9 up allows this sample";
    return reason + "; the largest density factor this sample allows is " + FixedText(largest, 2);
}

// Why the regressions' values are not physical, or "".
std::string NonPhysical(const NormalDensity& n, const Adjusted& a, double DF) {
    if (!(n.wiltingPoint > 0)) {
        return "wilting point comes out at " + Percent(Stored(n.wiltingPoint)) +
               ", not above 0 (too little clay and organic matter for the equations)";
    }
    if (!(n.saturation < 1)) {
        return "saturation comes out at " + Percent(Stored(n.saturation)) + ", not below 100 %";
    }
    if (!(a.saturation - a.fieldCapacity >= kSmallestDrainable)) return DrainableRefusal(n, a, DF);
    if (!(a.fieldCapacity > n.wiltingPoint)) {
        return "field capacity " + Percent(Stored(a.fieldCapacity)) + " is not above the wilting point " +
               Percent(Stored(n.wiltingPoint));
    }
    if (!(n.airEntry < kFieldCapacityTension)) {
        return "air-entry tension comes out at " + FixedText(Stored(n.airEntry), 2) + " kPa, not below 33 kPa";
    }
    return {};
}

// Why the curve cannot be carried in doubles, or "": where field capacity
// lies barely above the wilting point, B runs into the hundreds and A below
// the smallest double.
std::string DegenerateCurve(const NormalDensity& n, const Adjusted& a, const Curve& c) {
    if (isfinite(c.B) && c.A >= std::numeric_limits<double>::min()) return {};
    return "field capacity " + Percent(Stored(a.fieldCapacity)) + " lies too close above the wilting point " +
           Percent(Stored(n.wiltingPoint)) + " for a usable curve (B " + FixedText(Stored(c.B), 1) +
           ", A below 1e-308)";
}

bool AllFinite(const SoilWater2006& p) {
    const double values[] = {p.WiltingPoint, p.FieldCapacity, p.Saturation, p.AvailableWater,
                             p.Conductivity, p.MatricDensity, p.AirEntryTension, p.CoefA,
                             p.CoefB, p.Lambda, p.GravelVolume, p.BulkDensity,
                             p.AvailableWaterWhole, p.ConductivityWhole, p.OsmoticAtSaturation,
                             p.OsmoticAtFieldCapacity};
    for (const double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

unsigned OutsideFit(const SoilSample2006& s) {
    return (s.Clay > kClayFitLimit ? kClayOutsideFit : 0u) |
           (s.OrganicMatter > kOrganicMatterFitLimit ? kOrganicMatterOutsideFit : 0u);
}

std::string WarningText(const SoilSample2006& s, unsigned outside) {
    std::string text;
    if (outside & kClayOutsideFit) {
        Join(text, "clay " + ShortestText(s.Clay) + " % is above 60 %, beyond the data the equations were fitted to");
    }
    if (outside & kOrganicMatterOutsideFit) {
        Join(text, "organic matter " + ShortestText(s.OrganicMatter) +
                       " % is above 8 %, beyond the data the equations were fitted to");
    }
    return text;
}

// The power curve's exponent in θ = (ψ / A)^(-1/B).
X CurveExponent(const SoilWater2006& p) { return -1 / X(p.CoefB); }

// Equations 11-13, solved for θ; curveExponent is CurveExponent(p), which a
// caller over many tensions forms once.
double ContentAt(const SoilWater2006& p, double tension, X curveExponent) {
    if (!(tension >= 0)) return kNotANumber;
    const X psi = tension;
    if (psi >= kFieldCapacityTension) return Stored(Power(psi / X(p.CoefA), curveExponent));
    if (tension > p.AirEntryTension) {
        return Stored(X(p.FieldCapacity) + (kFieldCapacityTension - psi) *
                                               (X(p.Saturation) - X(p.FieldCapacity)) /
                                               (kFieldCapacityTension - X(p.AirEntryTension)));
    }
    return p.Saturation;
}

}  // namespace

double NormalDensity2006(const SoilSample2006& sample) {
    const NormalDensity n = NormalDensityAt(X(sample.Sand) / 100, X(sample.Clay) / 100, X(sample.OrganicMatter));
    return Stored(AdjustedFor(n, 1).density);
}

SoilWater2006Result ComputeSoilWater2006(const SoilSample2006& sample) {
    SoilWater2006Result result;
    result.Refusal = InputProblems(sample);
    if (!result.IsComputed()) return result;

    const NormalDensity n = NormalDensityAt(X(sample.Sand) / 100, X(sample.Clay) / 100, X(sample.OrganicMatter));
    const Adjusted a = AdjustedFor(n, X(sample.DensityFactor));
    result.Refusal = NonPhysical(n, a, sample.DensityFactor);
    if (!result.IsComputed()) return result;
    const Curve c = CurveOf(n, a);
    result.Refusal = DegenerateCurve(n, a, c);
    if (!result.IsComputed()) return result;

    SoilWater2006& p = result.Props;
    p.WiltingPoint = Stored(n.wiltingPoint);
    p.FieldCapacity = Stored(a.fieldCapacity);
    p.Saturation = Stored(a.saturation);
    const X availableWater = a.fieldCapacity - n.wiltingPoint;
    p.AvailableWater = Stored(availableWater);
    p.Conductivity = Stored(c.conductivity);
    p.MatricDensity = Stored(a.density);
    p.AirEntryTension = Stored(n.airEntry);
    p.CoefA = Stored(c.A);
    p.CoefB = Stored(c.B);
    p.Lambda = Stored(c.lambda);
    // + 0 turns a -0 given for none into +0, so no result reads "-0".
    Gravel(p, a, c, availableWater, X(sample.Gravel) / 100 + 0);
    Salinity(p, a, X(sample.ElectricalConductivity) + 0);
    if (!AllFinite(p)) {
        result.Refusal = "the equations give a result that is not a finite number";
        return result;
    }
    p.Outside = OutsideFit(sample);
    if (p.Outside != 0) result.Warning = WarningText(sample, p.Outside);
    return result;
}

double ContentAtTension2006(const SoilWater2006& p, double tension) {
    return ContentAt(p, tension, CurveExponent(p));
}

// Equations 11 and 12.
double TensionAtContent2006(const SoilWater2006& p, double content) {
    if (!(content > 0 && content <= p.Saturation)) return kNotANumber;
    const X theta = content;
    if (content <= p.FieldCapacity) return Stored(X(p.CoefA) * Power(theta, -X(p.CoefB)));
    return Stored(kFieldCapacityTension - ((theta - X(p.FieldCapacity)) *
                                           (kFieldCapacityTension - X(p.AirEntryTension)) /
                                           (X(p.Saturation) - X(p.FieldCapacity))));
}

std::array<TTensionRow, kTensionRows> TensionRows2006(const SoilWater2006& p) {
    std::array<TTensionRow, kTensionRows> rows{};
    const X curveExponent = CurveExponent(p);
    for (int i = 0; i < kTensionRows; ++i) {
        TTensionRow& row = rows[i];
        row.Tension = 15.0 * (i + 1);
        row.Content = std::min(ContentAt(p, row.Tension, curveExponent), p.FieldCapacity);
        row.Water = Stored(X(row.Content) - X(p.WiltingPoint));
        row.Air = Stored(X(p.FieldCapacity) - X(row.Content));
    }
    return rows;
}

// Equation 17.
double ConductivityAtContent2006(const SoilWater2006& p, double content) {
    if (!(content >= 0 && content <= p.Saturation)) return kNotANumber;
    return Stored(X(p.Conductivity) * Power(X(content) / X(p.Saturation), 3 + 2 / X(p.Lambda)));
}

}  // namespace texwater
