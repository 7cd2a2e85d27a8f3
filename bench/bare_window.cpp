// The yardstick of the start-up benchmark: a bare Qt window with the main
// window's title, position, outer size and background colour, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("To start, please clic over the texture triangle"));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(153, 180, 209));  // the main window's background
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.move(414, 151);
    window.resize(890, 640);
    window.show();
    return app.exec();
}
