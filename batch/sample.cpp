/*
 * Turns the clay and sand texts of one row into whole percents, or into a single message.
 * CheckSample parses both fields before it judges either, so one message can report problems in
 * both. Only two usable values reach the sum test, which runs before rounding: 60.4 and 39.9 are
 * refused, although they would round to 60 + 40. No state is kept between calls.
 */
#include "batch/sample.h"

#include <charconv>
#include <cmath>

#include "model/extended.h"
#include "model/numbertext.h"

namespace texwater::batch {

namespace {

constexpr std::size_t kMessageValueBytes = 40;
// Percent by which clay + sand may exceed 100 and still count as 100: the
// doubles of decimal texts such as 0.1 and 99.9 add up to a hair above it.
constexpr double kSumTolerance = 1e-9;

// Returns a view into the caller's characters, not a copy. Only spaces and tabs go; a carriage
// return stays and makes the number invalid.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Keeps letters other than e and E away from from_chars, which would otherwise accept "nan" and
// "inf".
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// The problem with one value, or "" when it is usable.
std::string Problem(std::string_view name, std::string_view text, const ParsedNumber& number) {
    const std::string quoted = QuotedForMessage(Trimmed(text));
    switch (number.status) {
    case NumberStatus::Missing: return std::string(name) + " is missing";
    case NumberStatus::NotANumber: return std::string(name) + " " + quoted + " is not a number";
    case NumberStatus::OutOfRange: return std::string(name) + " " + quoted + " is out of range";
    case NumberStatus::Ok: break;
    }
    if (number.value < 0) return std::string(name) + " " + quoted + " is negative";
    if (number.value > 100) return std::string(name) + " " + quoted + " is over 100";
    return {};
}

// Expects a value that Problem has passed, so the cast cannot overflow.
std::int32_t WholePercentUsed(double value) {
    return static_cast<std::int32_t>(RoundHalfEven(Extended(value)));
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text, bool decimalComma) {
    text = Trimmed(text);
    if (text.empty()) return {NumberStatus::Missing, 0};
    // from_chars rejects a leading '+'. A lone "+" leaves no digits and ends as NotANumber.
    if (text.front() == '+') text.remove_prefix(1);
    std::string digits(text);
    bool point = false, comma = false;
    for (char& c : digits) {
        if (c == ',' && decimalComma) {
            comma = true;
            c = '.';
        } else if (!IsNumberChar(c)) {
            return {NumberStatus::NotANumber, 0};
        } else if (c == '.') {
            point = true;
        }
    }
    if (point && comma) return {NumberStatus::NotANumber, 0};  // 1.234,5: grouping is not read
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (ec == std::errc::result_out_of_range) return {NumberStatus::OutOfRange, 0};
    // ptr != end catches leftovers: "1,2,3" becomes "1.2.3", and parsing stops at the second
    // point.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return {NumberStatus::NotANumber, 0};
    return {NumberStatus::Ok, value};
}

std::variant<UsedTexture, std::string> CheckSample(std::string_view clayText, std::string_view sandText,
                                                   bool decimalComma) {
    const ParsedNumber clay = ParseNumber(clayText, decimalComma);
    const ParsedNumber sand = ParseNumber(sandText, decimalComma);
    const std::string clayProblem = Problem("clay", clayText, clay);
    const std::string sandProblem = Problem("sand", sandText, sand);
    // Must precede the sum test: an unreadable field has value 0 and would pass as a real 0
    // percent.
    if (!clayProblem.empty() || !sandProblem.empty()) {
        return clayProblem + (clayProblem.empty() || sandProblem.empty() ? "" : "; ") + sandProblem;
    }
    if (clay.value + sand.value > 100 + kSumTolerance) {
        return "clay + sand is over 100 (" + QuotedForMessage(Trimmed(clayText)) + " + " +
               QuotedForMessage(Trimmed(sandText)) + ")";
    }
    // Two halves cannot push a sum of 100 to 101, as one rounds down and the other up: 12.5 + 87.5
    // gives 12 + 88.
    return UsedTexture{WholePercentUsed(clay.value), WholePercentUsed(sand.value)};
}

std::string QuotedForMessage(std::string_view text) {
    const bool cut = text.size() > kMessageValueBytes;
    if (cut) {
        // text[end] is the first byte dropped. If byte 40 continues a UTF-8 character begun at
        // byte 39, end steps back to 39 and the whole character goes.
        std::size_t end = kMessageValueBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole characters
        text = text.substr(0, end);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        // Unsigned, because a signed char would make UTF-8 bytes negative and turn them into '?'.
        const auto u = static_cast<unsigned char>(c);
        quoted.push_back(u < 0x20 || u == 0x7F ? '?' : c);
    }
    return quoted + (cut ? "...\"" : "\"");
}

}  // namespace texwater::batch
