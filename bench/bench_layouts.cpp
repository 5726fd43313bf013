// Layout and drawing speed of the shapes: the counting pass (no surface) and the drawing of every
// loop on a 1600 by 1000 image through the Qt surface, in loops per second.
#include <QImage>
#include <QPainter>
#include <memory>

#include "bench_main.h"
#include "geometry/layout_engine.h"
#include "geometry/loop_sink.h"
#include "model/rug.h"
#include "platform/qt/qt_dc.h"

namespace {

constexpr TSize kClient{1600, 1000};

struct TDesign {
    int16_t shape;
    float width, height;
};

// A rug of the design laid out in the benchmark's client size, its series fitted to the width.
struct TBenchRug {
    explicit TBenchRug(const TDesign& d) {
        rug.ClientSize(kClient);
        rug.Value().Rug.shape = d.shape;
        rug.Value().Rug.width = d.width;
        rug.Value().Rug.height = d.shape == 1 ? d.width : d.height;
        benchmark::DoNotOptimize(rug.Asigna(0));
    }
    TRug rug;
};

void SetLoops(benchmark::State& state, const TRug& rug) {
    const int first = rug.Value().PrimeraPlaca();
    state.counters["loops"] = static_cast<double>(rug.TotalPlacas() - first);
    state.counters["loops_per_s"] = benchmark::Counter(static_cast<double>(rug.TotalPlacas() - first),
                                                       benchmark::Counter::kIsIterationInvariantRate);
}

void CountingPass(benchmark::State& state, TDesign d) {
    TBenchRug b(d);
    if (!b.rug.Unsupported().empty()) {
        state.SkipWithError(b.rug.Unsupported().c_str());
        return;
    }
    b.rug.Paint(nullptr, 0, TRect());  // the design laid out once before: its half-circle points are kept
    for (auto _ : state) {
        b.rug.Paint(nullptr, 0, TRect());
        benchmark::DoNotOptimize(b.rug.TotalPlacas());
    }
    SetLoops(state, b.rug);
}

void ImagePass(benchmark::State& state, TDesign d) {
    TBenchRug b(d);
    if (!b.rug.Unsupported().empty()) {
        state.SkipWithError(b.rug.Unsupported().c_str());
        return;
    }
    QImage image(kClient.cx, kClient.cy, QImage::Format_RGB32);
    QPainter painter(&image);
    TQtDC dc(painter, &image);
    b.rug.Paint(nullptr, 0, TRect());  // a repaint: the design was laid out before, its half-circle points are kept
    for (auto _ : state) {
        // The design view: cleared to white, then the design.
        dc.SelectStockPen(TStockPen::White);
        dc.SelectStockBrush(TStockBrush::White);
        dc.Rectangle(0, 0, kClient.cx, kClient.cy);
        b.rug.Paint(&dc, 0, TRect(0, 0, kClient.cx, kClient.cy));
        benchmark::ClobberMemory();
    }
    SetLoops(state, b.rug);
}

// The default rug, a large rug of 60 by 96 inches as an oval and as a rectangle, and the largest
// designs the layouts take (650 braid widths across; the fringed rug has the most loops).
const TDesign kDefaultOval{0, 31.0f, 50.0f};
const TDesign kOval60x96{0, 60.0f, 96.0f};
const TDesign kRect60x96{2, 60.0f, 96.0f};
const TDesign kLargestOval{0, 812.5f, 682.5f};
const TDesign kLargestFringe{3, 812.5f, 682.5f};

// The layout of a design on an engine that has laid out nothing yet, against the same layout
// again on one engine, which takes the half-circle points it kept: what the first paint of a
// design in a new window or dialog, or an edit of its size, costs beyond a repaint. A new engine
// takes the half-circles other engines of the program laid (BM_FirstLayout: the design was laid
// out before, as by the main window when a dialog opens); BM_FirstLayoutColdCache empties the
// program's cache first, as at the very first layout of a design in the program.
SRug Record(const TDesign& d) {
    SRug r{};
    r.shape = d.shape;
    r.width = d.width;
    r.height = d.shape == 1 ? d.width : d.height;
    return r;
}

// One whole layout of the record on the engine, counted: its loops.
int64_t LayOut(TLayoutEngine& engine, const SRug& record, const TLayoutView& view) {
    TCountingSink sink;
    engine.Prepare(record, view);
    engine.Paint(sink);
    return sink.loops;
}

void BM_FirstLayout(benchmark::State& state, TDesign d) {
    const SRug record = Record(d);
    const TLayoutView view{.client = kClient};
    {
        TLayoutEngine before;
        LayOut(before, record, view);
    }
    int64_t loops = 0;
    for (auto _ : state) {
        TLayoutEngine engine;
        loops = LayOut(engine, record, view);
        benchmark::DoNotOptimize(loops);
    }
    state.counters["loops"] = static_cast<double>(loops);
}

void BM_FirstLayoutColdCache(benchmark::State& state, TDesign d) {
    const SRug record = Record(d);
    const TLayoutView view{.client = kClient};
    int64_t loops = 0;
    for (auto _ : state) {
        THalfCircleCache::Program().Reset();
        TLayoutEngine engine;
        loops = LayOut(engine, record, view);
        benchmark::DoNotOptimize(loops);
    }
    state.counters["loops"] = static_cast<double>(loops);
    state.counters["cache_bytes"] = static_cast<double>(THalfCircleCache::Program().Bytes());
}

void BM_WarmLayout(benchmark::State& state, TDesign d) {
    const SRug record = Record(d);
    const TLayoutView view{.client = kClient};
    TLayoutEngine engine;
    int64_t loops = 0;
    for (auto _ : state) {
        loops = LayOut(engine, record, view);
        benchmark::DoNotOptimize(loops);
    }
    state.counters["loops"] = static_cast<double>(loops);
}

BENCHMARK_CAPTURE(BM_FirstLayout, largest_oval, kLargestOval)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WarmLayout, largest_oval, kLargestOval)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstLayoutColdCache, largest_oval, kLargestOval)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstLayout, default_oval, kDefaultOval)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WarmLayout, default_oval, kDefaultOval)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstLayoutColdCache, default_oval, kDefaultOval)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountingPass, default_oval, kDefaultOval)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountingPass, oval_60x96, kOval60x96)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountingPass, rect_60x96, kRect60x96)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountingPass, largest_oval, kLargestOval)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountingPass, largest_fringe, kLargestFringe)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImagePass, default_oval, kDefaultOval)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImagePass, oval_60x96, kOval60x96)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImagePass, rect_60x96, kRect60x96)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImagePass, largest_oval, kLargestOval)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImagePass, largest_fringe, kLargestFringe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
