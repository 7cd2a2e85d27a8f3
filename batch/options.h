// The command line: texwater-batch [OPTIONS] [INPUT.csv]
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "batch/class_options.h"
#include "table/run_table.h"

namespace texwater::batch {

// Exit status of the program.
inline constexpr int kAllRowsGood = 0;
inline constexpr int kNotDone = 1;  // usage error, input not read, or output not written
inline constexpr int kSomeRowsBad = 2;

struct Options {
    bool help = false;
    bool version = false;
    std::string input;     // "" or "-": standard input
    std::string output;    // "" or "-": standard output
    std::string encoding;  // --encoding; "" : UTF-8, or UTF-16 by its byte-order mark
    table::TableSettings settings;  // settings.classes, plotSystem and plotGroupColumn come from classes
    ClassSettings classes;          // --classes, --sand-limit, --plot and its --plot-* options
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads -o FILE (also -oFILE, --output FILE, --output=FILE), --model
// 1986|2006, --om-from-oc (2006 only), --as-shown, --fractions, --percent,
// --normalize, --units percent|g/kg|fraction, --separator
// comma|semicolon|tab|space, --bom, --no-bom, --encoding NAME, --decimal
// comma|point, --<quantity> COLUMN
// for each quantity (--clay COLUMN; the 2006 model's quantities with --model
// 2006 only), --classes LIST, --sand-limit 50|60|63, --plot FILE,
// --plot-system SYSTEM, --plot-title TEXT, --plot-group COLUMN, --help
// (-h), --version and at most one input; "--"
// ends the options. An option's value may also follow "=". Throws
// UsageError for anything else.
Options ParseOptions(int argc, const char* const argv[]);

// The text --help prints.
std::string UsageText();

}  // namespace texwater::batch
