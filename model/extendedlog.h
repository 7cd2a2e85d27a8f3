// Natural logarithm in Extended arithmetic, the model's own: the same bits on
// every platform, whatever its C library.
//
// Glossary
//   x      argument, > 0 for a finite result
//   ulp    unit in the last place of the result's Extended binade
#pragma once

#include "model/extended.h"

namespace texwater {

// ln x within 0.52 ulp for every finite x > 0 (subnormals included); exactly
// 0 for x = 1; -infinity for ±0, infinity for infinity; the invalid
// operation's NaN for x < 0; a NaN given is returned quiet. No C library
// function is called.
Extended ExtendedLog(Extended x);

}  // namespace texwater
