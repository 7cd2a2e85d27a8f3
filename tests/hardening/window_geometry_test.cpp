// The window at other sizes than its layout's and on a scaled screen. Runs
// once as it is and once with QT_SCALE_FACTOR=2: every position is in the
// layout's pixels either way, only the device pixels under them multiply.
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "mouse_driver.h"
#include "press_model.h"
#include "tests/kit/form_fixture.h"
#include "tests/kit/form_state.h"
#include "tests/kit/qt_printers.h"
#include "ui/layout.h"

namespace {

// Pixels inside the triangle, each far from the next (never under the marker
// the previous one left) and clear of the texture labels at the edges.
const std::vector<QPoint> kPixels = {{184, 200}, {60, 280}, {300, 280}, {120, 150},
                                     {200, 100}, {184, 40}, {90, 240},  {280, 250}};

double ScaleOfEnvironment() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }

void ShowAndExpose(TForm1& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

bool Visible(const TForm1& form, QPoint pixel) {
    return form.viewport()->rect().contains(WindowPointOf(form, form.Image1->pos() + pixel).toPoint());
}

TEST(WindowSize, SmallerWindowScrollsAndPressesReadThePixelUnderThePointer) {
    TFormUnderTest t;
    ShowAndExpose(t.Form);
    const TFormState layout = CaptureLayout(t.Form);
    t.Form.resize(420, 300);
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.Form.horizontalScrollBar()->isVisible());
    ASSERT_TRUE(t.Form.verticalScrollBar()->isVisible());
    EXPECT_TRUE(CaptureLayout(t.Form) == layout) << "controls moved or changed size";

    const QPoint scrolls[] = {{0, 0}, {260, 120}, {t.Form.horizontalScrollBar()->maximum(), 80}};
    for (const QPoint scroll : scrolls) {
        t.Form.horizontalScrollBar()->setValue(scroll.x());
        t.Form.verticalScrollBar()->setValue(scroll.y());
        int pressed = 0;
        for (const QPoint pixel : kPixels) {
            if (!Visible(t.Form, pixel)) continue;
            SCOPED_TRACE(testing::Message() << "scrolled to " << scroll.x() << "," << scroll.y() << ", pixel "
                                            << pixel.x() << "," << pixel.y());
            PressPicture(t.Form, pixel);
            ++pressed;
            EXPECT_EQ(PressMismatches(t.Form, pixel), QString());
            EXPECT_EQ(t.Form.horizontalScrollBar()->value(), scroll.x()) << "the view jumped";
            EXPECT_EQ(t.Form.verticalScrollBar()->value(), scroll.y()) << "the view jumped";
        }
        EXPECT_GE(pressed, 2) << "scroll " << scroll.x() << "," << scroll.y() << " shows too little of the triangle";
    }
}

TEST(WindowSize, LargerWindowOnlyGrowsTheBackground) {
    TFormUnderTest t;
    ShowAndExpose(t.Form);
    PressPicture(t.Form, kPixels[0]);
    const TFormState pressed = CaptureLayout(t.Form);
    const QImage before = t.Form.Snapshot();

    t.Form.resize(1300, 900);
    QCoreApplication::processEvents();

    EXPECT_TRUE(CaptureLayout(t.Form) == pressed) << DescribeDifference(pressed, CaptureLayout(t.Form)).toStdString();
    EXPECT_FALSE(t.Form.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(t.Form.verticalScrollBar()->isVisible());
    const QImage after = t.Form.Snapshot();
    const qreal dpr = after.devicePixelRatio();
    ASSERT_EQ(after.size(), QSize(1300, 900) * dpr);
    EXPECT_EQ(after.copy(QRect(QPoint(0, 0), before.size())), before) << "the old area changed";
    const QRgb background = ColorOf(kWindowLayout.Color).rgb();
    for (int y = 0; y < after.height(); y += 7) {
        for (int x = before.width(); x < after.width(); x += 7) ASSERT_EQ(after.pixel(x, y), background) << x << "," << y;
    }
    for (int y = before.height(); y < after.height(); y += 7) {
        for (int x = 0; x < before.width(); x += 7) ASSERT_EQ(after.pixel(x, y), background) << x << "," << y;
    }
    PressPicture(t.Form, kPixels[1]);
    EXPECT_EQ(PressMismatches(t.Form, kPixels[1]), QString());
}

TEST(Scaling, PositionsAreTheLayoutsWhateverTheScreenScale) {
    TFormUnderTest t;
    ShowAndExpose(t.Form);
    EXPECT_EQ(t.Form.devicePixelRatioF(), ScaleOfEnvironment());
    const auto controls = t.Form.ClientArea()->findChildren<TControl*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), kControlLayout.size());
    for (size_t i = 0; i < kControlLayout.size(); ++i) {
        const TControlLayout& spec = kControlLayout[i];
        if (qobject_cast<TLabel*>(controls[i])) continue;  // labels measure their captions
        EXPECT_EQ(controls[i]->geometry(), QRect(spec.Left, spec.Top, spec.Width, spec.Height)) << spec.Name;
    }
}

// Every device pixel of a layout pixel reads that picture pixel: with a scale
// of 2, a press at the right or lower half of a pixel still names it.
TEST(Scaling, EveryDevicePixelOfAPixelReadsThatPicturePixel) {
    TFormUnderTest t;
    ShowAndExpose(t.Form);
    const qreal dpr = t.Form.devicePixelRatioF();
    TMouseDriver driver(t.Form.windowHandle());
    for (int sub = 0; sub < dpr * dpr; ++sub) {
        const QPointF offset(qreal(sub % int(dpr)) / dpr, qreal(sub / int(dpr)) / dpr);
        for (const QPoint pixel : kPixels) {
            SCOPED_TRACE(testing::Message() << "pixel " << pixel.x() << "," << pixel.y() << " + " << offset.x()
                                            << "," << offset.y());
            const QPointF at = WindowPointOf(t.Form, QPointF(t.Form.Image1->pos() + pixel) + offset);
            driver.Press(at, Qt::LeftButton, {});
            driver.Release(at, Qt::LeftButton, {});
            EXPECT_EQ(PressMismatches(t.Form, pixel), QString());
        }
    }
}

// The snapshot has the device pixels of the screen: each picture pixel is a
// dpr x dpr block of the triangle picture's colour.
TEST(Scaling, SnapshotHasTheScreensDevicePixels) {
    TFormUnderTest t;
    ShowAndExpose(t.Form);
    PressPicture(t.Form, kPixels[0]);
    const QImage snapshot = t.Form.Snapshot();
    const qreal dpr = t.Form.devicePixelRatioF();
    EXPECT_EQ(snapshot.devicePixelRatio(), dpr);
    ASSERT_EQ(snapshot.size(), t.Form.viewport()->size() * dpr);
    const QImage& triangle = BuiltInPictures().Triangle;
    const int scale = qRound(dpr);
    for (const QPoint pixel : kPixels) {
        if (pixel == kPixels[0]) continue;  // under the marker
        const QPoint client = t.Form.Image1->pos() + pixel;
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                EXPECT_EQ(QColor(snapshot.pixel(client.x() * scale + dx, client.y() * scale + dy)),
                          QColor(triangle.pixel(pixel)))
                    << "pixel " << pixel.x() << "," << pixel.y() << " device +" << dx << ",+" << dy;
            }
        }
    }
}

}  // namespace
