// Helpers for comparing model values with the digits a table shows.
//
// Glossary
//   shown     decimal text of a value rounded to its written decimals
//   Percent   whole percentage as the displays show it: 100 * value in
//             Extended (exact for a double), rounded half to even
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/extended.h"
#include "model/numbertext.h"

namespace texwater {

inline std::int64_t Percent(double fraction) {
    return RoundHalfEven(100 * Extended(fraction));
}

// True when actual rounds to shown at shown's number of decimals, i.e. lies
// within half a unit of its last written digit.
inline testing::AssertionResult ShowsAs(double actual, const char* shown) {
    double value = 0;
    const char* end = shown + std::strlen(shown);
    std::from_chars(shown, end, value);
    const char* point = std::strchr(shown, '.');
    const long decimals = point ? end - point - 1 : 0;
    const double halfUnit = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    if (std::fabs(actual - value) <= halfUnit) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " does not show as " << shown;
}

}  // namespace texwater
