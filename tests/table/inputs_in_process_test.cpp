// The engine's cases of inputs run in process: RunTable called directly,
// with the settings the program's options give and the program's words for
// them, on bytes from memory. Decoding is a face's work: a case that names an
// encoding is left to the program; UTF-16 with a byte-order mark is decoded
// here, as a face that decodes would hand it over.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "batch/command_line_words.h"
#include "batch/options.h"
#include "table/memory_io.h"
#include "table/run_table.h"
#include "tests/table/input_cases.h"

namespace texwater::table::testing {
namespace {

// UTF-16 text with its byte-order mark as UTF-8, for characters below U+0800
// (what the cases hold); text without one as it is.
class Utf16Decoder final : public ByteSource {
public:
    explicit Utf16Decoder(const std::string& bytes) {
        const bool little = bytes.starts_with("\xFF\xFE"), big = bytes.starts_with("\xFE\xFF");
        byteOrderMark_ = little || big;
        if (!byteOrderMark_) {
            text_ = bytes;
        } else {
            for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
                const auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
                AppendUtf8(little ? b0 | b1 << 8 : b1 | b0 << 8);
            }
        }
        source_.emplace(text_);
    }
    std::size_t Read(char* buffer, std::size_t size) override { return source_->Read(buffer, size); }
    bool Decoded() const override { return byteOrderMark_; }
    bool Utf16ByteOrderMark() const override { return byteOrderMark_; }

private:
    void AppendUtf8(unsigned c) {
        if (c < 0x80) {
            text_ += static_cast<char>(c);
        } else {
            text_ += static_cast<char>(0xC0 | c >> 6);
            text_ += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    std::string text_;
    bool byteOrderMark_ = false;
    std::optional<MemorySource> source_;
};

class CollectedRows final : public RowReport {
public:
    void Bad(long line, std::string_view problem) override { rows.emplace_back(line, std::string(problem)); }
    std::vector<std::pair<long, std::string>> rows;
};

// The case run by the engine, as the program would run it on standard input.
TableOutcome RunInProcess(const batch::Options& options, const std::string& input) {
    static const batch::CommandLineWords words;
    TableSettings settings = options.settings;
    settings.words = &words;
    Utf16Decoder source(input);
    StringSink sink;
    CollectedRows report;
    TableOutcome outcome;
    try {
        const TableCounts counts = RunTable(source, sink, settings, report);
        outcome.exitCode = counts.bad > 0 ? 2 : 0;
    } catch (const InputError& e) {
        outcome.exitCode = 1;
        outcome.fatal = "standard input" + (e.line > 0 ? ":" + std::to_string(e.line) : std::string()) + ": " + e.what();
    }
    outcome.out = sink.Text();
    outcome.badRows = std::move(report.rows);
    return outcome;
}

class InputsInProcess : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputsInProcess, RowsErrorsAndExitCode) {
    const InputCase& c = GetParam();
    std::vector<const char*> argv = {"texwater-batch"};
    for (const std::string& arg : c.Args) argv.push_back(arg.c_str());
    const batch::Options options = batch::ParseOptions(static_cast<int>(argv.size()), argv.data());
    if (!options.encoding.empty()) GTEST_SKIP() << "decoding " << options.encoding << " is the program's";
    CheckOutcome(c, RunInProcess(options, c.Input.Make()));
}

INSTANTIATE_TEST_SUITE_P(Table, InputsInProcess, ::testing::ValuesIn(InputCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace texwater::table::testing
