#include "app/start_up.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "ui/tform1.h"

int RunTexwater(int argc, char* argv[], const TResourceReader& read) {
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/assets/texwater.ico")));
    TPictures pictures;
    try {
        pictures = LoadPictures(read);
    } catch (const TPictureError& error) {
        std::fprintf(stderr, "texwater: %s\n", error.what());
        return 1;
    }
    TForm1 form(pictures);
    form.show();
    app.exec();
    return 0;
}
