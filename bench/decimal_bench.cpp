// Numbers as text: the hand-written conversions of decimal_text.h (built
// with TEXWATER_FORCE_DECIMAL_FALLBACK, as where the standard library has no
// floating-point <charconv>) against libstdc++'s <charconv>, per call.
//
// Glossary
//   results    doubles such as the model computes: 53 significant bits,
//              magnitudes from 1e-3 to 1e3 (what texwater-batch writes)
//   anywhere   doubles of random bit patterns, every exponent alike
//   inputs     texts a table holds: "14.5", "0.2623729865299447", "1e-3"
//   tenths     long doubles as NumberText converts them: 18 digits
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/decimal_text.h"

namespace texwater {
namespace {

// Each input vector is filled to exactly this many entries, so the masked index stays in bounds
// and wraps from 4095 to 0 without a division in the timed loop.
constexpr std::size_t kSampleSize = 4096;  // a power of two: index & (size - 1)

// One SplitMix64 step: advances the caller's state and returns a scrambled copy of it. The fixed
// seeds of the callers make the inputs repeat from run to run. Unsigned overflow wraps and is part
// of the method.
std::uint64_t NextBits(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Copies the bytes because reading the integer through a double pointer would be undefined
// behaviour.
double FromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::vector<double> Results() {
    std::vector<double> values;
    std::uint64_t state = 1;
    while (values.size() < kSampleSize) {
        // The shift leaves 52 random bits for the fraction, and the OR adds the exponent of 1.0,
        // giving a double in [1, 2) before the subtraction.
        const double unit = FromBits((NextBits(state) >> 12) | 0x3FF0000000000000u) - 1;  // [0, 1)
        // Spreads the magnitudes evenly on a logarithmic scale: unit 0 gives 0.001, 0.5 gives 1,
        // and values near 1 approach 1000.
        values.push_back(std::pow(10.0, 6 * unit - 3));
    }
    return values;
}

std::vector<double> Anywhere() {
    std::vector<double> values;
    std::uint64_t state = 2;
    while (values.size() < kSampleSize) {
        const double value = FromBits(NextBits(state));
        // Random bits can form an infinity or a NaN, which is not wanted as a number to convert.
        // Skipped patterns are drawn again, so the vector still reaches kSampleSize.
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

std::vector<std::string> ShortestTexts(const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (const double value : values) {
        char text[32];
        // to_chars writes no terminating zero, so the string is built from the start and the
        // returned end. The longest shortest form of a double takes 24 characters, such as
        // -2.2250738585072014e-308, so 32 suffice.
        texts.emplace_back(text, std::to_chars(text, text + sizeof text, value).ptr);
    }
    return texts;
}

std::vector<std::string> Inputs() {
    std::vector<std::string> texts;
    std::uint64_t state = 3;
    while (texts.size() < kSampleSize) {
        // One to three decimals of a percentage, as tables of samples hold them.
        const auto hundredths = static_cast<int>(NextBits(state) % 10000);
        // Drawn separately from the value, so texts may have trailing zeros or be rounded: 1450
        // with three decimals gives "14.500", and 9999 with one gives "100.0".
        const int decimals = 1 + static_cast<int>(NextBits(state) % 3);
        char text[32];
        texts.emplace_back(text, std::to_chars(text, text + sizeof text, hundredths / 100.0,
                                               std::chars_format::fixed, decimals)
                                     .ptr);
    }
    return texts;
}

// Has the same four static functions as HandWritten, so the benchmark templates can take either
// type and call it directly, with no function pointer in the timed loop. Error codes are dropped;
// the callers supply buffers that are large enough.
struct Charconv {
    static char* Shortest(char* first, char* last, double value) {
        return std::to_chars(first, last, value).ptr;
    }
    static char* Fixed(char* first, char* last, double value, int decimals) {
        return std::to_chars(first, last, value, std::chars_format::fixed, decimals).ptr;
    }
    static char* Scientific(char* first, char* last, long double value, int digits) {
        // to_chars counts the digits after the point, while digits also includes the one before
        // it: 18 becomes a precision of 17.
        return std::to_chars(first, last, value, std::chars_format::scientific, digits - 1).ptr;
    }
    static double Parse(const std::string& text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
};

// Counterpart of Charconv. Its signatures must stay in step with that type, since both are passed
// to the same templates.
struct HandWritten {
    static char* Shortest(char* first, char* last, double value) {
        return WriteShortest(first, last, value).ptr;
    }
    static char* Fixed(char* first, char* last, double value, int decimals) {
        return WriteFixed(first, last, value, decimals).ptr;
    }
    static char* Scientific(char* first, char* last, long double value, int digits) {
        return WriteScientific(first, last, value, digits).ptr;
    }
    static double Parse(const std::string& text) {
        double value = 0;
        ParseDouble(text.data(), text.data() + text.size(), value);
        return value;
    }
};

// The unnamed Conversion argument only selects the type. DoNotOptimize receives the returned end
// pointer, so the conversion cannot be discarded as unused.
template <class Conversion>
void Shortest(benchmark::State& state, Conversion, const std::vector<double>& values) {
    char text[64];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Conversion::Shortest(text, text + sizeof text, values[i++ & (kSampleSize - 1)]));
    }
    state.SetItemsProcessed(state.iterations());
}

template <class Conversion>
void Fixed(benchmark::State& state, Conversion, const std::vector<double>& values, int decimals) {
    // Fixed notation writes out the whole integer part: the largest doubles have 309 digits before
    // the point, so with sign, point and two decimals a text needs up to 313 characters.
    char text[512];
    std::size_t i = 0;
    for (auto _ : state) {
        const double value = values[i++ & (kSampleSize - 1)];
        benchmark::DoNotOptimize(Conversion::Fixed(text, text + sizeof text, value, decimals));
    }
    state.SetItemsProcessed(state.iterations());
}

template <class Conversion>
void Scientific18(benchmark::State& state, Conversion, const std::vector<double>& values) {
    char text[64];
    std::size_t i = 0;
    for (auto _ : state) {
        // Dividing in long double fills the extra significant bits where that type is wider than
        // double. The division is timed too, equally for both conversions.
        const long double value = values[i++ & (kSampleSize - 1)] / 10.0L;
        benchmark::DoNotOptimize(Conversion::Scientific(text, text + sizeof text, value, 18));
    }
    state.SetItemsProcessed(state.iterations());
}

// The texts are prepared before timing starts, so the loop measures parsing and the index step
// alone.
template <class Conversion>
void Parse(benchmark::State& state, Conversion, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Conversion::Parse(texts[i++ & (kSampleSize - 1)]));
    state.SetItemsProcessed(state.iterations());
}

// name/charconv and name/hand_written side by side; run(state, conversion).
void RegisterPair(const std::string& name, auto run) {
    // run is captured by value because the benchmark is called after RegisterPair has returned.
    benchmark::RegisterBenchmark((name + "/charconv").c_str(),
                                 [run](benchmark::State& s) { run(s, Charconv{}); });
    benchmark::RegisterBenchmark((name + "/hand_written").c_str(),
                                 [run](benchmark::State& s) { run(s, HandWritten{}); });
}

// Registration happens as a side effect of initializing this constant, before main runs the
// benchmarks. The vectors are static because the registered lambdas use them long after this
// function has ended; it also lets those lambdas name them without a capture. Values must be built
// before the texts derived from them.
const bool kRegistered = [] {
    static const std::vector<double> results = Results();
    static const std::vector<double> anywhere = Anywhere();
    static const std::vector<std::string> resultTexts = ShortestTexts(results);
    static const std::vector<std::string> anywhereTexts = ShortestTexts(anywhere);
    static const std::vector<std::string> inputs = Inputs();
    RegisterPair("Shortest/results", [](benchmark::State& s, auto c) { Shortest(s, c, results); });
    RegisterPair("Shortest/anywhere", [](benchmark::State& s, auto c) { Shortest(s, c, anywhere); });
    // The three Parse sets differ in difficulty: results need up to 17 digits, inputs have a few
    // digits and no exponent, and anywhere adds very large and very small exponents.
    RegisterPair("Parse/results", [](benchmark::State& s, auto c) { Parse(s, c, resultTexts); });
    RegisterPair("Parse/inputs", [](benchmark::State& s, auto c) { Parse(s, c, inputs); });
    RegisterPair("Parse/anywhere", [](benchmark::State& s, auto c) { Parse(s, c, anywhereTexts); });
    RegisterPair("Fixed2/results", [](benchmark::State& s, auto c) { Fixed(s, c, results, 2); });
    RegisterPair("Fixed2/anywhere", [](benchmark::State& s, auto c) { Fixed(s, c, anywhere, 2); });
    RegisterPair("Scientific18/tenths", [](benchmark::State& s, auto c) { Scientific18(s, c, results); });
    return true;
}();

}  // namespace
}  // namespace texwater
