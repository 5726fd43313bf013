// The design in memory: the design (record, both series lists, the multicolour table) with the
// view state of the drawing, the layout engine that lays it out and the colourer of its loops.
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
    // Declared first: the working rows and the design's fields below are the engine's and the
    // design's.
    TLayoutEngine engine_;
    TLoopColourer colourer_;
    TDesign design_;

public:
    static constexpr int kMultiRows = TDesign::kMultiRows;

    TRug();
    ~TRug();
    TRug(const TRug&) = delete;
    TRug& operator=(const TRug&) = delete;

    // Record accessors: pointers into the record, for the design dialog.
    int16_t* Shape() { return &Rug.shape; }
    int16_t* Material() { return &Rug.material; }
    int16_t* Coloring() { return &Rug.coloring; }
    int16_t* Design() { return &Rug.design; }
    float* Width() { return &Rug.width; }
    float* Height() { return &Rug.height; }
    signed char Especial() const { return Rug.especial; }
    void Especial(signed char e) { Rug.especial = e; }
    int Multicolor() const { return Rug.coloring == 1; }
    void PrimerMulti(int p) { primerMulti = static_cast<int16_t>(p); }

    // View operations. The client size is the owner's to give: the window's client area, the
    // command line's --client; a rug no one has told lays out on a 640 by 480 page.
    TSize ClientSize() const { return client_; }
    void ClientSize(TSize client) { client_ = client; }
    float Zoom() const { return zoom; }
    void Zoom(int z, TPoint P) {
        zoomGrande = static_cast<int16_t>(z);
        ZoomP = P;
    }
    // Draws the design: nothing in the colouring view, else the layout of the shape. dc may be
    // null, or pinta 0: the layout then only counts its loops.
    void Paint(TDC* dc, int _color, const TRect& rect);
    // Lays the design out as Paint draws it, telling tell of every loop as it would be drawn.
    void ListLoops(const TLoopObserver& tell);

    // Empty when the design can be laid out; otherwise why not (its layout coordinates would
    // leave the 16-bit range).
    [[nodiscard]] std::string Unsupported() const;
    [[nodiscard]] static std::string Unsupported(const SRug& r);

    // Applies the record to the series lists. Returns false when a new multicolour distribution
    // was refused because the design is too large: both lists, the table, its row count and the
    // loop count are then as they were before the call (the record is the caller's to restore).
    [[nodiscard]] bool Asigna(int mezclar);
    // Counts the loops if they are not counted, then draws a new distribution. Returns false,
    // changing nothing, when the design is too large for the table.
    [[nodiscard]] bool Remix();
    void Datos(int c, int16_t* d);  // fills 25 slots of d (TObjetoColor::Datos)
    int TotalColores();             // changes tempo (TObjetoColor::TotalColores)

    // Design file: 1 on success, 0 when the file cannot be written or read.
    int Save(const std::string& nombre);
    int Open(const std::string& nombre);
    // The same with what went wrong. Write replaces the file only once all of it is written;
    // Read leaves the rug untouched unless the file is accepted, and neither applies the design
    // nor counts its loops. A file cut short is read as far as it goes. Write refuses a
    // read-only file unless replaceReadOnly.
    TFileStatus Write(const std::string& nombre, bool replaceReadOnly = false) const;
    TFileStatus Read(const std::string& nombre);
    TFileStatus Read(const uint8_t* data, std::size_t size);
    std::vector<uint8_t> Bytes() const;  // the design file's bytes

    // Multicolour.
    // Fills the table for the counted layout. Returns false, changing nothing, when the design
    // would need kMultiRows rows or more.
    [[nodiscard]] bool CalculaMulticolor();
    // The rows of the table that placas loops need: placas / 24 rounded up (0 for no loops).
    static int FilasMulticolor(int32_t placas);
    void DatosMulti(int c, int16_t* d);
    int TotalColoresMulti();
    int16_t* MultiDatos() { return &nMultiColor; }
    TMultiTable& MultiDatos2() { return multiColor; }

    // The first loop number of the layout of the current shape: 0 for the fringed rug, else 2.
    int PrimeraPlaca() const;

    // What the layouts read of the view, and what the colourer colours from.
    TLayoutView View() const;
    TColourSources Sources() const;
    TLayoutEngine& Engine() { return engine_; }
    const TLayoutEngine& Engine() const { return engine_; }
    // The drawing counters of the rug's colourer, and the range watch of its latest layout.
    TDrawCounters& Counters() { return colourer_.counters; }
    TLayoutRange& Range() { return engine_.Range(); }

    // The design as a value: what the design file reads and writes, and what a copy keeps. The
    // fields Rug, Color, Multi, multiColor and nMultiColor below are its own, by their names.
    const TDesign& Value() const { return design_; }
    TDesign& Value() { return design_; }

    // Fields, in the design's order. They are public so that the panel and the tests reach them
    // directly; the invariants are kept by the operations above. The design's fields are
    // references into the design the rug owns.
    int16_t primerMulti = 0;
    float normal = 0.3f;
    float zoom = 0.3f;
    int16_t zoomGrande = 0;
    TPoint ZoomP{0, 0};
    int16_t colorInicial = 0;  // the first series the colouring panel shows
    SRug& Rug = design_.Rug;
    std::unique_ptr<TObjetoColor>& Color = design_.Color;
    std::unique_ptr<TMultiColor>& Multi = design_.Multi;
    int32_t totalPlacas = 0;
    int16_t pinta = 1;  // 1 draws on the surface given, 0 only counts
    TMultiTable& multiColor = design_.multiColor;
    int16_t& nMultiColor = design_.nMultiColor;

    // Told of every loop drawn on a surface, right after it is drawn; unset, it costs nothing.
    TLoopObserver loopObserver;

private:
    TSize client_{640, 480};
    // The whole layout of the shape on the rug's engine, prepared with the record and the view:
    // on the drawing sink for dc while pinta is set, else on the counting sink. zoom and
    // totalPlacas then take the engine's scale and count.
    void LayOut(TDC* dc);
};
