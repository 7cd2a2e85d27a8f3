// Start-up: the application with its icon, the one window, the event loop.
// Takes no command line and reads no file, setting or environment of its own.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "ui/pictures.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/assets/texwater.ico")));
    TPictures pictures;
    try {
        pictures = LoadPictures();
    } catch (const TPictureError& error) {
        std::fprintf(stderr, "texwater: %s\n", error.what());
        return 1;
    }
    TForm1 form(pictures);
    form.show();
    app.exec();
    return 0;
}
