/*
 * Compresses a QImage to JPEG bytes in memory. EncodeJpeg converts the image to packed RGB, gives
 * libjpeg an error handler and a memory destination, feeds it the rows and copies the result into
 * a vector. A fatal libjpeg error jumps back to the setjmp in EncodeJpeg and leaves it as
 * std::runtime_error.
 */
#include "tools/assetgen/jpeg_writer.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tools/assetgen/jpeg_error.h"

namespace texwater::assets {

namespace {
constexpr int kDotsPerInch = 96;

void ConfigureBaseline444(jpeg_compress_struct& info, int quality) {
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);  // TRUE: 8-bit tables, baseline
    // This must follow jpeg_set_defaults, which would otherwise leave the colour components at
    // half resolution.
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    info.density_unit = 1;  // dots per inch
    info.X_density = info.Y_density = kDotsPerInch;
}

void WriteRows(jpeg_compress_struct& info, const QImage& rgb) {
    // jpeg_write_scanlines advances next_scanline, and that ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
}
}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    JpegErrorManager errors{};
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JumpOnJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The input fields above must be set by now: jpeg_set_defaults chooses the file's colour space
    // from in_color_space.
    ConfigureBaseline444(info, quality);
    jpeg_start_compress(&info, TRUE);
    WriteRows(info, rgb);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg allocated the buffer with malloc, so it is copied and then released with free.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace texwater::assets
