/*
 * Turns a QImage into the bytes of a complete .bmp file, held in memory. EncodeBmp24 works out the
 * padded row length first, because the headers state the file and pixel sizes before a pixel is
 * written, and then appends the rows from the last to the first. ByteWriter settles the byte order
 * of the header numbers.
 */
#include "tools/assetgen/bmp_writer.h"

#include "tools/assetgen/byte_writer.h"

namespace texwater::assets {

namespace {
constexpr std::uint32_t kFileHeaderBytes = 14, kInfoHeaderBytes = 40;
constexpr std::uint32_t kPixelsPerMetre96Dpi = 3780;

void WriteHeaders(ByteWriter& out, int width, int height, std::uint32_t pixelBytes) {
    const std::uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes;
    out.U8('B');
    out.U8('M');
    out.U32(offset + pixelBytes);  // file size
    out.U32(0);                    // reserved
    out.U32(offset);               // start of the pixels
    out.U32(kInfoHeaderBytes);
    out.U32(static_cast<std::uint32_t>(width));
    out.U32(static_cast<std::uint32_t>(height));  // positive: bottom-up
    out.U16(1);                                   // planes
    out.U16(24);                                  // bits per pixel
    out.U32(0);                                   // BI_RGB: uncompressed
    out.U32(pixelBytes);
    out.U32(kPixelsPerMetre96Dpi);
    out.U32(kPixelsPerMetre96Dpi);
    out.U32(0);  // colours used: none, no palette
    out.U32(0);  // important colours: all
}
}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const QImage& image) {
    const int width = image.width(), height = image.height();
    const std::uint32_t rowBytes = PaddedRowBytes(width, 24);
    ByteWriter out;
    WriteHeaders(out, width, height, rowBytes * static_cast<std::uint32_t>(height));
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The format stores blue first, the reverse of the red, green, blue order of qRgb.
            out.U8(static_cast<std::uint8_t>(qBlue(pixel)));
            out.U8(static_cast<std::uint8_t>(qGreen(pixel)));
            out.U8(static_cast<std::uint8_t>(qRed(pixel)));
        }
        // Fills the row up to the length the headers were computed from. A width of 113 gives 339
        // colour bytes in a row of 340, so one zero follows.
        out.Zeros(rowBytes - static_cast<std::uint32_t>(width) * 3);
    }
    return out.Bytes();
}

}  // namespace texwater::assets
