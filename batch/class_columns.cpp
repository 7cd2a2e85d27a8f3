/*
 * Reads the class options into settings and turns each row's clay and sand into class names. The
 * column list built by ParseClassList sets the order for the header, the good rows and the bad
 * rows alike, so the three stay aligned. Before a class is looked up, sand is converted from the
 * input's sand limit to that of the class system. The model's whole-percent sand is converted
 * separately, by MoveToModelLimit.
 */
#include "batch/class_columns.h"

#include <algorithm>

#include "batch/options.h"
#include "model/extended.h"
#include "model/numbertext.h"
#include "model/particle_size.h"

namespace texwater::batch {

// Returns false for an unknown name, with value not called and settings unchanged. A bad argument
// throws UsageError before its setting is assigned, except for --plot.
bool ReadClassOption(std::string_view name, const std::function<std::string(const char*)>& value,
                     ClassSettings& settings) {
    if (name == "--classes") {
        const std::string text = value("a list of class systems");
        const auto columns = ParseClassList(text);
        if (!columns) {
            throw UsageError("--classes takes systems from usda, hypres, uk and ka5, each once and joined by "
                             "commas, not \"" + text + "\"");
        }
        settings.choice.columns = *columns;
    } else if (name == "--sand-limit") {
        const std::string text = value("50, 60 or 63");
        const auto limit = ParseSandLimit(text);
        if (!limit) throw UsageError("--sand-limit takes 50, 60 or 63 (µm), not \"" + text + "\"");
        settings.choice.inputLimitUm = *limit;
    } else if (name == "--plot") {
        settings.plotPath = value("a file name");
        if (settings.plotPath.empty() || settings.plotPath == "-") {
            throw UsageError("--plot needs a file name, not '" + settings.plotPath + "'");
        }
    } else if (name == "--plot-system") {
        const std::string text = value("usda, hypres, uk or ka5");
        const auto system = ParsePlotSystem(text);
        if (!system) throw UsageError("--plot-system takes usda, hypres, uk or ka5, not \"" + text + "\"");
        settings.plotSystem = *system;
        settings.plotSystemGiven = true;
    } else {
        return false;
    }
    return true;
}

// Call it after the last option has been read: --plot may follow --plot-system.
void CheckClassOptions(const ClassSettings& settings) {
    if (settings.plotSystemGiven && settings.plotPath.empty()) throw UsageError("--plot-system needs --plot FILE");
}

// Gives nullopt for an unknown or repeated system, so "uk,uk" fails at its second key. The flags
// are indexed by the enum's value, which must therefore stay below kClassSystems.size().
std::optional<std::vector<ClassSystem>> ParseClassList(std::string_view text) {
    std::vector<bool> chosen(kClassSystems.size(), false);
    while (true) {
        const std::size_t comma = text.find(',');
        const std::optional<ClassSystem> system = ClassSystemFromKey(text.substr(0, comma));
        if (!system || chosen[static_cast<std::size_t>(*system)]) return std::nullopt;
        chosen[static_cast<std::size_t>(*system)] = true;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    std::vector<ClassSystem> columns;
    for (const ClassSystem system : kClassSystems) {
        // Columns follow the order of kClassSystems, not that of the option. Usda is accepted but
        // adds no column: "usda" alone gives an empty list, which is a valid result and not
        // nullopt.
        if (system != ClassSystem::Usda && chosen[static_cast<std::size_t>(system)]) columns.push_back(system);
    }
    return columns;
}

// Matches the exact text, so "50.0" is refused. Returning the named constants lets
// MoveToModelLimit compare with == safely.
std::optional<double> ParseSandLimit(std::string_view text) {
    if (text == "50") return kUsdaSandLimitUm;
    if (text == "60") return kUkSandLimitUm;
    if (text == "63") return kKa5SandLimitUm;
    return std::nullopt;
}

std::optional<ClassSystem> ParsePlotSystem(std::string_view text) { return ClassSystemFromKey(text); }

std::vector<std::string> ClassColumnNames(const ClassChoice& choice) {
    std::vector<std::string> names;
    for (const ClassSystem system : choice.columns) names.push_back("class_" + std::string(ClassSystemKey(system)));
    return names;
}

double SandAtSystemLimit(ClassSystem system, double clay, double inputSand, double inputLimitUm) {
    return SandAtLimit(clay, inputSand, inputLimitUm, ClassSystemSandLimitUm(system));
}

int SampleClass(ClassSystem system, double clay, double inputSand, double inputLimitUm) {
    return ClassOf(system, clay, SandAtSystemLimit(system, clay, inputSand, inputLimitUm));
}

// Changes only the whole-percent sand. sandValue stays at the input's limit, because
// AppendClassColumns converts from there later; moving it here would convert it twice.
void MoveToModelLimit(UsedTexture& texture, double inputLimitUm) {
    if (inputLimitUm == kUsdaSandLimitUm) return;
    const double sand = SandAtLimit(texture.clayValue, texture.sandValue, inputLimitUm, kUsdaSandLimitUm);
    const auto whole = static_cast<std::int32_t>(RoundHalfEven(Extended(sand)));
    // Sand is rounded apart from clay, so the two could pass 100 together: with clay 41, a sand of
    // 59.5 rounds to 60 and is cut to 59.
    texture.sand = std::min(whole, 100 - texture.clay);
}

// The separator goes before each name, so the text can follow a filled column directly, and an
// empty choice adds nothing.
void AppendClassColumns(std::string& out, const ClassChoice& choice, double clay, double inputSand, char separator) {
    for (const ClassSystem system : choice.columns) {
        out.push_back(separator);
        out.append(ClassName(system, SampleClass(system, clay, inputSand, choice.inputLimitUm)));
    }
}

void AppendEmptyClassColumns(std::string& out, const ClassChoice& choice, char separator) {
    // One separator per column: two columns with ';' add ";;", which keeps the error column in its
    // place.
    out.append(choice.columns.size(), separator);
}

}  // namespace texwater::batch
