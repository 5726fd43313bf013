// The layout engine: the loops of a design's shape, from the design record and the view alone,
// handed one by one to a sink. Its working state (the two rows of loop outlines, the scale, the
// range watch and the kept half-circle points) is its own, so a layout may run on any thread; the
// one thing engines share is the complete half-circle arcs of THalfCircleCache, which no one
// writes once shared.
#pragma once

#include <cstdint>

#include "geometry/circle_offsets.h"
#include "geometry/design_record.h"
#include "geometry/layout_units.h"
#include "geometry/loop_sink.h"
#include "geometry/punto.h"
#include "platform/types.h"

// What the layouts read of the view: the client they fit into, the magnified view (zoomGrande
// set, ZoomP the point clicked in the fitted view) and primerMulti, which leaves the braid's free
// end uncovered.
struct TLayoutView {
    TSize client{640, 480};
    int16_t zoomGrande = 0;
    TPoint ZoomP{0, 0};
    int16_t primerMulti = 0;
};

class TLayoutEngine {
public:
    // An engine that shares its half-circle points through the program's cache, or through shared
    // (none when null).
    TLayoutEngine() : TLayoutEngine(&THalfCircleCache::Program()) {}
    explicit TLayoutEngine(THalfCircleCache* shared) : offsets_(shared), previousOffsets_(shared) {}

    // The design and the view of the layouts that follow. A record other than the last one sets
    // the kept half-circle points aside and starts afresh, unless it is the record before, whose
    // points come back.
    void Prepare(const SRug& rug, const TLayoutView& view);
    const SRug& Record() const { return rug_; }
    const TLayoutView& View() const { return view_; }

    // The layout of the record's shape; false, handing on nothing, for a shape without one.
    bool Paint(TLoopSink& sink);

    // Fits the scale to the client for length count A and width count B: sets the scale, returns
    // the fitted scale zp and the view offset of the magnified view (0, 0 when fitted).
    float FitScale(int A, int B, int& ox, int& oy);
    void ViewOffset(float zp, int& ox, int& oy) const { Offset(view_, zoom_, zp, ox, oy); }
    static void Offset(const TLayoutView& view, float zoom, float zp, int& ox, int& oy);

    // The layouts of the four shapes and their parts. Each full layout starts the range watch
    // afresh and sets totalPlacas.
    void PaintOvalada(TLoopSink& sink);
    void PaintRedonda(TLoopSink& sink);
    void PaintRectangular(TLoopSink& sink);
    void PaintRectang(TLoopSink& sink);
    void Curva(int borde, int ej, int& sentido, TLoopSink& sink, int nCurva, int32_t& placa, float zp, int w);
    void CurvaCuadrada(int borde, int ej, int& sentido, TLoopSink& sink, int& nCurva, int32_t& placa, float zp, int w);
    void CurvaCuaVer(int borde, int ej, int& sentido, TLoopSink& sink, int& nCurva, int32_t& placa, float zp, int w);
    void CurvaCuaCerrada(int borde, int ej, int& sentido, TLoopSink& sink, int& nCurva, int32_t& placa, float zp,
                         int w);
    void CurvaCuaCerrada2(int borde, int ej, int& sentido, TLoopSink& sink, int& nCurva, int32_t& placa, float zp,
                          int w);
    // The straight braid of ancho periods of two loops from Origen.
    void Trenza(TLoopSink& sink, TPoint Origen, int ancho, int32_t& placa, int vuelta, int ox, int oy);

    // Tells the sink of the stretch the next loops lie on, where it differs from the last told
    // (a new braid always); every full layout tells its first.
    void EnterStretch(TLoopSink& sink, const TStretch& stretch) {
        if (toldStretch_ && stretch == stretch_ && !stretch.newBraid) return;
        stretch_ = stretch;
        toldStretch_ = true;
        sink.Stretch(stretch);
    }
    void ForgetStretch() { toldStretch_ = false; }

    // Hands loop P on to the sink at the current scale and view offset (ox, oy).
    void Emit(TLoopSink& sink, const TPunto* P, int32_t placa, int vuelta, int ox, int oy) const {
        sink.Loop(placa, vuelta, P, TLayoutScale{zoom_, ox, oy});
    }

    // The results of the latest layout: the scale, the view offset and the loop count.
    float Zoom() const { return zoom_; }
    // The scale the parts of a layout draw at when called on their own (a full layout fits its own).
    void Zoom(float z) { zoom_ = z; }
    TLayoutScale Scale() const { return TLayoutScale{zoom_, ox_, oy_}; }
    int32_t TotalPlacas() const { return totalPlacas_; }
    // The length of the braid's first straight run in layout units: the centre line between the
    // two curve centres of an oval or rectangle (0 for a round rug), or a whole braid of the
    // fringed rug.
    int FirstStraightRun() const { return firstRun_; }
    // The range watch of the latest run.
    TLayoutRange& Range() { return range_; }
    const TLayoutRange& Range() const { return range_; }
    // The two rows of loop outlines (0 outer, 1 inner) as the latest layout left them; a part of
    // a layout called on its own goes on from them.
    TPunto (&Poligono())[2][5] { return poligono_; }
    const TPunto (&Poligono() const)[2][5] { return poligono_; }
    const TCircleOffsets& Offsets() const { return offsets_; }
    const TCircleOffsets& PreviousOffsets() const { return previousOffsets_; }
    TCircleOffsets& Offsets() { return offsets_; }

private:
    friend class TSpiralFrame;

    SRug rug_;
    TLayoutView view_;
    float zoom_ = 0.3f;
    int ox_ = 0, oy_ = 0;
    int32_t totalPlacas_ = 0;
    int firstRun_ = 0;
    TStretch stretch_;
    bool toldStretch_ = false;
    TLayoutRange range_;
    TPunto poligono_[2][5];
    TCircleOffsets offsets_;
    // The record laid out before the current one, and its kept points.
    SRug previousRug_;
    bool havePrevious_ = false;
    TCircleOffsets previousOffsets_;
};
