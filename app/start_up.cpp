/*
 * Checks that a display is there, starts Qt, decodes the pictures and runs the window until the
 * event loop ends; a failure before that ends the program with one line on stderr and exit code 1.
 */
#include "app/start_up.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <memory>

#include "app/display_check.h"
#include "app/platform_messages.h"
#include "ui/tform1.h"

int RunTexwater(const char* programName, const TResourceReader& read) {
    const std::string missing = MissingDisplay(ProcessEnvironment);
    if (!missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    // Qt keeps both for the application's life.
    char name[] = "texwater";
    char* qtArgv[] = {programName ? const_cast<char*>(programName) : name, nullptr};
    int qtArgc = 1;
    // Must be in place before QApplication is constructed, since that starts the platform. It ends
    // right after, because while it lives any fatal Qt message is reported as a platform failure.
    auto platformStart = std::make_unique<TPlatformStartMessages>();
    QApplication app(qtArgc, qtArgv);  // ends the program with one line if no display answers
    platformStart.reset();
    app.setWindowIcon(QIcon(QStringLiteral(":/assets/texwater.ico")));
    TPictures pictures;
    try {
        pictures = LoadPictures(read);
    } catch (const TPictureError& error) {
        std::fprintf(stderr, "texwater: %s\n", error.what());
        return 1;
    }
    // Declared after app and pictures, so it is destroyed before both.
    TForm1 form(pictures);
    form.show();
    app.exec();
    return 0;
}
