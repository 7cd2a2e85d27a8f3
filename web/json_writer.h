// JSON text written once, by hand: objects, arrays, strings with every
// character JSON requires escaped, whole numbers as integers and doubles as
// their shortest round-trip text (model/decimal_text.h), so a reader gets
// the same bits back.
//
// Glossary
//   member   a key and its value inside an object; Key() then one value
//   element  a value inside an array
//   shortest the fewest digits that read back to the same double
//            ("0.2623729865299447"); non-finite doubles, which JSON cannot
//            write, are written as null
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace texwater::web {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view text);
    JsonWriter& Int(std::int64_t value);
    JsonWriter& Double(double value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // Members in one call each; distinct names, as a string literal would
    // otherwise pick the bool overload.
    JsonWriter& StringMember(std::string_view key, std::string_view text) { return Key(key).String(text); }
    JsonWriter& IntMember(std::string_view key, std::int64_t value) { return Key(key).Int(value); }
    JsonWriter& DoubleMember(std::string_view key, double value) { return Key(key).Double(value); }
    JsonWriter& BoolMember(std::string_view key, bool value) { return Key(key).Bool(value); }

    const std::string& Text() const { return out_; }

private:
    void BeforeValue();  // the comma between elements and members
    void Open(char bracket);
    void Close(char bracket);

    std::string out_;
    std::vector<bool> empty_;  // per open object or array: nothing written yet
    bool afterKey_ = false;
};

// text as a JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace texwater::web
