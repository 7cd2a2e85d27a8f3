// The whole table: header, then one output row per input row, streamed.
#pragma once

#include <cstdio>
#include <string>

#include "batch/output.h"
#include "batch/results.h"

namespace texwater::batch {

inline constexpr int kAllRowsGood = 0;
inline constexpr int kCannotRead = 1;  // also: output not written, usage error
inline constexpr int kSomeRowsBad = 2;

// Reads CSV from inputFd (named inputName in messages) and writes the table
// to output; each bad row's message goes to messages with its line number.
// Returns kAllRowsGood or kSomeRowsBad. Throws InputError when the input
// cannot be read on, OutputError when the output cannot be written; output
// is not committed.
int RunBatch(int inputFd, const std::string& inputName, Output& output, NumberMode mode,
             std::FILE* messages);

}  // namespace texwater::batch
