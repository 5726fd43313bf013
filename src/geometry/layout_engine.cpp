// The engine's common parts: the design it lays out, the scale fitting, the view offset and the
// straight braid.
#include "geometry/layout_engine.h"

#include <utility>

#include "platform/numbers.h"

void TLayoutEngine::Prepare(const SRug& rug, const TLayoutView& view) {
    if (!(rug == rug_)) {
        // The points of the record before are kept beside the current ones, so that an undo or a
        // redo of a size edit, which brings that record back, finds them laid out already.
        std::swap(offsets_, previousOffsets_);
        if (!(havePrevious_ && rug == previousRug_)) offsets_.Clear();
        previousRug_ = rug_;
        havePrevious_ = true;
    }
    rug_ = rug;
    view_ = view;
}

bool TLayoutEngine::Paint(TLoopSink& sink) {
    switch (rug_.shape) {
        case 0: PaintOvalada(sink); return true;
        case 1: PaintRedonda(sink); return true;
        case 2: PaintRectangular(sink); return true;
        case 3: PaintRectang(sink); return true;
        default: return false;
    }
}

// The smaller of the two fits wins, and 0.3 is the ceiling. With A 60, B 36 and a 640 by 480
// client, the width gives 640 / 3040, about 0.21, and the height 480 / 1850, about 0.26, so the
// scale is about 0.21.
float TLayoutEngine::FitScale(int A, int B, int& ox, int& oy) {
    const int cw = view_.client.cx, ch = view_.client.cy;
    double s = 0.3;
    float t = static_cast<float>(range_.S16(A * 50));
    if (cw < t) {
        const float z = static_cast<float>(static_cast<long double>(cw) / (static_cast<long double>(t) + 40));
        s = (z >= 0.3) ? 0.3 : z;
    }
    t = static_cast<float>(range_.S16(B * 50));
    if (ch < t) {
        const float z = static_cast<float>(static_cast<long double>(ch) / (static_cast<long double>(t) + 50));
        if (s > z) s = z;
    }
    zoom_ = static_cast<float>(s);
    const float zp = zoom_;
    ox = oy = 0;
    if (view_.zoomGrande != 0) {
        // The fitted scale is already saved in zp, and the magnified one must be set before
        // ViewOffset, which reads zoom_.
        zoom_ = 0.8f;
        ViewOffset(zp, ox, oy);
    }
    ox_ = ox;
    oy_ = oy;
    return zp;
}

void TLayoutEngine::Offset(const TLayoutView& view, float zoom, float zp, int& ox, int& oy) {
    ox = oy = 0;
    if (view.zoomGrande == 0) return;
    // Dividing by the fitted scale turns the clicked point into layout units, and multiplying by
    // zoom brings it to the drawn scale: x 100 at zp 0.2 and zoom 0.8 gives about 400.
    ox = static_cast<int>(num::TruncLL(static_cast<long double>(view.ZoomP.x) / static_cast<long double>(zp) *
                                       static_cast<long double>(zoom)));
    oy = static_cast<int>(num::TruncLL(static_cast<long double>(view.ZoomP.y) / static_cast<long double>(zp) *
                                       static_cast<long double>(zoom)));
}

// Lower and upper loops alternate, the upper ones half a period along, so their first points lie
// at x 0, 25, 50, 75 from Origen. placa grows by twice ancho, and an ancho of 0 emits nothing. The
// outlines are local, so the engine's two working rows stay as they were.
void TLayoutEngine::Trenza(TLoopSink& sink, TPoint Origen, int ancho, int32_t& placa, int vuelta, int ox, int oy) {
    static const int kLower[5][2] = {{0, 50}, {50, 50}, {65, 30}, {40, 20}, {15, 30}};
    static const int kUpper[5][2] = {{25, 0}, {75, 0}, {90, 20}, {65, 30}, {40, 20}};
    TPunto L[5], U[5];
    // Period n lies 50 × n units on from the band's start.
    for (int n = 0; n < ancho; ++n) {
        const int step = range_.S16(50 * n);
        for (int i = 0; i < 5; ++i) {
            L[i] = range_.Plus(Origen, range_.S16(step + kLower[i][0]), kLower[i][1]);
            U[i] = range_.Plus(Origen, range_.S16(step + kUpper[i][0]), kUpper[i][1]);
        }
        Emit(sink, L, placa, vuelta, ox, oy);
        ++placa;
        Emit(sink, U, placa, vuelta, ox, oy);
        ++placa;
    }
}
