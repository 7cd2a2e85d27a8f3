// The snapshot after a press: the client area painted from the controls as
// the press left them, put on the clipboard in place of what it held; and a
// clipboard that fails.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <stdexcept>

#include "tests/kit/form_fixture.h"
#include "ui/colors.h"

namespace {

// A pixel of the soil column that the press at (24, 296) turns from the
// field-capacity bar's blue into the saturation bar's sky blue.
constexpr QPoint kColumnPixel{800, 490};

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST_F(FormTest, SnapshotIsTheClientAreaAsThePressLeftIt) {
    PutSentinelOnClipboard();
    ASSERT_EQ(ClientPicture(*form).pixelColor(kColumnPixel), ColorOf(TColor::clBlue));

    PressPicture({24, 296});

    ASSERT_EQ(clipboardImages.size(), 1u);
    const QImage snapshot = Rgb(clipboardImages.front());
    EXPECT_EQ(snapshot.size(), form->ClientArea()->size());
    EXPECT_EQ(snapshot.size(), form->viewport()->size());
    EXPECT_TRUE(snapshot == ClientPicture(*form)) << "differs from a grab of the client area";
    EXPECT_EQ(snapshot.pixelColor(kColumnPixel), ColorOf(TColor::clSkyBlue));
    EXPECT_EQ(snapshot.pixelColor(kTriangleOrigin + QPoint(24, 296)), QColor(Qt::white)) << "marker centre";

    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->hasText()) << "the earlier content stays on the clipboard";
    EXPECT_TRUE(Rgb(QGuiApplication::clipboard()->image()) == snapshot);
}

TEST_F(FormTest, SnapshotIsCompleteWhileTheWindowIsHidden) {
    form->hide();
    form->Image1MouseDown(form->Image1, {Qt::LeftButton, Qt::NoModifier, 24, 296});

    ASSERT_EQ(clipboardImages.size(), 1u);
    const QImage snapshot = Rgb(clipboardImages.front());
    EXPECT_TRUE(snapshot == ClientPicture(*form));
    EXPECT_EQ(snapshot.pixelColor(kColumnPixel), ColorOf(TColor::clSkyBlue));
}

TEST_F(FormTest, FailingClipboardKeepsTheEarlierStagesAndTheNextPressWorks) {
    PutSentinelOnClipboard();
    form->ClipboardSink = [](const QImage&) { throw std::runtime_error("clipboard held by another program"); };

    PressPicture({184, 200});

    EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("clipboard held by another program")});
    errors.clear();
    EXPECT_EQ(form->Shape2->pos(), QPoint(428, 228));
    EXPECT_EQ(form->LabArcilla->Caption(), QStringLiteral("34"));
    EXPECT_TRUE(form->Image3->HasCanvas());
    EXPECT_TRUE(form->Image4->HasCanvas());
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" Graphic on clip-board, ready to paste..."));
    EXPECT_EQ(form->LabSat->Caption(), QStringLiteral("50 %"));
    EXPECT_EQ(form->LabTiemPerco->Caption(), QStringLiteral("104 h"));
    EXPECT_TRUE(ClipboardHoldsSentinel());

    form->ClipboardSink = [this](const QImage& image) { clipboardImages.push_back(image); };
    PressPicture({24, 296});

    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(clipboardImages.size(), 1u);
    EXPECT_EQ(form->LabSat->Caption(), QStringLiteral("30 %"));
}

}  // namespace
