// Speed of the realistic preview beside the flat repaint: the default design at 1600 by 1000
// both ways in one run, with their ratio, the preview of the largest multicolour design, and a
// 4000 by 2500 PNG of it written as Export Picture and the command line write it.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <chrono>
#include <memory>

#include "bench_designs.h"
#include "bench_main.h"
#include "color/random.h"
#include "model/rug.h"
#include "output/fast_png.h"
#include "output/picture_export.h"
#include "output/realistic_renderer.h"
#include "platform/qt/qt_dc.h"
#include "scripted_window.h"

namespace {

// The flat repaint as the main window does it on a canvas of the client's size.
void FlatRepaint(TRug& rug, QImage& image) {
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtDC dc(painter, &image);
    rug.Paint(&dc, 0, TRect());
}

void PreviewRepaint(const TRealisticRenderer& renderer, QImage& image) { renderer.Render(image, QRectF(image.rect())); }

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
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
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

// The whole PNG file in memory: the preview drawn, then encoded; the drawing alone and the
// file's size beside the time.
void BM_PreviewPngLargestMulticolour(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    const TPreviewDesign copy(*rug);
    const TRealisticRenderer renderer(copy);
    const QSize size(4000, 2500);
    QByteArray bytes;
    using Clock = std::chrono::steady_clock;
    Clock::duration render{};
    for (auto _ : state) {
        // The drawing alone, outside the measured time, for the encoding's share.
        state.PauseTiming();
        auto t0 = Clock::now();
        QImage image(size, QImage::Format_RGB32);
        PreviewRepaint(renderer, image);
        render += Clock::now() - t0;
        benchmark::DoNotOptimize(image.constBits());
        state.ResumeTiming();
        if (!picture::Preview(renderer, TPictureFormat::Png, size, QPageSize(), 0, {}, bytes).empty())
            state.SkipWithError("the PNG was not written");
    }
    state.counters["png_mb"] = double(bytes.size()) / 1e6;
    state.counters["render_ms"] =
        std::chrono::duration<double, std::milli>(render).count() / double(state.iterations());
}
BENCHMARK(BM_PreviewPngLargestMulticolour)->Unit(benchmark::kMillisecond);

// The encoding alone of the same 4000 by 2500 picture: the preview's writer with each row
// filter (0 none, 1 the left neighbour's difference), and Qt's writer at its fastest (2).
void BM_PreviewPngEncode(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    const TPreviewDesign copy(*rug);
    const TRealisticRenderer renderer(copy);
    QImage image(4000, 2500, QImage::Format_RGB32);
    PreviewRepaint(renderer, image);
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        if (state.range(0) == 2) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            writer.setQuality(80);
            writer.write(image);
        } else {
            fast_png::Write(image, bytes, state.range(0) == 0 ? fast_png::TRowFilter::None : fast_png::TRowFilter::Sub);
        }
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["png_mb"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_PreviewPngEncode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
