// The history of the largest multicolour design (all 4,999 rows of its table): the memory that
// 100 Color Mixer steps hold, the time of an undo, and the time of recording a step; and an undo
// with its repaint on the largest oval rug, after a size edit and after a colour edit.
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "bench_designs.h"
#include "bench_main.h"
#include "color/random.h"
#include "model/rug.h"
#include "platform/qt/qt_dc.h"
#include "scripted_window.h"
#include "ui/history.h"

namespace {

// Color Mixer run steps times, each run recorded as the main window records it.
void Mix(TRug& rug, TUndoHistory& h, int steps) {
    for (int i = 0; i < steps; ++i) {
        TDesign before = rug.Value();
        benchmark::DoNotOptimize(rug.Remix());
        h.Record("Color Mixer", std::move(before), rug.Value());
    }
}

// "bytes" is what the 100 steps hold, "bytes per step" one of them.
void BM_HundredMixerStepsOfLargestDesign(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    std::size_t bytes = 0, steps = 0;
    for (auto _ : state) {
        TUndoHistory h;
        Mix(*rug, h, 100);
        bytes = h.MemoryBytes();
        steps = h.Steps();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["bytes per step"] = static_cast<double>(bytes) / static_cast<double>(steps ? steps : 1);
}
BENCHMARK(BM_HundredMixerStepsOfLargestDesign)->Unit(benchmark::kMillisecond);

// One undo in a full history of the largest design, the loops to count again and the panel's
// scroll checked; each iteration also redoes it, so the time is that of an undo and a redo.
void BM_UndoAndRedoLargestDesign(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    TUndoHistory h;
    Mix(*rug, h, 100);
    for (auto _ : state) {
        h.Undo(*rug);
        h.Redo(*rug);
        benchmark::DoNotOptimize(rug->Value().nMultiColor);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel("undos and redos");
}
BENCHMARK(BM_UndoAndRedoLargestDesign)->Unit(benchmark::kNanosecond);

// What every edit of the largest design costs before and after it: the copy of the design,
// the comparison that tells a change, and the step kept.
void BM_RecordStepOfLargestDesign(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    TUndoHistory h;
    int16_t colour = 0;
    for (auto _ : state) {
        TDesign before = rug->Value();
        colour = static_cast<int16_t>((colour + 1) % 5);
        rug->Value().multiColor[4998][2] = colour;
        benchmark::DoNotOptimize(h.Record("Color of % - 1", std::move(before), rug->Value()));
    }
}
BENCHMARK(BM_RecordStepOfLargestDesign)->Unit(benchmark::kMicrosecond);

// Undo and redo on the largest oval rug, each followed by the repaint of a 1600 by 1000 design
// view, after a size edit (the record changes, and with it every half-circle) and after a colour
// edit (the record stays). Each iteration is an undo and a redo.
constexpr TSize kClient{1600, 1000};

struct TLargestOval {
    TLargestOval() : image(kClient.cx, kClient.cy, QImage::Format_RGB32), painter(&image), dc(painter, &image) {
        rug.ClientSize(kClient);
        rug.Value().Rug.shape = 0;
        rug.Value().Rug.width = 812.5f;
        rug.Value().Rug.height = 682.5f;
        benchmark::DoNotOptimize(rug.Asigna(0));
        Repaint();
    }
    void Repaint() {
        dc.SelectStockPen(TStockPen::White);
        dc.SelectStockBrush(TStockBrush::White);
        dc.Rectangle(0, 0, kClient.cx, kClient.cy);
        rug.Paint(&dc, 0, TRect(0, 0, kClient.cx, kClient.cy));
    }
    TRug rug;
    QImage image;
    QPainter painter;
    TQtDC dc;
    TUndoHistory history;
};

template <class Edit>
void UndoAndRedoLargestOval(benchmark::State& state, Edit edit) {
    TLargestOval o;
    if (!o.rug.Unsupported().empty()) {
        state.SkipWithError(o.rug.Unsupported().c_str());
        return;
    }
    TDesign before = o.rug.Value();
    edit(o.rug);
    o.history.Record("edit", std::move(before), o.rug.Value());
    o.Repaint();
    for (auto _ : state) {
        o.history.Undo(o.rug);
        o.Repaint();
        o.history.Redo(o.rug);
        o.Repaint();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel("undos and redos, each with its repaint");
}

void BM_UndoSizeEditLargestOval(benchmark::State& state) {
    UndoAndRedoLargestOval(state, [](TRug& rug) {
        rug.Value().Rug.width = 800.0f;
        benchmark::DoNotOptimize(rug.Asigna(0));
    });
}
BENCHMARK(BM_UndoSizeEditLargestOval)->Unit(benchmark::kMillisecond);

void BM_UndoColourEditLargestOval(benchmark::State& state) {
    UndoAndRedoLargestOval(state, [](TRug& rug) { rug.Value().Color->color[0] = TColor(0x20, 0x60, 0x20); });
}
BENCHMARK(BM_UndoColourEditLargestOval)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
