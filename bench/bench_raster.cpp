// Repaint speed of a design on a 640 by 480 image, through QPainter and through the exact
// rasteriser, for the largest multicolour design the table serves and for the default design;
// with the layout alone and the bare polygon fills beside them, to show what bounds a repaint.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>
#include <vector>

#include "bench_designs.h"
#include "bench_main.h"
#include "color/random.h"
#include "model/rug.h"
#include "platform/null_dc.h"
#include "platform/qt/painted_image.h"
#include "platform/qt/qt_dc.h"
#include "platform/raster.h"
#include "recording_dc.h"
#include "scripted_window.h"
#include "ui/pages.h"

namespace {

std::unique_ptr<TRug> Design(TScriptedWindow& win, int which) {
    return which == 0 ? LargestMulticolour(win) : DefaultDesign(win);
}

void Designs(benchmark::internal::Benchmark* b) { b->ArgName("largest_multicolour_0_default_1")->Arg(0)->Arg(1); }

// A surface that draws nothing, but lets no polygon be optimised away: what is left is the
// layout and the loop colouring.
class TLayoutOnlyDC : public TNullDC {
public:
    void Polygon(const TPoint* p, int) override { benchmark::DoNotOptimize(p); }
    void LoopPolygon(const TPoint* p, int, TColor, bool) override { benchmark::DoNotOptimize(p); }
};

// QPainter as it is plainly used for a loop: a cosmetic one-pixel pen and a solid brush, one
// drawPolygon. This is the cost the rasteriser is measured against.
class TPainterDC : public TNullDC {
public:
    explicit TPainterDC(QPainter& p) : p_(p) { p_.setRenderHint(QPainter::Antialiasing, false); }
    void SelectPen(TColor c) override {
        QPen pen(TQtDC::ToQColor(c));
        pen.setWidth(1);
        pen.setCosmetic(true);
        p_.setPen(pen);
    }
    void SelectStockPen(TStockPen s) override { SelectPen(s == TStockPen::White ? TColor(255, 255, 255) : TColor()); }
    void SelectBrush(TColor c) override { p_.setBrush(TQtDC::ToQColor(c)); }
    void SelectStockBrush(TStockBrush b) override {
        p_.setBrush(b == TStockBrush::White ? QBrush(Qt::white) : QBrush());
    }
    void Polygon(const TPoint* points, int n) override {
        poly_.resize(n);
        for (int i = 0; i < n; ++i) poly_.setPoint(i, points[i].x, points[i].y);
        p_.drawPolygon(poly_, Qt::OddEvenFill);
    }
    void Rectangle(int l, int t, int r, int b) override { p_.drawRect(QRect(l, t, r - l - 1, b - t - 1)); }

private:
    QPainter& p_;
    QPolygon poly_;
};

// One repaint as the main window does it: clear the canvas, draw the design.
enum class Path {
    QPainter,    // plain QPainter calls on a plainly cleared image
    QtSurface,   // the Qt surface through its painter, as on a target it cannot write itself
    Raster,      // the program's canvas: the rasteriser, on an image that remembers what it holds
    LayoutOnly,  // a surface that draws nothing
};

// What the paths draw on: one image for the paths that clear it whole, and the program's own
// canvas image, which only the rasteriser's path paints, so that it knows what it holds from
// one repaint to the next, as the window's does.
struct Images {
    QImage image{640, 480, QImage::Format_RGB32};
    TPaintedImage canvas;
    TScriptedWindow window;  // the client area of 640 by 480
    TPages pages{&window, nullptr};
    Images() {
        canvas.Fit(image.size(), 1.0);
        pages.operacion = TPages::kDesign;
    }
};

void Repaint(TRug& rug, Images& images, Path path) {
    if (path == Path::Raster) {
        // The view as the main window paints it, the clearing included.
        images.canvas.Paint([&](TDC& dc) { images.pages.Paint(dc, rug, 0); });
        return;
    }
    QImage& image = images.image;
    image.fill(Qt::white);
    if (path == Path::LayoutOnly) {
        TLayoutOnlyDC dc;
        rug.Paint(&dc, 0, TRect());
        return;
    }
    QPainter painter(&image);
    if (path == Path::QPainter) {
        TPainterDC dc(painter);
        rug.Paint(&dc, 0, TRect());
    } else {
        TQtDC dc(painter);  // without the image it has only the painter
        rug.Paint(&dc, 0, TRect());
    }
}

const void* Pixels(const Images& images) { return images.canvas.Image().constBits(); }

void SetLoopCounters(benchmark::State& state, const TRug& rug) {
    const double loops = rug.TotalPlacas() - rug.Value().PrimeraPlaca();
    state.counters["loops"] = loops;
    state.counters["loops_per_s"] = benchmark::Counter(loops * double(state.iterations()), benchmark::Counter::kIsRate);
}

void RepaintBench(benchmark::State& state, Path path) {
    TScriptedWindow win;
    auto rug = Design(win, static_cast<int>(state.range(0)));
    if (!rug) {
        state.SkipWithError("the largest design does not fit the table");
        return;
    }
    Images images;
    for (auto _ : state) {
        Repaint(*rug, images, path);
        benchmark::DoNotOptimize(images.image.constBits());
        benchmark::DoNotOptimize(Pixels(images));
    }
    SetLoopCounters(state, *rug);
}

void BM_RepaintQPainter(benchmark::State& state) { RepaintBench(state, Path::QPainter); }
void BM_RepaintQtSurface(benchmark::State& state) { RepaintBench(state, Path::QtSurface); }
void BM_RepaintRaster(benchmark::State& state) { RepaintBench(state, Path::Raster); }
void BM_RepaintLayoutOnly(benchmark::State& state) { RepaintBench(state, Path::LayoutOnly); }
BENCHMARK(BM_RepaintQPainter)->Apply(Designs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintQtSurface)->Apply(Designs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintRaster)->Apply(Designs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLayoutOnly)->Apply(Designs)->Unit(benchmark::kMillisecond);

// The paths in turn on the same design in the same run: their times per frame, the ratios of the
// QPainter paths to the rasteriser's, and the layout alone, which every path pays.
void BM_RepaintSideBySide(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = Design(win, static_cast<int>(state.range(0)));
    if (!rug) {
        state.SkipWithError("the largest design does not fit the table");
        return;
    }
    Images images;
    using Clock = std::chrono::steady_clock;
    const Path paths[] = {Path::QPainter, Path::QtSurface, Path::Raster, Path::LayoutOnly};
    Clock::duration spent[4] = {};
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            const auto t0 = Clock::now();
            Repaint(*rug, images, paths[i]);
            spent[i] += Clock::now() - t0;
        }
        benchmark::DoNotOptimize(images.image.constBits());
        benchmark::DoNotOptimize(Pixels(images));
    }
    double ms[4];
    for (int i = 0; i < 4; ++i)
        ms[i] = std::chrono::duration<double, std::milli>(spent[i]).count() / double(state.iterations());
    state.counters["qpainter_ms"] = ms[0];
    state.counters["qt_surface_ms"] = ms[1];
    state.counters["raster_ms"] = ms[2];
    state.counters["layout_ms"] = ms[3];
    state.counters["ratio_qpainter"] = ms[0] / ms[2];
    state.counters["ratio_qt_surface"] = ms[1] / ms[2];
    state.counters["loops"] = rug->TotalPlacas() - rug->Value().PrimeraPlaca();
}
BENCHMARK(BM_RepaintSideBySide)->Apply(Designs)->MinTime(3.0)->Unit(benchmark::kMillisecond);

