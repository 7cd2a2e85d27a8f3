#include "table/sample.h"

#include <algorithm>
#include <array>
#include <charconv>  // std::errc, std::to_chars
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "model/decimal_text.h"
#include "model/extended.h"
#include "model/numbertext.h"
#include "table/text_util.h"

namespace texwater::table {

namespace {

constexpr std::size_t kMessageValueBytes = 40;
// Percent by which clay + sand may exceed 100 and still count as 100: the
// doubles of decimal texts such as 0.1 and 99.9 add up to a hair above it.
constexpr double kSumTolerance = 1e-9;
constexpr std::array<std::string_view, 5> kMissingWords = {"na", "n/a", "#n/a", "nan", "null"};
// A texture whose clay + sand + silt lies this close to 1000 looks like g/kg.
constexpr double kPerMilleSumTolerance = 20;

bool IsMissingWord(std::string_view text) {
    return std::any_of(kMissingWords.begin(), kMissingWords.end(),
                       [&](std::string_view word) { return SameIgnoringAsciiCase(text, word); });
}

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

struct Value {
    std::string_view name;
    std::string_view text;
    ParsedNumber number;
    Unit unit;    // what it is read in: Percent, GramsPerKilogram, DecigramsPerKilogram or Fraction
    bool stated;  // the header states the unit
};

struct Whole {
    double value;
    std::string_view text;
};

// The whole of a mass share in unit: 100 %, 1000 g/kg, 1 ..
Whole WholeIn(Unit unit) {
    switch (unit) {
    case Unit::GramsPerKilogram: return {1000, "1000"};
    case Unit::DecigramsPerKilogram: return {10000, "10000"};
    case Unit::Fraction: return {1, "1"};
    default: return {100, "100"};
    }
}

// clay, sand and perhaps silt: no allocation per row.
struct Values {
    std::array<Value, 3> items;
    std::size_t count = 0;
    const Value* begin() const { return items.data(); }
    const Value* end() const { return items.data() + count; }
};

// The problem with a number's text, or "" when it is a number (or missing).
std::string NumberProblem(std::string_view name, std::string_view text, const ParsedNumber& number, Unit unit) {
    const auto quoted = [&] { return std::string(name) + " " + QuotedForMessage(Trimmed(text)); };
    switch (number.status) {
    case NumberStatus::Missing: return {};
    case NumberStatus::NotANumber: return quoted() + " is not a number";
    case NumberStatus::OutOfRange: return quoted() + " is out of range";
    case NumberStatus::Ok: break;
    }
    if (number.percentSign && unit != Unit::Percent) {
        return quoted() + " is a percent where the column is read in " +
               std::string(UnitName(unit == Unit::None ? Unit::Percent : unit));
    }
    return {};
}

// False where NumberProblem surely finds none: a plain number or a missing
// one, as most values are (so rows do not build empty messages).
bool MayHaveNumberProblem(const ParsedNumber& number) {
    return number.percentSign || number.status == NumberStatus::NotANumber || number.status == NumberStatus::OutOfRange;
}

// The problem with one texture value, or "" when it is usable: 0 up to the
// whole in its unit.
std::string Problem(const Value& v) {
    if (v.number.status == NumberStatus::Missing) return std::string(v.name) + " is missing";
    if (MayHaveNumberProblem(v.number)) {
        if (std::string problem = NumberProblem(v.name, v.text, v.number, v.unit); !problem.empty()) return problem;
    }
    const auto quoted = [&] { return std::string(v.name) + " " + QuotedForMessage(Trimmed(v.text)); };
    if (v.number.value < 0) return quoted() + " is negative";
    const Whole whole = WholeIn(v.unit);
    if (v.number.value > whole.value) return quoted() + " is over " + std::string(whole.text);
    return {};
}

// The texture read in percent with no unit stated, or stated as percent,
// looks like g/kg (see the glossary).
bool LooksLikePerMille(const Values& values, bool unitStated) {
    double sum = 0;
    bool over = false;
    for (const Value& v : values) {
        if (v.unit != Unit::Percent || v.number.status != NumberStatus::Ok || v.number.value < 0) return false;
        sum += v.number.value;
        over = over || v.number.value > 100;
    }
    const bool thousand = values.count == 3 && std::fabs(sum - 1000) <= kPerMilleSumTolerance;
    return thousand || (over && !unitStated);
}

std::string PerMilleMessage(const SettingWords& words) {
    return "the values look like g/kg, not percents: name the unit in the header, as in \"Clay (g/kg)\", or read "
           "them so with " +
           words.WithValue(Setting::Units, "g/kg");
}

// The unit a texture column is read in.
Unit TextureUnit(Unit stated, ValueScale scale) {
    if (stated != Unit::None) return stated;
    if (scale == ValueScale::Fraction) return Unit::Fraction;
    if (scale == ValueScale::GramsPerKilogram) return Unit::GramsPerKilogram;
    return Unit::Percent;
}

bool LooksLikeFractions(const Values& values) {
    double sum = 0;
    bool allWhole = true;
    for (const Value& v : values) {
        if (v.number.value > 1) return false;
        sum += v.number.value;
        allWhole = allWhole && v.number.value == std::floor(v.number.value);
    }
    return sum <= 1 + kSumTolerance / 100 && !allWhole;
}

std::string FractionsMessage(const Values& values, const SettingWords& words) {
    std::string names;
    for (std::size_t i = 0; i < values.count; ++i) {
        if (i > 0) names += i + 1 == values.count ? " and " : ", ";
        names += std::string(values.items[i].name) + " " + QuotedForMessage(Trimmed(values.items[i].text));
    }
    return names + " look like fractions of 1, not percents: " + words.Name(Setting::Fractions) + " reads them so";
}

std::string OneDecimal(double value) { return FixedText(value, 1); }

// Multiplies the number in digits (a decimal text, its exponent marker at
// exponentAt or none) by 10^shift by changing its exponent: the text then
// reads as the double nearest the exact product. False when the exponent is
// not a number.
bool MovePoint(std::string& digits, std::size_t exponentAt, int shift) {
    long exponent = 0;
    if (exponentAt != std::string::npos) {
        const char* first = digits.data() + exponentAt + 1;
        const char* last = digits.data() + digits.size();
        if (first != last && *first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, exponent);
        if (ec != std::errc() || ptr != last) return false;
        digits.resize(exponentAt);
    }
    digits += "e" + std::to_string(exponent + shift);
    return true;
}

// A decimal text read exactly: mantissa x 10^exponent.
struct DecimalNumber {
    std::int64_t mantissa = 0;
    int exponent = 0;
};

// The number in text (as ParseNumber reads it) times 10^shift, exactly;
// nullopt beyond 18 significant digits.
std::optional<DecimalNumber> ReadDecimal(std::string_view text, bool decimalComma, int shift) {
    text = Trimmed(text);
    if (!text.empty() && text.back() == '%') text = Trimmed(text.substr(0, text.size() - 1));
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || negative)) text.remove_prefix(1);
    DecimalNumber number{0, shift};
    int digits = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' || (c == ',' && decimalComma)) {
            if (point) return std::nullopt;
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (number.mantissa == 0 && c == '0') {
                number.exponent -= point ? 1 : 0;
                continue;
            }
            if (++digits > 18) return std::nullopt;
            number.mantissa = number.mantissa * 10 + (c - '0');
            number.exponent -= point ? 1 : 0;
        } else {
            break;
        }
    }
    if (i < text.size()) {  // an exponent
        int exponent = 0;
        const char* first = text.data() + i + 1;
        if (first < text.data() + text.size() && *first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), exponent);
        if ((text[i] != 'e' && text[i] != 'E') || ec != std::errc() || ptr != text.data() + text.size()) {
            return std::nullopt;
        }
        number.exponent += exponent;
    }
    if (negative) number.mantissa = -number.mantissa;
    return number;
}

