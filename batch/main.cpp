// texwater-batch: the soil-water model for a whole CSV table of samples.
// Exit status: 0 every row computed, 2 some rows bad (kept, with their
// reason), 1 the input unreadable, the output not written or a usage error.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

#include "batch/command_line_words.h"
#include "batch/input_decoder.h"
#include "batch/options.h"
#include "batch/output.h"
#include "batch/plot_file.h"
#include "batch/row_messages.h"

using namespace texwater::batch;
using texwater::table::InputError;

namespace {

int Fail(const std::string& where, const std::string& what, long line = 0) {
    if (line > 0) std::fprintf(stderr, "texwater-batch: %s:%ld: %s\n", where.c_str(), line, what.c_str());
    else std::fprintf(stderr, "texwater-batch: %s: %s\n", where.c_str(), what.c_str());
    return kNotDone;
}

// The table from fd to output, its bad rows on standard error; the plot
// gathered into plot when given.
int RunOnFile(int fd, const std::string& inputName, Output& output, const Options& options,
              texwater::table::PlotSamples* plot) {
    static const CommandLineWords words;
    texwater::table::TableSettings settings = options.settings;
    settings.words = &words;
    InputDecoder decoder(fd, options.encoding);
    RowMessages messages(stderr, inputName);
    const auto counts = texwater::table::RunTable(decoder, output, settings, messages, plot);
    return counts.bad > 0 ? kSomeRowsBad : kAllRowsGood;
}

int Run(const Options& options) {
    const bool fromStdin = options.input.empty() || options.input == "-";
    const std::string inputName = fromStdin ? "standard input" : options.input;
    const int fd = fromStdin ? 0 : ::open(options.input.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(inputName, std::string("cannot open: ") + std::strerror(errno));

    std::optional<Output> output;
    try {
        if (options.output.empty() || options.output == "-") output.emplace();
        else output.emplace(options.output);
    } catch (const OutputError& e) {
        return Fail(options.output, e.what());
    }
    const ClassSettings& classes = options.classes;
    std::optional<texwater::table::PlotSamples> plot;
    if (!classes.plotPath.empty()) plot.emplace();
    try {
        const int code = RunOnFile(fd, inputName, *output, options, plot ? &*plot : nullptr);
        output->Commit();
        if (!plot) return code;
        try {
            const std::string title =
                classes.plotTitle.value_or(texwater::table::DefaultPlotTitle(inputName));
            WritePlot(classes.plotPath, classes.plotSystem, *plot, title, classes.choice.inputLimitUm);
        } catch (const OutputError& e) {
            return Fail(classes.plotPath, e.what());  // the table is written: only the plot is lost
        }
        return code;
    } catch (const InputError& e) {
        return Fail(inputName, e.what(), e.line);
    } catch (const OutputError& e) {
        return Fail(output->Name(), e.what());
    } catch (const std::bad_alloc&) {
        return Fail(inputName, "out of memory");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // A file size limit then fails the write (reported, the old file kept)
    // instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "texwater-batch: %s\nTry 'texwater-batch --help'.\n", e.what());
        return kNotDone;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : kNotDone;
    }
    if (options.version) {
        std::printf("texwater-batch %s\n", TEXWATER_VERSION);
        return std::fflush(stdout) == 0 ? 0 : kNotDone;
    }
    if ((options.input.empty() || options.input == "-") && ::isatty(0)) {
        // Nothing to read but what is typed: say how to use it rather than wait.
        std::fputs(UsageText().c_str(), stderr);
        return kNotDone;
    }
    return Run(options);
}
