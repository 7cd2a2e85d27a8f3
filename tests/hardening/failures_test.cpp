// What the desktop and a broken build can do to the window: a clipboard that
// fails, a clipboard that another program owns, built-in pictures that are
// damaged.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "picture_damage.h"
#include "press_model.h"
#include "tests/kit/form_fixture.h"
#include "tests/kit/form_state.h"
#include "tests/kit/qt_printers.h"
#include "ui/jpeg.h"

namespace {

constexpr QPoint kFirstPixel{184, 200};
constexpr QPoint kSecondPixel{60, 280};

// Returns void because ASSERT_TRUE leaves the function it stands in with a plain return. A window
// not exposed in time is recorded as a failure, but the calling test carries on.
void ShowAndExpose(TForm1& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

TEST(ClipboardFailure, PressKeepsItsEarlierStagesReportsTheErrorAndTheNextPressWorks) {
    TFormUnderTest driven;
    ShowAndExpose(driven.Form);
    TFormUnderTest reference;  // the same press with a working clipboard
    reference.Form.Image1MouseDown(reference.Form.Image1,
                                   {Qt::LeftButton, {}, kFirstPixel.x(), kFirstPixel.y()});
    // Takes the place of the fixture's counting sink. The fixture's reporter still fills Errors,
    // so no message box opens to hold up the press.
    driven.Form.ClipboardSink = [](const QImage&) {
        throw std::runtime_error("Cannot open clipboard: held by another program");
    };

    PressPicture(driven.Form, kFirstPixel);

    EXPECT_EQ(driven.Errors, QStringList{"Cannot open clipboard: held by another program"});
    EXPECT_EQ(PressMismatches(driven.Form, kFirstPixel), QString());
    const TFormState expected = CaptureLayout(reference.Form);
    EXPECT_TRUE(CaptureLayout(driven.Form) == expected)
        << DescribeDifference(expected, CaptureLayout(driven.Form)).toStdString();

    int images = 0;
    // Errors is not cleared between the presses, so its size of 1 below means that the second
    // press added no report.
    driven.Form.ClipboardSink = [&images](const QImage&) { ++images; };
    PressPicture(driven.Form, kSecondPixel);
    EXPECT_EQ(images, 1);
    EXPECT_EQ(driven.Errors.size(), 1);
    EXPECT_EQ(PressMismatches(driven.Form, kSecondPixel), QString());
}

// The default report: a modal message box with the error's text, after which
// the window takes presses again.
TEST(ClipboardFailure, DefaultReportIsAMessageBoxWithTheErrorText) {
    TForm1 form(BuiltInPictures());
    ShowAndExpose(form);
    form.ClipboardSink = [](const QImage&) { throw std::runtime_error("Clipboard busy"); };
    QString shown;
    QTimer closer;  // answers the box once it is up
    // The box holds up the press until it is answered, so the timer must be running beforehand. A
    // tick that finds no message box yet returns and leaves the next try to the tick 10 ms later.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = box->text();
        box->accept();
        closer.stop();
    });
    closer.start(10);

    PressPicture(form, kFirstPixel);

