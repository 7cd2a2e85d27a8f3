// The command line: texwater-batch [OPTIONS] [INPUT.csv]
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "batch/class_columns.h"
#include "batch/quantities.h"
#include "batch/results.h"
#include "batch/sample.h"

namespace texwater::batch {

// What the table's rows are read and written as.
struct BatchSettings {
    SoilModel model = SoilModel::Saxton1986;
    bool organicCarbon = false;  // --om-from-oc: organic matter = 1.724 x organic carbon
    NumberMode mode = NumberMode::Exact;
    ValueScale scale = ValueScale::Guess;
    bool normalize = false;
    ColumnOptions columns;        // --clay NAME ..
    std::string encoding;         // "" : UTF-8, or UTF-16 by its byte-order mark
    std::optional<char> decimal;  // the decimal mark written; nullopt: as the input's
    ClassSettings classes;        // --classes, --sand-limit, --plot, --plot-system
};

struct Options {
    bool help = false;
    bool version = false;
    std::string input;   // "" or "-": standard input
    std::string output;  // "" or "-": standard output
    BatchSettings settings;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads -o FILE (also -oFILE, --output FILE, --output=FILE), --model
// 1986|2006, --om-from-oc (2006 only), --as-shown,
// --fractions, --percent, --normalize, --encoding NAME, --decimal
// comma|point, --<quantity> COLUMN for each quantity (--clay COLUMN; the
// 2006 model's quantities with --model 2006 only), --help
// (-h), --version and at most one input; "--" ends the options. An option's
// value may also follow "=". Throws UsageError for anything else.
Options ParseOptions(int argc, const char* const argv[]);

// The text --help prints.
std::string UsageText();

}  // namespace texwater::batch
