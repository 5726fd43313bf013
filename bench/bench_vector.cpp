// The design view written as SVG and as a PDF page, fitted and magnified, into memory: the time,
// and the bytes written as the counter "bytes". A magnified view writes only the loops that meet
// the client area, so its picture is far smaller than the fitted view of the same design.
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "bench_main.h"
#include "model/rug.h"
#include "output/picture_export.h"
#include "platform/qt/qt_dc.h"

namespace {

constexpr TSize kClient{640, 480};

struct TView {
    float width, height;
    bool magnified;
};

struct TBenchRug {
    explicit TBenchRug(const TView& v) {
        rug.ClientSize(kClient);
        rug.Value().Rug.width = v.width;
        rug.Value().Rug.height = v.height;
        benchmark::DoNotOptimize(rug.Asigna(0));
        if (v.magnified) rug.Zoom(2, TPoint(kClient.cx / 2, kClient.cy / 2));
    }
    void Paint(TDC& dc) {
        dc.SelectStockPen(TStockPen::White);
        dc.SelectStockBrush(TStockBrush::White);
        dc.Rectangle(0, 0, kClient.cx, kClient.cy);
        rug.Paint(&dc, 0, TRect(0, 0, kClient.cx, kClient.cy));
    }
    TRug rug;
};

// As plexaro-cli and Export Picture write it: through the program's own SVG writer.
void Svg(benchmark::State& state, TView v) {
    TBenchRug b(v);
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray out;
        const std::string error = picture::View([&b](TDC& dc) { b.Paint(dc); }, kClient, TPictureFormat::Svg, QSize(),
                                                QPageSize(QPageSize::Letter), 0, out, picture::TViewFit::OneToOne);
        if (!error.empty()) state.SkipWithError(error.c_str());
        bytes = out.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// As plexaro-cli writes a page: the view scaled onto a Letter page from its top-left corner.
void Pdf(benchmark::State& state, TView v) {
    TBenchRug b(v);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&out);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        {
            QPainter painter(&pdf);
            const QRect page = painter.viewport();
            const double scale = std::min(double(page.width()) / kClient.cx, double(page.height()) / kClient.cy);
            painter.setViewport(0, 0, int(kClient.cx * scale), int(kClient.cy * scale));
            painter.setWindow(0, 0, kClient.cx, kClient.cy);
            TQtDC dc(painter);
            b.Paint(dc);
        }
        bytes = out.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The default rug, and the largest oval the layouts take.
const TView kDefault{31.0f, 50.0f, false};
const TView kDefaultMagnified{31.0f, 50.0f, true};
const TView kLargest{819.99f, 795.94f, false};
const TView kLargestMagnified{819.99f, 795.94f, true};

BENCHMARK_CAPTURE(Svg, default_oval, kDefault)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Svg, default_oval_magnified, kDefaultMagnified)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Svg, largest_oval, kLargest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Svg, largest_oval_magnified, kLargestMagnified)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, default_oval, kDefault)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, default_oval_magnified, kDefaultMagnified)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, largest_oval, kLargest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Pdf, largest_oval_magnified, kLargestMagnified)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
