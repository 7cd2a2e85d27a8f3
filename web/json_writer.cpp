/*
 * Builds JSON text front to back in one string, placing the punctuation as values arrive. Keys,
 * values and opening brackets go through BeforeValue, which decides on the comma from empty_ and
 * afterKey_. The caller keeps the structure right: Begin and End calls must pair up, and one value
 * must follow each Key.
 */
#include "web/json_writer.h"

#include <cmath>

#include "model/decimal_text.h"

namespace texwater::web {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// The two-character escapes JSON has; 0 for a character written as \u00XX.
char ShortEscape(unsigned char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        default: return 0;
    }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (const char escape = ShortEscape(u)) {
            out.push_back('\\');
            out.push_back(escape);
        } else if (u < 0x20) {
            out.append("\\u00");
            out.push_back(kHexDigits[u >> 4]);
            out.push_back(kHexDigits[u & 0xF]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// In [1,2] the 1 finds the flag true, so it writes no comma and clears it; the 2 then gets one. A
// value after a key needs none, since Key has already dealt with the comma. At the top level there
// is no flag and nothing is written.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back()) out_.push_back(',');
        empty_.back() = false;
    }
}

void JsonWriter::Open(char bracket) {
    // Must come before the push: the comma belongs to the enclosing container, not to the one
    // being opened.
    BeforeValue();
    out_.push_back(bracket);
    empty_.push_back(true);
}

// Needs an open container, as pop_back on an empty vector is undefined.
void JsonWriter::Close(char bracket) {
    out_.push_back(bracket);
    empty_.pop_back();
}

JsonWriter& JsonWriter::BeginObject() {
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendJsonString(out_, key);
    out_.push_back(':');
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendJsonString(out_, text);
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    out_.append(std::to_string(value));
    return *this;
}

JsonWriter& JsonWriter::Double(double value) {
    // Tested before BeforeValue, because Null() calls it too and a second call would add a stray
    // comma.
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    AppendShortest(out_, value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_.append(value ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_.append("null");
    return *this;
}

}  // namespace texwater::web
