// Little-endian byte output for the BMP and ICO writers.
#pragma once

#include <cstdint>
#include <vector>

namespace texwater::assets {

class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value) {
        U8(value & 0xFF);
        U8(value >> 8);
    }
    void U32(std::uint32_t value) {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Rows of device-independent bitmaps are padded to whole 32-bit words.
inline std::uint32_t PaddedRowBytes(int width, int bitsPerPixel) {
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

}  // namespace texwater::assets
