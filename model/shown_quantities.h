// The quantities the results show, from the soil-water record of one texture,
// formed exactly as they are displayed: every expression in Extended, rounded
// half to even only where the display rounds.
//
// Glossary
//   fraction   a volume fraction of the record (0..1)
//   percent    a fraction shown as a whole percent: RoundHalfEven(100 f)
//   tenths     a quantity counted in tenths of its unit, shown with one
//              decimal as RoundHalfEven(tenths) / 10
//   column     the soil column the window draws: 30 cm deep under 1 m²,
//              300 liters of soil
//   K          saturated conductivity, cm/h
#pragma once

#include <cstdint>

#include "model/extended.h"
#include "model/soilwater.h"

namespace texwater {

// A volume fraction as the whole percent the displays show (0..100 for
// fractions 0..1). Throws as RoundHalfEven does for a NaN.
std::int64_t WholePercent(double fraction);

// A count of tenths as the one-decimal value the displays show:
// RoundHalfEven(tenths) / 10, formed in Extended (e.g. 915.4 -> 91.5).
Extended OneDecimal(Extended tenths);

// Water above field capacity drained at the saturated conductivity through
// 1 m², in tenths of a liter per hour, unrounded: ((sat - FC) * 100) * K.
// Negative where field capacity exceeds saturation.
Extended DrainageTenthsPerHour(const TSoilWaterProps& props);

// Hours for water at the saturated conductivity to pass the 30 cm column,
// unrounded: 30 / K.
Extended DrainageHours(const TSoilWaterProps& props);

// Available water held in the column, in tenths of a liter, unrounded:
// 3000 * available water.
Extended ColumnAvailableWaterTenths(const TSoilWaterProps& props);

// True when water above field capacity can drain (FC < saturation): only then
// are the drainage rate and time shown.
bool DrainageShown(const TSoilWaterProps& props);

}  // namespace texwater
