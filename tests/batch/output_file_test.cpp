// -o FILE: written whole or not at all. A failure at any point (the file
// system refusing a write, the input breaking off, a target that cannot be
// replaced) leaves an existing FILE as it was and no temporary file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/batch/run_batch.h"

namespace texwater::batch::testing {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "the previous results\n";

TEST(OutputFile, ReplacedOnlyWhenComplete) {
    ScratchDir dir;
    const std::string input = AllTexturesCsv(',') + "1,2,x\n";  // one bad row: exit 2, still written
    WriteFile(dir / "samples.csv", input);
    WriteFile(dir / "results.csv", kOld);
    ::chmod((dir / "results.csv").c_str(), 0640);

    const BatchRun toFile = RunProgram({"-o", dir / "results.csv", dir / "samples.csv"});
    EXPECT_EQ(toFile.exitCode, 2) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    const BatchRun toStdout = RunProgram({}, input);
    EXPECT_EQ(ReadFile(dir / "results.csv"), toStdout.out) << "the same table as on standard output";
    EXPECT_EQ(toFile.err, toStdout.err.substr(0, toStdout.err.find("standard input")) +
                              (dir / "samples.csv").string() + ":5153: sand \"x\" is not a number\n" +
                              "texwater-batch: 1 of 5152 rows had errors (see the error column)\n");
    struct stat st;
    ASSERT_EQ(::stat((dir / "results.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "a replaced file keeps its mode";
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"results.csv", "samples.csv"}));
}

struct FailureCase {
    const char* Name;
    InputText Input;
    std::optional<rlim_t> FileSizeLimit;
    bool TargetIsDirectory;
    const char* Err;  // part of standard error
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.Name; }

class OutputFileFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(OutputFileFailure, LeavesTheOldFileAsItWas) {
    const FailureCase& c = GetParam();
    ScratchDir dir;
    const fs::path target = dir / "results.csv";
    if (c.TargetIsDirectory) {
        fs::create_directory(target);
        WriteFile(target / "inside", kOld);
    } else {
        WriteFile(target, kOld);
    }

    const BatchRun run = RunProgram({"-o", target}, c.Input.Make(), RunOptions{c.FileSizeLimit});

    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(c.Err), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    if (c.TargetIsDirectory) {
        EXPECT_EQ(ReadFile(target / "inside"), kOld);
    } else {
        EXPECT_EQ(ReadFile(target), kOld);
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"results.csv"}) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputFileFailure,
    ::testing::Values(
        // The file system refuses the write half-way: 700 kB of results
        // against a 64 KiB file size limit, which binds root too.
        FailureCase{"WriteRefused", AllTexturesCsv(','), rlim_t{64 * 1024}, false, "cannot write: File too large"},
        // The input breaks off after a thousand good rows.
        FailureCase{"InputBreaksOff", InputText::MadeBy([] {
                        const std::string goodRows = AllTexturesCsv(',').substr(0, 20000);
                        return goodRows + "\n1," + std::string(17 << 20, '2') + "\n";
                    }),
                    std::nullopt, false, "line longer than 16 MiB"},
        FailureCase{"InputNotText", std::string("c\0l\0a\0y\0", 8), std::nullopt, false, "not text"},
        FailureCase{"TargetIsADirectory", AllTexturesCsv(','), std::nullopt, true, "results.csv: is a directory"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(OutputFile, DirectoryThatIsAFile) {
    ScratchDir dir;
    WriteFile(dir / "plain", kOld);
    const BatchRun run = RunProgram({"-o", dir / "plain" / "results.csv"}, "clay,sand\n1,2\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot create a file beside it: Not a directory"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(dir / "plain"), kOld);
}

// As root, on a file that belongs to another user: the replaced file keeps
// its owner and group, as it keeps its mode.
TEST(OutputFile, KeepsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ScratchDir dir;
    const fs::path target = dir / "results.csv";
    WriteFile(target, kOld);
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    const BatchRun run = RunProgram({"-o", target}, "clay,sand\n20,40\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_TRUE(ReadFile(target).starts_with("clay,sand,clay_used,")) << "the file was replaced";
}

// The file the program has open in dir, as /proc shows it; "" when none.
std::string OpenFileIn(pid_t pid, const fs::path& dir) {
    std::error_code error;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const std::string target = fs::read_symlink(fd.path(), error).string();
        if (!error && target.starts_with(dir.string() + "/")) return target;
    }
    return "";
}

// A run killed with SIGKILL half-way, where nothing can clean up, leaves no
// file behind: the output has no name until it is complete.
TEST(OutputFile, KilledRunLeavesNothing) {
    ScratchDir dir;
    const int probe = ::open(dir.Path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) GTEST_SKIP() << "this file system has no unnamed files (O_TMPFILE)";
    ::close(probe);
    const fs::path target = dir / "results.csv";
    WriteFile(target, kOld);
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const std::string program = TEXWATER_BATCH_PROGRAM, targetText = target.string();
    const pid_t pid = ::fork();
    if (pid == 0) {  // child: only async-signal-safe calls until exec
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(input[0], 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::close(input[1]);
        ::execl(program.c_str(), program.c_str(), "-o", targetText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    ::close(input[0]);
    const std::string rows = "clay,sand\n20,40\n";
    EXPECT_EQ(::write(input[1], rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
    // It waits for more input with its output open: wait for that.
    std::string open;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         open.empty() && std::chrono::steady_clock::now() < end;) {
        open = OpenFileIn(pid, dir.Path());
        if (open.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(input[1]);
    ASSERT_FALSE(open.empty()) << "the program never opened its output";
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"results.csv"}) << "nothing left behind";
    EXPECT_EQ(ReadFile(target), kOld);
}

}  // namespace
}  // namespace texwater::batch::testing
