// Many presses in one run, through Qt's routing and onto the real clipboard.
// Reports the resident memory after the warm-up and at the end; fails when it
// grew by more than the given limit, when an error was reported, or when the
// last press is not shown exactly. Under valgrind it shows what leaks.
// Usage: texwater_press_loop PRESSES WARMUP [MAX_GROWTH_KIB]
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <vector>

#include "model/texture.h"
#include "press_model.h"
#include "tests/kit/form_fixture.h"

namespace {

long ResidentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Inside pixels spread over the whole triangle, each far from the one before,
// so that every press lands on the picture and not on the marker.
std::vector<QPoint> SpreadPixels() {
    std::vector<QPoint> pixels;
    for (int i = 0; pixels.size() < 500; ++i) {
        const QPoint p(24 + (i * 97) % 321, 19 + (i * 53) % 278);
        if (texwater::IsInTriangle(p.x(), p.y())) pixels.push_back(p);
    }
    return pixels;
}

struct TLoop {
    TForm1& Form;
    std::vector<QPoint> Pixels = SpreadPixels();
    size_t Next = 0;

    QPoint Press(int count) {
        QPoint last;
        for (int i = 0; i < count; ++i) {
            last = Pixels[Next++ % Pixels.size()];
            PressPicture(Form, last);
        }
        return last;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PRESSES WARMUP [MAX_GROWTH_KIB]\n", argv[0]);
        return 2;
    }
    const int presses = QByteArray(argv[1]).toInt();
    const int warmup = QByteArray(argv[2]).toInt();
    const long limit = argc > 3 ? QByteArray(argv[3]).toLong() : -1;

    TForm1 form(BuiltInPictures());  // the real clipboard step
    QStringList errors;
    form.ErrorReporter = [&errors](const QString& text) { errors << text; };
    form.show();
    TLoop loop{form};
    loop.Press(warmup);
    const long before = ResidentKib();
    const QPoint last = loop.Press(presses);
    const long growth = ResidentKib() - before;
    std::printf("%d presses after %d to warm up: resident memory %ld KiB -> %ld KiB (%+ld KiB)\n", presses, warmup,
                before, before + growth, growth);

    const QString mismatches = PressMismatches(form, last);
    if (!mismatches.isEmpty() || !errors.isEmpty()) {
        std::fprintf(stderr, "last press not shown or errors reported:\n%s\n%s\n", qPrintable(mismatches),
                     qPrintable(errors.join('\n')));
        return 1;
    }
    if (limit >= 0 && growth > limit) {
        std::fprintf(stderr, "resident memory grew by %ld KiB, more than %ld KiB\n", growth, limit);
        return 1;
    }
    return 0;
}
