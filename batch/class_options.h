// The options that choose the class columns and the plot: --classes,
// --sand-limit, --plot and --plot-system.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "table/class_columns.h"

namespace texwater::batch {

// What the four options ask for.
struct ClassSettings {
    table::ClassChoice choice;
    std::string plotPath;  // "" : no plot
    ClassSystem plotSystem = ClassSystem::Usda;
    bool plotSystemGiven = false;
};

// Reads the option name (without "=value") if it is one of the four, its
// value from value(what the value is, for the message). False for other
// options; throws UsageError for a bad value.
bool ReadClassOption(std::string_view name, const std::function<std::string(const char*)>& value,
                     ClassSettings& settings);

// Throws UsageError where the options do not fit together: --plot-system
// without --plot.
void CheckClassOptions(const ClassSettings& settings);

}  // namespace texwater::batch
