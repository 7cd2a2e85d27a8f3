// Decodes a JPEG with libjpeg and reports what its headers declare, for
// checking the committed pictures. A libjpeg warning (for example a corrupt
// or truncated stream that libjpeg would patch up) counts as a failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texwater::assets::test {

struct JpegProbe {
    bool ok = false;
    std::string error;        // libjpeg's message when !ok
    int width = 0, height = 0;
    int components = 0;
    bool progressive = false;
    int frameMarker = 0;      // 0xC0 for baseline sequential
    std::vector<int> horizontalSampling, verticalSampling;
    std::vector<std::uint8_t> rgb;  // width * height * 3, row-major

    struct Pixel {
        int r, g, b;
    };
    Pixel At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

JpegProbe ProbeJpeg(const std::vector<std::uint8_t>& bytes);

}  // namespace texwater::assets::test
