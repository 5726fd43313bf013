// The history of the largest multicolour design (all 4,999 rows of its table): the memory that
// 100 Color Mixer steps hold, the time of an undo, and the time of recording a step.
#include <memory>
#include <string>

#include "bench_designs.h"
#include "bench_main.h"
#include "color/random.h"
#include "model/rug.h"
#include "scripted_window.h"
#include "ui/history.h"

namespace {

// Color Mixer run steps times, each run recorded as the main window records it.
void Mix(TRug& rug, TUndoHistory& h, int steps) {
    for (int i = 0; i < steps; ++i) {
        TDesign before = rug.Value();
        rug.Remix();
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
        benchmark::DoNotOptimize(rug->nMultiColor);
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
        rug->multiColor[4998][2] = colour;
        benchmark::DoNotOptimize(h.Record("Color of % - 1", std::move(before), rug->Value()));
    }
}
BENCHMARK(BM_RecordStepOfLargestDesign)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
