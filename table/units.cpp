#include "table/units.h"

#include <algorithm>
#include <array>

#include "table/text_util.h"

namespace texwater::table {

namespace {

struct Spelling {
    std::string_view text;  // as compared (see the glossary)
    Unit unit;
    bool suffix;  // may also stand as a suffix of the name ("clay_pct")
};

// clang-format off
constexpr std::array<Spelling, 36> kSpellings = {{
    {"%", Unit::Percent, true}, {"pct", Unit::Percent, true}, {"percent", Unit::Percent, true},
    {"g/100g", Unit::Percent, true}, {"dag/kg", Unit::Percent, true}, {"dagkg-1", Unit::Percent, true},
    {"wt%", Unit::Percent, true}, {"mass%", Unit::Percent, true},
    {"g/kg", Unit::GramsPerKilogram, true}, {"gkg-1", Unit::GramsPerKilogram, true},
    {"\xE2\x80\xB0", Unit::GramsPerKilogram, true}, {"permille", Unit::GramsPerKilogram, true},
    {"mg/g", Unit::GramsPerKilogram, true}, {"mgg-1", Unit::GramsPerKilogram, true},
    {"dg/kg", Unit::DecigramsPerKilogram, true}, {"dgkg-1", Unit::DecigramsPerKilogram, true},
    {"fraction", Unit::Fraction, false}, {"g/g", Unit::Fraction, false}, {"gg-1", Unit::Fraction, false},
    {"ds/m", Unit::DeciSiemensPerMeter, true}, {"dsm-1", Unit::DeciSiemensPerMeter, true},
    {"ms/cm", Unit::DeciSiemensPerMeter, true}, {"mscm-1", Unit::DeciSiemensPerMeter, true},
    {"ms/m", Unit::MilliSiemensPerMeter, true}, {"msm-1", Unit::MilliSiemensPerMeter, true},
    {"us/cm", Unit::MicroSiemensPerCentimeter, true}, {"uscm-1", Unit::MicroSiemensPerCentimeter, true},
    {"g/cm3", Unit::GramsPerCubicCentimeter, true}, {"gcm-3", Unit::GramsPerCubicCentimeter, true},
    {"mg/m3", Unit::GramsPerCubicCentimeter, true}, {"mgm-3", Unit::GramsPerCubicCentimeter, true},
    {"t/m3", Unit::GramsPerCubicCentimeter, true},
    {"kg/m3", Unit::KilogramsPerCubicMeter, true}, {"kgm-3", Unit::KilogramsPerCubicMeter, true},
    {"-", Unit::Dimensionless, false}, {"1", Unit::Dimensionless, false},
}};
// clang-format on

// Characters a unit may be written with, and what they are compared as.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kReplaced = {{
    {"\xC2\xB7", ""},    // middle dot: g·kg-1
    {"\xE2\x81\xBB", "-"},  // superscript minus
    {"\xC2\xB9", "1"},   // superscript one
    {"\xC2\xB3", "3"},   // superscript three
    {"\xC2\xB5", "u"},   // micro sign
    {"\xCE\xBC", "u"},   // Greek mu
    {"^", ""},
}};

// text as spellings are compared (see the glossary).
std::string Comparable(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        bool replaced = false;
        for (const auto& [from, to] : kReplaced) {
            if (text.starts_with(from)) {
                out += to;
                text.remove_prefix(from.size());
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const char c = text.front();
        text.remove_prefix(1);
        if (!IsBlank(c) && c != '.') out.push_back(AsciiLower(c));
    }
    return out;
}

const Spelling* SpellingOf(std::string_view text) {
    const std::string key = Comparable(text);
    for (const Spelling& s : kSpellings) {
        if (s.text == key) return &s;
    }
    return nullptr;
}

bool IsNameEdge(char c) { return IsBlank(c) || c == '_'; }

std::string NameOf(std::string_view text) { return AsciiLowered(TrimmedBy(text, IsNameEdge)); }

// Words that are units of a content, though none the program reads: in
// brackets they are refused by name, never taken for a qualifier.
constexpr std::array<std::string_view, 12> kUnitWords = {
    "ppm", "ppb", "ppt", "mg", "g", "kg", "dg", "dag", "meq", "cmol", "mmol", "mol"};

// True when text in brackets reads as a unit: one the program knows, a
// ratio ("mg/kg"), a sign (%), an exponent ("mg kg-1") or a unit word
// ("ppm"). Anything else there qualifies the name ("Clay (USDA)",
// "Sand (0.05-2 mm)", "Silt (total)") and the column has no unit.
bool LooksLikeUnit(std::string_view text) {
    const std::string key = Comparable(text);
    if (key.empty()) return false;
    if (SpellingOf(text) != nullptr || key.find_first_of("/%") != std::string::npos) return true;
    if (text.find("\xE2\x80\xB0") != std::string_view::npos) return true;  // per mille sign
    for (std::size_t i = 1; i + 1 < key.size(); ++i) {
        const bool letterBefore = key[i - 1] >= 'a' && key[i - 1] <= 'z';
        if (letterBefore && key[i] == '-' && key[i + 1] >= '0' && key[i + 1] <= '9') return true;
    }
    return std::find(kUnitWords.begin(), kUnitWords.end(), key) != kUnitWords.end();
}

// "Clay (g/kg)", "Sand [%]": the name before the last bracket pair, and the
// unit in it; "Clay (USDA)": the name, with no unit.
std::optional<NameAndUnit> BracketReading(std::string_view text) {
    for (const auto& [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}}) {
        const std::size_t start = text.rfind(open);
        if (start == std::string_view::npos || start == 0 || text.back() != close) continue;
        std::string unit(Trimmed(text.substr(start + 1, text.size() - start - 2)));
        if (!LooksLikeUnit(unit)) unit.clear();
        return NameAndUnit{NameOf(text.substr(0, start)), std::move(unit), UnitForm::Bracket};
    }
    return std::nullopt;
}

