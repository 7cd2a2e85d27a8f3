#include "table/sample2006.h"

#include <algorithm>

#include "model/decimal_text.h"
#include "table/class_columns.h"
#include "table/text_util.h"

namespace texwater::table {

namespace {

constexpr int kDerivedDigits = 6;  // significant digits of a derived value in a message

// value to kDerivedDigits significant digits, as short as that allows
// ("124.645", not "124.64519999999999").
std::string Significant(double value) {
    char text[64];
    const auto written = WriteScientific(text, text + sizeof text, value, kDerivedDigits);
    double rounded = value;
    ParseDouble(text, written.ptr, rounded);
    return ShortestText(rounded);
}

// A field's text as messages quote it, with the unit it is read in.
std::string WithUnit(std::string_view text, Unit unit) {
    std::string said(Trimmed(text));
    if (unit != Unit::None) said += " " + std::string(UnitName(unit));
    return said;
}

// The value of text (in unit) into value, or the problem; a missing value is
// one when required, else leaves value as it is (the default). True when a
// value was read.
bool Read(std::string& problems, std::string_view name, std::optional<std::string_view> text, Unit unit,
          bool required, bool decimalComma, double& value) {
    if (!text) {
        if (required) Join(problems, std::string(name) + " is missing");
        return false;
    }
    const ConvertedValue read = ReadInUnit(name, *text, unit, decimalComma);
    if (!read.problem.empty()) {
        Join(problems, read.problem);
        return false;
    }
    if (read.missing) {
        if (required) Join(problems, std::string(name) + " is missing");
        return false;
    }
    value = read.value;
    return true;
}

// A value with no unit above which it looks like g/kg: the warning.
std::string PlainUnitWarning(std::string_view name, std::string_view text, double value, double largest,
                             const SettingWords& /*words*/) {
    if (value <= largest) return {};
    return std::string(name) + " " + QuotedForMessage(Trimmed(text)) + " has no unit and is read as percent; above " +
           ShortestText(largest) + " % it looks like g/kg: name the unit in the header, as in \"" +
           std::string(name) + " (g/kg)\"";
}

// Organic matter into sample.OrganicMatter, read from organic matter or
// from organic carbon.
void ReadOrganicMatter(std::string& problems, Sample2006& checked, const SampleTexts2006& texts,
                       const SampleRules& rules) {
    const bool comma = rules.decimalComma;
    if (texts.organicCarbon) {
        const Unit unit = rules.units[kOrganicCarbon];
        double carbon = 0;
        if (!Read(problems, "oc", texts.organicCarbon, unit, true, comma, carbon)) return;
        const double om = kOrganicMatterPerCarbon * carbon;
        checked.sample.OrganicMatter = om;
        const std::string source =
            "(from organic carbon " + WithUnit(*texts.organicCarbon, unit == Unit::None ? Unit::Percent : unit) + ")";
        const std::string model = "organic matter " + ShortestText(om), said = "organic matter " + Significant(om);
        checked.derived.emplace_back(model + " %", said + " % " + source);
        checked.derived.emplace_back(model, said + " " + source);
        if (unit == Unit::None) {
            Join(checked.warning, PlainUnitWarning("organic carbon", *texts.organicCarbon, carbon, kLargestPlainCarbon,
                                                   *rules.words));
        }
        return;
    }
    const Unit unit = rules.units[kOrganicMatter];
    if (!Read(problems, "om", texts.organicMatter, unit, true, comma, checked.sample.OrganicMatter)) return;
    if (unit == Unit::None) {
        Join(checked.warning, PlainUnitWarning("organic matter", *texts.organicMatter, checked.sample.OrganicMatter,
                                               kLargestPlainOrganicMatter, *rules.words));
    }
}

// EC in dS/m into sample, refused above kLargestEc.
void ReadEc(std::string& problems, Sample2006& checked, const SampleTexts2006& texts, const SampleRules& rules) {
    const Unit unit = rules.units[kEc];
    double ec = 0;
    if (!Read(problems, "ec", texts.ec, unit, false, rules.decimalComma, ec)) return;
    checked.sample.ElectricalConductivity = ec;
    if (ec <= kLargestEc) return;
    std::string said = "EC " + WithUnit(*texts.ec, unit == Unit::None ? Unit::DeciSiemensPerMeter : unit);
    if (unit != Unit::None && unit != Unit::DeciSiemensPerMeter) said += " (" + Significant(ec) + " dS/m)";
    Join(problems, said + " is over " + ShortestText(kLargestEc) +
                       " dS/m, not a plausible saturated extract (seawater is about 50 dS/m)");
}

// The density factor of a measured bulk density, into sample; refused
// outside the model's range, naming the bulk density. Needs the texture and
// organic matter in sample.
void ReadBulkDensity(std::string& problems, Sample2006& checked, const SampleTexts2006& texts,
                     const SampleRules& rules) {
    const Unit unit = rules.units[kBulkDensity];
    double bulk = 0;
    if (!Read(problems, "bulk_density", texts.bulkDensity, unit, false, rules.decimalComma, bulk)) return;
    if (!problems.empty()) return;  // the normal density needs the texture and organic matter
    const double normal = NormalDensity2006(checked.sample);
    if (!(normal > 0)) return;  // the model refuses the sample for its own reason
    const double factor = bulk / normal;
    const std::string said = "bulk density " +
                             WithUnit(*texts.bulkDensity, unit == Unit::None ? Unit::GramsPerCubicCentimeter : unit);
    checked.sample.DensityFactor = factor;
    checked.derived.emplace_back("density factor " + ShortestText(factor),
                                 "density factor " + Significant(factor) + " (from " + said + ")");
    if (factor < 0.9 || factor > 1.3) {
        Join(problems, said + " gives density factor " + Significant(factor) + " (over the normal density " +
                           Significant(normal) + " g/cm\xC2\xB3), outside 0.9 to 1.3");
    }
}

}  // namespace

std::string Sample2006::Said(std::string message) const {
    std::string said;
    // Each place is replaced once: by the first, longest, text that fits it.
    for (std::size_t at = 0; at < message.size();) {
        const auto fits = std::find_if(derived.begin(), derived.end(), [&](const auto& pair) {
            return std::string_view(message).substr(at).starts_with(pair.first);
        });
        if (fits == derived.end()) {
            said.push_back(message[at++]);
            continue;
        }
        said += fits->second;
        at += fits->first.size();
    }
    return said;
}

std::variant<Sample2006, std::string> CheckSample2006(const SampleTexts2006& texts, const SampleRules& rules,
                                                     double inputLimitUm) {
    Sample2006 checked;
    SoilSample2006& sample = checked.sample;
    std::string problems;
    auto texture = CheckTexture(texts.texture, rules);
    if (auto* problem = std::get_if<std::string>(&texture)) {
        problems = std::move(*problem);
    } else {
        sample.Clay = std::get<PercentTexture>(texture).clay;
        checked.inputSand = std::get<PercentTexture>(texture).sand;
        sample.Sand = SandAtSystemLimit(ClassSystem::Usda, sample.Clay, checked.inputSand, inputLimitUm);
        if (sample.Sand == checked.inputSand) checked.silt = SiltOfTexts(texts.texture, rules);
    }
    const bool comma = rules.decimalComma;
    ReadOrganicMatter(problems, checked, texts, rules);
    Read(problems, "density_factor", texts.densityFactor, rules.units[kDensityFactor], false, comma,
         sample.DensityFactor);
    Read(problems, "gravel", texts.gravel, rules.units[kGravel], false, comma, sample.Gravel);
    ReadEc(problems, checked, texts, rules);
    ReadBulkDensity(problems, checked, texts, rules);
    if (!problems.empty()) return problems;
    return checked;
}

}  // namespace texwater::table
