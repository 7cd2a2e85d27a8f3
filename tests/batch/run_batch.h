// Running the built texwater-batch program and reading its CSV output.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/table/table_text.h"

namespace texwater::batch::testing {

using table::testing::ColumnIndex;
using table::testing::InputText;
using table::testing::ParseCsv;

struct BatchRun {
    int exitCode = -1;  // the program's exit status; -1 when it did not exit normally
    std::string out;    // standard output
    std::string err;    // standard error
};

struct RunOptions {
    std::optional<rlim_t> fileSizeLimit = std::nullopt;  // RLIMIT_FSIZE of the program, bytes
    // Standard input is a terminal (a pseudo-terminal nobody types into)
    // instead of the input text; the program is killed after 30 s.
    bool terminalInput = false;
};

// Runs the program with args, input on its standard input, and waits for it.
BatchRun RunProgram(const std::vector<std::string>& args, const std::string& input = "",
                    const RunOptions& options = {});

// A new empty directory under the system's temporary directory, removed with
// its contents when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The names of the entries in it, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

// The double written in text (decimal mark decimal), which must be all of
// text and read back to exactly expected, bit for bit.
::testing::AssertionResult ReadsBackTo(std::string text, char decimal, double expected);

// CSV text with the header "id<sep>clay<sep>sand" and one row per texture of
// the domain (clay + sand <= 100: 5151 rows), clay-major.
std::string AllTexturesCsv(char separator);

}  // namespace texwater::batch::testing