// mantissa x 10^(from - to), for to <= from; nullopt when it overflows.
std::optional<std::int64_t> Scaled(std::int64_t mantissa, int from, int to) {
    for (int e = to; e < from; ++e) {
        if (__builtin_mul_overflow(mantissa, 10, &mantissa)) return std::nullopt;
    }
    return mantissa;
}

// A value's text and the unit it is read in.
struct TextInUnit {
    std::string_view text;
    Unit unit;
};

// 100 - clay - sand worked out exactly on the values' decimal texts.
std::optional<double> DecimalSilt(const TextInUnit& clay, const TextInUnit& sand, bool decimalComma) {
    const auto a = ReadDecimal(clay.text, decimalComma, UnitShift(clay.unit));
    const auto b = ReadDecimal(sand.text, decimalComma, UnitShift(sand.unit));
    if (!a || !b) return std::nullopt;
    const int exponent = std::min({a->exponent, b->exponent, 0});
    const auto hundred = Scaled(100, 0, exponent), x = Scaled(a->mantissa, a->exponent, exponent),
               y = Scaled(b->mantissa, b->exponent, exponent);
    std::int64_t difference = 0;
    if (!hundred || !x || !y || __builtin_sub_overflow(*hundred, *x, &difference) ||
        __builtin_sub_overflow(difference, *y, &difference)) {
        return std::nullopt;
    }
    // "<difference>e<exponent>": at most 20 + 1 + 11 characters.
    std::array<char, 40> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), difference).ptr;
    if (end == text.data() + text.size()) return std::nullopt;  // cannot happen: 20 digits at most
    *end++ = 'e';
    end = std::to_chars(end, text.data() + text.size(), exponent).ptr;
    double silt = 0;
    ParseDouble(text.data(), end, silt);
    return silt;
}

}  // namespace

std::int32_t WholePercentUsed(double percent) {
    return static_cast<std::int32_t>(RoundHalfEven(Extended(percent)));
}

