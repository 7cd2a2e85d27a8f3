// The options that choose the class columns and the plot: --classes,
// --sand-limit, --plot, --plot-system, --plot-title and --plot-group.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "table/class_columns.h"

namespace texwater::batch {

// What the options ask for.
struct ClassSettings {
    table::ClassChoice choice;
    std::string plotPath;  // "" : no plot
    ClassSystem plotSystem = ClassSystem::Usda;
    bool plotSystemGiven = false;
    std::optional<std::string> plotTitle;  // nullopt: the default title; "": none
    std::string plotGroup;                 // the column colouring the dots; "": by class
};

// Reads the option name (without "=value") if it is one of these, its
// value from value(what the value is, for the message). False for other
// options; throws UsageError for a bad value.
bool ReadClassOption(std::string_view name, const std::function<std::string(const char*)>& value,
                     ClassSettings& settings);

// Throws UsageError where the options do not fit together: --plot-system,
// --plot-title or --plot-group without --plot.
void CheckClassOptions(const ClassSettings& settings);

}  // namespace texwater::batch
