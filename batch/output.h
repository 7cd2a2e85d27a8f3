// Where the output goes: standard output, or a file that is replaced only
// when the output is complete.
//
// A file is written as a file with no name in its own directory (Linux
// O_TMPFILE), which even a SIGKILL cannot leave behind; where the file system
// lacks it, under a temporary name (".NAME.XXXXXX"). Commit flushes it to
// disk, links it under a temporary name and renames that onto NAME. Until
// then NAME is untouched: a failure, or an interruption by SIGINT, SIGTERM or
// SIGHUP, removes the temporary file and leaves NAME as it was. A new NAME
// gets the mode 0666 less the umask; a replaced one keeps its mode, and its
// owner and group as far as the process may set them. A NAME
// that is a symbolic link has its target replaced. A NAME that is a device or
// a named pipe is written directly; a directory is refused.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "table/run_table.h"

namespace texwater::batch {

struct OutputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Output final : public table::TextSink {
public:
    Output();                                // standard output
    explicit Output(const std::string& path);  // the file path; throws OutputError
    ~Output() override;                      // removes an uncommitted temporary file
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Buffers text; throws OutputError when a write fails.
    void Write(std::string_view text) override;

    // Writes what is buffered; a file is synced, closed and renamed onto its
    // path. Throws OutputError on failure.
    void Commit();

    // The name to use in messages.
    const std::string& Name() const { return name_; }

private:
    void Flush();
    void LinkUnnamed();  // gives the unnamed file the name temp_

    int fd_ = 1;
    std::string name_ = "standard output";
    std::string target_;   // the file to replace; empty when written directly
    std::string temp_;     // its temporary file until committed (a mkstemp pattern while unnamed)
    bool unnamed_ = false;  // the file has no name yet (O_TMPFILE)
    std::string buffer_;
};

}  // namespace texwater::batch
