// Natural exponential in Extended arithmetic, faster and more closely rounded
// than the C library's long double exponential on x86-64.
//
// Glossary
//   x      argument
//   n      x * 32 / ln 2 rounded to the nearest integer
//   m, j   n = 32 m + j with 0 <= j < 32
//   r      x - n ln2 / 32, |r| <= ln2 / 64 (about 0.0108)
//   e^x  = 2^m * 2^(j/32) * e^r
#pragma once

#include "model/extended.h"

namespace texwater {

// e^x. For |x| < 700 (where the soil-water model stays, |x| < 8) the result is
// within 0.53 units in the last place of Extended under round-to-nearest;
// outside that range, and for NaN and infinities, it is the C library's.
// Where Extended is double it is std::exp.
Extended ExtendedExp(Extended x);

}  // namespace texwater
