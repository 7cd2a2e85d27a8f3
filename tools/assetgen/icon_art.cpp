// The application icon: the mark filling a square, in full colour for the
// desktop and reduced to 16 fixed colours for the .ico file.
#include <limits>

#include "tools/assetgen/mark_art.h"

namespace texwater::assets {

namespace {
int DistanceSquared(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

int NearestPaletteIndex(QRgb colour) {
    const auto& palette = IconPalette();
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const int distance = DistanceSquared(colour, palette[i]);
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}
}  // namespace

const std::array<QRgb, 16>& IconPalette() {
    // The mark's own colours and the blends its edges need.
    static const std::array<QRgb, 16> palette{
        qRgb(255, 255, 255), qRgb(226, 239, 252), qRgb(110, 175, 245), qRgb(62, 133, 222),
        qRgb(28, 96, 200),   qRgb(18, 62, 150),   qRgb(112, 72, 40),   qRgb(166, 116, 66),
        qRgb(211, 172, 116), qRgb(70, 62, 56),    qRgb(150, 146, 144), qRgb(196, 204, 214),
        qRgb(168, 208, 248), qRgb(66, 70, 95),    qRgb(139, 94, 53),   qRgb(0, 0, 0),
    };
    return palette;
}

QImage DrawIconFullColour(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawMark(painter, QRectF(0.5, 0.5, size - 1, size - 1));
    return image;
}

QImage DrawIcon16Colours(int size) {
    const QImage colour = DrawIconFullColour(size);
    QImage indexed(size, size, QImage::Format_Indexed8);
    QList<QRgb> table(IconPalette().begin(), IconPalette().end());
    indexed.setColorTable(table);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            indexed.setPixel(x, y, static_cast<uint>(NearestPaletteIndex(colour.pixel(x, y))));
    return indexed;
}

}  // namespace texwater::assets
