/*
 * Holds the number boxes for the three sides and draws each percentage, in one bold size, centred
 * in its three boxes. The positions come from the table alone, not from the triangle's corners, so
 * moving the triangle means editing the table too.
 */
#include "tools/assetgen/text_ink.h"
#include "tools/assetgen/triangle_art.h"
#include "tools/assetgen/triangle_layout.h"

namespace texwater::assets {

namespace {
constexpr int kScaleFontPx = 11;  // bold digits about 8 pixels tall
}  // namespace

const std::array<ScaleMark, 10>& ScaleMarks() {
    // Boxes run left, right, top, bottom with both ends included: clay 10, {27, 38, 260, 266},
    // becomes a rectangle 12 wide and 7 high in ToRectF. Being static, the array outlives the call
    // that returns a reference to it.
    static constexpr std::array<ScaleMark, 10> marks{{
        {10, {27, 38, 260, 266}, {207, 218, 39, 46}, {309, 319, 300, 307}},
        {20, {42, 54, 233, 240}, {223, 235, 68, 75}, {273, 285, 300, 307}},
        {30, {58, 69, 206, 213}, {240, 251, 96, 103}, {241, 252, 300, 307}},
        {40, {74, 85, 177, 184}, {254, 265, 122, 128}, {212, 223, 300, 307}},
        {50, {90, 101, 151, 157}, {270, 282, 152, 158}, {178, 189, 300, 307}},
        {60, {105, 116, 122, 129}, {286, 298, 178, 185}, {148, 159, 300, 307}},
        {70, {120, 131, 96, 102}, {302, 314, 207, 214}, {115, 126, 300, 307}},
        {80, {135, 146, 69, 75}, {318, 329, 233, 240}, {84, 95, 300, 307}},
        {90, {151, 163, 38, 44}, {333, 345, 261, 267}, {51, 62, 300, 307}},
        {100, {161, 179, 13, 20}, {347, 365, 290, 296}, {14, 32, 300, 307}},
    }};
    return marks;
}

void DrawScales(QPainter& painter) {
    const QFont font = BoldFont(kScaleFontPx);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    for (const ScaleMark& mark : ScaleMarks()) {
        const QString number = QString::number(mark.percent);
        for (const PixelBox& box : {mark.clay, mark.silt, mark.sand}) DrawTextCentred(painter, font, number, ToRectF(box));
    }
    painter.restore();
}

}  // namespace texwater::assets
