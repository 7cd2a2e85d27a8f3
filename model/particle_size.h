// Moving the silt/sand limit: the sand (and so the silt) of a texture read at
// one particle size, estimated at another.
//
// Glossary
//   clay       percent by mass finer than 2 µm, 0..100; the same at every limit
//   sand       percent by mass coarser than the silt/sand limit, 0..100 - clay
//   limit L    the silt/sand particle size in µm: 50 (USDA, FAO/HYPRES),
//              60 (UK SSEW) or 63 (German KA5); any size strictly between
//              2 µm and 2000 µm works
//   F(d)       percent by mass finer than d µm: F(2) = clay,
//              F(L) = 100 - sand, F(2000) = 100
//
// An approximation: with only three points of the particle-size curve known,
// F is interpolated linearly in ln d between its neighbouring known points,
// the conversion the established texture-triangle tools use:
//   to a larger limit d > L:  F(d) = F(L) + (100 - F(L)) ln(d / L) / ln(2000 / L)
//   to a smaller limit d < L: F(d) = clay + (F(L) - clay) ln(d / 2) / ln(L / 2)
// Steps in one direction compose (50 -> 60 -> 63 is 50 -> 63). The two
// directions interpolate on different pieces of the curve, so going there
// and back returns the start only where the three known points already lie
// on one straight line in ln d; elsewhere sand drifts, by a few tenths of a
// percent for loams and up to 7 % where the curve bends hard at the limit
// (pure sand, no silt): the size of the approximation itself.
#pragma once

namespace texwater {

// Limits of the class systems, µm.
inline constexpr double kUsdaSandLimitUm = 50;
inline constexpr double kUkSandLimitUm = 60;
inline constexpr double kKa5SandLimitUm = 63;

// Sand at toUm µm (approximate, see above) of a texture with clay and sand at
// fromUm µm. Equal limits return sand unchanged. Precondition: clay and sand
// within 0..100, clay + sand <= 100, limits strictly within 2..2000 µm.
// Result within 0..100 - clay.
double SandAtLimit(double clay, double sand, double fromUm, double toUm);

}  // namespace texwater
