#include "table/result_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "model/decimal_text.h"
#include "table/csv_writer.h"
#include "model/numbertext.h"
#include "model/shown_quantities.h"

namespace texwater::table {

namespace {

// The separator and value, in one append (most values are whole percents).
void AppendInteger(std::string& out, char separator, std::int64_t value) {
    char buffer[24];
    buffer[0] = separator;
    const auto result = std::to_chars(buffer + 1, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The separator and the shortest text that reads back to value, with
// decimal for the point.
void AppendExact(std::string& out, char separator, double value, char decimal) {
    char buffer[1 + kMaxShortestLength];
    buffer[0] = separator;
    const auto result = WriteShortest(buffer + 1, buffer + sizeof buffer, value);
    if (decimal != '.') std::replace(buffer + 1, result.ptr, '.', decimal);
    out.append(buffer, result.ptr);
}

// 10^decimals, exact, for decimals 0..9.
constexpr Extended kTenTo[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The separator and value rounded half to even to decimals (0..9), all of
// them written, in one append.
void AppendFixed(std::string& out, char separator, Extended value, int decimals, char decimal) {
    const std::int64_t n = RoundHalfEven(value * kTenTo[decimals]);
    char digits[24];
    char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, n < 0 ? -n : n).ptr;
    const auto whole = static_cast<int>(digitsEnd - digits) - decimals;  // digits before the mark
    char text[48];
    char* end = text;
    *end++ = separator;
    if (n < 0) *end++ = '-';
    if (whole <= 0) *end++ = '0';
    else end = std::copy(digits, digits + whole, end);
    if (decimals > 0) {
        *end++ = decimal;
        end = std::fill_n(end, std::max(0, -whole), '0');
        end = std::copy(digits + std::max(0, whole), digitsEnd, end);
    }
    out.append(text, end);
}

// The separator and a number as the window writes numbers (NumberText),
// rounded first (Rounded) or not at all.
void AppendGeneral(std::string& out, char separator, Extended value, Shown shown, char decimal) {
    if (shown.as == ShownAs::Rounded) {
        const Extended scale = kTenTo[shown.decimals];
        value = Extended(RoundHalfEven(value * scale)) / scale;
    }
    out.push_back(separator);
    out.append(NumberText(value, decimal));
}

// A decimal comma in a comma-separated table: the number from start in quotes.
void QuoteIfSeparator(std::string& out, std::size_t start, char separator) {
    if (out.find(separator, start) == std::string::npos) return;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(start), '"');
    out.push_back('"');
}

void AppendNumber(std::string& out, Extended value, Shown shown, NumberStyle style, char separator) {
    const bool percent = shown.as == ShownAs::Percent && style.mode == NumberMode::AsShown;
    if (shown.as == ShownAs::Count || percent) {  // whole, as NumberText writes whole numbers
        const auto whole = percent ? WholePercent(static_cast<double>(value)) : static_cast<std::int64_t>(value);
        return AppendInteger(out, separator, whole);
    }
    const std::size_t start = out.size() + 1;  // after the separator
    if (style.mode == NumberMode::Exact) AppendExact(out, separator, static_cast<double>(value), style.decimal);
    else if (shown.as == ShownAs::Fixed) AppendFixed(out, separator, value, shown.decimals, style.decimal);
    else AppendGeneral(out, separator, value, shown, style.decimal);
    if (style.decimal == separator) QuoteIfSeparator(out, start, separator);
}

}  // namespace

void AppendResultValue(std::string& out, const ResultValue& value, Shown shown, NumberStyle style, char separator) {
    if (const auto* number = std::get_if<Extended>(&value)) return AppendNumber(out, *number, shown, style, separator);
    out.push_back(separator);
    // Class names have blanks: quoted where the separator is one.
    if (const auto* text = std::get_if<std::string_view>(&value)) AppendField(out, *text, separator);
}

}  // namespace texwater::table
