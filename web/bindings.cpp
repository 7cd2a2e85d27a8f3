// The page's module: the JSON answers of this folder bound to JavaScript
// with embind. The only file that includes emscripten's headers. Every
// function returns JSON text; no C++ exception reaches JavaScript (there it
// would arrive as a bare number): whatever escapes an answer is returned as
// {"ok":false,"error":...}.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>

#include "web/answers.h"
#include "web/json_writer.h"
#include "web/model2006_answer.h"

namespace texwater::web {

namespace {

std::string Failure(const char* what) {
    JsonWriter json;
    json.BeginObject().BoolMember("ok", false).StringMember("error", what).EndObject();
    return json.Text();
}

template <class Answer>
std::string Guarded(Answer answer) {
    try {
        return answer();
    } catch (const std::exception& e) {
        return Failure(e.what());
    } catch (...) {
        return Failure("internal error");
    }
}

std::string Press(int x, int y) {
    return Guarded([&] { return PressJson(x, y); });
}

// A field's value as text: a string as it is, anything else (a number) as
// JavaScript's String() writes it.
std::string TextOf(const emscripten::val& value) {
    return value.isString() ? value.as<std::string>() : emscripten::val::global("String")(value).as<std::string>();
}

std::string Calculate(const emscripten::val& clay, const emscripten::val& sand) {
    const std::string clayText = TextOf(clay), sandText = TextOf(sand);
    return Guarded([&] { return CalculateJson(clayText, sandText); });
}

// Takes the inputs as JSON text, or as an object, which is stringified.
std::string Calculate2006(const emscripten::val& inputs) {
    const std::string text = inputs.isString()
                                 ? inputs.as<std::string>()
                                 : emscripten::val::global("JSON").call<std::string>("stringify", inputs);
    return Guarded([&] { return Calculate2006Json(text); });
}

std::string Locate(int clay, int sand) {
    return Guarded([&] { return LocateJson(clay, sand); });
}

double ModelRate(int rounds) { return ModelChecksum(rounds); }

}  // namespace

EMSCRIPTEN_BINDINGS(texwater_web) {
    emscripten::function("press", &Press);
    emscripten::function("calculate", &Calculate);
    emscripten::function("calculate2006", &Calculate2006);
    emscripten::function("locate", &Locate);
    emscripten::function("modelRate", &ModelRate);
}

}  // namespace texwater::web