// The largest multicolour design repainted as the program's canvas repaints it on a screen of
// device-pixel ratio 1 and 2: the layout fitted to the logical 640 by 480 client, drawn on an
// image of the screen's pixels through a surface that maps logical pixels onto them.
void BM_RepaintHighDpi(benchmark::State& state) {
    const int ratio = static_cast<int>(state.range(0));
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    QImage image(640 * ratio, 480 * ratio, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        TQtDC dc(painter, &image, ratio);
        rug->Paint(&dc, 0, TRect());
        benchmark::DoNotOptimize(image.constBits());
    }
    SetLoopCounters(state, *rug);
}
BENCHMARK(BM_RepaintHighDpi)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The loops of the design as drawn, replayed with no layout around them: the fills alone.
struct Loops {
    std::vector<TPoint> points;  // five per loop
    std::vector<TColor> colours;
    explicit Loops(int which) {
        TScriptedWindow win;
        auto rug = Design(win, which);
        TRecordingDC dc;
        if (rug) rug->Paint(&dc, 0, TRect());
        for (const TDrawnPolygon& p : dc.polygons) {
            if (p.points.size() != 5) continue;
            points.insert(points.end(), p.points.begin(), p.points.end());
            colours.push_back(p.brush);
        }
    }
    size_t size() const { return colours.size(); }
};

void SetFillCounters(benchmark::State& state, const Loops& loops) {
    state.counters["loops"] = double(loops.size());
    state.counters["loops_per_s"] =
        benchmark::Counter(double(loops.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FillsQPainter(benchmark::State& state) {
    const Loops loops(static_cast<int>(state.range(0)));
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPolygon poly(5);
    for (auto _ : state) {
        for (size_t i = 0; i < loops.size(); ++i) {
            const QColor c = TQtDC::ToQColor(loops.colours[i]);
            painter.setPen(QPen(c, 1));
            painter.setBrush(c);
            for (int k = 0; k < 5; ++k) poly.setPoint(k, loops.points[5 * i + k].x, loops.points[5 * i + k].y);
            painter.drawPolygon(poly, Qt::OddEvenFill);
        }
    }
    SetFillCounters(state, loops);
}

void BM_FillsRaster(benchmark::State& state) {
    const Loops loops(static_cast<int>(state.range(0)));
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    const raster::Target t{reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
                           int(image.bytesPerLine() / 4)};
    raster::Pen pen;
    raster::Brush brush;
    for (auto _ : state) {
        for (size_t i = 0; i < loops.size(); ++i) {
            pen.colour = brush.colour = 0xFF000000u | loops.colours[i].Rgb();
            raster::Polygon(t, &loops.points[5 * i], 5, pen, brush);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    SetFillCounters(state, loops);
}
BENCHMARK(BM_FillsQPainter)->Apply(Designs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillsRaster)->Apply(Designs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
