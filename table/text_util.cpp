/*
 * Lowers ASCII, joins messages and decodes one UTF-8 character at a time; a caller walking a text
 * advances by the returned length and must handle 0 itself.
 */
#include "table/text_util.h"

#include <algorithm>

namespace texwater::table {

std::string AsciiLowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    return lower;
}

void Join(std::string& messages, std::string_view message) {
    if (message.empty()) return;
    if (!messages.empty()) messages += "; ";
    messages += message;
}

Utf8Char DecodeUtf8(std::string_view text) {
    if (text.empty()) return {};
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // Lead bytes C0, C1 and F5..FF only ever begin overlong or too large forms.
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || length > text.size()) return {};
    // The mask drops the lead byte's length bits: 0x1F remains for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};  // by length: below is overlong
    // Well-shaped bytes can still fail: E0 80 80 decodes to 0, below 0x800.
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {length, code};
}

}  // namespace texwater::table
