/*
 * Draws the program's pictures, encodes them as JPEG, BMP, ICO or PNG and writes them into a
 * folder. Four functions each pair a drawing with an encoder and return the bytes, so these can be
 * had without writing a file; WriteAllAssets passes them to WriteFile, while the PNG files go
 * through Qt's encoder. The helpers turn a failure into a std::runtime_error, which stops the run
 * at that file and leaves those already written in place.
 */
#include "tools/assetgen/asset_files.h"

#include <QFile>
#include <stdexcept>

#include "tools/assetgen/bmp_writer.h"
#include "tools/assetgen/drainage_arrow.h"
#include "tools/assetgen/ico_writer.h"
#include "tools/assetgen/jpeg_writer.h"
#include "tools/assetgen/mark_art.h"
#include "tools/assetgen/triangle_art.h"

namespace texwater::assets {

namespace {
void WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        throw std::runtime_error("cannot write " + path.toStdString());
}

void WritePng(const QString& path, const QImage& image) {
    if (!image.save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
}

void MakePath(const QDir& folder, const QString& relative) {
    if (!folder.mkpath(relative)) throw std::runtime_error("cannot create " + folder.filePath(relative).toStdString());
}
}  // namespace

std::vector<std::uint8_t> TriangleJpeg() { return EncodeJpeg(DrawTriangle(), kJpegQuality); }
std::vector<std::uint8_t> DrainageArrowBmp() { return EncodeBmp24(DrawDrainageArrow()); }
std::vector<std::uint8_t> LogoJpeg() { return EncodeJpeg(DrawLogo(), kJpegQuality); }
std::vector<std::uint8_t> IconIco() { return EncodeIco4({DrawIcon16Colours(32), DrawIcon16Colours(16)}); }

void WriteAllAssets(const QDir& folder) {
    // mkpath also creates missing parents, so this one call makes the folder itself and must come
    // before the first write.
    MakePath(folder, QStringLiteral("icons/hicolor"));
    WriteFile(folder.filePath(QStringLiteral("triangle.jpg")), TriangleJpeg());
    WriteFile(folder.filePath(QStringLiteral("arrow.bmp")), DrainageArrowBmp());
    WriteFile(folder.filePath(QStringLiteral("logo.jpg")), LogoJpeg());
    WriteFile(folder.filePath(QStringLiteral("texwater.ico")), IconIco());
    WritePng(folder.filePath(QStringLiteral("texwater.png")), DrawIconFullColour(kDesktopIconSize));
    for (int size : kIconSizes)
        WritePng(folder.filePath(QStringLiteral("icons/hicolor/texwater-%1.png").arg(size)), DrawIconFullColour(size));
}

}  // namespace texwater::assets
