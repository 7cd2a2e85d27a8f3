// The table engine's cases of inputs good and bad: separators, quotes,
// byte-order mark and line ends, number texts and their rounding, wrong rows
// (kept, with the reason in the error column) and inputs that cannot be read
// at all. Each is run twice: through the program, and by the engine in
// process.
#pragma once

#include <string>
#include <vector>

#include "tests/table/table_text.h"

namespace texwater::table::testing {

struct Row {
    long Line;                       // where the row starts in the input
    std::vector<std::string> Input;  // its input columns as written out
    std::string Used;                // "clay sand" as used; "" for an error row, or with
                                     // Error "" a row of units passed through without results
    std::string Error;
    std::string Class = "";          // texture_class, when checked
};

struct InputCase {
    std::string Name;
    InputText Input;
    int ExitCode;           // the program's: 0 all rows computed, 2 some rows bad, 1 not read
    char Separator;         // expected in the output
    std::vector<Row> Rows;  // for exit codes 0 and 2
    std::string Fatal;      // part of the message for exit code 1
    std::vector<std::string> Args = {};  // the program's options for the run
    char Decimal = 0;                    // the decimal mark of the results; 0: not checked
};

void PrintTo(const InputCase& c, std::ostream* out);

std::vector<InputCase> InputCases();

// What a run gave: the program's exit code, its output, the rows reported
// bad (line, problem) and, for exit code 1, the message that stopped it
// ("standard input:LINE: what").
struct TableOutcome {
    int exitCode = -1;
    std::string out;
    std::vector<std::pair<long, std::string>> badRows;
    std::string fatal;
};

// Checks outcome against the case, with GoogleTest expectations.
void CheckOutcome(const InputCase& c, const TableOutcome& outcome);

}  // namespace texwater::table::testing
