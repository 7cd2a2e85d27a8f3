#include "table/svg_text.h"

#include <algorithm>
#include <cmath>

#include "model/decimal_text.h"

namespace texwater::table {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kThinSpace = "\xE2\x80\x89";    // U+2009

bool AllowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Length of the well-formed UTF-8 sequence at the start of text and its
// character, or 0 when there is none.
std::size_t DecodeUtf8(std::string_view text, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                     : lead >= 0xF0 && lead <= 0xF4   ? 4
                                                                      : 0;
    if (length == 0 || length > text.size()) return 0;
    c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < shortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

double Channel(double p, double q, double t) {
    t = t < 0 ? t + 1 : t > 1 ? t - 1 : t;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

std::uint8_t Byte(double unit) { return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255)); }

}  // namespace

Rgb FromHsl(double hueDegrees, double saturation, double lightness) {
    const double h = std::fmod(std::fmod(hueDegrees, 360) + 360, 360) / 360;
    const double q = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    return {Byte(Channel(p, q, h + 1.0 / 3)), Byte(Channel(p, q, h)), Byte(Channel(p, q, h - 1.0 / 3))};
}

std::string ColourText(Rgb colour) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t v : {colour.r, colour.g, colour.b}) {
        text.push_back(kHex[v >> 4]);
        text.push_back(kHex[v & 0xF]);
    }
    return text;
}

void AppendNumber(std::string& out, double value) {
    const double rounded = std::round(value * 100) / 100;
    char buffer[32];
    const auto result = WriteFixed(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded, 2);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
    out.append(text);
}

void AppendXmlText(std::string& out, std::string_view text) {
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, c);
        if (length == 0 || !AllowedInXml(c)) {
            out.append(kReplacement);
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
        if (i > 0 && (digits.size() - i) % 3 == 0) text.append(kThinSpace);
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace texwater::table
