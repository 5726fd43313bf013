/*
 * Lays rug corners loop by loop from one table of outlines drawn for the bottom-right corner.
 * CornerShift fills the five point shifts, CornerLoop passes each to Punto, which turns the table
 * offset to the wanted corner, and the result is added to the engine's working outline. Loops
 * alternate between the two rows through placa, so they must be laid in order.
 */
#include "geometry/curva.h"

#include "geometry/layout_units.h"

namespace {

// Offsets of the bottom-right corner, the braid arriving towards +x: [loop][point] = {x, y}.
constexpr int kOuter[6][5][2] = {
    {{0, 0}, {50, 0}, {55, -20}, {40, -30}, {15, -20}},       {{0, 0}, {65, 0}, {45, -20}, {25, -30}, {15, -20}},
    {{0, 0}, {40, 0}, {40, -20}, {20, -35}, {10, -30}},       {{0, 0}, {0, -50}, {-20, -65}, {-30, -40}, {-20, -20}},
    {{0, -20}, {0, -40}, {-20, -55}, {-30, -30}, {-20, -15}}, {{0, 0}, {0, -50}, {-20, -65}, {-30, -40}, {-20, -15}},
};
constexpr int kInner[6][5][2] = {
    {{0, 0}, {40, 0}, {50, 20}, {40, 30}, {15, 20}},    {{0, 0}, {15, 0}, {35, 20}, {30, 30}, {15, 20}},
    {{0, 0}, {0, 0}, {20, 10}, {30, 30}, {10, 20}},     {{0, 0}, {0, 0}, {20, 0}, {30, 15}, {20, 20}},
    {{0, 0}, {0, -25}, {20, -40}, {30, -15}, {20, 10}}, {{0, 0}, {0, -35}, {20, -50}, {30, -25}, {20, 0}},
};

}  // namespace

TCurva::TCurva() {
    for (int poli = 0; poli < 6; ++poli)
        for (int n = 0; n < 5; ++n) {
            x[1][poli][n] = static_cast<int16_t>(kOuter[poli][n][0]);
            y[1][poli][n] = static_cast<int16_t>(kOuter[poli][n][1]);
            x[0][poli][n] = static_cast<int16_t>(kInner[poli][n][0]);
            y[0][poli][n] = static_cast<int16_t>(kInner[poli][n][1]);
        }
}

TPunto TCurva::Punto(TLayoutRange& range, int impar, int esquina, int poli, int n, int delta) const {
    if (poli < 0 || poli > 5 || n < 0 || n > 4) return TPunto();
    const int a = impar == 0 ? 1 : 0;
    const int X = x[a][poli][n], Y = y[a][poli][n];
    switch (esquina) {
        case 0: return range.P16(delta + X, Y);
        case 1: return range.P16(Y, delta - X);
        // Loops 0 and 1 shift along x and loop 5 along y, which lets CurvaCuaCerrada2 lift that
        // last loop; loops 2 to 4 ignore delta.
        case 2: return range.P16(-X + (poli <= 1 ? delta : 0), -Y + (poli >= 5 ? delta : 0));
        case 3: return range.P16(-Y, X + (poli <= 2 ? delta : 0));
        default: return TPunto();
    }
}

void CornerLoop(TLayoutEngine& engine, TLoopSink& sink, const TCurva& table, int esquina, int poli, const int d[5],
                bool step, int32_t& placa, int vuelta, int ox, int oy) {
    const int r = static_cast<int>(placa % 2);
    TPunto* P = engine.Poligono()[r];
    TLayoutRange& range = engine.Range();
    if (step) P[0] = P[1];
    for (int n = 0; n < 5; ++n) {
        // At n = 0 this moves P[0] itself, so the later points count from the moved point: with an
        // offset of {0, -20}, the whole loop follows 20 units up.
        const TPunto o = table.Punto(range, r, esquina, poli, n, d[n]);
        P[n] = range.Plus(P[0], o.x, o.y);
    }
    engine.Emit(sink, P, placa, vuelta, ox, oy);
    ++placa;
}

void CornerShift(int poli, int delta, int d[5]) {
    for (int n = 0; n < 5; ++n) d[n] = ((poli <= 1 && (n == 1 || n == 2)) || (poli == 1 && n == 3)) ? delta : 0;
}

int EndLineY(TLayoutRange& range, int ej, int sentido, int nCurva) {
    // The division truncates towards zero: ej 100, sentido 1 and nCurva 5 give 100 - 250 / 4 + 11
    // = 49.
    return range.S16(ej - (sentido == 1 ? range.S16(nCurva * 50) / 4 : range.S16(nCurva * -50) / 4) + 11);
}
