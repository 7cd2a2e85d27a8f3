// The page's module: the JSON answers of this folder bound to JavaScript
// with embind. The only file that includes emscripten's headers. Every
// function returns JSON text; no C++ exception reaches JavaScript (there it
// would arrive as a bare number): whatever escapes an answer is returned as
// {"ok":false,"error":...}.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "web/answers.h"
#include "web/json_writer.h"
#include "web/model2006_answer.h"
#include "web/table_run.h"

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

// The table's bytes pulled from JavaScript: input.read(maxBytes) gives a
// Uint8Array of at most maxBytes (empty at the end), or a string, the
// encoding the JavaScript decoder could not read the text in.
// input.decoded: the bytes are a decoder's UTF-8; input.utf16ByteOrderMark:
// the file started with one, dropped (see table_stream.js).
class JsSource final : public table::ByteSource {
public:
    explicit JsSource(const emscripten::val& input)
        : read_(input["read"]), decoded_(input["decoded"].as<bool>()),
          utf16ByteOrderMark_(input["utf16ByteOrderMark"].as<bool>()) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        const emscripten::val chunk = read_(size);
        if (chunk.isString()) throw table::InputError(UndecodableProblem(chunk.as<std::string>()), lines_ + 1);
        const std::size_t n = std::min(size, chunk["length"].as<std::size_t>());
        const auto* bytes = reinterpret_cast<unsigned char*>(buffer);
        emscripten::val(emscripten::typed_memory_view(n, bytes)).call<void>("set", chunk.call<emscripten::val>("subarray", 0, n));
        lines_ += std::count(buffer, buffer + n, '\n');
        return n;
    }
    bool Decoded() const override { return decoded_; }
    bool Utf16ByteOrderMark() const override { return utf16ByteOrderMark_; }

private:
    emscripten::val read_;
    bool decoded_, utf16ByteOrderMark_;
    long lines_ = 0;  // line feeds handed to the engine so far
};

// A view of text in the module's memory, valid during the call only: the
// callback copies what it keeps.
emscripten::val MemoryView(std::string_view text) {
    return emscripten::val(
        emscripten::typed_memory_view(text.size(), reinterpret_cast<const unsigned char*>(text.data())));
}

// Runs a whole table (see web/table_run.h): input as JsSource reads it,
// write(Uint8Array view) for each output chunk, progress(rows).
std::string RunTable(const emscripten::val& input, const std::string& settingsJson, const emscripten::val& write,
                     const emscripten::val& progress) {
    return Guarded([&] {
        JsSource source(input);
        TableCallbacks callbacks;
        callbacks.write = [&](std::string_view chunk) { write(MemoryView(chunk)); };
        if (!progress.isUndefined() && !progress.isNull()) {
            callbacks.progress = [&](long rows) { progress(static_cast<double>(rows)); };
        }
        return RunTableJson(source, settingsJson, callbacks);
    });
}

// firstBytes: a Uint8Array, the table's first bytes as UTF-8.
std::string HeaderColumns(const emscripten::val& firstBytes, const std::string& settingsJson) {
    const std::vector<unsigned char> bytes = emscripten::convertJSArrayToNumberVector<unsigned char>(firstBytes);
    const std::string text(bytes.begin(), bytes.end());
    return Guarded([&] { return HeaderColumnsJson(text, settingsJson); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(texwater_web) {
    emscripten::function("press", &Press);
    emscripten::function("calculate", &Calculate);
    emscripten::function("calculate2006", &Calculate2006);
    emscripten::function("locate", &Locate);
    emscripten::function("modelRate", &ModelRate);
    emscripten::function("runTable", &RunTable);
    emscripten::function("headerColumns", &HeaderColumns);
}

}  // namespace texwater::web
