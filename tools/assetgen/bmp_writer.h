// Uncompressed 24-bit Windows bitmap (BITMAPINFOHEADER, bottom-up rows).
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace texwater::assets {

std::vector<std::uint8_t> EncodeBmp24(const QImage& image);

}  // namespace texwater::assets
