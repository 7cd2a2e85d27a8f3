// Baseline JPEG encoding with libjpeg: 3 components (YCbCr), no chroma
// subsampling (4:4:4), so that thin coloured lines and small text stay crisp.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace texwater::assets {

// Quality 1..100 (libjpeg's scale); tables are kept baseline-compatible.
std::vector<std::uint8_t> EncodeJpeg(const QImage& image, int quality);

}  // namespace texwater::assets
