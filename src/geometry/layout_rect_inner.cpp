// The two ends of the first turn of the rectangular rug, only two braid widths tall: a fixed
// turnaround of ten loops on the right, two corners back to back on the left.
#include "geometry/curva.h"
#include "geometry/layout_engine.h"
#include "geometry/layout_units.h"

namespace {

// The turnaround, from +x through up to -x, as offsets from each loop's point 0. D marks the
// offsets that also take the gap delta along x.
constexpr int D = 1;
constexpr int kTurn[10][5][3] = {
    {{0, 0, 0}, {50, 0, D}, {55, -20, D}, {40, -30, 0}, {15, -20, 0}},
    {{0, 0, 0}, {15, 0, D}, {35, 20, D}, {30, 30, D}, {15, 20, 0}},
    {{0, 0, 0}, {40, 0, 0}, {40, -20, 0}, {20, -35, 0}, {10, -30, 0}},
    {{0, 0, 0}, {0, 0, 0}, {20, 0, 0}, {30, 15, 0}, {20, 20, 0}},
    {{0, -20, 0}, {0, -60, 0}, {-20, -45, 0}, {-30, -30, 0}, {-20, -15, 0}},
    {{0, 0, 0}, {0, 0, 0}, {20, 0, 0}, {30, -15, 0}, {20, -20, 0}},
    {{0, 0, 0}, {0, -20, 0}, {-20, -20, 0}, {-35, 0, 0}, {-20, 15, 0}},
    {{0, 0, 0}, {0, 0, 0}, {20, -20, 0}, {15, -30, 0}, {0, -20, 0}},
    {{-20, 0, 0}, {-40, 0, 0}, {-55, 20, 0}, {-30, 30, 0}, {-15, 20, 0}},
    {{0, 0, 0}, {-35, 0, 0}, {-50, -20, 0}, {-25, -30, 0}, {0, -20, 0}},
};

// The gap along x between the end line and the tip of the latest loop on the other row.
int GapX(TLayoutEngine& engine, int endLine, int32_t placa) {
    return engine.Range().S16(endLine - engine.Poligono()[1 - static_cast<int>(placa % 2)][2].x);
}

}  // namespace

// The right end of the first turn.
void TLayoutEngine::CurvaCuaCerrada(int borde, int, int& sentido, TLoopSink& sink, int& nCurva, int32_t& placa,
                                    float zp, int) {
    int ox = 0, oy = 0;
    ViewOffset(zp, ox, oy);
    EnterStretch(sink, {TBraidPart::Corner, 0});
    const int delta = GapX(*this, borde, placa);
    for (int k = 0; k < 10; ++k) {
        TPunto* P = poligono_[placa % 2];
        if (k > 0) P[0] = P[1];
        for (int n = 0; n < 5; ++n) {
            const int* o = kTurn[k][n];
            P[n] = range_.Plus(P[0], o[0] + (o[2] == D ? delta : 0), o[1]);
        }
        Emit(sink, P, placa, nCurva / 4 + 1, ox, oy);
        ++placa;
    }
    sentido = -sentido;
    nCurva += 2;
}

// The left end of the first turn: the top-left corner, its last loop lifted, and the bottom-left
// corner brought onto the line where the braid arrives going down.
void TLayoutEngine::CurvaCuaCerrada2(int borde, int ej, int& sentido, TLoopSink& sink, int& nCurva, int32_t& placa,
                                     float zp, int w) {
    if (nCurva == 0) {
        CurvaCuaCerrada(borde, ej, sentido, sink, nCurva, placa, zp, w);
        return;
    }
    int ox = 0, oy = 0;
    ViewOffset(zp, ox, oy);
    EnterStretch(sink, {TBraidPart::Corner, 0});
    const TCurva table;
    int d[5];
    const int delta = GapX(*this, borde, placa);
    for (int poli = 0; poli < 5; ++poli) {
        CornerShift(poli, delta, d);
        CornerLoop(*this, sink, table, 2, poli, d, poli > 0, placa, nCurva / 4 + 1, ox, oy);
    }
    const int lift[5] = {0, -15, -15, 0, 0};
    CornerLoop(*this, sink, table, 2, 5, lift, true, placa, nCurva / 4 + 1, ox, oy);

    ++nCurva;
    const int bordeY = EndLineY(range_, ej, sentido, nCurva);
    const int deltaY = range_.S16(bordeY - poligono_[1 - placa % 2][2].y);
    const int first[5] = {0, range_.S16(deltaY - 15), range_.S16(deltaY - 15), -15, 0};
    CornerLoop(*this, sink, table, 3, 0, first, true, placa, nCurva / 4 + 1, ox, oy);
    for (int poli = 1; poli < 6; ++poli) {
        CornerShift(poli, deltaY, d);
        CornerLoop(*this, sink, table, 3, poli, d, true, placa, nCurva / 4 + 1, ox, oy);
    }
    ++nCurva;
    sentido = -sentido;
}
