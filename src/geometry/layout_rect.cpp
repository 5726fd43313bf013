// The rectangular rug: the spiral frame with square ends that move one braid width outward every
// turn; an end is a corner, a straight run across the end and a second corner.
#include "geometry/braid.h"
#include "geometry/curva.h"
#include "geometry/layout_engine.h"
#include "geometry/layout_units.h"
#include "geometry/spiral_frame.h"

namespace {

void SquareEnd(TLayoutEngine& engine, TLoopSink& sink, TSpiralState& s) {
    engine.CurvaCuadrada(s.sentido == 1 ? s.borde : s.otroBorde, s.eje, s.sentido, sink, s.nCurva, s.placa, s.zp, s.w);
    // The next end on this side lies one braid width further out.
    if (s.sentido == 1)
        s.otroBorde = engine.Range().S16(s.otroBorde - 50);
    else
        s.borde = engine.Range().S16(s.borde + 50);
    --s.placa;
}

// Lays the six loops of corner nCurva mod 4, the first being the loop just stepped; its first two
// loops stretch or shrink so that the corner starts on the end line.
void Corner(TLayoutEngine& engine, TLoopSink& sink, int endLine, bool alongY, int nCurva, int32_t& placa, float zp) {
    int ox = 0, oy = 0;
    engine.ViewOffset(zp, ox, oy);
    engine.EnterStretch(sink, {TBraidPart::Corner, 0});
    const TCurva table;
    const TPunto& tip = engine.Poligono()[1 - static_cast<int>(placa % 2)][2];
    const int delta = engine.Range().S16(endLine - (alongY ? tip.y : tip.x));
    for (int poli = 0; poli < 6; ++poli) {
        int d[5];
        CornerShift(poli, delta, d);
        CornerLoop(engine, sink, table, nCurva % 4, poli, d, poli > 0, placa, nCurva / 4 + 1, ox, oy);
    }
}

}  // namespace

void TLayoutEngine::PaintRectangular(TLoopSink& sink) {
    TSpiralFrame(*this, sink,
                 {.h = braid::CountH(rug_.height, rug_.design),
                  .alongLength = true,
                  .curvesPerTurn = 4,
                  .rectangular = true,
                  .End = SquareEnd})
        .Run();
}

// One end of the design: the arriving corner on the end line borde, then the run across the end
// and the leaving corner. The two ends of the first turn have no room for that and have their own.
void TLayoutEngine::CurvaCuadrada(int borde, int ej, int& sentido, TLoopSink& sink, int& nCurva, int32_t& placa,
                                  float zp, int w) {
    if (nCurva == 0) {
        CurvaCuaCerrada(borde, ej, sentido, sink, nCurva, placa, zp, w);
        return;
    }
    if (nCurva == 2) {
        CurvaCuaCerrada2(borde, ej, sentido, sink, nCurva, placa, zp, w);
        return;
    }
    Corner(*this, sink, borde, false, nCurva, placa, zp);
    ++nCurva;
    CurvaCuaVer(borde, ej, sentido, sink, nCurva, placa, zp, w);
}

// The straight run across an end (up on the right, down on the left) and the corner that leaves
// it along the length.
void TLayoutEngine::CurvaCuaVer(int, int ej, int& sentido, TLoopSink& sink, int& nCurva, int32_t& placa, float zp,
                                int w) {
    int ox = 0, oy = 0;
    ViewOffset(zp, ox, oy);
    const int s = sentido;
    TLayoutRange& range = range_;
    const int bordeY = EndLineY(range, ej, s, nCurva);
    while (nCurva / 4 + 1 <= w / 2 && range.Ok()) {
        const int r = static_cast<int>(placa % 2);
        TPunto* P = poligono_[r];
        TSpiralFrame::StepBack(P, poligono_[1 - r]);
        P[1] = range.Plus(P[0], 0, -50 * s);
        P[2] = range.Plus(P[0], (r == 0 ? -20 : 20) * s, -65 * s);
        bool crossed = false;
        for (int n = 0; n < 5; ++n)
            if (s == 1 ? P[n].y < bordeY : P[n].y > bordeY) crossed = true;
        if (!crossed) {
            EnterStretch(sink, {TBraidPart::Straight, s == 1 ? 1 : 3});
            Emit(sink, P, placa, nCurva / 4 + 1, ox, oy);
            ++placa;
            continue;
        }
        Corner(*this, sink, bordeY, true, nCurva, placa, zp);
        ++nCurva;
        break;
    }
    sentido = -sentido;
}
