#include "table/sample2006.h"

#include "table/text_util.h"

namespace texwater::table {

namespace {

// The value of text into value, or the problem; missing: a missing value is
// one (required) or leaves value as it is (optional, the default).
std::string Read(std::string_view name, std::optional<std::string_view> text, bool required, bool decimalComma,
                 double& value) {
    const ParsedNumber number = text ? ParseNumber(*text, decimalComma) : ParsedNumber{NumberStatus::Missing, 0};
    switch (number.status) {
    case NumberStatus::Ok: value = number.value; return {};
    case NumberStatus::Missing: return required ? std::string(name) + " is missing" : std::string();
    case NumberStatus::NotANumber: break;
    case NumberStatus::OutOfRange: return std::string(name) + " " + QuotedForMessage(Trimmed(*text)) + " is out of range";
    }
    return std::string(name) + " " + QuotedForMessage(Trimmed(*text)) + " is not a number";
}

}  // namespace

std::variant<SoilSample2006, std::string> CheckSample2006(const SampleTexts2006& texts, const SampleRules& rules) {
    SoilSample2006 sample;
    std::string problems;
    auto texture = CheckTexture(texts.texture, rules);
    if (auto* problem = std::get_if<std::string>(&texture)) {
        problems = std::move(*problem);
    } else {
        sample.Clay = std::get<PercentTexture>(texture).clay;
        sample.Sand = std::get<PercentTexture>(texture).sand;
    }
    const bool comma = rules.decimalComma;
    if (texts.organicCarbon) {
        double carbon = 0;
        Join(problems, Read("oc", texts.organicCarbon, true, comma, carbon));
        sample.OrganicMatter = kOrganicMatterPerCarbon * carbon;
    } else {
        Join(problems, Read("om", texts.organicMatter, true, comma, sample.OrganicMatter));
    }
    Join(problems, Read("density_factor", texts.densityFactor, false, comma, sample.DensityFactor));
    Join(problems, Read("gravel", texts.gravel, false, comma, sample.Gravel));
    Join(problems, Read("ec", texts.ec, false, comma, sample.ElectricalConductivity));
    if (!problems.empty()) return problems;
    return sample;
}

}  // namespace texwater::table
