// The standard library's <charconv> as the reference that decimal_text.h is
// checked against: the same bytes for every text written, the same bits,
// end and error for every text read.
//
// Glossary
//   reference    what std::to_chars / std::from_chars give for the same call
//   bits         a double's 64 bits, so that -0, NaN signs and the value left
//                unchanged on an error compare exactly
//   kUntouched   the value a parse starts from, to see whether it was written
//   DecimalRandom  splitmix64: fast, also unoptimised, and the same sequence
//                on every run
#pragma once

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/decimal_text.h"

namespace texwater {

inline std::uint64_t DoubleBits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double DoubleFromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct DecimalRandom {
    std::uint64_t state;
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
};

// Room for the longest text a check writes: a fixed form with 1,100
// decimals of the largest double.
inline constexpr std::ptrdiff_t kDecimalRoom = 2048;

// Our text in text[0, kDecimalRoom), the reference's after it.
struct DecimalBuffers {
    char text[2 * kDecimalRoom];
    char* Ours() { return text; }
    char* Reference() { return text + kDecimalRoom; }
};

inline std::string_view WrittenText(const char* first, const char* end) {
    return {first, static_cast<std::size_t>(end > first ? end - first : 0)};
}

// Both results of one writing call, with what they wrote.
inline testing::AssertionResult SameText(const char* what, DecimalBuffers& b, std::to_chars_result ours,
                                         std::to_chars_result reference) {
    const auto ourLength = ours.ptr - b.Ours();
    if (ours.ec == reference.ec && ourLength == reference.ptr - b.Reference() &&
        (ours.ec != std::errc{} ||
         std::memcmp(b.Ours(), b.Reference(), static_cast<std::size_t>(ourLength)) == 0)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << what << ": \"" << WrittenText(b.Ours(), ours.ptr) << "\" (errc " << static_cast<int>(ours.ec)
           << ") where <charconv> writes \"" << WrittenText(b.Reference(), reference.ptr) << "\" (errc "
           << static_cast<int>(reference.ec) << ")";
}

inline testing::AssertionResult ShortestAgrees(double value, std::ptrdiff_t room = kDecimalRoom) {
    DecimalBuffers b;
    testing::AssertionResult result = SameText("shortest", b, WriteShortest(b.Ours(), b.Ours() + room, value),
                                               std::to_chars(b.Reference(), b.Reference() + room, value));
    if (!result) result << " for bits " << std::hex << DoubleBits(value);
    return result;
}

inline testing::AssertionResult FixedAgrees(double value, int decimals, std::ptrdiff_t room = kDecimalRoom) {
    DecimalBuffers b;
    testing::AssertionResult result = SameText(
        "fixed", b, WriteFixed(b.Ours(), b.Ours() + room, value, decimals),
        std::to_chars(b.Reference(), b.Reference() + room, value, std::chars_format::fixed, decimals));
    if (!result) result << " with " << decimals << " decimals for bits " << std::hex << DoubleBits(value);
    return result;
}

inline testing::AssertionResult ScientificAgrees(double value, int digits,
                                                 std::ptrdiff_t room = kDecimalRoom) {
    DecimalBuffers b;
    testing::AssertionResult result = SameText(
        "scientific", b, WriteScientific(b.Ours(), b.Ours() + room, value, digits),
        std::to_chars(b.Reference(), b.Reference() + room, value, std::chars_format::scientific, digits - 1));
    if (!result) result << " with " << digits << " digits for bits " << std::hex << DoubleBits(value);
    return result;
}

#if LDBL_MANT_DIG == 64
inline testing::AssertionResult ScientificAgrees(long double value, int digits,
                                                 std::ptrdiff_t room = kDecimalRoom) {
    DecimalBuffers b;
    testing::AssertionResult result = SameText(
        "scientific", b, WriteScientific(b.Ours(), b.Ours() + room, value, digits),
        std::to_chars(b.Reference(), b.Reference() + room, value, std::chars_format::scientific, digits - 1));
    if (!result) result << " with " << digits << " digits";
    return result;
}

// A BinaryFloat against the long double it is; it must be one exactly.
inline testing::AssertionResult ScientificAgrees(BinaryFloat value, int digits) {
    long double exact = std::ldexp(static_cast<long double>(value.significand), value.exponent);
    if (std::ldexp(exact, -value.exponent) != static_cast<long double>(value.significand)) {
        return testing::AssertionFailure()
               << value.significand << "·2^" << value.exponent << " is no long double: the check needs one";
    }
    if (value.negative) exact = -exact;
    DecimalBuffers b;
    testing::AssertionResult result =
        SameText("scientific", b, WriteScientific(b.Ours(), b.Ours() + kDecimalRoom, value, digits),
                 std::to_chars(b.Reference(), b.Reference() + kDecimalRoom, exact,
                               std::chars_format::scientific, digits - 1));
    if (!result)
        result << " of " << value.significand << "·2^" << value.exponent << " with " << digits << " digits";
    return result;
}
#endif

inline constexpr std::uint64_t kUntouched = 0x7FF4000000DEC1A1u;  // a NaN no parse produces

inline testing::AssertionResult ParseAgrees(std::string_view text) {
    double ours = DoubleFromBits(kUntouched);
    double reference = ours;
    const char* first = text.data();
    const char* last = first + text.size();
    const std::from_chars_result a = ParseDouble(first, last, ours);
    const std::from_chars_result b = std::from_chars(first, last, reference);
    if (a.ptr == b.ptr && a.ec == b.ec && DoubleBits(ours) == DoubleBits(reference)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "\"" << text.substr(0, 200) << "\": read " << (a.ptr - first) << " chars, errc "
           << static_cast<int>(a.ec) << ", bits " << std::hex << DoubleBits(ours)
           << " where <charconv> reads " << std::dec << (b.ptr - first) << ", errc " << static_cast<int>(b.ec)
           << ", bits " << std::hex << DoubleBits(reference);
}

}  // namespace texwater
