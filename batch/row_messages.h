// The bad rows' messages on standard error: the first kRowMessagesShown with
// their lines, then a count of the rest and the closing line.
#pragma once

#include <cstdio>
#include <string>

#include "table/run_table.h"

namespace texwater::batch {

inline constexpr long kRowMessagesShown = 20;

class RowMessages final : public table::RowReport {
public:
    RowMessages(std::FILE* stream, std::string inputName) : stream_(stream), inputName_(std::move(inputName)) {}

    void Bad(long line, std::string_view problem) override;
    // The closing line: rows with errors, and apart from them rows computed
    // with a warning.
    void Finished(const table::TableCounts& counts) override;

private:
    std::FILE* stream_;
    std::string inputName_;
    long shown_ = 0;
};

}  // namespace texwater::batch
