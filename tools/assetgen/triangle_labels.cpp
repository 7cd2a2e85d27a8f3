// Class names in bold black capitals, centred on each class's label box.
// Each name takes the largest size from 11 down to 7 pixels that fits its
// box, or one pixel less where that keeps its ink clearer of the region's
// edges; a line may also move sideways by a few pixels for that (the narrow
// sand and loamy sand bands slant).
#include <algorithm>
#include <vector>

#include "tools/assetgen/text_ink.h"
#include "tools/assetgen/texture_class.h"
#include "tools/assetgen/triangle_art.h"
#include "tools/assetgen/triangle_layout.h"
#include "tools/assetgen/triangle_regions.h"

namespace texwater::assets {

namespace {
constexpr int kLargestFontPx = 11, kSmallestFontPx = 7;
constexpr int kLineGap = 2;   // pixels between the ink of two lines
constexpr int kSlack = 1;     // ink may pass the box by this on each side
constexpr int kMaxNudge = 6;  // sideways move of a line, pixels
constexpr int kMaxShrink = 1; // pixels below the box's size, to clear edges

int LineCount(const ClassStyle& style) { return style.labelLines[1].empty() ? 1 : 2; }

QString Line(const ClassStyle& style, int i) {
    return QString::fromLatin1(style.labelLines[i].data(), static_cast<int>(style.labelLines[i].size()));
}

// Width and height of the label's ink at a font size.
QSize LabelInkSize(const ClassStyle& style, const QFont& font) {
    int width = 0, height = -kLineGap;
    for (int i = 0; i < LineCount(style); ++i) {
        const QRect ink = InkBounds(font, Line(style, i));
        width = std::max(width, ink.width());
        height += ink.height() + kLineGap;
    }
    return {width, height};
}

bool FitsBox(const ClassStyle& style, int fontPx) {
    const QRectF box = ToRectF(style.labelBox);
    const QSize ink = LabelInkSize(style, BoldFont(fontPx));
    return ink.width() <= box.width() + 2 * kSlack && ink.height() <= box.height() + 2 * kSlack;
}

// Ink pixels that would touch another region or the outline: those with a
// pixel of another class, or of none, in their 3 x 3 neighbourhood.
int EdgeContacts(const std::vector<QPoint>& ink, QPoint origin, const TriangleRegions& regions, TTextureClass textureClass) {
    int contacts = 0;
    for (const QPoint& pixel : ink) {
        const QPoint at = pixel + origin;
        bool touches = false;
        for (int dy = -1; dy <= 1 && !touches; ++dy)
            for (int dx = -1; dx <= 1 && !touches; ++dx)
                touches = regions.ClassAt(at.x() + dx, at.y() + dy) != textureClass;
        contacts += touches;
    }
    return contacts;
}

struct LinePlace {
    QPoint origin;
    int contacts;
};

// The line centred on its box, or moved sideways by the least distance that
// gives the fewest edge contacts.
LinePlace PlaceLine(const QFont& font, const QString& text, const QRectF& box, const TriangleRegions& regions,
                    TTextureClass textureClass) {
    const QPoint centred = CentredOrigin(font, text, box);
    const std::vector<QPoint> ink = InkPixels(font, text);
    LinePlace best{centred, EdgeContacts(ink, centred, regions, textureClass)};
    for (int distance = 1; distance <= kMaxNudge && best.contacts > 0; ++distance) {
        for (int dx : {-distance, distance}) {
            const QPoint origin = centred + QPoint(dx, 0);
            const int contacts = EdgeContacts(ink, origin, regions, textureClass);
            if (contacts < best.contacts) best = {origin, contacts};
        }
    }
    return best;
}

// Line boxes: one line fills the box; two lines stack about its middle.
std::vector<QRectF> LineBoxes(const ClassStyle& style, const QFont& font) {
    const QRectF whole = ToRectF(style.labelBox);
    if (LineCount(style) == 1) return {whole};
    const int firstHeight = InkBounds(font, Line(style, 0)).height();
    const int total = LabelInkSize(style, font).height();
    const double top = whole.center().y() - total / 2.0;
    const double secondTop = top + firstHeight + kLineGap;
    return {QRectF(whole.left(), top, whole.width(), firstHeight),
            QRectF(whole.left(), secondTop, whole.width(), top + total - secondTop)};
}

struct LabelPlace {
    int fontPx;
    std::vector<LinePlace> lines;
    int Contacts() const {
        int total = 0;
        for (const LinePlace& line : lines) total += line.contacts;
        return total;
    }
};

LabelPlace PlaceLabel(const ClassStyle& style, int fontPx, const TriangleRegions& regions) {
    const QFont font = BoldFont(fontPx);
    const std::vector<QRectF> boxes = LineBoxes(style, font);
    LabelPlace place{fontPx, {}};
    for (int i = 0; i < LineCount(style); ++i)
        place.lines.push_back(PlaceLine(font, Line(style, i), boxes[i], regions, style.textureClass));
    return place;
}

// The largest size that fits the box, or one pixel less when that touches
// the region's edges less.
LabelPlace BestPlace(const ClassStyle& style, const TriangleRegions& regions) {
    int fontPx = kLargestFontPx;
    while (fontPx > kSmallestFontPx && !FitsBox(style, fontPx)) --fontPx;
    LabelPlace best = PlaceLabel(style, fontPx, regions);
    const int smallest = std::max(kSmallestFontPx, fontPx - kMaxShrink);
    for (int px = fontPx - 1; px >= smallest && best.Contacts() > 0; --px) {
        const LabelPlace smaller = PlaceLabel(style, px, regions);
        if (smaller.Contacts() < best.Contacts()) best = smaller;
    }
    return best;
}

void DrawLabel(QPainter& painter, const ClassStyle& style, const TriangleRegions& regions) {
    const LabelPlace place = BestPlace(style, regions);
    painter.setFont(BoldFont(place.fontPx));
    for (int i = 0; i < LineCount(style); ++i) painter.drawText(place.lines[i].origin, Line(style, i));
}
}  // namespace

void DrawClassLabels(QPainter& painter, const TriangleRegions& regions) {
    painter.save();
    painter.setPen(Qt::black);
    for (const ClassStyle& style : ClassStyles()) DrawLabel(painter, style, regions);
    painter.restore();
}

}  // namespace texwater::assets
