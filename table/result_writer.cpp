#include "table/result_writer.h"

#include <algorithm>
#include <charconv>

#include "model/decimal_text.h"
#include "table/csv_writer.h"
#include "model/numbertext.h"
#include "model/shown_quantities.h"

namespace texwater::table {

namespace {

void AppendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Shortest text that reads back to value, with decimal for the point.
void AppendExact(std::string& out, double value, char decimal) {
    char buffer[kMaxShortestLength];
    const auto result = WriteShortest(buffer, buffer + sizeof buffer, value);
    if (decimal != '.') std::replace(buffer, result.ptr, '.', decimal);
    out.append(buffer, result.ptr);
}

// value rounded half to even to decimals (0..9), all of them written.
void AppendFixed(std::string& out, Extended value, int decimals, char decimal) {
    Extended scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::int64_t n = RoundHalfEven(value * scale);
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, n < 0 ? -n : n).ptr;
    const auto count = static_cast<int>(end - digits);
    if (n < 0) out.push_back('-');
    if (count <= decimals) out.push_back('0');
    else out.append(digits, end - decimals);
    if (decimals == 0) return;
    out.push_back(decimal);
    out.append(static_cast<std::size_t>(std::max(0, decimals - count)), '0');
    const char* const fraction = std::max<const char*>(digits, end - decimals);
    out.append(fraction, static_cast<std::size_t>(end - fraction));
}

}  // namespace

void ResultWriter::Integer(std::int64_t value) {
    out_.push_back(separator_);
    AppendInteger(out_, value);
}

void ResultWriter::Text(std::string_view text) {
    out_.push_back(separator_);
    out_.append(text);
}

void ResultWriter::Field(std::string_view text) {
    out_.push_back(separator_);
    AppendField(out_, text, separator_);
}

void ResultWriter::Fraction(double fraction) {
    if (style_.mode == NumberMode::Exact) return Exact(fraction);
    Integer(WholePercent(fraction));  // as NumberText writes a whole number
}

void ResultWriter::Tenths(Extended tenths) {
    if (style_.mode == NumberMode::Exact) return Exact(static_cast<double>(tenths / 10));
    Shown(OneDecimal(tenths));
}

void ResultWriter::Whole(Extended value) {
    if (style_.mode == NumberMode::Exact) return Exact(static_cast<double>(value));
    Shown(Extended(RoundHalfEven(value)));
}

void ResultWriter::Unshown(double value) {
    if (style_.mode == NumberMode::Exact) return Exact(value);
    Shown(value);
}

void ResultWriter::Fixed(Extended value, int decimals) {
    if (style_.mode == NumberMode::Exact) return Exact(static_cast<double>(value));
    out_.push_back(separator_);
    const std::size_t start = out_.size();
    AppendFixed(out_, value, decimals, style_.decimal);
    QuoteIfSeparator(start);
}

void ResultWriter::Exact(double value) {
    out_.push_back(separator_);
    const std::size_t start = out_.size();
    AppendExact(out_, value, style_.decimal);
    QuoteIfSeparator(start);
}

void ResultWriter::Shown(Extended value) {
    out_.push_back(separator_);
    const std::size_t start = out_.size();
    out_.append(NumberText(value, style_.decimal));
    QuoteIfSeparator(start);
}

// A decimal comma in a comma-separated table: the number in quotes.
void ResultWriter::QuoteIfSeparator(std::size_t start) {
    if (style_.decimal != separator_ || out_.find(separator_, start) == std::string::npos) return;
    out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(start), '"');
    out_.push_back('"');
}

}  // namespace texwater::table
