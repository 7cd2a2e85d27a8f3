/*
 * Runs the batch program as a child process and gives tests its exit code and output, along with
 * helpers for scratch files, input tables and number checks. RunProgram writes the input to a file
 * in its own ScratchDir, forks, points the child's standard streams at files there and reads them
 * back once the child has ended. As the streams are files and not pipes, neither side can block on
 * a full pipe.
 */
#include "tests/batch/run_batch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace texwater::batch::testing {

namespace fs = std::filesystem;

BatchRun RunProgram(const std::vector<std::string>& args, const std::string& input, const RunOptions& options) {
    ScratchDir io;
    WriteFile(io / "in", input);
    const std::string in = io / "in", out = io / "out", err = io / "err";
    std::vector<std::string> argvText = {TEXWATER_BATCH_PROGRAM};
    argvText.insert(argvText.end(), args.begin(), args.end());
    // The pointers refer into argvText, which must not change from here on. The array is built
    // before the fork because allocating memory in the child would not be async-signal-safe.
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    int terminal = -1;  // the pseudo-terminal's controlling side
    std::string terminalName;
    if (options.terminalInput) {
        // O_NOCTTY keeps the new terminal from becoming the test process's controlling terminal.
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) ADD_FAILURE() << "no pseudo-terminal";
        if (const char* name = terminal >= 0 ? ::ptsname(terminal) : nullptr) terminalName = name;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {  // child: only async-signal-safe calls until exec
        const int fdIn = terminalName.empty() ? ::open(in.c_str(), O_RDONLY)
                                              : ::open(terminalName.c_str(), O_RDONLY | O_NOCTTY);
        // A pending alarm survives execv, and SIGALRM ends the program by default, so exitCode
        // then stays -1.
        if (!terminalName.empty()) ::alarm(30);  // a program waiting for typing dies
        const int fdOut = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fdErr = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit leaves the buffers and exit handlers copied from the parent alone. A setup failure
        // reaches the test as exit code 126, a failed execv as 127.
        if (fdIn < 0 || fdOut < 0 || fdErr < 0) ::_exit(126);
        ::dup2(fdIn, 0);
        ::dup2(fdOut, 1);
        ::dup2(fdErr, 2);
        // The limit also covers the out and err files, as they are regular files: a program that
        // prints more than this is stopped as well.
        if (options.fileSizeLimit) {
            const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    BatchRun run;
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return run;
    }
    int status = 0;
    // waitpid can be interrupted by a signal, so it is called again until it delivers the status.
    while (::waitpid(pid, &status, 0) < 0) {
    }
    // Closed only after the child has ended; closing it earlier would hang up the terminal the
    // program is reading from.
    if (terminal >= 0) ::close(terminal);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

ScratchDir::ScratchDir() {
    // mkdtemp replaces the X's in place, so path_ is taken from pattern after the call.
    std::string pattern = (fs::temp_directory_path() / "texwater-batch-test.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // A directory left without write permission could not be emptied, so the owner's rights are
    // restored first. The error_code overloads keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDir::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing here brings out write errors that the destructor would swallow.
    if (!file.flush()) ADD_FAILURE() << "cannot write " << path;
}

std::string AllTexturesCsv(char separator) {
    std::string csv = std::string("id") + separator + "clay" + separator + "sand\n";
    int id = 0;
    // Ids count from 1: clay 0 takes ids 1 to 101, so clay 1 with sand 0 is row 102.
    for (int clay = 0; clay <= 100; ++clay) {
        for (int sand = 0; clay + sand <= 100; ++sand) {
            csv += std::to_string(++id) + separator + std::to_string(clay) + separator + std::to_string(sand) + "\n";
        }
    }
    return csv;
}

::testing::AssertionResult ReadsBackTo(std::string text, char decimal, double expected) {
    // from_chars accepts only a point whatever the locale, so "0,25" is turned into "0.25" first.
    if (decimal != '.') std::replace(text.begin(), text.end(), decimal, '.');
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer check rejects trailing characters, as in "0.25x"; empty text fails through ec.
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return ::testing::AssertionFailure() << '"' << text << "\" is not a number";
    }
    // Comparing bits tells 0.0 from -0.0, which == would treat as equal.
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected)) {
        return ::testing::AssertionFailure() << '"' << text << "\" reads back as " << value << ", not "
                                             << ::testing::PrintToString(expected);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace texwater::batch::testing
