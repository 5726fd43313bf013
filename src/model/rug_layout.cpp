// The rug's layout members: each hands its part of the layout to the rug's engine, with the sink
// that draws on the surface given or only counts.
#include "model/rug.h"

TLayoutView TRug::View() const {
    TLayoutView v;
    v.client = Window ? Window->ClientSize() : TSize{640, 480};  // without a window: a 640 by 480 page
    v.zoomGrande = zoomGrande;
    v.ZoomP = ZoomP;
    v.primerMulti = primerMulti;
    return v;
}

TColourSources TRug::Sources() const { return design_.Sources(); }

template <typename F>
void TRug::Lay(TDC* dc, bool full, F&& lay) {
    engine_.Prepare(Rug, View());
    engine_.Zoom(zoom);
    if (dc && pinta != 0) {
        TDrawingSink sink(*dc, colourer_, Sources(), &loopObserver);
        lay(engine_, sink);
    } else {
        TCountingSink sink;
        lay(engine_, sink);
    }
    zoom = engine_.Zoom();
    if (full) totalPlacas = engine_.TotalPlacas();
}

void TRug::LayOut(TDC* dc) {
    Lay(dc, true, [](TLayoutEngine& e, TLoopSink& s) { e.Paint(s); });
}

void TRug::ListLoops(const TLoopObserver& tell) {
    if (!Unsupported().empty()) return;
    engine_.Prepare(Rug, View());
    TListingSink sink(colourer_, Sources(), tell);
    if (!engine_.Paint(sink)) return;
    zoom = engine_.Zoom();
    totalPlacas = engine_.TotalPlacas();
}

void TRug::PaintOvalada(TDC* dc) {
    Lay(dc, true, [](TLayoutEngine& e, TLoopSink& s) { e.PaintOvalada(s); });
}
void TRug::PaintRedonda(TDC* dc) {
    Lay(dc, true, [](TLayoutEngine& e, TLoopSink& s) { e.PaintRedonda(s); });
}
void TRug::PaintRectangular(TDC* dc) {
    Lay(dc, true, [](TLayoutEngine& e, TLoopSink& s) { e.PaintRectangular(s); });
}
void TRug::PaintRectang(TDC* dc) {
    Lay(dc, true, [](TLayoutEngine& e, TLoopSink& s) { e.PaintRectang(s); });
}

void TRug::Curva(int borde, int ej, int& sentido, TDC* dc, int nCurva, int32_t& placa, float zp, int w) {
    Lay(dc, false, [&](TLayoutEngine& e, TLoopSink& s) { e.Curva(borde, ej, sentido, s, nCurva, placa, zp, w); });
}
void TRug::CurvaCuadrada(int borde, int ej, int& sentido, TDC* dc, int& nCurva, int32_t& placa, float zp, int w) {
    Lay(dc, false,
        [&](TLayoutEngine& e, TLoopSink& s) { e.CurvaCuadrada(borde, ej, sentido, s, nCurva, placa, zp, w); });
}
void TRug::CurvaCuaVer(int borde, int ej, int& sentido, TDC* dc, int& nCurva, int32_t& placa, float zp, int w) {
    Lay(dc, false, [&](TLayoutEngine& e, TLoopSink& s) { e.CurvaCuaVer(borde, ej, sentido, s, nCurva, placa, zp, w); });
}
void TRug::CurvaCuaCerrada(int borde, int ej, int& sentido, TDC* dc, int& nCurva, int32_t& placa, float zp, int w) {
    Lay(dc, false,
        [&](TLayoutEngine& e, TLoopSink& s) { e.CurvaCuaCerrada(borde, ej, sentido, s, nCurva, placa, zp, w); });
}
void TRug::CurvaCuaCerrada2(int borde, int ej, int& sentido, TDC* dc, int& nCurva, int32_t& placa, float zp, int w) {
    Lay(dc, false,
        [&](TLayoutEngine& e, TLoopSink& s) { e.CurvaCuaCerrada2(borde, ej, sentido, s, nCurva, placa, zp, w); });
}
void TRug::Trenza(TDC* dc, TPoint Origen, int ancho, int32_t& placa, int vuelta, int ox, int oy) {
    Lay(dc, false, [&](TLayoutEngine& e, TLoopSink& s) { e.Trenza(s, Origen, ancho, placa, vuelta, ox, oy); });
}

void TRug::Dibuja(TDC* dc, TPunto* P, int32_t placa, int vuelta, int ox, int oy) {
    Lay(dc, false, [&](TLayoutEngine& e, TLoopSink& s) { e.Emit(s, P, placa, vuelta, ox, oy); });
}

void TRug::DibujaMulticolor(TDC* dc, TPunto* P, int32_t placa, int vuelta, int ox, int oy) {
    if (!dc || pinta == 0) return;
    TColourSources sources = Sources();
    sources.coloring = 1;
    TDrawingSink sink(*dc, colourer_, sources, &loopObserver);
    sink.Loop(placa, vuelta, P, TLayoutScale{zoom, ox, oy});
}

float TRug::FitScale(int A, int B, int& ox, int& oy) {
    engine_.Prepare(Rug, View());
    const float zp = engine_.FitScale(A, B, ox, oy);
    zoom = engine_.Zoom();
    return zp;
}

void TRug::ViewOffset(float zp, int& ox, int& oy) const { TLayoutEngine::Offset(View(), zoom, zp, ox, oy); }
