// The oval rug: the spiral frame with two curve centres (h - w) braid widths apart, the straight
// runs between them giving the oval its length, every end a half-circle of loops.
#include "geometry/braid.h"
#include "geometry/layout_engine.h"
#include "geometry/spiral_frame.h"

void TLayoutEngine::PaintOvalada(TLoopSink& sink) {
    TSpiralFrame(
        *this, sink,
        {.h = braid::CountH(rug_.height, rug_.design), .alongLength = true, .curvesPerTurn = 2, .End = HalfCircleEnd})
        .Run();
}
