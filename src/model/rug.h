// The design in the window: one design (record, both series lists, the multicolour table) with
// the view it is drawn in, the results of its latest layout, the layout engine that lays it out
// and the colourer of its loops.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "color/draw_counters.h"
#include "color/loop_colourer.h"
#include "color/multi_color.h"
#include "color/objeto_color.h"
#include "geometry/design_record.h"
#include "geometry/layout_engine.h"
#include "geometry/loop_sink.h"
#include "geometry/punto.h"
#include "model/design.h"
#include "model/design_file.h"
#include "model/loop_sinks.h"
#include "platform/tdc.h"
#include "platform/types.h"

class TRug {
    TLayoutEngine engine_;
    TLoopColourer colourer_;
    TDesign design_;

public:
    static constexpr int kMultiRows = TDesign::kMultiRows;

    TRug();
    ~TRug();
    TRug(const TRug&) = delete;
    TRug& operator=(const TRug&) = delete;

    // The design as a value: what the design file reads and writes, what the dialogs edit and
    // what a copy keeps.
    const TDesign& Value() const { return design_; }
    TDesign& Value() { return design_; }

    // The view the layouts read: the client size, the owner's to give (the window's client area,
    // the command line's --client; a rug no one has told lays out on a 640 by 480 page), the
    // magnified view (z 2 magnifies about the point P of the fitted view, 0 fits) and
    // primerMulti, which leaves the braid's free end uncovered while a multicolour design is
    // first shown.
    const TLayoutView& View() const { return view_; }
    void ClientSize(TSize client) { view_.client = client; }
    void Zoom(int z, TPoint P) {
        view_.zoomGrande = static_cast<int16_t>(z);
        view_.ZoomP = P;
    }
    void PrimerMulti(int p) { view_.primerMulti = static_cast<int16_t>(p); }
    // The first series the colouring panel shows.
    int ColorInicial() const { return colorInicial_; }
    void ColorInicial(int first) { colorInicial_ = static_cast<int16_t>(first); }

    // What the latest layout left: its scale, and its loop count (what the multicolour table is
    // drawn for; 0 until the design is laid out, and after a change that makes it stale).
    float Zoom() const { return zoom_; }
    int32_t TotalPlacas() const { return totalPlacas_; }
    void TotalPlacas(int32_t placas) { totalPlacas_ = placas; }

    // Draws the design: nothing in the colouring view, else the layout of the shape. Without a
    // surface the layout only counts its loops.
    void Paint(TDC* dc, int _color, const TRect& rect);
    // Told of every loop Paint draws on a surface, right after it is drawn; unset, it costs nothing.
    void Observe(TLoopObserver tell) { observer_ = std::move(tell); }
    // Lays the design out as Paint draws it, telling tell of every loop as it would be drawn.
    void ListLoops(const TLoopObserver& tell);

    // Empty when the design can be laid out; otherwise why not (its layout coordinates would
    // leave the 16-bit range).
    [[nodiscard]] std::string Unsupported() const;

    // Applies the record to the series lists. Returns false when a new multicolour distribution
    // was refused because the design is too large: both lists, the table, its row count and the
    // loop count are then as they were before the call (the record is the caller's to restore).
    [[nodiscard]] bool Asigna(int mezclar);
    // Counts the loops if they are not counted, then draws a new distribution. Returns false,
    // changing nothing, when the design is too large for the table.
    [[nodiscard]] bool Remix();
    // Fills the table for the counted layout. Returns false, changing nothing, when the design
    // would need kMultiRows rows or more.
    [[nodiscard]] bool CalculaMulticolor();

    // The rug's engine (its rows and range watch as the latest layout left them) and the drawing
    // counters of the rug's colourer.
    TLayoutEngine& Engine() { return engine_; }
    TDrawCounters& Counters() { return colourer_.counters; }

private:
    TLayoutView view_;
    int16_t colorInicial_ = 0;
    float zoom_ = 0.3f;  // the scale of a rug not yet laid out: the largest the layouts fit
    int32_t totalPlacas_ = 0;
    TLoopObserver observer_;

    // The whole layout of the shape on the rug's engine, prepared with the record and the view:
    // on the drawing sink for dc, or on the counting sink without one. The scale and the loop
    // count then take the engine's.
    void LayOut(TDC* dc);
};
