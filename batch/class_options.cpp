/*
 * Reads the class and plot options one by one into the settings, then checks that they fit
 * together. ReadClassOption fetches an option's argument through value, and the parsers in table
 * turn it into a typed setting or an empty result, which becomes a UsageError. CheckClassOptions
 * needs the complete settings, so it belongs after the last option.
 */
#include "batch/class_options.h"

#include "batch/options.h"

namespace texwater::batch {

// Returns false for an unknown name without calling value. A repeated option replaces the earlier
// one: --sand-limit 50 and then 63 leaves 63.
bool ReadClassOption(std::string_view name, const std::function<std::string(const char*)>& value,
                     ClassSettings& settings) {
    if (name == "--classes") {
        const std::string text = value("a list of class systems");
        const auto columns = table::ParseClassList(text);
        if (!columns) {
            throw UsageError("--classes takes systems from usda, hypres, uk and ka5, each once and joined by "
                             "commas, not \"" + text + "\"");
        }
        settings.choice.columns = *columns;
    } else if (name == "--sand-limit") {
        const std::string text = value("50, 60 or 63");
        const auto limit = table::ParseSandLimit(text);
        if (!limit) throw UsageError("--sand-limit takes 50, 60 or 63 (µm), not \"" + text + "\"");
        settings.choice.inputLimitUm = *limit;
    } else if (name == "--plot") {
        settings.plotPath = value("a file name");
        // An empty path must be refused here, since CheckClassOptions takes it to mean that no
        // plot was asked for.
        if (settings.plotPath.empty() || settings.plotPath == "-") {
            throw UsageError("--plot needs a file name, not '" + settings.plotPath + "'");
        }
    } else if (name == "--plot-system") {
        const std::string text = value("usda, hypres, uk or ka5");
        const auto system = table::ParsePlotSystem(text);
        if (!system) throw UsageError("--plot-system takes usda, hypres, uk or ka5, not \"" + text + "\"");
        settings.plotSystem = *system;
        settings.plotSystemGiven = true;
    } else if (name == "--plot-title") {
        // Even an empty title counts as given, so it too needs --plot.
        settings.plotTitle = value("a title");
    } else if (name == "--plot-group") {
        settings.plotGroup = value("a column name");
        // Empty stands for "no group" in the settings.
        if (settings.plotGroup.empty()) throw UsageError("--plot-group needs a column name, not ''");
    } else {
        return false;
    }
    return true;
}

void CheckClassOptions(const ClassSettings& settings) {
    if (!settings.plotPath.empty()) return;
    if (settings.plotSystemGiven) throw UsageError("--plot-system needs --plot FILE");
    if (settings.plotTitle) throw UsageError("--plot-title needs --plot FILE");
    if (!settings.plotGroup.empty()) throw UsageError("--plot-group needs --plot FILE");
}

}  // namespace texwater::batch
