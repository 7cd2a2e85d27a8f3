#include "ui/tform1.h"

TForm1::TForm1(QWidget* parent) : QScrollArea(parent) {
    setWindowTitle(QStringLiteral("To start, please clic over the texture triangle"));
    resize(890, 640);
}
