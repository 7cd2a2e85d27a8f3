/*
 * Reports bad rows as they are met, up to a limit, and sums up at the end. Rows past the limit are
 * still counted but print nothing.
 */
#include "batch/row_messages.h"

namespace texwater::batch {

void RowMessages::Bad(long line, std::string_view problem) {
    if (++shown_ > kRowMessagesShown) return;
    // The precision bounds the text, since a string_view need not end in a null character.
    std::fprintf(stream_, "texwater-batch: %s:%ld: %.*s\n", inputName_.c_str(), line, static_cast<int>(problem.size()),
                 problem.data());
}

void RowMessages::Finished(const table::TableCounts& counts) {
    const long bad = counts.bad, warned = counts.warned, rows = counts.rows;
    // With a limit of 10, say, 12 bad rows give "2 more rows".
    if (bad > kRowMessagesShown) {
        std::fprintf(stream_, "texwater-batch: %ld more rows had errors, not shown here\n", bad - kRowMessagesShown);
    }
    const char* const unit = rows == 1 ? "row" : "rows";
    // Prints nothing when no row was bad or warned.
    if (bad > 0 && warned > 0) {
        std::fprintf(stream_,
                     "texwater-batch: %ld of %ld %s had errors (see the error column); %ld more computed with a "
                     "warning (see the warning column)\n",
                     bad, rows, unit, warned);
    } else if (bad > 0) {
        std::fprintf(stream_, "texwater-batch: %ld of %ld %s had errors (see the error column)\n", bad, rows, unit);
    } else if (warned > 0) {
        std::fprintf(stream_, "texwater-batch: %ld of %ld %s computed with a warning (see the warning column)\n",
                     warned, rows, unit);
    }
}

}  // namespace texwater::batch
