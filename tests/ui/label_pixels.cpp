/*
 * Helpers for judging a label from a picture of it. Two of them read pixels, to find an area's
 * background colour and then how far its text stands out from that colour; the other two work out
 * from the label's own font and caption what it should look like and how large it should be.
 */
#include "tests/ui/label_pixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "ui/controls.h"

// An area without pixels gives an invalid QColor. In a tie the lowest QRgb value wins, as the map
// is sorted by it.
QColor MostCommonColour(const QImage& picture, QRect area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y)];
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

// Places each pixel on the straight line from background (0) to text (1) and returns the highest
// place found. On white with black text, a grey of 128 lies at 127 / 255, about 0.5. The two
// colours must differ, or the division by length has no meaning.
double StrongestTextMix(const QImage& picture, QRect area, QColor background, QColor text) {
    const double dr = text.red() - background.red();
    const double dg = text.green() - background.green();
    const double db = text.blue() - background.blue();
    const double length = dr * dr + dg * dg + db * db;
    double strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            const double pr = p.red() - background.red();
            const double pg = p.green() - background.green();
            const double pb = p.blue() - background.blue();
            const double mix = (pr * dr + pg * dg + pb * db) / length;
            const double off = std::max({std::abs(pr - mix * dr), std::abs(pg - mix * dg), std::abs(pb - mix * db)});
            // A pixel more than 4 levels off that line in any channel is no mix of the two
            // colours, and -1 reports it. The small allowance covers rounding in the blending.
            if (off > 4) return -1;
            strongest = std::max(strongest, mix);
        }
    }
    return strongest;
}

QImage ExpectedOpaqueLabel(const TLabel& label, QColor background, QColor text) {
    QImage picture(label.size(), QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setFont(label.font());
    painter.setPen(text);
    // drawText takes the baseline, so the font's ascent puts the top of the text line at the
    // label's top edge.
    painter.drawText(0, QFontMetrics(label.font()).ascent(), label.Caption());
    return picture;
}

QSize CaptionSize(const TLabel& label) {
    const QFontMetrics metrics(label.font());
    // An empty caption is measured as one space, so it still has a width and a line's height.
    const QString measured = label.Caption().isEmpty() ? QStringLiteral(" ") : label.Caption();
    return {metrics.horizontalAdvance(measured), metrics.height()};
}
