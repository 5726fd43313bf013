// The designs the benchmarks measure: the design a new window starts with, and the largest
// multicolour design the table serves.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "color/multi_color.h"
#include "color/random.h"
#include "model/rug.h"
#include "scripted_window.h"

// The design a new window starts with: an oval rug of 31 by 50 inches in one series.
inline std::unique_ptr<TRug> DefaultDesign(TScriptedWindow& win) {
    auto rug = std::make_unique<TRug>();
    rug->ClientSize(win.ClientSize());
    benchmark::DoNotOptimize(rug->Asigna(0));
    rug->Paint(nullptr, 0, TRect());
    return rug;
}

// The oval rug of 250 by 413.8 inches in five colours of 20 percent (or colours of equal
// shares): 119,972 loops numbered from 2, all 4,999 rows of the multicolour table, drawn by the
// program's own mix from its fixed starting state. Null when the design is refused.
inline std::unique_ptr<TRug> LargestMulticolour(TScriptedWindow& win, int colours = 5) {
    auto rug = std::make_unique<TRug>();
    rug->ClientSize(win.ClientSize());
    rug->Value().Rug.coloring = 1;
    rug->Value().Rug.shape = 0;
    rug->Value().Rug.width = 250.0f;
    rug->Value().Rug.height = 413.8f;
    rug->Value().Multi = std::make_unique<TMultiColor>(0);
    rug->Value().Multi->vueltas = static_cast<int16_t>(200 / colours + 200 % colours);
    for (int i = 1; i < colours; ++i) {
        TObjetoColor* c = rug->Value().Multi->Agrega();
        c->vueltas = static_cast<int16_t>(200 / colours);
        c->color[0] = TColor(40 * i % 256, 90 * i % 256, 150 * i % 256);
    }
    TRandom::Program().Reset();
    if (!rug->Remix() || rug->Value().nMultiColor != 4999) return nullptr;
    return rug;
}

// The same, with the benchmark marked failed when the design is refused.
inline std::unique_ptr<TRug> LargestMulticolour(TScriptedWindow& win, benchmark::State& state, int colours = 5) {
    auto rug = LargestMulticolour(win, colours);
    if (!rug) state.SkipWithError("the largest design was refused");
    return rug;
}
