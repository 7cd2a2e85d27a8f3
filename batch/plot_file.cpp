/*
 * Renders the whole SVG in memory before opening the output, so a failure while rendering leaves
 * the file at path untouched.
 */
#include "batch/plot_file.h"

#include "batch/output.h"

namespace texwater::batch {

void WritePlot(const std::string& path, ClassSystem system, const table::PlotSamples& samples,
               const std::string& title, double inputLimitUm) {
    const std::string svg = table::PlotSvg(system, samples, title, inputLimitUm);
    Output file(path);
    file.Write(svg);
    file.Commit();
}

}  // namespace texwater::batch