// "Clay, %": the name before the last comma.
std::optional<NameAndUnit> CommaReading(std::string_view text) {
    const std::size_t comma = text.rfind(',');
    if (comma == std::string_view::npos || comma == 0) return std::nullopt;
    return NameAndUnit{NameOf(text.substr(0, comma)), std::string(Trimmed(text.substr(comma + 1))), UnitForm::Comma};
}

// "clay_pct", "OC g/kg", "clay%": a suffix spelling after '_' or a blank
// (or straight after the name for a sign such as % and ‰), the longest
// that is one.
std::optional<NameAndUnit> SuffixReading(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        const Spelling* s = SpellingOf(rest);
        if (s == nullptr || !s->suffix) continue;
        const bool sign = rest.front() == '%' || rest.starts_with("\xE2\x80\xB0");
        if (!sign && !IsNameEdge(text[i - 1])) continue;
        return NameAndUnit{NameOf(text.substr(0, i)), std::string(Trimmed(rest)), UnitForm::Suffix};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Unit> UnitSpelled(std::string_view text) {
    const Spelling* s = SpellingOf(text);
    if (s == nullptr) return std::nullopt;
    return s->unit;
}

bool UnitFits(Unit unit, UnitKind kind) {
    switch (unit) {
    case Unit::None: return true;
    case Unit::Percent:
    case Unit::GramsPerKilogram:
    case Unit::DecigramsPerKilogram:
    case Unit::Fraction: return kind == UnitKind::MassShare;
    case Unit::DeciSiemensPerMeter:
    case Unit::MilliSiemensPerMeter:
    case Unit::MicroSiemensPerCentimeter: return kind == UnitKind::Conductivity;
    case Unit::GramsPerCubicCentimeter:
    case Unit::KilogramsPerCubicMeter: return kind == UnitKind::Density;
    case Unit::Dimensionless: return kind == UnitKind::Factor;
    }
    return false;
}

int UnitShift(Unit unit) {
    switch (unit) {
    case Unit::GramsPerKilogram: return -1;
    case Unit::DecigramsPerKilogram: return -2;
    case Unit::Fraction: return 2;
    case Unit::MilliSiemensPerMeter: return -2;
    case Unit::MicroSiemensPerCentimeter: return -3;
    case Unit::KilogramsPerCubicMeter: return -3;
    default: return 0;
    }
}

std::string_view UnitName(Unit unit) {
    switch (unit) {
    case Unit::None: return "";
    case Unit::Percent: return "%";
    case Unit::GramsPerKilogram: return "g/kg";
    case Unit::DecigramsPerKilogram: return "dg/kg";
    case Unit::Fraction: return "fraction";
    case Unit::DeciSiemensPerMeter: return "dS/m";
    case Unit::MilliSiemensPerMeter: return "mS/m";
    case Unit::MicroSiemensPerCentimeter: return "\xC2\xB5S/cm";
    case Unit::GramsPerCubicCentimeter: return "g/cm\xC2\xB3";
    case Unit::KilogramsPerCubicMeter: return "kg/m\xC2\xB3";
    case Unit::Dimensionless: return "-";
    }
    return "";
}

std::string UnitsOfKind(UnitKind kind) {
    switch (kind) {
    case UnitKind::MassShare:
        return "percent (%, pct, percent, g/100g, dag/kg), g/kg (g/kg, g kg-1, \xE2\x80\xB0, mg/g), dg/kg or "
               "fraction (fraction, g/g)";
    case UnitKind::Conductivity: return "dS/m (dS/m, dS m-1, mS/cm), mS/m or \xC2\xB5S/cm";
    case UnitKind::Density: return "g/cm\xC2\xB3 (g/cm3, g cm-3, Mg/m3, t/m3) or kg/m\xC2\xB3 (kg/m3, kg m-3)";
    case UnitKind::Factor: return "none";
    }
    return "";
}

std::vector<NameAndUnit> NameReadings(std::string_view columnName) {
    std::string flat(Trimmed(columnName));
    for (char& c : flat) {
        if (c == '\n' || c == '\r') c = ' ';  // a header cell broken over two lines
    }
    const std::string_view text = Trimmed(flat);
    std::vector<NameAndUnit> readings{{NameOf(text), "", UnitForm::None}};
    for (auto reading : {BracketReading(text), CommaReading(text), SuffixReading(text)}) {
        if (reading && !reading->name.empty()) readings.push_back(std::move(*reading));
    }
    return readings;
}

}  // namespace texwater::table
