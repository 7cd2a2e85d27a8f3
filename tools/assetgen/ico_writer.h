// Windows icon file with 16-colour (4 bits per pixel) images and an AND mask
// of zeros: every pixel opaque.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace texwater::assets {

// Each image must be Format_Indexed8 with at most 16 colours and be at most
// 256 pixels wide and high. Throws std::invalid_argument otherwise.
std::vector<std::uint8_t> EncodeIco4(const std::vector<QImage>& images);

}  // namespace texwater::assets
