/*
 * Decodes a JPEG held in memory to RGB rows and keeps its header facts beside the pixels. Both
 * fatal errors and warnings from libjpeg lead back to the setjmp in ProbeJpeg, which then returns
 * the message and no pixels. The frame marker comes from a separate walk over the raw bytes, made
 * before libjpeg starts.
 */
#include "tests/assets/jpeg_probe.h"

#include "tools/assetgen/jpeg_error.h"

namespace texwater::assets::test {

namespace {
// Level -1 is a warning: data that libjpeg could only decode by guessing.
void FailOnWarning(j_common_ptr info, int level) {
    if (level < 0) JumpOnJpegError(info);
}

// The first start-of-frame marker (0xC0..0xCF except DHT, JPG and DAC).
int FrameMarker(const std::vector<std::uint8_t>& bytes) {
    std::size_t i = 2;  // after SOI
    while (i + 4 <= bytes.size() && bytes[i] == 0xFF) {
        const int marker = bytes[i + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker;
        // The segment length counts its own two bytes but not the marker's: length 16 at i = 2
        // leads to the next marker at 20.
        i += 2 + (static_cast<std::size_t>(bytes[i + 2]) << 8 | bytes[i + 3]);
    }
    return 0;
}

void ReadHeaderFacts(jpeg_decompress_struct& info, JpegProbe& probe) {
    probe.width = static_cast<int>(info.image_width);
    probe.height = static_cast<int>(info.image_height);
    probe.components = info.num_components;
    probe.progressive = info.progressive_mode;
    for (int c = 0; c < info.num_components; ++c) {
        probe.horizontalSampling.push_back(info.comp_info[c].h_samp_factor);
        probe.verticalSampling.push_back(info.comp_info[c].v_samp_factor);
    }
}

void ReadRgbRows(jpeg_decompress_struct& info, JpegProbe& probe) {
    probe.rgb.resize(static_cast<std::size_t>(info.output_width) * info.output_height * 3);
    // Each read advances output_scanline, which both places the next row and ends the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = probe.rgb.data() + static_cast<std::size_t>(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
}
}  // namespace

JpegProbe ProbeJpeg(const std::vector<std::uint8_t>& bytes) {
    JpegProbe probe;
    probe.frameMarker = FrameMarker(bytes);
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JumpOnJpegError;
    errors.pub.emit_message = FailOnWarning;
    // Set before the decompressor is created, so that an error during creation lands here too.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        probe.error = errors.message;
        probe.rgb.clear();
        return probe;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    ReadHeaderFacts(info, probe);
    // Must come after jpeg_read_header, which sets the default output colour space, and before
    // jpeg_start_decompress, which uses it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    ReadRgbRows(info, probe);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    probe.ok = true;
    return probe;
}

}  // namespace texwater::assets::test
