#include "batch/class_columns.h"

#include <algorithm>

#include "model/particle_size.h"

namespace texwater::batch {

std::optional<std::vector<TClassSystem>> ParseClassList(std::string_view text) {
    std::vector<bool> chosen(kClassSystems.size(), false);
    while (true) {
        const std::size_t comma = text.find(',');
        const std::optional<TClassSystem> system = ClassSystemFromKey(text.substr(0, comma));
        if (!system || chosen[static_cast<std::size_t>(*system)]) return std::nullopt;
        chosen[static_cast<std::size_t>(*system)] = true;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    std::vector<TClassSystem> columns;
    for (const TClassSystem system : kClassSystems) {
        if (system != TClassSystem::Usda && chosen[static_cast<std::size_t>(system)]) columns.push_back(system);
    }
    return columns;
}

std::optional<double> ParseSandLimit(std::string_view text) {
    if (text == "50") return kUsdaSandLimitUm;
    if (text == "60") return kUkSandLimitUm;
    if (text == "63") return kKa5SandLimitUm;
    return std::nullopt;
}

std::optional<TClassSystem> ParsePlotSystem(std::string_view text) { return ClassSystemFromKey(text); }

std::vector<std::string> ClassColumnNames(const ClassChoice& choice) {
    std::vector<std::string> names;
    for (const TClassSystem system : choice.columns) names.push_back("class_" + std::string(ClassSystemKey(system)));
    return names;
}

double SandAtSystemLimit(TClassSystem system, double clay, double inputSand, double inputLimitUm) {
    return SandAtLimit(clay, inputSand, inputLimitUm, ClassSystemSandLimitUm(system));
}

int SampleClass(TClassSystem system, double clay, double inputSand, double inputLimitUm) {
    return ClassOf(system, clay, SandAtSystemLimit(system, clay, inputSand, inputLimitUm));
}

void AppendClassColumns(std::string& out, const ClassChoice& choice, double clay, double inputSand, char separator) {
    for (const TClassSystem system : choice.columns) {
        out.push_back(separator);
        out.append(ClassName(system, SampleClass(system, clay, inputSand, choice.inputLimitUm)));
    }
}

void AppendEmptyClassColumns(std::string& out, const ClassChoice& choice, char separator) {
    out.append(choice.columns.size(), separator);
}

}  // namespace texwater::batch
