/*
 * Builds a Windows icon file in memory from indexed images. EncodeIco4 checks the images before it
 * writes anything, then appends the file header, one directory entry per image and the image data
 * in the same order. The directory gives sizes and offsets ahead of the data, so ImageBytes must
 * agree exactly with what WriteInfoHeader, WritePalette and WritePixels append.
 */
#include "tools/assetgen/ico_writer.h"

#include <stdexcept>

#include "tools/assetgen/byte_writer.h"

namespace texwater::assets {

namespace {
constexpr std::uint32_t kDirHeaderBytes = 6, kDirEntryBytes = 16, kInfoHeaderBytes = 40;
constexpr int kPaletteColours = 16;

void CheckIconImage(const QImage& image) {
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() > kPaletteColours)
        throw std::invalid_argument("icon image must be indexed with at most 16 colours");
    // A directory entry has one byte for each side, with 0 standing for 256, so a larger side
    // could not be expressed.
    if (image.width() < 1 || image.height() < 1 || image.width() > 256 || image.height() > 256)
        throw std::invalid_argument("icon image must be 1 to 256 pixels wide and high");
}

// Counts the header, the palette at four bytes a colour, and the padded colour and mask rows. A 16
// x 16 image takes 40 + 64 + (8 + 4) * 16 = 296 bytes.
std::uint32_t ImageBytes(const QImage& image) {
    const auto height = static_cast<std::uint32_t>(image.height());
    return kInfoHeaderBytes + 4 * kPaletteColours + (PaddedRowBytes(image.width(), 4) + PaddedRowBytes(image.width(), 1)) * height;
}

void WriteDirEntry(ByteWriter& out, const QImage& image, std::uint32_t offset) {
    out.U8(static_cast<std::uint8_t>(image.width() % 256));  // 0 means 256
    out.U8(static_cast<std::uint8_t>(image.height() % 256));
    out.U8(kPaletteColours);
    out.U8(0);   // reserved
    out.U16(1);  // planes
    out.U16(4);  // bits per pixel
    out.U32(ImageBytes(image));
    out.U32(offset);
}

void WriteInfoHeader(ByteWriter& out, const QImage& image) {
    const auto height = static_cast<std::uint32_t>(image.height());
    out.U32(kInfoHeaderBytes);
    out.U32(static_cast<std::uint32_t>(image.width()));
    out.U32(2 * height);  // colour rows and mask rows together
    out.U16(1);
    out.U16(4);
    out.U32(0);  // BI_RGB
    out.U32((PaddedRowBytes(image.width(), 4) + PaddedRowBytes(image.width(), 1)) * height);
    out.U32(0);
    out.U32(0);
    out.U32(kPaletteColours);
    out.U32(0);
}

// A shorter colour table is filled up with black, because ImageBytes and both headers count on the
// full 16 entries.
void WritePalette(ByteWriter& out, const QImage& image) {
    for (int i = 0; i < kPaletteColours; ++i) {
        const QRgb colour = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
        out.U8(static_cast<std::uint8_t>(qBlue(colour)));
        out.U8(static_cast<std::uint8_t>(qGreen(colour)));
        out.U8(static_cast<std::uint8_t>(qRed(colour)));
        out.U8(0);
    }
}

// Colour rows bottom-up, two pixels a byte (high nibble first); then the
// AND mask, all zeros.
void WritePixels(ByteWriter& out, const QImage& image) {
    const std::uint32_t rowBytes = PaddedRowBytes(image.width(), 4);
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); x += 2) {
            // With an odd width the last byte has no second pixel, so its low nibble is zero.
            const int low = x + 1 < image.width() ? row[x + 1] : 0;
            out.U8(static_cast<std::uint8_t>((row[x] << 4) | low));
        }
        // (width + 1) / 2 is the number of bytes just written: a width of 5 writes 3 and needs 1
        // more to reach the row length of 4.
        out.Zeros(rowBytes - static_cast<std::uint32_t>(image.width() + 1) / 2);
    }
    out.Zeros(PaddedRowBytes(image.width(), 1) * static_cast<std::uint32_t>(image.height()));
}
}  // namespace

std::vector<std::uint8_t> EncodeIco4(const std::vector<QImage>& images) {
    for (const QImage& image : images) CheckIconImage(image);
    ByteWriter out;
    out.U16(0);  // reserved
    out.U16(1);  // type: icon
    out.U16(static_cast<std::uint16_t>(images.size()));
    // The first image follows the whole directory; with two images it starts at 6 + 2 * 16 = 38.
    std::uint32_t offset = kDirHeaderBytes + kDirEntryBytes * static_cast<std::uint32_t>(images.size());
    for (const QImage& image : images) {
        WriteDirEntry(out, image, offset);
        offset += ImageBytes(image);
    }
    for (const QImage& image : images) {
        WriteInfoHeader(out, image);
        WritePalette(out, image);
        WritePixels(out, image);
    }
    return out.Bytes();
}

}  // namespace texwater::assets
