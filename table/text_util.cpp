#include "table/text_util.h"

#include <algorithm>

namespace texwater::table {

std::string_view Trimmed(std::string_view text, std::string_view drop) {
    const std::size_t first = text.find_first_not_of(drop);
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(drop) - first + 1);
}

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string AsciiLowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    return lower;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

void Join(std::string& messages, std::string_view message) {
    if (message.empty()) return;
    if (!messages.empty()) messages += "; ";
    messages += message;
}

}  // namespace texwater::table
