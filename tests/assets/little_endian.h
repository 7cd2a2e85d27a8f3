// Reading little-endian fields of the BMP and ICO files under test.
#pragma once

#include <cstdint>
#include <vector>

namespace texwater::assets::test {

inline std::uint32_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

inline std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return U16At(bytes, at) | U16At(bytes, at + 2) << 16;
}

inline std::int32_t S32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::int32_t>(U32At(bytes, at));
}

}  // namespace texwater::assets::test
