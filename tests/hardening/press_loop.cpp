// Many presses in one run, through Qt's routing and onto the real clipboard.
//
// After the warm-up, the same PRESSES presses run twice, and the heap bytes the
// program holds (glibc's in-use chunks plus mmapped blocks) are read before and
// after each run. A leak grows the heap in both runs alike; caches that fill
// once grow it in the first run only. So the test fails when the second run
// held more than MAX_BYTES_PER_PRESS more per press, when an error was
// reported, or when the last press is not shown exactly. Resident size is not
// a criterion: it moves with the pages the allocator keeps (see
// texwater_memory_bench). Under valgrind, without a limit, it shows what leaks.
// Usage: texwater_press_loop PRESSES WARMUP [MAX_BYTES_PER_PRESS]
#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <vector>

#include "model/texture.h"
#include "press_model.h"
#include "tests/kit/form_fixture.h"

namespace {

// Heap bytes the program holds, after Qt has run what the presses posted
// (deferred deletions among them). 0 when malloc is not glibc's, as under the
// sanitizers, whose mallinfo2() reports nothing.
size_t HeldHeapBytes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Inside pixels spread over the whole triangle, each far from the one before,
// so that every press lands on the picture and not on the marker. A run of a
// multiple of 500 presses repeats exactly the pixels of the run before.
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
    QPoint Last{};

    // Bytes the heap grew by over `count` presses (negative when it shrank).
    long HeapGrowth(int count) {
        const size_t before = HeldHeapBytes();
        for (int i = 0; i < count; ++i) {
            Last = Pixels[Next++ % Pixels.size()];
            PressPicture(Form, Last);
        }
        return static_cast<long>(HeldHeapBytes()) - static_cast<long>(before);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PRESSES WARMUP [MAX_BYTES_PER_PRESS]\n", argv[0]);
        return 2;
    }
    const int presses = QByteArray(argv[1]).toInt();
    const int warmup = QByteArray(argv[2]).toInt();
    const double limit = argc > 3 ? QByteArray(argv[3]).toDouble() : -1;

    TForm1 form(BuiltInPictures());  // the real clipboard step
    QStringList errors;
    form.ErrorReporter = [&errors](const QString& text) { errors << text; };
    form.show();
    TLoop loop{form};
    loop.HeapGrowth(warmup);
    const long first = loop.HeapGrowth(presses);
    const long second = loop.HeapGrowth(presses);
    const double perPress = presses > 0 ? static_cast<double>(second) / presses : 0;
    std::printf("%d presses twice after %d to warm up: heap held %+ld bytes in the first run, "
                "%+ld bytes (%+.1f a press) in the second\n",
                presses, warmup, first, second, perPress);

    const QString mismatches = PressMismatches(form, loop.Last);
    if (!mismatches.isEmpty() || !errors.isEmpty()) {
        std::fprintf(stderr, "last press not shown or errors reported:\n%s\n%s\n", qPrintable(mismatches),
                     qPrintable(errors.join('\n')));
        return 1;
    }
    if (limit < 0) return 0;
    if (HeldHeapBytes() == 0) {
        std::fprintf(stderr, "no heap figures: malloc is not glibc's (a sanitizer's?), nothing measured\n");
        return 1;
    }
    if (perPress > limit) {
        std::fprintf(stderr, "the heap grew by %.1f bytes a press in the second run, more than %g\n", perPress, limit);
        return 1;
    }
    return 0;
}
