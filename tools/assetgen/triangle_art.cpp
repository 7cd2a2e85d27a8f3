/*
 * Builds the triangle picture in two stages: direct pixel writes for the frame and the coloured
 * regions, then painter calls for everything on top. One TriangleRegions supplies both the class
 * fills and, later, the label placement, so names are fitted to the same regions that were
 * coloured. Later steps cover earlier ones, so the outline has to come after the regions.
 */
#include "tools/assetgen/triangle_art.h"

#include <QPainterPath>

#include "tools/assetgen/texture_class.h"
#include "tools/assetgen/triangle_layout.h"
#include "tools/assetgen/triangle_regions.h"

namespace texwater::assets {

namespace {
// A picture frame: dark line down the left column, light band at the bottom.
constexpr QRgb kFrameLine = qRgb(91, 90, 98);
constexpr int kFrameLineLastRow = 331;
constexpr int kBandFirstRow = 332;
constexpr int kBandGrey[] = {226, 208, 190};  // rows 332, 333, 334

// Grid lines are the region's own colour at this brightness.
constexpr int kGridShadePercent = 68;

// Integer division drops the fraction: 255 at 68 percent is 17340 / 100 = 173, while 100 percent
// returns the colour unchanged.
QRgb Shade(Rgb colour, int percent) {
    return qRgb(colour.r * percent / 100, colour.g * percent / 100, colour.b * percent / 100);
}

void DrawFrame(QImage& image) {
    for (int y = 0; y <= kFrameLineLastRow; ++y) image.setPixel(0, y, kFrameLine);
    for (int i = 0; i < 3; ++i) {
        const int grey = kBandGrey[i];
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, kBandFirstRow + i, qRgb(grey, grey, grey));
    }
}

void DrawRegions(QImage& image, const TriangleRegions& regions) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto textureClass = regions.ClassAt(x, y);
            // Pixels without a class keep the white ground or the frame drawn before.
            if (!textureClass) continue;
            const Rgb fill = StyleOf(*textureClass).fill;
            image.setPixel(x, y, Shade(fill, regions.IsGridLine(x, y) ? kGridShadePercent : 100));
        }
    }
}
}  // namespace

void DrawOutline(QPainter& painter) {
    QPainterPath outline;
    outline.moveTo(kApex);
    outline.lineTo(kLeftCorner);
    outline.lineTo(kRightCorner);
    // Closing the path draws the right side and joins it to the apex with a mitre; a third lineTo
    // would leave two flat ends there.
    outline.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kOutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.restore();
}

QImage DrawTriangle() {
    QImage image(kTriangleSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    DrawFrame(image);
    const TriangleRegions regions;
    DrawRegions(image, regions);
    QPainter painter(&image);
    DrawOutline(painter);
    DrawScales(painter);
    DrawReadingArrows(painter);
    DrawClassLabels(painter, regions);
    return image;
}

}  // namespace texwater::assets
