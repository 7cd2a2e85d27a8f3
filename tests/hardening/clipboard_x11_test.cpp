// Another program owns the clipboard (xclip, holding a text) when a press
// comes: the press takes the clipboard over, and other programs then find our
// picture there and that text no more. Needs the xcb platform (run_x11.sh).
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "press_model.h"
#include "tests/kit/form_fixture.h"
#include "tests/kit/qt_printers.h"

namespace {

// Longest wait for xclip or the window, in ms: far more than a loaded machine
// needs, since a passing test never reaches it.
constexpr int kWaitLimitMs = 30000;

// Runs xclip to its end while this process keeps serving the clipboard.
QString Xclip(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    if (!input.isEmpty()) {
        // It serves the clipboard from a child of its own: keep that child off our pipes.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    process.start(QStringLiteral("xclip"), QStringList{"-selection", "clipboard"} + arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, kWaitLimitMs)) {
        ADD_FAILURE() << "xclip " << arguments.join(' ').toStdString() << " did not finish";
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QStringList ClipboardTargets() {
    return Xclip({"-o", "-t", "TARGETS"}).split('\n', Qt::SkipEmptyParts);
}

TEST(ClipboardOwner, APressTakesTheClipboardFromAnotherProgram) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through run_x11.sh";
    // xclip stays in the background, owning the clipboard, until it loses it.
    Xclip({"-i"}, "another program's text");
    ASSERT_TRUE(QTest::qWaitFor([] { return ClipboardTargets().contains("UTF8_STRING"); }, kWaitLimitMs));
    EXPECT_FALSE(QGuiApplication::clipboard()->ownsClipboard());

    TForm1 form(BuiltInPictures());  // the real clipboard step
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kWaitLimitMs));
    PressPicture(form, {184, 200});

    EXPECT_EQ(PressMismatches(form, {184, 200}), QString());
    EXPECT_TRUE(QGuiApplication::clipboard()->ownsClipboard());
    const QStringList targets = ClipboardTargets();
    EXPECT_TRUE(targets.contains("image/png")) << targets.join(' ').toStdString();
    EXPECT_FALSE(targets.contains("UTF8_STRING")) << targets.join(' ').toStdString();
    EXPECT_EQ(Xclip({"-o"}), QString());
    // Owning it at exit, Qt would wait seconds for a clipboard manager.
    QGuiApplication::clipboard()->clear();
}

}  // namespace
