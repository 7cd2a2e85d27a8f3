#include "table/sample.h"

#include <algorithm>
#include <array>
#include <charconv>  // std::errc
#include <cmath>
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
constexpr std::array<std::string_view, 4> kMissingWords = {"na", "n/a", "nan", "null"};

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
};

// clay, sand and perhaps silt: no allocation per row.
struct Values {
    std::array<Value, 3> items;
    std::size_t count = 0;
    const Value* begin() const { return items.data(); }
    const Value* end() const { return items.data() + count; }
};

// The problem with one value, or "" when it is usable; limit: 100 for
// percents, 1 for fractions.
std::string Problem(const Value& v, double limit) {
    if (v.number.status == NumberStatus::Ok && v.number.value >= 0 && v.number.value <= limit) return {};
    const std::string name(v.name);
    const std::string quoted = QuotedForMessage(Trimmed(v.text));
    switch (v.number.status) {
    case NumberStatus::Missing: return name + " is missing";
    case NumberStatus::NotANumber: return name + " " + quoted + " is not a number";
    case NumberStatus::OutOfRange: return name + " " + quoted + " is out of range";
    case NumberStatus::Ok: break;
    }
    if (v.number.value < 0) return name + " " + quoted + " is negative";
    if (v.number.value > limit) return name + " " + quoted + " is over " + (limit == 1 ? "1" : "100");
    return {};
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

}  // namespace

std::int32_t WholePercentUsed(double percent) {
    return static_cast<std::int32_t>(RoundHalfEven(Extended(percent)));
}

ParsedNumber ParseNumber(std::string_view text, bool decimalComma, bool scale100) {
    text = Trimmed(text);
    if (text.empty() || IsMissingWord(text)) return {NumberStatus::Missing, 0};
    if (text.front() == '+') text.remove_prefix(1);
    std::string digits(text);
    bool point = false, comma = false, exponent = false;
    for (char& c : digits) {
        if (c == ',' && decimalComma) {
            comma = true;
            c = '.';
        } else if (!IsNumberChar(c)) {
            return {NumberStatus::NotANumber, 0};
        } else if (c == '.') {
            point = true;
        }
        exponent = exponent || c == 'e' || c == 'E';
    }
    if (point && comma) return {NumberStatus::NotANumber, 0};  // 1.234,5: grouping is not read
    // Times 100 as the decimal text says it (0.145 -> 14.5, not 14.499..).
    if (scale100 && !exponent) digits += "e2";
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = ParseDouble(digits.data(), end, value);
    if (ec == std::errc::result_out_of_range) return {NumberStatus::OutOfRange, 0};
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return {NumberStatus::NotANumber, 0};
    if (scale100 && exponent) value *= 100;
    return {NumberStatus::Ok, value};
}

std::variant<PercentTexture, std::string> CheckTexture(const SampleTexts& texts, const SampleRules& rules) {
    const bool fractions = rules.scale == ValueScale::Fraction;
    auto value = [&](std::string_view name, std::string_view text) {
        return Value{name, text, ParseNumber(text, rules.decimalComma)};
    };
    Values values{{value("clay", texts.clay), value("sand", texts.sand)}, 2};
    if (texts.silt) {
        const Value silt = value("silt", *texts.silt);
        // Silt only checks clay and sand: without it they still make a sample.
        if (silt.number.status != NumberStatus::Missing || rules.normalize) values.items[values.count++] = silt;
    }
    std::string problems;
    for (const Value& v : values) Join(problems, Problem(v, fractions ? 1 : 100));
    if (!problems.empty()) return problems;
    if (rules.scale == ValueScale::Guess && LooksLikeFractions(values)) return FractionsMessage(values, *rules.words);

    std::array<double, 3> percent{};
    for (std::size_t i = 0; i < values.count; ++i) {
        const Value& v = values.items[i];
        percent[i] = fractions ? ParseNumber(v.text, rules.decimalComma, true).value : v.number.value;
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
