// Soil-water characteristics from clay and sand (power-law retention curve,
// saturation and saturated-conductivity equations of Saxton et al. 1986).
//
// Glossary
//   C, S   clay and sand, whole percent
//   A'     CoefA: ln of the tension (bar) at which the curve reaches θ = 1
//   B      CoefB: retention exponent, always <= -3.14
//   ψ      tension in bar; ψ = exp(A') * θ^B
//   θ(L)   water content (volume fraction) at tension ln ψ = L:
//          θ(L) = exp(R * (L - A')), R = 1 / B formed first
//   FC     field capacity θ(-1.0986), i.e. 1/3 bar
//   PWP    wilting point θ(2.70805), i.e. 15 bar
//
// Intermediates are Extended (see extended.h); every stored field is rounded to
// double once, and later formulas read the stored double. Constants keep
// exactly their written decimal digits.
#pragma once

#include <array>
#include <cstdint>

namespace texwater {

inline constexpr int kTensionRows = 15;

// One row of the tension profile.
struct TTensionRow {
    double Tension;  // kPa: 15, 30, ..., 225
    double Content;  // water content, volume fraction, capped at FieldCapacity
    double Water;    // Content - WiltingPoint: plant-available water still held
    double Air;      // FieldCapacity - Content: drained volume, never negative
};

// Soil-water properties of one texture. Fractions are volume fractions.
struct TSoilWaterProps {
    double CoefA;           // A', dimensionless, <= -4.396
    double CoefB;           // B, dimensionless, <= -3.14
    double FieldCapacity;   // volume fraction at 1/3 bar
    double WiltingPoint;    // volume fraction at 15 bar
    double Saturation;      // volume fraction at saturation
    double Conductivity;    // saturated hydraulic conductivity, cm/h
    double AvailableWater;  // FieldCapacity - WiltingPoint
    std::array<TTensionRow, kTensionRows> Rows;  // rising tension
};

// Properties of the soil with Clay and Sand whole percent.
// Domain: 0 <= Clay <= 100, 0 <= Sand <= 100, Clay + Sand <= 100 (asserted in
// debug builds; outside it the result is unspecified). Deterministic: the same
// inputs give the same record bit for bit.
TSoilWaterProps ComputeSoilWater(std::int32_t Clay, std::int32_t Sand);

}  // namespace texwater
