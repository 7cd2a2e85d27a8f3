#include "batch/options.h"

#include <string_view>

namespace texwater::batch {

Options ParseOptions(int argc, const char* const argv[]) {
    Options options;
    bool haveInput = false, optionsEnded = false;
    auto setInput = [&](std::string_view arg) {
        if (haveInput) throw UsageError("more than one input file");
        options.input = arg;
        haveInput = true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto outputValue = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError("option " + std::string(arg) + " needs a file name");
            return argv[++i];
        };
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            setInput(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--as-shown") {
            options.asShown = true;
        } else if (arg == "-o" || arg == "--output") {
            options.output = outputValue();
        } else if (arg.starts_with("--output=")) {
            options.output = arg.substr(9);
        } else if (arg.starts_with("-o")) {
            options.output = arg.substr(2);
        } else {
            throw UsageError("unknown option " + std::string(arg));
        }
    }
    return options;
}

std::string UsageText() {
    return "Usage: texwater-batch [OPTIONS] [INPUT.csv]\n"
           "Soil-water characteristics of every sample of a CSV table, from its clay and sand.\n"
           "\n"
           "Reads INPUT.csv (standard input when none is given, or -) with a header row\n"
           "naming the columns clay and sand (percent by mass, 0-100, clay + sand <= 100);\n"
           "the separator is a comma, a semicolon or a tab. Writes the input's columns,\n"
           "then the results and an error column, with the input's separator.\n"
           "Values are rounded to whole percents, halves to even, before use.\n"
           "\n"
           "Options:\n"
           "  -o, --output FILE  write to FILE, replaced only once the output is complete\n"
           "      --as-shown     write every quantity as the window shows it (percents,\n"
           "                     one-decimal liters); default: exact doubles\n"
           "  -h, --help         print this help and exit\n"
           "      --version      print the version and exit\n"
           "\n"
           "Exit status: 0 all rows computed, 2 some rows had errors (kept, with the\n"
           "reason in the error column and on standard error), 1 the input could not be\n"
           "read or the output not written.\n"
           "See texwater-batch(1) for the columns and their units.\n";
}

}  // namespace texwater::batch
