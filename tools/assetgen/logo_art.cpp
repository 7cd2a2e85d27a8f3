// The maker's logo: the mark and the program's name on white. The window
// shows only the top-left 209 x 73 pixels, so everything stays inside them.
#include <QFont>

#include "tools/assetgen/mark_art.h"
#include "tools/assetgen/text_ink.h"

namespace texwater::assets {

namespace {
constexpr int kLogoWidth = 215, kLogoHeight = 85;
// The frame line that DrawMark adds is 60 / 40 = 1.5 pixels wide and centred on this square, so
// the mark covers 5.75 to 67.25 both ways and ends before the text at column 76.
const QRectF kMarkSquare(6.5, 6.5, 60, 60);
const QColor kSoilBrown(122, 78, 40), kWaterBlue(28, 96, 200), kTagGrey(96, 96, 96);
constexpr int kNameFontPx = 32, kTagFontPx = 12;
constexpr int kTextLeft = 76, kNameBaseline = 42, kTagBaseline = 60;

void DrawName(QPainter& painter) {
    const QFont font = BoldFont(kNameFontPx);
    painter.setFont(font);
    painter.setPen(kSoilBrown);
    painter.drawText(QPoint(kTextLeft, kNameBaseline), QStringLiteral("tex"));
    // The second part starts where the first one's advance width ends, measured in the same font,
    // so the two colours read as one word at any font size.
    const int waterLeft = kTextLeft + QFontMetrics(font).horizontalAdvance(QStringLiteral("tex"));
    painter.setPen(kWaterBlue);
    painter.drawText(QPoint(waterLeft, kNameBaseline), QStringLiteral("water"));
}

void DrawTagLine(QPainter& painter) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kTagFontPx);
    font.setHintingPreference(QFont::PreferFullHinting);
    painter.setFont(font);
    painter.setPen(kTagGrey);
    painter.drawText(QPoint(kTextLeft + 2, kTagBaseline), QStringLiteral("soil texture & water"));
}
}  // namespace

QImage DrawLogo() {
    QImage image(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill comes before any drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // DrawMark restores the painter's state, so the text hint set above still holds for the two
    // text calls.
    DrawMark(painter, kMarkSquare);
    DrawName(painter);
    DrawTagLine(painter);
    return image;
}

}  // namespace texwater::assets
