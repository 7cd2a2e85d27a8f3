// The input file as UTF-8 bytes, whatever encoding it was saved in.
//
// Glossary
//   encoding   a name the C library's iconv knows ("windows-1252",
//              "ISO-8859-1", "UTF-16"); "" means UTF-8, or UTF-16 when the
//              input starts with its byte-order mark (FF FE little-endian,
//              FE FF big-endian: a spreadsheet's "Unicode text")
#pragma once

#include <iconv.h>

#include <string>
#include <vector>

#include "table/csv_reader.h"

namespace texwater::batch {

class InputDecoder : public table::ByteSource {
public:
    // Reads from fd, which stays owned by the caller. Throws InputError for
    // an encoding iconv does not know, or when fd cannot be read.
    InputDecoder(int fd, const std::string& encoding);
    ~InputDecoder() override;
    InputDecoder(const InputDecoder&) = delete;
    InputDecoder& operator=(const InputDecoder&) = delete;

    // UTF-8 bytes. Throws InputError when the input is not valid in its
    // encoding, with the line of the first bad byte.
    std::size_t Read(char* buffer, std::size_t size) override;

    bool Utf16ByteOrderMark() const override { return utf16ByteOrderMark_; }
    bool Decoded() const override { return !encoding_.empty(); }

private:
    bool FillRaw();  // more input bytes; false at the end of the input
    std::size_t Convert(char* buffer, std::size_t size);

    int fd_;
    std::string encoding_;
    iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
    bool utf16ByteOrderMark_ = false;
    std::vector<char> raw_;
    std::size_t rawBegin_ = 0, rawEnd_ = 0;  // undecoded bytes: raw_[rawBegin_, rawEnd_)
    bool eof_ = false;
    long linesOut_ = 0;  // line feeds handed out so far
};

}  // namespace texwater::batch
