// The oval rug: the spiral frame with two curve centres (h - w) braid widths apart, the straight
// runs between them giving the oval its length, every end a half-circle of loops.
#include "geometry/braid.h"
#include "geometry/spiral_frame.h"
#include "model/rug.h"

void TRug::PaintOvalada(TDC* dc) {
    TSpiralFrame(
        *this, dc,
        {.h = braid::CountH(Rug.height, Rug.design), .alongLength = true, .curvesPerTurn = 2, .End = HalfCircleEnd})
        .Run();
}
