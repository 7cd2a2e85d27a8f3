// Writing a row's result columns: each value after a separator, as the
// number style asks.
//
// Glossary
//   exact      the double's shortest text that reads back to the same double
//              (std::to_chars)
//   shown      as the window shows it, through RoundHalfEven and NumberText
//   fixed      rounded half to even to a fixed number of decimals, all of
//              them written ("1.50")
//   decimal    the style's decimal mark; a decimal comma in a comma-separated
//              table puts the number in quotes
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "table/number_style.h"
#include "model/extended.h"

namespace texwater::table {

class ResultWriter {
public:
    ResultWriter(std::string& out, NumberStyle style, char separator)
        : out_(out), style_(style), separator_(separator) {}

    void Integer(std::int64_t value);
    // Text that never holds a separator, a quote or a line end (a class name).
    void Text(std::string_view text);
    // Any text, quoted as CSV needs.
    void Field(std::string_view text);
    void Empty() { out_.push_back(separator_); }
    // A volume fraction: the double, or the whole percent shown.
    void Fraction(double fraction);
    // A quantity counted in tenths: the double of tenths / 10, or the value
    // shown with one decimal.
    void Tenths(Extended tenths);
    // A quantity the window shows whole: the double, or the whole number.
    void Whole(Extended value);
    // A quantity the window does not show: the double, or its general text.
    void Unshown(double value);
    // The double of value, or value at fixed decimals.
    void Fixed(Extended value, int decimals);

private:
    void Exact(double value);
    void Shown(Extended value);
    void QuoteIfSeparator(std::size_t start);

    std::string& out_;
    NumberStyle style_;
    char separator_;
};

}  // namespace texwater::table
