// Reading a table's CSV output in tests, written apart from the engine's
// own reader, and test inputs made when their test runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace texwater::table::testing {

// Splits CSV text into rows of fields (RFC 4180 quotes; LF or CR LF line
// ends).
std::vector<std::vector<std::string>> ParseCsv(const std::string& text, char separator);

// Index of the named column in header; fails the test when absent.
std::size_t ColumnIndex(const std::vector<std::string>& header, const std::string& name);

// A test case's input text, made when its test runs. GoogleTest builds every
// case of a table when the program starts, and CTest starts the program once
// for each test: an input of many megabytes would be made, and copied, as
// many times over.
class InputText {
public:
    InputText(std::string text) : make_([text = std::move(text)] { return text; }) {}
    InputText(const char* text) : InputText(std::string(text)) {}
    // make is called each time the text is needed.
    static InputText MadeBy(std::function<std::string()> make) { return InputText(std::move(make), 0); }
    std::string Make() const { return make_(); }

private:
    InputText(std::function<std::string()> make, int) : make_(std::move(make)) {}
    std::function<std::string()> make_;
};

}  // namespace texwater::table::testing
