// The hand-written conversions behind decimal_text.h, for standard libraries
// without floating-point <charconv>: exact, locale-free, integer arithmetic
// only. Same contracts as the Write... and ParseDouble functions there.
//
// Glossary
//   BinaryOf   a double's IEEE fields as a BinaryFloat: the significand with
//              its hidden bit (below 2^53) and exponent >= -1074; zero has
//              significand 0
#pragma once

#include <charconv>

#include "model/decimal_text.h"

namespace texwater {

// value must be finite.
BinaryFloat BinaryOf(double value);

std::to_chars_result PortableShortest(char* first, char* last, double value);
std::to_chars_result PortableFixed(char* first, char* last, double value, int decimals);
std::to_chars_result PortableScientific(char* first, char* last, BinaryFloat value, int digits);
// "nan", "-nan", "inf", "-inf" for non-finite values, otherwise as above.
std::to_chars_result PortableScientific(char* first, char* last, double value, int digits);
std::from_chars_result PortableParse(const char* first, const char* last, double& value);

}  // namespace texwater
