#include "geometry/spiral_frame.h"

#include "geometry/braid.h"
#include "geometry/layout_units.h"
#include "model/rug.h"

using lay::S16;

void TSpiralFrame::Run() {
    TLayoutRange& range = TLayoutRange::Program();
    range.Reset();
    TSpiralState s;
    s.w = braid::CountW(rug_.Rug.width, rug_.Rug.design);
    s.h = shape_.h;
    s.zp = rug_.FitScale(s.h, s.w, s.ox, s.oy);

    const int mitad = S16(S16(s.w * 50) / 2);
    s.otroBorde = S16(mitad + 10);
    s.borde = shape_.alongLength ? S16(S16(S16(s.h - s.w) * 50) + s.otroBorde) : s.otroBorde;
    Seed(s);
    s.sentido = 1;
    s.nCurva = 0;
    s.placa = 2;

    const int turns = s.w / 2;
    while (s.nCurva / shape_.curvesPerTurn + 1 <= turns && range.Ok()) {
        const int r = static_cast<int>(s.placa % 2);
        TPunto* P = rug_.Poligono[r];
        const TPunto* Q = rug_.Poligono[1 - r];
        const int dir = s.sentido;

        // A straight step: the standard loop, its back shared with the loops before it.
        StepBack(P, Q);
        P[1] = lay::Plus(P[0], 50 * dir, 0);
        P[2] = lay::Plus(P[0], 65 * dir, (r == 0 ? -20 : 20) * dir);

        bool crossed = false;
        for (int n = 0; n < 5; ++n)
            if (dir == 1 ? P[n].x > s.borde : P[n].x < s.otroBorde) crossed = true;

        if (crossed)
            shape_.End(rug_, dc_, s);
        else if (!shape_.rectangular || rug_.pinta != 0)
            rug_.Dibuja(dc_, P, s.placa, s.nCurva / shape_.curvesPerTurn + 1, s.ox, s.oy);
        ++s.placa;
    }
    rug_.totalPlacas = s.placa;
    Trim(s);
}

// The two seed loops, never drawn: an outer loop 100 units left of the left end, on the line 50
// units below the centre line, and the inner loop half a period ahead of it.
void TSpiralFrame::Seed(TSpiralState& s) {
    static const int kLower[5][2] = {{0, 0}, {50, 0}, {65, -20}, {40, -30}, {15, -20}};
    static const int kUpper[5][2] = {{0, 0}, {50, 0}, {65, 20}, {40, 30}, {15, 20}};
    const TPunto a0 = lay::P16(s.otroBorde - 100, S16(s.w * 50) / 2 + 40);
    const TPunto a1 = lay::Plus(a0, 25, -50);
    s.eje = S16(a0.y - 50);
    for (int n = 0; n < 5; ++n) {
        rug_.Poligono[0][n] = lay::Plus(a0, kLower[n][0], kLower[n][1]);
        rug_.Poligono[1][n] = lay::Plus(a1, kUpper[n][0], kUpper[n][1]);
    }
}

// The braid's free end hangs below the last turn: a white rectangle from the inner edge's row
// down covers it, unless the user has just chosen multicolour and should see it.
void TSpiralFrame::Trim(const TSpiralState& s) {
    if (rug_.primerMulti != 0 || !dc_) return;
    if (shape_.rectangular && rug_.pinta == 0) return;
    const TSize client = lay::Client(rug_);
    if (shape_.rectangular) {
        dc_->SelectPen(TColor(255, 255, 255));
        dc_->SelectBrush(TColor(255, 255, 255));
    } else {
        dc_->SelectStockPen(TStockPen::White);
        dc_->SelectStockBrush(TStockBrush::White);
    }
    const int Y = lay::Pixel(rug_.Poligono[1][1].y, rug_.zoom, s.oy);
    dc_->Rectangle(0, Y, client.cx, client.cy);
}
