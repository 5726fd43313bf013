// Multicolour rugs for tests: a rug with given colour counts, its table, its colour counts, and
// the program's generator rule written out once more so that tests do not trust the one they test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "color/draw_counters.h"
#include "color/random.h"
#include "model/rug.h"
#include "scripted_window.h"
#include "series_helpers.h"

namespace multi_rug {

using Row = std::array<int16_t, 3>;

// The generator's rule, written out once more so that the tests do not trust the one they test.
struct Lcg {
    uint32_t state = 1;
    int Next() {
        state = state * 22695477u + 1u;
        return static_cast<int>((state >> 16) & 0x7fffu);
    }
};

inline std::vector<Row> Table(TRug& rug) {
    std::vector<Row> rows;
    for (int j = 0; j < rug.Value().nMultiColor; ++j)
        rows.push_back({rug.Value().multiColor[j][0], rug.Value().multiColor[j][1], rug.Value().multiColor[j][2]});
    return rows;
}

// A multicolour rug whose colours have the given counts (twice their percentages).
inline std::unique_ptr<TRug> MultiRug(TScriptedWindow* win, const std::vector<int>& counts) {
    auto rug = std::make_unique<TRug>();
    if (win) rug->ClientSize(win->ClientSize());
    rug->Value().Rug.coloring = 1;
    rug->Value().Multi = std::make_unique<TMultiColor>(0);
    rug->Value().Multi->vueltas = static_cast<int16_t>(counts[0]);
    for (size_t i = 1; i < counts.size(); ++i) rug->Value().Multi->Agrega()->vueltas = static_cast<int16_t>(counts[i]);
    return rug;
}

// A test that starts from the program's state at start-up: the generator as it is before the
// first remix (a new rug's drawing counters start at zero).
class FromProgramStart : public ::testing::Test {
protected:
    void SetUp() override { TRandom::Program().Reset(); }
    TScriptedWindow win;
};

}  // namespace multi_rug
