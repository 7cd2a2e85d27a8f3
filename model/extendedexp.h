// Natural exponential in Extended arithmetic, faster and more closely rounded
// than the C library's long double exponential on x86-64, and the same on
// every platform.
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

// e^x, within 0.53 units in the last place wherever e^x is a normal Extended
// (-11355 < x < 11356; the soil-water models stay within |x| < 8 except on
// the steepest 2006 curves); subnormal results within 1 unit of their last
// place; infinity above 11400 (e^x overflows above 11356.52), 0 below -11400;
// a NaN given is returned quiet. The same bits on every platform: no C
// library function is called.
Extended ExtendedExp(Extended x);

}  // namespace texwater
