// What the icon writer refuses: images it cannot store as 16 colours.
#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>

#include "tools/assetgen/ico_writer.h"

namespace texwater::assets::test {
namespace {

// The table gets distinct greys, but fill(0) sets every pixel to entry 0. With 17 colours the
// image still shows one, so that case turns on the size of the colour table, not on the colours
// drawn.
QImage Indexed(int width, int height, int colours) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) table.push_back(qRgb(i, i, i));
    image.setColorTable(table);
    image.fill(0);
    return image;
}

TEST(IcoWriter, RefusesImagesThatAreNot16ColourIconSizes) {
    struct Case {
        const char* name;
        QImage image;
    };
    const Case cases[] = {
        {"true colour", QImage(16, 16, QImage::Format_RGB32)},
        {"17 colours", Indexed(16, 16, 17)},
        {"wider than 256", Indexed(257, 16, 16)},
        {"empty", QImage()},
    };
    for (const Case& c : cases) EXPECT_THROW(EncodeIco4({c.image}), std::invalid_argument) << c.name;
    // Both upper limits met exactly, 256 pixels and 16 entries, and the call also takes images of
    // different sizes together.
    EXPECT_NO_THROW(EncodeIco4({Indexed(256, 256, 16), Indexed(1, 1, 2)}));
}

}  // namespace
}  // namespace texwater::assets::test
