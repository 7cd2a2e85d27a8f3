#include "ui/jpeg.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

namespace {

// libjpeg reports errors through this manager; we jump back to DecodeJpeg
// instead of letting the default handler exit the process.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* mgr = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, mgr->message);
    std::longjmp(mgr->jump, 1);
}

// Warnings (e.g. "Premature end of JPEG file" for a truncated file) would
// leave grey rows in the picture: treat them as errors.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) OnError(info);
}

// Everything that must survive a longjmp lives here, outside the jump scope.
struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    QImage image;
};

void Decode(Decoder& d, const QByteArray& data) {
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    // Straight into Qt's 0xffRRGGBB pixels (the padding byte is 0xff): no
    // RGB888 copy to convert and free at start-up.
    d.info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&d.info);
    d.image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                     QImage::Format_RGB32);
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
}

}  // namespace

TJpegResult DecodeJpeg(const QByteArray& data) {
    Decoder d;
    d.info.err = jpeg_std_error(&d.errors.pub);
    d.errors.pub.error_exit = OnError;
    d.errors.pub.emit_message = OnMessage;
    jpeg_create_decompress(&d.info);
    if (setjmp(d.errors.jump) != 0) {
        jpeg_destroy_decompress(&d.info);
        return {QImage(), QString::fromLatin1(d.errors.message)};
    }
    if (data.isEmpty()) {
        jpeg_destroy_decompress(&d.info);
        return {QImage(), QStringLiteral("Empty JPEG data")};
    }
    Decode(d, data);
    jpeg_destroy_decompress(&d.info);
    return {d.image, QString()};
}
