#include "ui/pictures.h"

#include <QFile>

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
    QImage image;
    if (!image.loadFromData(read(path), "BMP")) {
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
