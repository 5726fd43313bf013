// Speed of the realistic preview beside the flat repaint: the default design at 1600 by 1000
// both ways in one run, with their ratio, and the preview of the largest multicolour design.
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>

#include "bench_designs.h"
#include "bench_main.h"
#include "color/random.h"
#include "model/rug.h"
#include "platform/qt/qt_dc.h"
#include "output/realistic_renderer.h"
#include "scripted_window.h"

namespace {

// The flat repaint as the main window does it on a canvas of the client's size.
void FlatRepaint(TRug& rug, QImage& image) {
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtDC dc(painter, &image);
    rug.Paint(&dc, 0, TRect());
}

void PreviewRepaint(const TRealisticRenderer& renderer, QImage& image) {
    renderer.Render(image, QRectF(image.rect()));
}

// Both in turn on the same design at the same size, in the same run.
void BM_PreviewAgainstFlat(benchmark::State& state) {
    TScriptedWindow win;
    win.size = TSize{1600, 1000};
    auto rug = DefaultDesign(win);
    const TPreviewDesign copy(*rug);
    const TRealisticRenderer renderer(copy);
    QImage image(1600, 1000, QImage::Format_RGB32);
    using Clock = std::chrono::steady_clock;
    Clock::duration flat{}, preview{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        FlatRepaint(*rug, image);
        auto t1 = Clock::now();
        PreviewRepaint(renderer, image);
        auto t2 = Clock::now();
        flat += t1 - t0;
        preview += t2 - t1;
        benchmark::DoNotOptimize(image.constBits());
    }
    const double n = double(state.iterations());
    const double flatMs = std::chrono::duration<double, std::milli>(flat).count() / n;
    const double previewMs = std::chrono::duration<double, std::milli>(preview).count() / n;
    state.counters["flat_ms"] = flatMs;
    state.counters["preview_ms"] = previewMs;
    state.counters["ratio"] = previewMs / flatMs;
    state.counters["loops"] = double(renderer.Loops());
}
BENCHMARK(BM_PreviewAgainstFlat)->MinTime(2.0)->Unit(benchmark::kMillisecond);

// The largest multicolour design the table serves, previewed at 1600 by 1000 and at 4000 by
// 2500, where its lobes are shaded.
void BM_PreviewLargestMulticolour(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win);
    if (!rug) {
        state.SkipWithError("the largest design does not fit the table");
        return;
    }
    const TPreviewDesign copy(*rug);
    const TRealisticRenderer renderer(copy);
    QImage image(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), QImage::Format_RGB32);
    for (auto _ : state) {
        PreviewRepaint(renderer, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["loops"] = double(renderer.Loops());
}
BENCHMARK(BM_PreviewLargestMulticolour)->Args({1600, 1000})->Args({4000, 2500})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
