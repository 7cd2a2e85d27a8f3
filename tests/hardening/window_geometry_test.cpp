// The window at other sizes than its layout's and on a scaled screen. Runs
// once as it is and once with QT_SCALE_FACTOR=2: every position is in the
// layout's pixels either way, only the device pixels under them multiply.
// The shapes' outline and gap test runs once more at QT_SCALE_FACTOR=1.5.
#include <QScrollBar>
#include <QTest>
#include <cmath>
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

// The control that shows at a client pixel: the last visible one holding it.
const TControl* TopmostAt(const TForm1& form, QPoint client) {
    const auto controls = form.ClientArea()->findChildren<TControl*>(Qt::FindDirectChildrenOnly);
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if ((*it)->Visible() && (*it)->geometry().contains(client)) return *it;
    }
    return nullptr;
}

// Device pixels whose centres lie in the layout pixels first to last.
struct TSpan {
    int First;
    int Last;
};

TSpan DeviceSpan(int first, int last, qreal scale) {
    return {static_cast<int>(std::ceil(first * scale - 0.5)), static_cast<int>(std::ceil((last + 1) * scale - 0.5)) - 1};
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

// Shapes in whole layout pixels: on a screen scaled by an integer, every
// pixel of a shape that shows is a scale x scale block of the same window
// painted at scale 1 (outlines as wide on every side, fills up to the bounds,
// the marker circle round). Pictures and text have tests of their own.
TEST(Scaling, ShapesAreTheirUnscaledPixelsInBlocks) {
    TFormUnderTest t;
    ShowAndExpose(t.Form);
    PressPicture(t.Form, kPixels[0]);  // the marker over the triangle, the bars resized
    const QImage scaled = t.Form.Snapshot().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = scaled.devicePixelRatio();
    if (dpr != std::round(dpr)) GTEST_SKIP() << "a fractional scale has no whole blocks";
    const int scale = static_cast<int>(dpr);
    QImage unscaled(t.Form.viewport()->size(), QImage::Format_RGB32);
    unscaled.setDevicePixelRatio(1);
    t.Form.viewport()->render(&unscaled);

    int compared = 0;
    for (const TShape* shape : t.Form.ClientArea()->findChildren<TShape*>(Qt::FindDirectChildrenOnly)) {
        int mismatches = 0;
        QString first;
        const QRect bounds = shape->geometry();
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                if (TopmostAt(t.Form, {x, y}) != shape) continue;
                ++compared;
                const QRgb expected = unscaled.pixel(x, y);
                for (int d = 0; d < scale * scale; ++d) {
                    const QPoint device(x * scale + d % scale, y * scale + d / scale);
                    if (scaled.pixel(device) == expected) continue;
                    if (mismatches++ == 0) {
                        first = QStringLiteral("device %1,%2 is %3, layout pixel %4,%5 is %6")
                                    .arg(device.x()).arg(device.y()).arg(QColor(scaled.pixel(device)).name())
                                    .arg(x).arg(y).arg(QColor(expected).name());
                    }
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << shape->objectName().toStdString() << ": first " << first.toStdString();
    }
    EXPECT_GT(compared, t.Form.Shape1->width() * t.Form.Shape1->height() / 2) << "too few shape pixels show to tell";
}

// At any scale, fractional ones too: no side of a shape's outline vanishes,
// and the soil column's shapes leave no gap that shows the window beneath.
TEST(Scaling, ShapesKeepEveryOutlineSideAndLeaveNoGap) {
    TFormUnderTest t;
    ShowAndExpose(t.Form);
    PressPicture(t.Form, kPixels[0]);
    const QImage shot = t.Form.Snapshot().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();

    const QRect column = t.Form.Shape1->geometry();
    const TSpan columns = DeviceSpan(column.left(), column.right(), scale);
    const TSpan rows = DeviceSpan(column.top(), column.bottom(), scale);
    const QRgb background = ColorOf(kWindowLayout.Color).rgb();
    int gaps = 0;
    for (int y = rows.First; y <= rows.Last; ++y) {
        for (int x = columns.First; x <= columns.Last; ++x) {
            if (shot.pixel(x, y) == background && gaps++ == 0) ADD_FAILURE() << "first gap at device " << x << "," << y;
        }
    }
    EXPECT_EQ(gaps, 0) << "device pixels of the soil column showing the window";

    // Each side at its middle, where the shape shows: the outline's colour
    // across the side, between the layout pixels either side of it.
    int sides = 0;
    for (const TShape* shape : t.Form.ClientArea()->findChildren<TShape*>(Qt::FindDirectChildrenOnly)) {
        if (shape->PenColor() == shape->BrushColor()) continue;
        const QRgb pen = ColorOf(shape->PenColor()).rgb();
        const QRect r = shape->geometry();
        const QPoint middle = r.center();
        const struct {
            const char* Name;
            QPoint Outline;
            bool Vertical;  // a left or right side: look across it along a row
        } kSides[] = {{"left", {r.left(), middle.y()}, true},
                      {"right", {r.right(), middle.y()}, true},
                      {"top", {middle.x(), r.top()}, false},
                      {"bottom", {middle.x(), r.bottom()}, false}};
        for (const auto& side : kSides) {
            if (TopmostAt(t.Form, side.Outline) != shape) continue;
            ++sides;
            const QPoint p = side.Outline;
            const TSpan across = side.Vertical ? DeviceSpan(p.x() - 1, p.x() + 1, scale) : DeviceSpan(p.y() - 1, p.y() + 1, scale);
            const int along = (side.Vertical ? DeviceSpan(p.y(), p.y(), scale) : DeviceSpan(p.x(), p.x(), scale)).First;
            bool found = false;
            for (int i = across.First; i <= across.Last && !found; ++i) {
                found = shot.pixel(side.Vertical ? QPoint(i, along) : QPoint(along, i)) == pen;
            }
            EXPECT_TRUE(found) << shape->objectName().toStdString() << ": no " << side.Name << " outline";
        }
    }
    EXPECT_GE(sides, 12) << "too few outline sides show to tell";
}

}  // namespace
