// The rectangular rug with fringes: straight braids of the full length, paired from the centre
// line outward.
#include "geometry/braid.h"
#include "geometry/layout_engine.h"
#include "geometry/layout_units.h"

void TLayoutEngine::PaintRectang(TLoopSink& sink) {
    TLayoutRange& range = range_;
    range.Reset();
    ForgetStretch();
    auto S16 = [&range](long long v) { return range.S16(v); };
    const int w = braid::CountW(rug_.width, rug_.design);
    const int h = braid::CountH(rug_.height, rug_.design);
    int ox = 0, oy = 0;
    FitScale(h, w, ox, oy);

    // Pair tempo: a braid whose band begins tempo braid widths below the centre line, and one
    // whose band ends tempo braid widths above it; both carry turn tempo + 1.
    int32_t placa = 0;
    // Every braid is h periods of 50 units.
    firstRun_ = w / 2 > 0 ? 50 * h : 0;
    const int mitad = S16(S16((w / 2) * 50) + 5);
    for (int tempo = 0; tempo < w / 2 && range.Ok(); ++tempo) {
        const int vuelta = tempo + 1;
        const int lejos = S16(50 * tempo);
        EnterStretch(sink, {TBraidPart::Straight, 0, true});
        Trenza(sink, TPoint(5, S16(mitad + lejos)), h, placa, vuelta, ox, oy);
        EnterStretch(sink, {TBraidPart::Straight, 0, true});
        Trenza(sink, TPoint(5, S16(S16(mitad - lejos) - 50)), h, placa, vuelta, ox, oy);
    }
    totalPlacas_ = placa;
}
