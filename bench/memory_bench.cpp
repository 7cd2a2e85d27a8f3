// Memory over many presses, in-process on Qt's offscreen platform, each press
// through the real mouse path and onto the real clipboard. Prints, every
// EVERY presses after the warm-up: the resident size (VmRSS), the heap bytes
// the program holds (glibc's in-use arena chunks plus mmapped blocks), the
// free bytes glibc keeps inside its arenas, and the arenas' size; at the end
// the resident size again after malloc_trim() hands the free pages back.
// Resident size moves with what the allocator keeps; held heap bytes only
// with what the program keeps (hardening.memory_growth tests that figure).
// Usage: texwater_memory_bench [PRESSES [WARMUP [EVERY]]], default 10000 1000 1000
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <cstdio>
#include <memory>
#include <vector>

#include "model/texture.h"
#include "ui/pictures.h"
#include "ui/tform1.h"

namespace {

long ResidentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Inside pixels spread over the triangle, each far from the one before, so
// that every press lands on the picture and not on the marker.
std::vector<QPoint> SpreadPixels() {
    std::vector<QPoint> pixels;
    for (int i = 0; pixels.size() < 500; ++i) {
        const QPoint p(24 + (i * 97) % 321, 19 + (i * 53) % 278);
        if (texwater::IsInTriangle(p.x(), p.y())) pixels.push_back(p);
    }
    return pixels;
}

void SendButton(QWidget* target, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(target->mapTo(target->window(), at)),
                      QPointF(target->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void Press(TForm1& form, QPoint pixel) {
    SendButton(form.Image1, QEvent::MouseButtonPress, pixel);
    SendButton(form.Image1, QEvent::MouseButtonRelease, pixel);
    QApplication::processEvents();
}

void PrintRow(long presses) {
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%8ld %10ld %10zu %10zu %10zu\n", presses, ResidentKib(), (heap.uordblks + heap.hblkhd) / 1024,
                heap.fordblks / 1024, heap.arena / 1024);
}

}  // namespace

int main(int argc, char* argv[]) {
    // A benchmark, not the program: it always runs headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long presses = argc > 1 ? std::atol(argv[1]) : 10000;
    const long warmup = argc > 2 ? std::atol(argv[2]) : 1000;
    const long every = argc > 3 ? std::max(1L, std::atol(argv[3])) : 1000;

    const TPictures pictures = LoadPictures();
    auto form = std::make_unique<TForm1>(pictures);  // the real clipboard step
    form->show();
    QApplication::processEvents();
    const std::vector<QPoint> pixels = SpreadPixels();
    size_t next = 0;
    for (long i = 0; i < warmup; ++i) Press(*form, pixels[next++ % pixels.size()]);

    std::printf("%ld presses after %ld to warm up (KiB)\n", presses, warmup);
    std::printf("%8s %10s %10s %10s %10s\n", "presses", "resident", "heap held", "heap free", "arenas");
    const long residentBefore = ResidentKib();
    PrintRow(0);
    for (long i = 1; i <= presses; ++i) {
        Press(*form, pixels[next++ % pixels.size()]);
        if (i % every == 0) PrintRow(i);
    }
    const long residentAfter = ResidentKib();
    malloc_trim(0);
    std::printf("resident growth %+ld KiB; after malloc_trim(0) resident %ld KiB\n", residentAfter - residentBefore,
                ResidentKib());
    return 0;
}
