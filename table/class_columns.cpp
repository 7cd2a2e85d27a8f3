/*
 * Parses the options that choose class systems and the input's sand limit, then writes the
 * matching class columns. The column list that ParseClassList returns drives the header names, the
 * filled cells and the empty cells alike, which keeps rows as wide as the header. Classes are
 * computed from the input's own sand, not from the model's whole percents.
 */
#include "table/class_columns.h"

#include <algorithm>

#include "table/csv_writer.h"
#include "model/particle_size.h"

namespace texwater::table {

std::optional<std::vector<ClassSystem>> ParseClassList(std::string_view text) {
    std::vector<bool> chosen(kClassSystems.size(), false);
    while (true) {
        const std::size_t comma = text.find(',');
        const std::optional<ClassSystem> system = ClassSystemFromKey(text.substr(0, comma));
        // Rejects unknown and repeated keys. An empty piece matches no key, so "", "uk," and
        // "uk,,ka5" fail too.
        if (!system || chosen[static_cast<std::size_t>(*system)]) return std::nullopt;
        chosen[static_cast<std::size_t>(*system)] = true;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    std::vector<ClassSystem> columns;
    // Walks the fixed system order, not the typed one: "ka5,uk" gives UK, then KA5. The list
    // "usda" alone gives an empty vector, which is still a success.
    for (const ClassSystem system : kClassSystems) {
        if (system != ClassSystem::Usda && chosen[static_cast<std::size_t>(system)]) columns.push_back(system);
    }
    return columns;
}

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

UsedTexture UsedAtModelLimit(double clay, double modelSand, double inputSand) {
    const std::int32_t clayUsed = WholePercentUsed(clay);
    // Clay is fixed first and sand gives way, so the two used values cannot exceed 100 together.
    // If they came out as 41 and 60, sand would become 59.
    return {clayUsed, std::min(WholePercentUsed(modelSand), 100 - clayUsed), clay, inputSand};
}

void MoveToModelLimit(UsedTexture& texture, double inputLimitUm) {
    if (inputLimitUm == kUsdaSandLimitUm) return;
    const double clay = texture.clayValue, inputSand = texture.sandValue;
    // The unrounded input sand is passed on as the last value, so the class columns still start
    // from it and no sand is moved twice.
    texture = UsedAtModelLimit(clay, SandAtSystemLimit(ClassSystem::Usda, clay, inputSand, inputLimitUm), inputSand);
}

void AppendClassColumns(std::string& out, const ClassChoice& choice, double clay, double inputSand, char separator) {
    for (const ClassSystem system : choice.columns) {
        out.push_back(separator);
        AppendField(out, ClassName(system, SampleClass(system, clay, inputSand, choice.inputLimitUm)), separator);
    }
}

void AppendEmptyClassColumns(std::string& out, const ClassChoice& choice, char separator) {
    // One separator per chosen column, since each cell is preceded by its separator: three columns
    // give ",,," with a comma.
    out.append(choice.columns.size(), separator);
}

}  // namespace texwater::table
