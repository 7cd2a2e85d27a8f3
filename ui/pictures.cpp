#include "ui/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "ui/jpeg.h"

namespace {

QImage DecodeJpegPicture(const QString& path, const TResourceReader& read) {
    const TJpegResult result = DecodeJpeg(read(path));
    if (result.Image.isNull()) {
        throw TPictureError(QStringLiteral("Cannot decode picture %1: %2")
                                .arg(path, result.Error).toStdString());
    }
    return result.Image;
}

// Qt's BMP decoder pads a file cut short with blank rows and reports success,
// so an uncompressed bitmap must hold every pixel row its header promises.
bool HasEveryRow(const QByteArray& data) {
    constexpr qsizetype kHeaders = 14 + 40;  // file header, BITMAPINFOHEADER
    if (data.size() < kHeaders) return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    if (qFromLittleEndian<quint32>(bytes + 14) < 40 || (compression != 0 && compression != 3)) {
        return true;  // other headers and run-length data: Qt's decoder checks them
    }
    const qint64 offset = qFromLittleEndian<quint32>(bytes + 10);
    const qint64 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
    const qint64 stride = (width * qFromLittleEndian<quint16>(bytes + 28) + 31) / 32 * 4;
    return data.size() >= offset + stride * height;
}

QImage DecodeBitmapPicture(const QString& path, const TResourceReader& read) {
    QByteArray data = read(path);
    if (!HasEveryRow(data)) {
        throw TPictureError(QStringLiteral("Cannot decode picture %1: data cut short").arg(path).toStdString());
    }
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "BMP");
    // Qt's own BMP decoder only: without this, Qt loads every image-format
    // plugin to ask whether it reads BMP, at the cost of start-up and memory.
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image)) {
        throw TPictureError(QStringLiteral("Cannot decode picture %1").arg(path).toStdString());
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

TPictures LoadPictures(const TResourceReader& read) {
    TPictures pictures;
    pictures.Triangle = DecodeJpegPicture(QStringLiteral(":/assets/triangle.jpg"), read);
    pictures.Arrow = DecodeBitmapPicture(QStringLiteral(":/assets/arrow.bmp"), read);
    pictures.Logo = DecodeJpegPicture(QStringLiteral(":/assets/logo.jpg"), read);
    return pictures;
}