ParsedNumber ParseNumber(std::string_view text, bool decimalComma, int shift) {
    text = Trimmed(text);
    if (text.empty() || IsMissingWord(text)) return {NumberStatus::Missing, 0};
    const bool percentSign = text.back() == '%';
    if (percentSign) text = Trimmed(text.substr(0, text.size() - 1));
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::string digits(text);
    bool point = false, comma = false;
    std::size_t exponentAt = std::string::npos;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        char& c = digits[i];
        if (c == ',' && decimalComma) {
            comma = true;
            c = '.';
        } else if (!IsNumberChar(c)) {
            return {NumberStatus::NotANumber, 0};
        } else if (c == '.') {
            point = true;
        }
        if ((c == 'e' || c == 'E') && exponentAt == std::string::npos) exponentAt = i;
    }
    if (point && comma) return {NumberStatus::NotANumber, 0};  // 1.234,5: grouping is not read
    if (shift != 0 && !MovePoint(digits, exponentAt, shift)) return {NumberStatus::NotANumber, 0};
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = ParseDouble(digits.data(), end, value);
    if (ec == std::errc::result_out_of_range) return {NumberStatus::OutOfRange, 0};
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return {NumberStatus::NotANumber, 0};
    return {NumberStatus::Ok, value, percentSign};
}

ConvertedValue ReadInUnit(std::string_view name, std::string_view text, Unit unit, bool decimalComma) {
    const ParsedNumber number = ParseNumber(text, decimalComma, UnitShift(unit));
    ConvertedValue converted{number.value, number.status == NumberStatus::Missing, {}};
    if (MayHaveNumberProblem(number)) converted.problem = NumberProblem(name, text, number, unit);
    return converted;
}

std::variant<PercentTexture, std::string> CheckTexture(const SampleTexts& texts, const SampleRules& rules) {
    auto value = [&](std::string_view name, std::string_view text, QuantityIndex q) {
        return Value{name, text, ParseNumber(text, rules.decimalComma), TextureUnit(rules.units[q], rules.scale),
                     rules.units[q] != Unit::None};
    };
    Values values{{value("clay", texts.clay, kClay), value("sand", texts.sand, kSand)}, 2};
    if (texts.silt) {
        const Value silt = value("silt", *texts.silt, kSilt);
        // Silt only checks clay and sand: without it they still make a sample.
        if (silt.number.status != NumberStatus::Missing || rules.normalize) values.items[values.count++] = silt;
    }
    const bool unitStated = std::any_of(values.begin(), values.end(), [](const Value& v) { return v.stated; });
    std::string problems;
    for (const Value& v : values) Join(problems, Problem(v));
    if (LooksLikePerMille(values, unitStated)) {
        Join(problems, PerMilleMessage(*rules.words));
    }
    if (!problems.empty()) return problems;
    const bool allPercent = !unitStated || std::all_of(values.begin(), values.end(), [](const Value& v) {
        return v.unit == Unit::Percent;
    });
    if (rules.scale == ValueScale::Guess && allPercent && LooksLikeFractions(values)) {
        return FractionsMessage(values, *rules.words);
    }

    std::array<double, 3> percent{};
    for (std::size_t i = 0; i < values.count; ++i) {
        const Value& v = values.items[i];
        const int shift = UnitShift(v.unit);
        percent[i] = shift == 0 ? v.number.value : ParseNumber(v.text, rules.decimalComma, shift).value;
    }
    double clay = percent[0], sand = percent[1];
    if (values.count == 3) {
        const double sum = clay + sand + percent[2];
        if (rules.normalize && sum > 0) {
            clay = clay * 100 / sum;
            sand = sand * 100 / sum;
        } else if (std::fabs(sum - 100) > kSiltSumTolerance) {
            return "clay + sand + silt is " + OneDecimal(sum) + ", not 100";
        }
    }
    if (clay + sand > 100 + kSumTolerance) {
        return "clay + sand is over 100 (" + QuotedForMessage(Trimmed(texts.clay)) + " + " +
               QuotedForMessage(Trimmed(texts.sand)) + ")";
    }
    return PercentTexture{clay, sand};
}

std::optional<double> SiltOfTexts(const SampleTexts& texts, const SampleRules& rules) {
    if (rules.normalize) return std::nullopt;
    return DecimalSilt({texts.clay, TextureUnit(rules.units[kClay], rules.scale)},
                       {texts.sand, TextureUnit(rules.units[kSand], rules.scale)}, rules.decimalComma);
}

std::variant<UsedTexture, std::string> CheckSample(const SampleTexts& texts, const SampleRules& rules) {
    auto texture = CheckTexture(texts, rules);
    if (auto* problem = std::get_if<std::string>(&texture)) return std::move(*problem);
    const PercentTexture& percent = std::get<PercentTexture>(texture);
    return UsedTexture{WholePercentUsed(percent.clay), WholePercentUsed(percent.sand), percent.clay, percent.sand};
}

std::string QuotedForMessage(std::string_view text) {
    const bool cut = text.size() > kMessageValueBytes;
    if (cut) {
        std::size_t end = kMessageValueBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole characters
        text = text.substr(0, end);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        quoted.push_back(u < 0x20 || u == 0x7F ? '?' : c);
    }
    return quoted + (cut ? "...\"" : "\"");
}

}  // namespace texwater::table
