/*
 * Turns values into text that an SVG document can hold. The Append functions extend the caller's
 * string, so a document can grow in one buffer, while the others return short strings of their
 * own.
 */
#include "table/svg_text.h"

#include <algorithm>
#include <cmath>

#include "model/decimal_text.h"
#include "table/text_util.h"

namespace texwater::table {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kThinSpace = "\xE2\x80\x89";    // U+2009

bool AllowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

std::string ColourText(Rgb colour) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t v : {colour.r, colour.g, colour.b}) {
        // High four bits first, always two digits a channel: 10 becomes "0a".
        text.push_back(kHex[v >> 4]);
        text.push_back(kHex[v & 0xF]);
    }
    return text;
}

void AppendNumber(std::string& out, double value) {
    const double rounded = std::round(value * 100) / 100;
    char buffer[32];
    // Rounding first exposes negative zero: -0.004 rounds to -0, which equals 0 and is replaced,
    // so no "-0" is written.
    const auto result = WriteFixed(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded, 2);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    while (text.back() == '0') text.remove_suffix(1);
    // The point has stopped the zero stripping, so whole digits survive: "100.00" becomes "100."
    // and then "100".
    if (text.back() == '.') text.remove_suffix(1);
    out.append(text);
}

void AppendXmlText(std::string& out, std::string_view text) {
    while (!text.empty()) {
        const auto [length, c] = DecodeUtf8(text);
        if (length == 0 || !AllowedInXml(c)) {
            out.append(kReplacement);
            // A malformed byte has length 0, so stepping at least 1 keeps the loop moving; a
            // decoded but disallowed character goes whole, for one replacement.
            text.remove_prefix(std::max<std::size_t>(length, 1));
            continue;
        }
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        case '\'': out.append("&apos;"); break;
        default: out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
}

std::string CountText(std::int64_t count) {
    const std::string digits = std::to_string(count);
    if (count < 10000) return digits;
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes where a multiple of three digits remains: in 12345, before the 3.
        if (i > 0 && (digits.size() - i) % 3 == 0) text.append(kThinSpace);
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace texwater::table
