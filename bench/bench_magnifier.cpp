// The cost of moving the magnifier outline one step (erase, draw, copy to the screen) against a
// full repaint, for the default design and for a very large one. Moving the outline never
// redraws the design, so its cost must not grow with the design.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "app/rug_window.h"
#include "bench_main.h"

namespace {

// A shown main window of 640 by 480 on the design view, the design sized width by height inches.
struct Window {
    QWidget host;
    TRugWindow* w = new TRugWindow(&host);
    Window(float width, float height) {
        w->Rug->Value().Rug.width = width;
        w->Rug->Value().Rug.height = height;
        benchmark::DoNotOptimize(w->Rug->Asigna(0));
        host.resize(640, 480);
        w->setGeometry(0, 0, 640, 480);
        host.show();
        QApplication::processEvents();
        w->Pages.operacion = 0;
        w->Repaint();
    }
};

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"width", "height"});
    b->Args({31, 50});    // the default design
    b->Args({400, 600});  // a very large rug
}

void BM_OutlineMove(benchmark::State& state) {
    Window win(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    if (const std::string why = win.w->Rug->Unsupported(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    // The outline's size follows the design's scale; both designs get the default design's, so
    // that the same outline moves over each: the scale of the default size laid out in the window.
    TRug& rug = *win.w->Rug;
    const SRug record = rug.Value().Rug;
    const int32_t placas = rug.TotalPlacas();
    rug.Value().Rug.width = 31;
    rug.Value().Rug.height = 50;
    rug.Paint(nullptr, 0, TRect());
    rug.Value().Rug = record;
    rug.TotalPlacas(placas);
    win.w->Command(208);
    win.w->EvMouseMove(0, TPoint(100, 100));
    int i = 0;
    for (auto _ : state) {
        const int d = (i++ & 1) ? 3 : 0;
        win.w->EvMouseMove(0, TPoint(100 + d, 100 + d));
        QApplication::processEvents();  // the copy of the canvas to the screen
    }
    state.counters["loops"] = static_cast<double>(win.w->Rug->TotalPlacas());
    state.counters["outline_w"] = win.w->Fant.x;
}
BENCHMARK(BM_OutlineMove)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state) {
    Window win(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    for (auto _ : state) {
        win.w->Repaint();
        QApplication::processEvents();
    }
    state.counters["loops"] = static_cast<double>(win.w->Rug->TotalPlacas());
}
BENCHMARK(BM_FullRepaint)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// The copy of the whole 640 by 480 canvas to the screen, nothing drawn: the yardstick of an
// outline move, which copies only the outline's strips.
void BM_CanvasCopy(benchmark::State& state) {
    Window win(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    for (auto _ : state) {
        win.w->update();
        QApplication::processEvents();
    }
    state.counters["pixels"] = static_cast<double>(win.w->width()) * win.w->height();
}
BENCHMARK(BM_CanvasCopy)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
