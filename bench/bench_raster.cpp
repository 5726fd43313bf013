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

#include "model/rug.h"
#include "platform/qt/image_dc.h"
#include "platform/qt/qt_dc.h"
#include "platform/raster.h"
#include "recording_dc.h"
#include "scripted_window.h"

namespace {

// The oval rug of 250 by 413.8 inches in five colours: 119,970 loops, nearly every row of the
// multicolour table. The table is filled with a fixed pseudo-random sequence, so that neighbouring
// loops change colour as in a mixed design.
std::unique_ptr<TRug> LargestMulticolour(TScriptedWindow& win) {
    auto rug = std::make_unique<TRug>(&win);
    rug->Rug.coloring = 1;
    rug->Rug.width = 250.0f;
    rug->Rug.height = 413.8f;
    rug->Multi = std::make_unique<TMultiColor>(&win, 0);
    rug->Multi->vueltas = 40;
    for (int i = 1; i < 5; ++i) {
        TObjetoColor* c = rug->Multi->Agrega();
        c->vueltas = 40;
        c->color[0] = std::make_unique<TColor>(40 * i % 256, 90 * i % 256, 150 * i % 256);
    }
    rug->Paint(nullptr, 0, TRect());  // counts the loops
    const int32_t loops = rug->totalPlacas - rug->PrimeraPlaca();
    const int rows = (loops + 23) / 24;
    if (rows >= TRug::kMultiRows) return nullptr;
    uint32_t seed = 12345;
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s < 3; ++s) {
            seed = seed * 1103515245u + 12345u;
            rug->multiColor[r][s] = static_cast<int16_t>((seed >> 16) % 5);
        }
    rug->nMultiColor = static_cast<int16_t>(rows);
    return rug;
}

// The design a new window starts with: an oval rug of 31 by 50 inches in one series.
std::unique_ptr<TRug> DefaultDesign(TScriptedWindow& win) {
    auto rug = std::make_unique<TRug>(&win);
    rug->Asigna(0);
    rug->Paint(nullptr, 0, TRect());
    return rug;
}

std::unique_ptr<TRug> Design(TScriptedWindow& win, int which) {
    return which == 0 ? LargestMulticolour(win) : DefaultDesign(win);
}

void Designs(benchmark::internal::Benchmark* b) { b->ArgName("largest_multicolour_0_default_1")->Arg(0)->Arg(1); }

// A surface that draws nothing: what is left is the layout and the loop colouring.
class TNullDC : public TDC {
public:
    void SelectPen(TColor) override {}
    void SelectStockPen(TStockPen) override {}
    void SelectBrush(TColor) override {}
    void SelectPatternBrush(const TBitmap&) override {}
    void SelectStockBrush(TStockBrush) override {}
    void SetRop(TRop) override {}
    void Polygon(const TPoint* p, int) override { benchmark::DoNotOptimize(p); }
    void Rectangle(int, int, int, int) override {}
    void SetTextColor(TColor) override {}
    void SetBkTransparent() override {}
    void SetTextAlign(TTextAlign) override {}
    void TextOut(int, int, const std::string&) override {}
    void SelectFont(const std::string&, int) override {}
    void RestoreFont() override {}
    void StretchPicture(const TPicture&, const TRect&) override {}
    TColor GetPixel(int, int) override { return {}; }
    void SetPixel(int, int, TColor) override {}
};

// One repaint as the main window does it: clear the canvas, draw the design.
enum class Path { QPainter, Raster, Nothing };

void Repaint(TRug& rug, QImage& image, Path path) {
    image.fill(Qt::white);
    if (path == Path::Nothing) {
        TNullDC dc;
        rug.Paint(&dc, 0, TRect());
        return;
    }
    QPainter painter(&image);
    if (path == Path::QPainter) {
        // Without the image, the surface has only the painter: every loop is a QPainter polygon.
        TQtDC dc(painter);
        rug.Paint(&dc, 0, TRect());
    } else {
        TImageDC dc(painter, image);
        rug.Paint(&dc, 0, TRect());
    }
}

void SetLoopCounters(benchmark::State& state, const TRug& rug) {
    const double loops = rug.totalPlacas - rug.PrimeraPlaca();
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
    QImage image(640, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        Repaint(*rug, image, path);
        benchmark::DoNotOptimize(image.constBits());
    }
    SetLoopCounters(state, *rug);
}

void BM_RepaintQPainter(benchmark::State& state) { RepaintBench(state, Path::QPainter); }
void BM_RepaintRaster(benchmark::State& state) { RepaintBench(state, Path::Raster); }
void BM_RepaintLayoutOnly(benchmark::State& state) { RepaintBench(state, Path::Nothing); }
BENCHMARK(BM_RepaintQPainter)->Apply(Designs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintRaster)->Apply(Designs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLayoutOnly)->Apply(Designs)->Unit(benchmark::kMillisecond);

// Both paths in turn on the same design in the same run: their times per frame and the ratio.
void BM_RepaintSideBySide(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = Design(win, static_cast<int>(state.range(0)));
    if (!rug) {
        state.SkipWithError("the largest design does not fit the table");
        return;
    }
    QImage image(640, 480, QImage::Format_RGB32);
    using Clock = std::chrono::steady_clock;
    Clock::duration qpainter{}, raster{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Repaint(*rug, image, Path::QPainter);
        const auto t1 = Clock::now();
        Repaint(*rug, image, Path::Raster);
        const auto t2 = Clock::now();
        qpainter += t1 - t0;
        raster += t2 - t1;
        benchmark::DoNotOptimize(image.constBits());
    }
    const double n = double(state.iterations());
    const double q = std::chrono::duration<double, std::milli>(qpainter).count() / n;
    const double r = std::chrono::duration<double, std::milli>(raster).count() / n;
    state.counters["qpainter_ms"] = q;
    state.counters["raster_ms"] = r;
    state.counters["ratio"] = q / r;
    state.counters["loops"] = rug->totalPlacas - rug->PrimeraPlaca();
}
BENCHMARK(BM_RepaintSideBySide)->Apply(Designs)->Unit(benchmark::kMillisecond);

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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
