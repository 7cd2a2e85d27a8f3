#include "ui/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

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

QImage DecodeBitmapPicture(const QString& path, const TResourceReader& read) {
    QByteArray data = read(path);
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
