// The colourer: the strand and the colour or pattern of every loop a layout hands on, from the
// series lists and the multicolour table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "color/draw_counters.h"
#include "color/multi_table.h"
#include "color/objeto_color.h"
#include "platform/numbers.h"
#include "platform/types.h"

// What a loop is drawn in: its strand (0 to 2), its colour, the pattern that fills it (none for a
// plain strand), the strand's kind (0 plain, 1 tweed, 2 plaid) and the series that coloured it:
// a solid series, or the multicolour colour of a multicolour design.
struct TLoopColour {
    int strand = 0;
    TColor colour;
    const TBitmap* pattern = nullptr;
    int kind = 0;
    int serie = 0;
};

// What a design colours its loops from.
struct TColourSources {
    int coloring = 0;                     // 0 solid turns, 1 multicolour
    int primeraPlaca = 2;                 // the layout's first loop number: each drawing starts the counters there
    const TObjetoColor* color = nullptr;  // the solid series list
    const TObjetoColor* multi = nullptr;  // the multicolour list
    const TMultiTable* table = nullptr;   // the multicolour table: nMultiColor rows of tableRows
    int nMultiColor = 0;
    int tableRows = 0;
};

class TLoopColourer {
public:
    // The colour of loop placa of turn vuelta, by the design's colouring. Inlined whole into the
    // drawing's loop, which runs for every loop: a call hands the colour back through memory.
    __attribute__((always_inline)) TLoopColour Colour(const TColourSources& s, int32_t placa, int vuelta) {
        return s.coloring == 1 ? DibujaMulticolor(s, placa) : Dibuja(s, placa, vuelta);
    }
    // Solid turns: the series of the turn, the strands in turn from the first loop.
    __attribute__((always_inline)) TLoopColour Dibuja(const TColourSources& s, int32_t placa, int vuelta);
    // Multicolour: the colour the table names for the loop's row and strand, 24 loops a row.
    __attribute__((always_inline)) TLoopColour DibujaMulticolor(const TColourSources& s, int32_t placa);

    TDrawCounters counters;

private:
    // The multicolour list's nodes by colour number, the first node of each number as Nodo finds
    // it, built at the first loop of every drawing: a table entry then costs one look-up, not a
    // walk of the list, however many colours the design has.
    void IndexColours(const TObjetoColor* list);
    const TObjetoColor* ByNumber(const TObjetoColor* list, int number) const {
        if (list != indexed_) return list->Nodo(number);
        const long long i = static_cast<long long>(number) - firstNumber_;
        return i >= 0 && i < static_cast<long long>(byNumber_.size()) ? byNumber_[static_cast<size_t>(i)] : nullptr;
    }
    const TObjetoColor* indexed_ = nullptr;
    int firstNumber_ = 0;
    std::vector<const TObjetoColor*> byNumber_;
};

inline void TLoopColourer::IndexColours(const TObjetoColor* list) {
    indexed_ = list;
    byNumber_.clear();
    if (!list) return;
    int lo = list->nColor, hi = list->nColor;
    for (const TObjetoColor* p = list; p; p = p->Siguiente())
        lo = std::min<int>(lo, p->nColor), hi = std::max<int>(hi, p->nColor);
    firstNumber_ = lo;
    byNumber_.assign(static_cast<size_t>(hi - lo + 1), nullptr);
    for (const TObjetoColor* p = list; p; p = p->Siguiente()) {
        const TObjetoColor*& slot = byNumber_[static_cast<size_t>(p->nColor - lo)];
        if (!slot) slot = p;
    }
}

// Inline: the drawing colours every loop, hundreds of thousands a repaint.
inline TLoopColour TLoopColourer::Dibuja(const TColourSources& src, int32_t placa, int vuelta) {
    TDrawCounters& k = counters;
    if (placa == src.primeraPlaca) k.colSolid = 0;

    // The series of the turn: the first whose running total of half-turns reaches 2 × vuelta.
    // A turn beyond the list takes the last series, so the drawing always has a colour.
    const TObjetoColor* serie = src.color;
    int32_t total = serie->vueltas;
    const int32_t target = 2 * static_cast<int32_t>(vuelta);
    while (target > total && serie->Siguiente()) {
        serie = serie->Siguiente();
        total += serie->vueltas;
    }
    const int strand = (k.colSolid >= 0 && k.colSolid <= 2) ? k.colSolid : 0;
    TLoopColour c;
    c.strand = strand;
    c.colour = serie->color[strand];
    c.pattern = serie->Bmp[strand] ? &*serie->Bmp[strand] : nullptr;
    c.kind = serie->extra[strand][0];
    c.serie = serie->nColor;
    k.colSolid = static_cast<int16_t>(strand + 1 > 2 ? 0 : strand + 1);
    return c;
}

inline TLoopColour TLoopColourer::DibujaMulticolor(const TColourSources& src, int32_t placa) {
    TDrawCounters& k = counters;
    if (placa == src.primeraPlaca) {
        k.colMulti = k.tira = k.stira = 0;
        IndexColours(src.multi);
    }
    const int strand = (k.colMulti >= 0 && k.colMulti <= 2) ? k.colMulti : 0;

    // The colour named by the table; a row outside the table, or an entry that names no colour,
    // takes the first colour. Without a list the loop is drawn in the first strand colour.
    const TObjetoColor* serie = nullptr;
    if (src.multi) {
        if (src.table && k.tira >= 0 && k.tira < src.nMultiColor && k.tira < src.tableRows)
            serie = ByNumber(src.multi, (*src.table)[k.tira][strand]);
        if (!serie) serie = src.multi;
    }
    TLoopColour c;
    c.strand = strand;
    if (serie) {
        c.colour = serie->color[0];
        c.pattern = serie->Bmp[0] ? &*serie->Bmp[0] : nullptr;
        c.kind = serie->extra[0][0];
        c.serie = serie->nColor;
    } else {
        c.colour = TColor(127, 0, 0);
    }

    k.colMulti = static_cast<int16_t>(strand + 1 > 2 ? 0 : strand + 1);
    k.stira = static_cast<int16_t>(k.stira + 1);
    if (k.stira >= 24) {
        k.stira = 0;
        k.tira = num::Low16(k.tira + 1);
    }
    return c;
}
