// The plot file of --plot.
#pragma once

#include <string>

#include "table/plot_samples.h"

namespace texwater::batch {

// Writes the plot of samples to path like the table's -o: under a temporary
// name, renamed onto path when complete. Throws OutputError.
void WritePlot(const std::string& path, ClassSystem system, const table::PlotSamples& samples,
               const std::string& title, double inputLimitUm);

}  // namespace texwater::batch
