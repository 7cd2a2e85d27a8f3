// One press on the triangle, whole and stage by stage, in-process on Qt's
// offscreen platform. The whole press goes through the real mouse path:
// QMouseEvent -> TControl -> Image1MouseDown -> every stage -> clipboard.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <memory>

#include "model/soilwater.h"
#include "model/texture.h"
#include "ui/pictures.h"
#include "ui/tform1.h"

namespace {

// Two inside points far apart, so that the marker left by one press never
// lies under the next: (184, 200) is loam-ish, (100, 250) sandy.
constexpr QPoint kPressA(184, 200);
constexpr QPoint kPressB(100, 250);

TForm1* form = nullptr;

texwater::TSoilWaterProps PropsAt(QPoint p) {
    const texwater::TSoilTexture texture = texwater::TextureAt(p.x(), p.y());
    return texwater::ComputeSoilWater(texture.Clay, texture.Sand);
}

void SendButton(QWidget* target, QEvent::Type type, QPoint at) {
    const QPointF local(at);
    const QPointF inWindow(target->mapTo(target->window(), at));
    const QPointF global(target->mapToGlobal(at));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, inWindow, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Marker position that a press at `at` leaves (centred on the pixel).
QPoint MarkerAfter(QPoint at) {
    return form->Image1->pos() + at - QPoint(4, 4);
}

void BM_WholePress(benchmark::State& state) {
    bool second = false;
    QPoint last;
    for (auto _ : state) {
        last = second ? kPressB : kPressA;
        second = !second;
        SendButton(form->Image1, QEvent::MouseButtonPress, last);
        SendButton(form->Image1, QEvent::MouseButtonRelease, last);
    }
    // A press that the marker or a label swallowed would time nothing.
    if (form->Shape2->pos() != MarkerAfter(last)) state.SkipWithError("press did not reach Image1MouseDown");
}
BENCHMARK(BM_WholePress)->Unit(benchmark::kMicrosecond);

void BM_TextureAt(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(texwater::TextureAt(kPressA.x(), kPressA.y()));
    }
}
BENCHMARK(BM_TextureAt);

void BM_ComputeSoilWater(benchmark::State& state) {
    const texwater::TSoilTexture texture = texwater::TextureAt(kPressA.x(), kPressA.y());
    for (auto _ : state) {
        benchmark::DoNotOptimize(texwater::ComputeSoilWater(texture.Clay, texture.Sand));
    }
}
BENCHMARK(BM_ComputeSoilWater);

void BM_DrawTensionProfile(benchmark::State& state) {
    const texwater::TSoilWaterProps props = PropsAt(kPressA);
    for (auto _ : state) form->DrawTensionProfile(props);
}
BENCHMARK(BM_DrawTensionProfile)->Unit(benchmark::kMicrosecond);

void BM_ShowResults(benchmark::State& state) {
    // Alternating textures, so that captions and bars really change.
    const texwater::TSoilWaterProps props[2] = {PropsAt(kPressA), PropsAt(kPressB)};
    bool second = false;
    for (auto _ : state) {
        form->ShowResults(props[second]);
        second = !second;
    }
}
BENCHMARK(BM_ShowResults)->Unit(benchmark::kMicrosecond);

void BM_Snapshot(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(form->Snapshot());
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMicrosecond);

void BM_ClipboardSetImage(benchmark::State& state) {
    const QImage picture = form->Snapshot();
    for (auto _ : state) QGuiApplication::clipboard()->setImage(picture);
}
BENCHMARK(BM_ClipboardSetImage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // A benchmark, not the program: it always runs headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const TPictures pictures = LoadPictures();
    auto window = std::make_unique<TForm1>(pictures);
    window->show();
    QApplication::processEvents();
    form = window.get();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
