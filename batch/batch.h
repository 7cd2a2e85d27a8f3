// The whole table: header, then one output row per input row, streamed.
#pragma once

#include <cstdio>
#include <string>

#include "batch/options.h"
#include "batch/plot_samples.h"
#include "batch/output.h"

namespace texwater::batch {

inline constexpr int kAllRowsGood = 0;
inline constexpr int kCannotRead = 1;  // also: output not written, usage error
inline constexpr int kSomeRowsBad = 2;

// Per-row messages written to the messages stream before the rest are only
// counted.
inline constexpr long kRowMessagesShown = 20;

// Rows read ahead, at most, to find the input's decimal mark.
inline constexpr std::size_t kLookAheadRows = 100;

// Reads CSV from inputFd (named inputName in messages) and writes the table
// to output; the first kRowMessagesShown bad rows' messages go to messages
// with their line numbers, then a count of the rest and of all bad rows.
// Returns kAllRowsGood or kSomeRowsBad. Throws InputError when the input
// cannot be read on, OutputError when the output cannot be written; output
// is not committed. plot, when given, gathers every row for the plot of
// settings.classes.plotSystem.
int RunBatch(int inputFd, const std::string& inputName, Output& output, const BatchSettings& settings,
             std::FILE* messages, PlotSamples* plot = nullptr);

}  // namespace texwater::batch
