// Colour difference for tests of the plot's palettes: CIEDE2000 (CIE
// 142-2001) between two sRGB colours, through CIELAB under D65.
//
// Glossary
//   Lab     CIELAB: L* 0 (black) .. 100 (white), a* green (-) to red (+),
//           b* blue (-) to yellow (+); white point D65, 2 degree observer
//   deltaE  CIEDE2000 with kL = kC = kH = 1: about 1 is the smallest
//           difference seen side by side, 2 to 3 one seen at a glance
#pragma once

#include <cstdint>

namespace texwater::table::testing {

struct Lab {
    double l, a, b;
};

// The CIELAB colour of an 8-bit sRGB colour (IEC 61966-2-1).
Lab LabOfSrgb(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// CIEDE2000 colour difference of two CIELAB colours; symmetric, >= 0.
double Ciede2000(const Lab& first, const Lab& second);

}  // namespace texwater::table::testing
