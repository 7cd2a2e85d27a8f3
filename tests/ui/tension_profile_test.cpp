// The tension table (Image3) and the drainage chart (Image4): surfaces made
// on the first press, every pixel of the chart for clay 20 / sand 40, the
// table's texts, and nothing kept from one press to the next.
#include <QPainter>
#include <optional>

#include "model/soilwater.h"
#include "model/texture.h"
#include "tests/kit/form_fixture.h"
#include "ui/colors.h"
#include "ui/fonts.h"

namespace {

// Clay 20, sand 40: Nw = 14 for every row.
struct ProfileRow {
    int Tension;
    int Water;
    int Air;  // Na
    int BlueTop;
};

constexpr int kWhiteTop = 57;  // 127 - 5 * 14
constexpr int kBarBottom = 126;

constexpr ProfileRow kClay20Sand40[] = {
    {15, 14, 0, 57}, {30, 14, 0, 57}, {45, 12, 1, 62}, {60, 11, 3, 72}, {75, 10, 4, 77},
    {90, 9, 5, 82},  {105, 8, 5, 82}, {120, 8, 6, 87}, {135, 7, 6, 87}, {150, 7, 7, 92},
    {165, 7, 7, 92}, {180, 6, 7, 92}, {195, 6, 8, 97}, {210, 6, 8, 97}, {225, 6, 8, 97},
};

const QColor kLightGrey(221, 221, 221);

// A pixel of the triangle picture whose texture is the given one.
std::optional<QPoint> PixelOfTexture(int clay, int sand) {
    for (int y = 19; y <= 296; ++y) {
        for (int x = 24; x <= 344; ++x) {
            if (!texwater::IsInTriangle(x, y)) continue;
            const texwater::TSoilTexture texture = texwater::TextureAt(x, y);
            if (texture.Clay == clay && texture.Sand == sand) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// The chart for clay 20 / sand 40, pixel by pixel: a light-grey surface in
// a button-face frame; per tension v a bar over columns v to v + 9, white from
// row 57 and blue from its blue top down to row 126, every rectangle with a
// one-pixel button-face outline.
QColor ExpectedChartPixel(int x, int y) {
    const QColor frame = ColorOf(TColor::clBtnFace);
    if (x == 0 || y == 0 || x == 248 || y == 136) return frame;
    for (const ProfileRow& row : kClay20Sand40) {
        const int left = row.Tension, right = row.Tension + 9;
        if (x < left || x > right || y < kWhiteTop || y > kBarBottom) continue;
        if (x == left || x == right || y == kWhiteTop || y == row.BlueTop || y == kBarBottom) return frame;
        return y > row.BlueTop ? QColor(Qt::blue) : QColor(Qt::white);
    }
    return kLightGrey;
}

// The table for clay 20 / sand 40: three texts per line at x 10, 45 and 80,
// top at y = v, in the surface font, over light grey.
QImage ExpectedTable() {
    QImage table(105, 249, QImage::Format_RGB32);
    table.fill(kLightGrey);
    QPainter painter(&table);
    painter.setPen(ColorOf(TColor::clBtnFace));
    painter.drawRect(0, 0, 104, 248);
    const QFont font = MakeFont(TFontSpec{});
    painter.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    for (const ProfileRow& row : kClay20Sand40) {
        painter.setPen(Qt::black);
        painter.drawText(10, row.Tension + ascent, QString::number(row.Tension));
        painter.setPen(Qt::blue);
        painter.drawText(45, row.Tension + ascent, QString::number(row.Water));
        painter.setPen(Qt::white);
        painter.drawText(80, row.Tension + ascent, QString::number(row.Air));
    }
    return table;
}

class TensionProfileTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_NE(ColorOf(TColor::clBtnFace), kLightGrey) << "the frame would not show";
        const std::optional<QPoint> pixel = PixelOfTexture(20, 40);
        ASSERT_TRUE(pixel.has_value());
        clay20Sand40 = *pixel;
    }

    QImage Table() const { return form->Image3->Canvas().Image().convertToFormat(QImage::Format_RGB32); }
    QImage Chart() const { return form->Image4->Canvas().Image().convertToFormat(QImage::Format_RGB32); }

    QPoint clay20Sand40;
};

TEST_F(TensionProfileTest, ChartBarsArePixelExact) {
    PressPicture(clay20Sand40);

    const QImage chart = Chart();
    ASSERT_EQ(chart.size(), QSize(249, 137));
    int wrong = 0;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            if (chart.pixelColor(x, y) != ExpectedChartPixel(x, y) && ++wrong <= 10) {
                ADD_FAILURE() << "chart pixel " << x << "," << y << " is "
                              << ::testing::PrintToString(chart.pixelColor(x, y)) << ", expected "
                              << ::testing::PrintToString(ExpectedChartPixel(x, y));
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(TensionProfileTest, TableShowsTensionWaterAndAir) {
    PressPicture(clay20Sand40);

    const QImage table = Table();
    ASSERT_EQ(table.size(), QSize(105, 249));
    EXPECT_TRUE(table == ExpectedTable()) << "the table's texts or their places differ";
}

TEST_F(TensionProfileTest, DrawingDirectlyEqualsThePress) {
    form->DrawTensionProfile(texwater::ComputeSoilWater(20, 40));
    const QImage table = Table(), chart = Chart();

    const auto pressed = ShowNewForm();
    ::PressPicture(*pressed, clay20Sand40);

    EXPECT_TRUE(table == pressed->Image3->Canvas().Image().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(chart == pressed->Image4->Canvas().Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(TensionProfileTest, SurfacesAreMadeByTheFirstPressInside) {
    PressPicture({184, 297});  // outside the triangle
    EXPECT_FALSE(form->Image3->HasCanvas());
    EXPECT_FALSE(form->Image4->HasCanvas());

    PressPicture(clay20Sand40);

    ASSERT_TRUE(form->Image3->HasCanvas());
    ASSERT_TRUE(form->Image4->HasCanvas());
    EXPECT_EQ(form->Image3->Canvas().Image().size(), QSize(105, 249));
    EXPECT_EQ(form->Image4->Canvas().Image().size(), QSize(249, 137));
    // The surfaces keep the colours last set.
    EXPECT_EQ(form->Image4->Canvas().PenColor(), TColor::clBtnFace);
    EXPECT_EQ(form->Image4->Canvas().BrushColor(), TColor::clBlue);
    EXPECT_EQ(form->Image3->Canvas().PenColor(), TColor::clBtnFace);
    EXPECT_EQ(form->Image3->Canvas().BrushColor(), TColor::LightGrey);
    EXPECT_EQ(form->Image3->Canvas().FontColor(), TColor::clWhite);
    // And the window shows them where the controls are.
    const QImage client = ClientPicture(*form);
    EXPECT_TRUE(client.copy(form->Image3->geometry()) == Table());
    EXPECT_TRUE(client.copy(form->Image4->geometry()) == Chart());
}

TEST_F(TensionProfileTest, EveryPressRedrawsEverything) {
    PressPicture(clay20Sand40);
    const QImage table = Table(), chart = Chart();

    // Bottom-right corner: the tallest bars (25 %) and the most air (16 %).
    PressPicture({344, 296});
    EXPECT_FALSE(Chart() == chart);
    EXPECT_FALSE(Table() == table);

    PressPicture(clay20Sand40);
    EXPECT_TRUE(Chart() == chart) << "a trace of the earlier press";
    EXPECT_TRUE(Table() == table) << "a trace of the earlier press";
}

TEST_F(TensionProfileTest, TallestBarsLeaveOneGreyRowUnderTheFrame) {
    PressPicture({344, 296});  // clay 0, sand 0: Nw 25; at 225 kPa Na 16

    const QImage chart = Chart();
    const QColor frame = ColorOf(TColor::clBtnFace);
    const int x = 230;  // inside the 225 kPa bar
    EXPECT_EQ(chart.pixelColor(x, 0), frame);
    EXPECT_EQ(chart.pixelColor(x, 1), kLightGrey);
    EXPECT_EQ(chart.pixelColor(x, 2), frame);
    EXPECT_EQ(chart.pixelColor(x, 3), QColor(Qt::white));
    EXPECT_EQ(chart.pixelColor(x, 81), QColor(Qt::white));
    EXPECT_EQ(chart.pixelColor(x, 82), frame);
    EXPECT_EQ(chart.pixelColor(x, 83), QColor(Qt::blue));
    EXPECT_EQ(chart.pixelColor(x, 125), QColor(Qt::blue));
    EXPECT_EQ(chart.pixelColor(x, 126), frame);
    EXPECT_EQ(chart.pixelColor(x, 127), kLightGrey);
}

}  // namespace
