#include "geometry/spiral_frame.h"

#include "geometry/braid.h"
#include "geometry/layout_units.h"

void TSpiralFrame::Run() {
    TLayoutRange& range = engine_.range_;
    range.Reset();
    engine_.ForgetStretch();
    TSpiralState s;
    s.w = braid::CountW(engine_.rug_.width, engine_.rug_.design);
    s.h = shape_.h;
    s.zp = engine_.FitScale(s.h, s.w, s.ox, s.oy);
    auto S16 = [&range](long long v) { return range.S16(v); };

    const int mitad = S16(S16(s.w * 50) / 2);
    s.otroBorde = S16(mitad + 10);
    s.borde = shape_.alongLength ? S16(S16(S16(s.h - s.w) * 50) + s.otroBorde) : s.otroBorde;
    // A design wider than long has its curve centres crossed and starts turning at once.
    engine_.firstRun_ = s.borde > s.otroBorde ? s.borde - s.otroBorde : 0;
    Seed(s);
    s.sentido = 1;
    s.nCurva = 0;
    s.placa = 2;

    const int turns = s.w / 2;
    while (s.nCurva / shape_.curvesPerTurn + 1 <= turns && range.Ok()) {
        const int r = static_cast<int>(s.placa % 2);
        TPunto* P = engine_.poligono_[r];
        const TPunto* Q = engine_.poligono_[1 - r];
        const int dir = s.sentido;

        // A straight step: the standard loop, its back shared with the loops before it.
        StepBack(P, Q);
        StorePunto(P[1], range.Plus(P[0], 50 * dir, 0));
        StorePunto(P[2], range.Plus(P[0], 65 * dir, (r == 0 ? -20 : 20) * dir));

        bool crossed = false;
        for (int n = 0; n < 5; ++n)
            if (dir == 1 ? P[n].x > s.borde : P[n].x < s.otroBorde) crossed = true;

        if (crossed)
            shape_.End(engine_, sink_, s);
        else {
            engine_.EnterStretch(sink_, {TBraidPart::Straight, dir == 1 ? 0 : 2});
            engine_.Emit(sink_, P, s.placa, s.nCurva / shape_.curvesPerTurn + 1, s.ox, s.oy);
        }
        ++s.placa;
    }
    engine_.totalPlacas_ = s.placa;
    Trim(s);
}

// The two seed loops, never drawn: an outer loop 100 units left of the left end, on the line 50
// units below the centre line, and the inner loop half a period ahead of it.
void TSpiralFrame::Seed(TSpiralState& s) {
    static const int kLower[5][2] = {{0, 0}, {50, 0}, {65, -20}, {40, -30}, {15, -20}};
    static const int kUpper[5][2] = {{0, 0}, {50, 0}, {65, 20}, {40, 30}, {15, 20}};
    TLayoutRange& range = engine_.range_;
    const TPunto a0 = range.P16(s.otroBorde - 100, range.S16(s.w * 50) / 2 + 40);
    const TPunto a1 = range.Plus(a0, 25, -50);
    s.eje = range.S16(a0.y - 50);
    for (int n = 0; n < 5; ++n) {
        engine_.poligono_[0][n] = range.Plus(a0, kLower[n][0], kLower[n][1]);
        engine_.poligono_[1][n] = range.Plus(a1, kUpper[n][0], kUpper[n][1]);
    }
}

// The braid's free end hangs below the last turn: a white rectangle from the inner edge's row
// down covers it, unless the user has just chosen multicolour and should see it.
void TSpiralFrame::Trim(const TSpiralState& s) {
    if (engine_.view_.primerMulti != 0) return;
    sink_.Trim(engine_.poligono_[1][1].y, shape_.rectangular, TLayoutScale{engine_.zoom_, s.ox, s.oy},
               engine_.view_.client);
}
