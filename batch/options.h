// The command line: texwater-batch [OPTIONS] [INPUT.csv]
#pragma once

#include <stdexcept>
#include <string>

namespace texwater::batch {

struct Options {
    bool help = false;
    bool version = false;
    bool asShown = false;
    std::string input;   // "" or "-": standard input
    std::string output;  // "" or "-": standard output
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads -o FILE (also -oFILE, --output FILE, --output=FILE), --as-shown,
// --help (-h), --version and at most one input; "--" ends the options.
// Throws UsageError for anything else.
Options ParseOptions(int argc, const char* const argv[]);

// The text --help prints.
std::string UsageText();

}  // namespace texwater::batch
