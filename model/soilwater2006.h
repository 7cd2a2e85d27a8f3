// Soil-water characteristics from texture and organic matter, with density,
// gravel and salinity adjustments (the regressions of Saxton and Rawls 2006,
// Soil Sci. Soc. Am. J. 70:1569-1578).
//
// Glossary
//   S, C     sand and clay of the mineral (< 2 mm) fraction. Given in percent
//            by weight (0..100, Sand + Clay <= 100), not rounded; the
//            regressions take them as decimal fractions (S = Sand / 100).
//            A sum up to 1e-9 over 100 counts as 100
//   OM       organic matter, percent by weight (2.5, not 0.025), 0..100;
//            the regressions take it in percent
//   DF       density factor, the matric density over the normal one,
//            0.9..1.3 (1 = normal, leaves every result unchanged)
//   Rw       gravel (> 2 mm), weight fraction of the whole soil: Gravel / 100,
//            Gravel 0 to under 100 %
//   Rv       gravel volume fraction of the whole soil
//   EC       electrical conductivity of the saturated extract, dS/m, >= 0
//   θ1500    wilting point, water content at 1500 kPa, volume fraction
//   θ33      field capacity, at 33 kPa, volume fraction (after DF)
//   θS       saturation, volume fraction (after DF)
//   ψ        tension, kPa; ψe the air-entry tension. ψe comes out slightly
//            negative (about -1 kPa) for sand and loamy sand, as in the paper
//   ρ        matric density, g/cm³ (after DF); 2.65 g/cm³ the mineral density
//   ρN       normal density, ρ at DF 1, g/cm³ (equation 6)
//   A, B     the power curve ψ = A θ^(-B) between 33 and 1500 kPa; λ = 1 / B
//   KS, Kθ   saturated and unsaturated conductivity, mm/h
//
// Density adjustment: θS and θ33 are adjusted (θS-DF = 1 - ρ DF / 2.65,
// θ33-DF = θ33 - 0.2 (θS - θS-DF)) and the adjusted pair takes the place of
// θ33 and θS in the curve (A, B, λ), the conductivities and every output.
// θ1500 is not adjusted. ψe is the regression's, from θ(S-33) at normal
// density.
//
// Fitted range: the regressions come from soils with clay <= 60 % and organic
// matter <= 8 %. Beyond that the results are computed and flagged.
//
// Refused, never computed into nonsense: any input outside its range (NaN
// included); θS-DF - θ33-DF below 0.005 (the paper's limit, which fine soils
// reach below DF 1.3); θ1500 <= 0 (very sandy soils with almost no organic
// matter), θ33 <= θ1500, θS >= 1, ψe >= 33 kPa (the line of equation 12
// would run backwards; silt without organic matter), a curve so steep that A
// falls below the smallest double (θ33 a hair above θ1500, B in the
// hundreds), or any result not finite.
//
// Every equation is evaluated as written in Extended (see extended.h) and
// rounded to double where a field is stored: where θ33 lies close above
// θ1500 the curve is ill-conditioned (B in the tens or hundreds), and double
// intermediates would lose digits there. Constants keep their published
// digits.
#pragma once

#include <array>
#include <string>

#include "model/soilwater.h"  // TTensionRow, kTensionRows

namespace texwater {

// One sample's inputs.
struct SoilSample2006 {
    double Sand = 0;                 // % by weight of the mineral fraction, 0..100
    double Clay = 0;                 // % by weight of the mineral fraction, 0..100
    double OrganicMatter = 0;        // % by weight, 0..100
    double DensityFactor = 1;        // 0.9..1.3
    double Gravel = 0;               // % by weight of the whole soil, 0 to under 100
    double ElectricalConductivity = 0;  // dS/m of the saturated extract, >= 0
};

// Bits of SoilWater2006::Outside: inputs beyond the data the regressions
// were fitted to.
inline constexpr unsigned kClayOutsideFit = 1;           // Clay > 60 %
inline constexpr unsigned kOrganicMatterOutsideFit = 2;  // OrganicMatter > 8 %

// Soil-water properties of one sample. Fractions are volume fractions.
struct SoilWater2006 {
    double WiltingPoint;      // θ1500
    double FieldCapacity;     // θ33-DF
    double Saturation;        // θS-DF
    double AvailableWater;    // θ33-DF - θ1500
    double Conductivity;      // KS, mm/h
    double MatricDensity;     // ρ DF, g/cm³
    double AirEntryTension;   // ψe, kPa
    double CoefA;             // A, kPa
    double CoefB;             // B, dimensionless, > 0
    double Lambda;            // λ = 1 / B
    double GravelVolume;      // Rv, 0 without gravel
    double BulkDensity;       // whole soil with gravel, g/cm³; MatricDensity without
    double AvailableWaterWhole;  // AvailableWater (1 - Rv)
    double ConductivityWhole;    // KS of the whole soil with gravel, mm/h
    double OsmoticAtSaturation;     // 36 EC, kPa
    double OsmoticAtFieldCapacity;  // (θS / θ33) 36 EC, kPa
    unsigned Outside;         // kClayOutsideFit | kOrganicMatterOutsideFit, or 0
};

// The properties, or why the sample is refused.
struct SoilWater2006Result {
    SoilWater2006 Props{};  // meaningful only when Refusal is empty
    std::string Refusal;     // "" when computed, else the reason(s), joined with "; "
    std::string Warning;     // "" or why a computed sample lies outside the fitted data

    bool IsComputed() const { return Refusal.empty(); }
};

// Properties of the sample. Deterministic: the same inputs give the same
// result bit for bit.
SoilWater2006Result ComputeSoilWater2006(const SoilSample2006& sample);

// The normal (matric) density ρN of equation 6, g/cm³, of the sample's sand,
// clay and organic matter (its density factor, gravel and EC aside): what a
// measured bulk density of the fine earth ρB is divided by for the density
// factor, DF = ρB / ρN (equation 7 read backwards). Not checked: for inputs
// the model refuses it may be anything, 0 or below included.
double NormalDensity2006(const SoilSample2006& sample);

// The moisture-tension curve of computed properties p. Water content at
// tension (kPa, >= 0): the power curve from 33 kPa up (also beyond 1500 kPa),
// the straight line from θ33 at 33 kPa to θS at ψe, θS from ψe to 0.
// NaN for a negative or NaN tension.
double ContentAtTension2006(const SoilWater2006& p, double tension);

// The tension (kPa) at water content (0 < content <= θS): the inverse of
// ContentAtTension2006 on the power curve and the line, so θS gives ψe, which
// is negative for sand and loamy sand. NaN outside (0, θS].
double TensionAtContent2006(const SoilWater2006& p, double content);

// The tension profile at 15, 30, ..., 225 kPa, its rows meaning what they
// mean in the 1986 model: Content on the curve capped at field capacity
// (the rows at 15 and 30 kPa always are), Water = Content - θ1500 and
// Air = θ33 - Content.
std::array<TTensionRow, kTensionRows> TensionRows2006(const SoilWater2006& p);

// Unsaturated conductivity Kθ (mm/h) at water content (0 <= content <= θS).
// NaN outside [0, θS].
double ConductivityAtContent2006(const SoilWater2006& p, double content);

}  // namespace texwater