    EXPECT_EQ(shown, QStringLiteral("Clipboard busy"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    form.ClipboardSink = [](const QImage&) {};
    PressPicture(form, kSecondPixel);
    EXPECT_EQ(PressMismatches(form, kSecondPixel), QString());
}

TEST(Clipboard, APressReplacesWhatAnotherProgramPutThere) {
    // The clipboard takes ownership of this object and deletes it once replaced, so it must not be
    // used after the press. It carries two formats to show that the press replaces the whole
    // content instead of adding a picture to it.
    auto* other = new QMimeData;
    other->setText(QStringLiteral("another program's text"));
    other->setData(QStringLiteral("application/x-other-program"), "private data");
    QGuiApplication::clipboard()->setMimeData(other);
    TForm1 form(BuiltInPictures());  // the real clipboard step
    ShowAndExpose(form);

    PressPicture(form, kFirstPixel);

    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->hasText());
    EXPECT_FALSE(now->hasFormat(QStringLiteral("application/x-other-program")));
    ASSERT_TRUE(now->hasImage());
    // QImage equality also compares the pixel format, so both sides are brought to RGB32 first.
    const QImage held = qvariant_cast<QImage>(now->imageData()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(held, form.Snapshot().convertToFormat(QImage::Format_RGB32));
}

class DamagedPicture : public testing::TestWithParam<std::tuple<const char*, TDamage>> {};

TEST_P(DamagedPicture, LoadingFailsWithAMessageNamingThePicture) {
    const auto [path, damage] = GetParam();
    try {
        LoadPictures(DamagingReader(QString::fromLatin1(path), damage));
        ADD_FAILURE() << "the damaged picture was accepted";
    } catch (const TPictureError& error) {
        const std::string message = error.what();
        // Only the start of the message is fixed; what follows the path is left open.
        EXPECT_TRUE(message.starts_with(std::string("Cannot decode picture ") + path)) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPictureEveryDamage, DamagedPicture,
    testing::Combine(testing::ValuesIn(kPicturePaths), testing::ValuesIn(kDamages)),
    [](const auto& info) {
        // GoogleTest names may hold only letters, digits and underscores, so the directory is cut
        // off and the dot replaced: :/assets/logo.jpg with a damage named Truncated gives
        // logo_jpg_Truncated.
        QString name = QString::fromLatin1(std::get<0>(info.param)).section('/', -1);
        name.replace('.', '_');
        return name.toStdString() + "_" + NameOf(std::get<1>(info.param));
    });

// The intact pictures load: the damage, not the reader, makes the failures.
TEST(DamagedPicture, IntactPicturesLoad) {
    const TPictures pictures = LoadPictures(ReadResource);
    EXPECT_FALSE(pictures.Triangle.isNull());
    EXPECT_FALSE(pictures.Arrow.isNull());
    EXPECT_FALSE(pictures.Logo.isNull());
}

// Every cut of a JPEG, byte by byte near both ends and in steps in between,
// decodes to an error, never to a crash or a partly grey picture.
TEST(DamagedJpeg, EveryTruncationIsAnError) {
    const QByteArray jpeg = ReadResource(QStringLiteral(":/assets/logo.jpg"));
    ASSERT_FALSE(DecodeJpeg(jpeg).Image.isNull());
    // The full length is left out, since that one decodes. With 1000 bytes, the lengths 0 to 64
    // are each tried, then 101, 138 and so on in steps of 37 up to 952, which is past 936, and
    // from there each length to 999.
    for (qsizetype length = 0; length < jpeg.size(); length += length < 64 || length > jpeg.size() - 64 ? 1 : 37) {
        const TJpegResult result = DecodeJpeg(jpeg.left(length));
        EXPECT_TRUE(result.Image.isNull()) << "cut at " << length << " of " << jpeg.size();
        EXPECT_FALSE(result.Error.isEmpty()) << "cut at " << length;
    }
}

TEST(DamagedJpeg, GarbageAndBrokenMarkersAreErrors) {
    const QByteArray jpeg = ReadResource(QStringLiteral(":/assets/logo.jpg"));
    QByteArray noStart = jpeg;
    // Writing through operator[] detaches this copy, so jpeg stays intact for the variants made
    // from it below.
    noStart[1] = '\x00';  // SOI marker FF D8 broken
    QByteArray noise = Damaged(jpeg, TDamage::Garbage);
    QByteArray badHeader = jpeg;
    // Bytes 0 and 1 keep the start marker, so decoding gets past it and meets the overwritten
    // bytes 2 to 39. The size bound keeps the loop inside a shorter picture.
    for (int i = 2; i < 40 && i < badHeader.size(); ++i) badHeader[i] = '\xff';
    // The last entry is a start marker with nothing behind it.
    for (const QByteArray& data : {noStart, noise, badHeader, QByteArray("\xff\xd8", 2)}) {
        const TJpegResult result = DecodeJpeg(data);
        EXPECT_TRUE(result.Image.isNull()) << data.left(8).toHex().toStdString();
        EXPECT_FALSE(result.Error.isEmpty()) << data.left(8).toHex().toStdString();
    }
}

}  // namespace
