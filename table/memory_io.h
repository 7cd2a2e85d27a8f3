// A table's bytes from memory and its text into memory: for a face that
// holds them already, and for tests and benchmarks.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "table/csv_reader.h"
#include "table/run_table.h"

namespace texwater::table {

// Reads the bytes of text, which must outlive the source.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view text) : rest_(text) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min(size, rest_.size());
        std::memcpy(buffer, rest_.data(), n);
        rest_.remove_prefix(n);
        return n;
    }

private:
    std::string_view rest_;
};

// Appends what is written to a string.
class StringSink final : public TextSink {
public:
    void Write(std::string_view text) override { text_.append(text); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace texwater::table
