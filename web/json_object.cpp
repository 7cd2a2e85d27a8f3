/*
 * Parses a flat JSON object by recursive descent, in one forward pass over a view of the text.
 * Object() drives the loop and takes each key with String() and each value with Value(); all of
 * them advance the same cursor, at_. A refusal found at any depth is thrown as a ReadError, and
 * ReadFlatObject turns it into the result's error text. A partly read object is therefore never
 * returned.
 */
#include "web/json_object.h"

#include <cstdint>

namespace texwater::web {

namespace {

struct ReadError {
    std::string what;
};

// Holds a view, not a copy, so the text must outlive the reader. Object() is meant to be called
// once, as at_ is not set back.
class FlatObjectReader {
public:
    explicit FlatObjectReader(std::string_view text) : text_(text) {}

    FlatObject Object() {
        FlatObject object;
        Expect('{');
        if (!Accept('}')) {
            do {
                std::string key = String();
                Expect(':');
                // Checked before the value is read, so the offset is that of the byte after the
                // colon: {"a":"1","a":"2"} fails at byte 13.
                if (object.count(key)) Fail("key \"" + key + "\" given twice");
                object.emplace(std::move(key), Value());
            } while (Accept(','));
            Expect('}');
        }
        SkipBlanks();
        if (at_ != text_.size()) Fail("text after the object");
        return object;
    }

private:
    // The offset is the cursor's, so for a character already consumed it is one past that
    // character.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ReadError{what + " at byte " + std::to_string(at_)};
    }

    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' ||
                                      text_[at_] == '\r')) {
            ++at_;
        }
    }

    // Blanks before c are skipped even when c is not found; no other byte is consumed on failure.
    bool Accept(char c) {
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Expect(char c) {
        if (!Accept(c)) Fail(std::string("expected '") + c + "'");
    }

    // No word boundary is checked: for truex, "true" is taken and the x is then refused where a
    // comma or brace must follow.
    bool AcceptWord(std::string_view word) {
        SkipBlanks();
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    FlatValue Value() {
        if (AcceptWord("true")) return true;
        if (AcceptWord("false")) return false;
        if (AcceptWord("null")) return std::monostate{};
        // Whatever is left must open with a quote, which is how numbers, arrays and nested objects
        // are refused.
        return String();
    }

    std::string String() {
        Expect('"');
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            const char c = text_[at_++];
            // Without the cast a signed char would make UTF-8 bytes negative and refuse them: 0xC3
            // would count as -61.
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
            if (c != '\\') {
                out.push_back(c);
            } else {
                Escape(out);
            }
        }
        Expect('"');
        return out;
    }

    void Escape(std::string& out) {
        if (at_ >= text_.size()) Fail("unfinished escape");
        const char c = text_[at_++];
        switch (c) {
            case '"': case '\\': case '/': out.push_back(c); return;
            case 'b': out.push_back('\b'); return;
            case 'f': out.push_back('\f'); return;
            case 'n': out.push_back('\n'); return;
            case 'r': out.push_back('\r'); return;
            case 't': out.push_back('\t'); return;
            case 'u': AppendUtf8(out, CodePoint()); return;
            default: Fail("unknown escape");
        }
    }

    std::uint32_t Hex4() {
        // The subtraction cannot wrap, because at_ never passes the end of the text.
        if (text_.size() - at_ < 4) Fail("short \\u escape");
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) Fail("bad \\u escape");
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return value;
    }

    // A \u escape's code point; a lone surrogate becomes U+FFFD.
    std::uint32_t CodePoint() {
        const std::uint32_t first = Hex4();
        if (first < 0xD800 || first > 0xDFFF) return first;
        if (first <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
            at_ += 2;
            const std::uint32_t second = Hex4();
            if (second >= 0xDC00 && second <= 0xDFFF) return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
        }
        return 0xFFFD;
    }

    // cp comes from CodePoint, so it is at most 0x10FFFF and never a surrogate. U+00B5 takes the
    // two-byte branch and becomes C2 B5.
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        auto byte = [&](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
        if (cp < 0x80) {
            byte(cp);
        } else if (cp < 0x800) {
            byte(0xC0 | (cp >> 6));
            byte(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            byte(0xE0 | (cp >> 12));
            byte(0x80 | ((cp >> 6) & 0x3F));
            byte(0x80 | (cp & 0x3F));
        } else {
            byte(0xF0 | (cp >> 18));
            byte(0x80 | ((cp >> 12) & 0x3F));
            byte(0x80 | ((cp >> 6) & 0x3F));
            byte(0x80 | (cp & 0x3F));
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

// Either object is set or error is filled, never both. An empty text gives "expected '{' at byte
// 0" after the prefix.
FlatObjectResult ReadFlatObject(std::string_view text) {
    try {
        return {FlatObjectReader(text).Object(), {}};
    } catch (const ReadError& e) {
        return {std::nullopt, "not a JSON object of texts: " + e.what};
    }
}

}  // namespace texwater::web
