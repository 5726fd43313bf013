// Speed of the multicolour design at the size limit of its table: the remix of the largest
// table, the counting pass and the drawing of the largest design that table serves, and the
// copy of that design that a step of the history keeps, with its memory.
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "bench_designs.h"
#include "bench_main.h"
#include "color/random.h"
#include "model/rug.h"
#include "platform/qt/qt_dc.h"
#include "scripted_window.h"

namespace {

// A multicolour rug whose colours share 100 percent evenly.
std::unique_ptr<TRug> Rug(TScriptedWindow& win, int colours) {
    auto rug = std::make_unique<TRug>();
    rug->ClientSize(win.ClientSize());
    rug->Value().Rug.coloring = 1;
    rug->Value().Multi = std::make_unique<TMultiColor>(0);
    rug->Value().Multi->vueltas = static_cast<int16_t>(200 / colours + 200 % colours);
    for (int i = 1; i < colours; ++i) {
        TObjetoColor* c = rug->Value().Multi->Agrega();
        c->vueltas = static_cast<int16_t>(200 / colours);
        c->color[0] = TColor(40 * i % 256, 90 * i % 256, 150 * i % 256);
    }
    return rug;
}

void BM_RemixLargestTable(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = Rug(win, static_cast<int>(state.range(0)));
    rug->TotalPlacas(24 * 4999);
    TRandom::Program().Reset();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rug->CalculaMulticolor());
        benchmark::DoNotOptimize(rug->Value().multiColor[0][0]);
    }
    state.SetItemsProcessed(state.iterations() * 3 * 4999);
    state.SetLabel("picks");
}
BENCHMARK(BM_RemixLargestTable)->Arg(1)->Arg(5)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_CountLargestDesign(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    for (auto _ : state) {
        rug->Paint(nullptr, 0, TRect());
        benchmark::DoNotOptimize(rug->TotalPlacas());
    }
    state.SetItemsProcessed(state.iterations() * (rug->TotalPlacas() - 2));
    state.SetLabel("loops");
}
BENCHMARK(BM_CountLargestDesign)->Unit(benchmark::kMicrosecond);

// The copy of the largest design and putting it back; "bytes" is what the copy holds.
void BM_CopyLargestDesign(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    const TDesign copy = rug->Value();
    for (auto _ : state) {
        TDesign snapshot(rug->Value());
        benchmark::DoNotOptimize(snapshot.multiColor.Cells());
        rug->Value() = snapshot;
    }
    state.counters["bytes"] = static_cast<double>(copy.MemoryBytes());
    state.counters["table bytes"] = static_cast<double>(copy.multiColor.Held() * 3 * sizeof(int16_t));
}
BENCHMARK(BM_CopyLargestDesign)->Unit(benchmark::kMicrosecond);

// Draws the largest design fitted into a 640 by 480 canvas, as the main window paints it.
template <typename Surface>
void DrawLargestDesign(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    QImage image(640, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        Surface dc(painter, image);
        rug->Paint(&dc, 0, TRect());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * (rug->TotalPlacas() - 2));
    state.SetLabel("loops");
}

struct QtSurface : TQtDC {
    QtSurface(QPainter& p, QImage& image) : TQtDC(p, &image) {}
};

void BM_DrawLargestDesignQtDC(benchmark::State& state) { DrawLargestDesign<QtSurface>(state); }
BENCHMARK(BM_DrawLargestDesignQtDC)->Unit(benchmark::kMillisecond);

// The largest design repainted into a 1600 by 1000 canvas as the main window paints it, with its
// table spread over 5 and over 100 colours of equal share: the colour of each loop is found by
// its number, so many colours should cost about what few do.
void BM_RepaintManyColours(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state, static_cast<int>(state.range(0)));
    if (!rug) return;
    QImage image(1600, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    TQtDC dc(painter, &image);
    for (auto _ : state) {
        dc.SelectStockPen(TStockPen::White);
        dc.SelectStockBrush(TStockBrush::White);
        dc.Rectangle(0, 0, 1600, 1000);
        rug->Paint(&dc, 0, TRect(0, 0, 1600, 1000));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (rug->TotalPlacas() - 2));
    state.SetLabel("loops");
}
BENCHMARK(BM_RepaintManyColours)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
