// -o FILE: written whole or not at all. A failure at any point (the file
// system refusing a write, the input breaking off, a target that cannot be
// replaced) leaves an existing FILE as it was and no temporary file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/batch/run_batch.h"

namespace texwater::batch::testing {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "the previous results\n";

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"results.csv", "samples.csv"}));
}

struct FailureCase {
    const char* Name;
    std::string Input;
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

    const BatchRun run = RunProgram({"-o", target}, c.Input, RunOptions{c.FileSizeLimit});

    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(c.Err), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    if (c.TargetIsDirectory) {
        EXPECT_EQ(ReadFile(target / "inside"), kOld);
    } else {
        EXPECT_EQ(ReadFile(target), kOld);
    }
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"results.csv"}) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputFileFailure,
    ::testing::Values(
        // The file system refuses the write half-way: 700 kB of results
        // against a 64 KiB file size limit, which binds root too.
        FailureCase{"WriteRefused", AllTexturesCsv(','), rlim_t{64 * 1024}, false, "cannot write: File too large"},
        // The input breaks off after a thousand good rows.
        FailureCase{"InputBreaksOff", AllTexturesCsv(',').substr(0, 20000) + "\n1," + std::string(17 << 20, '2') + "\n",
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

}  // namespace
}  // namespace texwater::batch::testing
