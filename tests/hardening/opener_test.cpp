// The desktop's opener as the two links reach it, with a fake xdg-open first
// on PATH that records its arguments. An address full of shell characters
// arrives as one argument, exactly as built, and runs nothing; with no opener
// on the machine a click shows nothing and leaves the hand point.
//
// Opener.* needs the xcb platform (run_x11.sh), where Qt's own opener works;
// MissingOpener.* runs on any platform.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/kit/form_fixture.h"
#include "tests/kit/form_state.h"
#include "tests/kit/qt_printers.h"

namespace {

// Longest wait for the window or the opener, in ms: far more than a loaded
// machine needs, since a passing test never reaches it.
constexpr int kWaitLimitMs = 30000;

// A PATH of its own for the test: the given directory alone, or first.
class TPathOverride {
public:
    TPathOverride(const QString& dir, bool alone)
        : saved_(qgetenv("PATH")) {
        qputenv("PATH", alone ? dir.toLocal8Bit() : dir.toLocal8Bit() + ':' + saved_);
    }
    ~TPathOverride() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

// xdg-open that writes its arguments, each NUL-terminated, to a file "call"
// beside itself. One for the whole run, first on PATH: Qt keeps the opener it
// found first.
class TFakeOpener {
public:
    static TFakeOpener& Shared() {
        static TFakeOpener opener;
        return opener;
    }

    void Clear() { QFile::remove(CallFile()); }

    // Arguments of the call made since Clear(); empty list when none came.
    QStringList WaitForCall() {
        if (!QTest::qWaitFor([this] { return QFile::exists(CallFile()); }, kWaitLimitMs)) return {};
        QFile call(CallFile());
        call.open(QIODevice::ReadOnly);
        QStringList arguments = QString::fromLatin1(call.readAll()).split(QChar(0));
        arguments.removeLast();  // after the last terminator
        return arguments;
    }

private:
    TFakeOpener() : path_(dir_.path(), false) {
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n"
                     "out=\"$(dirname \"$0\")/call\"\n"
                     "printf '%s\\0' \"$@\" >\"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString CallFile() const { return dir_.filePath(QStringLiteral("call")); }
    QTemporaryDir dir_;
    TPathOverride path_;
};

void ShowAndExpose(TForm1& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kWaitLimitMs));
}

struct TCaptionCase {
    const char* Name;
    QString Caption;  // SCRATCH stands for a scratch directory
};

void PrintTo(const TCaptionCase& c, std::ostream* out) { *out << c.Name; }

class Opener : public testing::TestWithParam<TCaptionCase> {};

TEST_P(Opener, ReceivesTheLabelsAddressAsOneArgumentAndRunsNothing) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through run_x11.sh";
    TFakeOpener& opener = TFakeOpener::Shared();
    opener.Clear();
    QTemporaryDir scratch;
    TFormUnderTest t;
    ShowAndExpose(t.Form);
    t.Form.LabDorvan->SetCaption(QString(GetParam().Caption).replace(QStringLiteral("SCRATCH"), scratch.path()));

    ClickClient(t.Form, CenterOf(t.Form.LabDorvan));

    EXPECT_EQ(opener.WaitForCall(), QStringList{LabDorvanAddress(t.Form)});
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
        << "a shell ran part of the address";
    EXPECT_EQ(t.Form.LabDorvan->Cursor(), Qt::PointingHandCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, Opener,
    testing::Values(TCaptionCase{"PlainHost", QStringLiteral("texwater.example.org")},
                    TCaptionCase{"ShellCharacters", QStringLiteral("a;touch SCRATCH/pwned$(id)|b&c'd\"e")},
                    TCaptionCase{"CommandSubstitution", QStringLiteral("`touch SCRATCH/pwned`$(touch SCRATCH/pwned2)")},
                    TCaptionCase{"BlanksAndQuotesInThePath", QStringLiteral("texwater.example.org/a b\"c'd")},
                    TCaptionCase{"CapitalsQtWouldLowerCase", QStringLiteral("TexWater.Example.ORG")}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Opener, LogoOpensItsAddressAsOneArgument) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through run_x11.sh";
    TFakeOpener& opener = TFakeOpener::Shared();
    opener.Clear();
    TFormUnderTest t;
    ShowAndExpose(t.Form);

    ClickClient(t.Form, CenterOf(t.Form.Kavro_logo));

    EXPECT_EQ(opener.WaitForCall(), QStringList{LogoAddress()});
    EXPECT_EQ(t.Form.Kavro_logo->Cursor(), Qt::PointingHandCursor);
}

// No opener anywhere on PATH: every kind of address, through Qt or directly.
TEST(MissingOpener, ClicksShowNothingChangeNothingAndEndOnTheHandPoint) {
    QTemporaryDir empty;
    TPathOverride path(empty.path(), true);
    TFormUnderTest t;
    ShowAndExpose(t.Form);
    for (const QString& caption : {QStringLiteral("texwater.example.org"), QStringLiteral("a;b c")}) {
        SCOPED_TRACE(caption.toStdString());
        t.Form.LabDorvan->SetCaption(caption);
        const TFormState before = CaptureLayout(t.Form);
        ClickClient(t.Form, CenterOf(t.Form.LabDorvan));
        ClickClient(t.Form, CenterOf(t.Form.Kavro_logo));
        // Opening runs within the click; what it may have queued (a window a
        // failure might open) runs now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        EXPECT_TRUE(CaptureLayout(t.Form) == before) << DescribeDifference(before, CaptureLayout(t.Form)).toStdString();
        EXPECT_EQ(t.Form.LabDorvan->Cursor(), Qt::PointingHandCursor);
        EXPECT_EQ(t.Form.Kavro_logo->Cursor(), Qt::PointingHandCursor);
        EXPECT_EQ(t.Errors, QStringList());
        EXPECT_EQ(t.ClipboardImages, 0);
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            EXPECT_TRUE(window == &t.Form || !window->isVisible()) << "a window appeared: "
                                                                    << window->metaObject()->className();
        }
    }
}

}  // namespace
