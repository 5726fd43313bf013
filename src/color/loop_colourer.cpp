#include "color/loop_colourer.h"

#include "platform/numbers.h"

TLoopColour TLoopColourer::Dibuja(const TColourSources& src, int32_t placa, int vuelta) {
    TDrawCounters& k = counters;
    if (placa == src.primeraPlaca) k.colSolid = 0;

    // The series of the turn: the first whose running total of half-turns reaches 2 × vuelta.
    // A turn beyond the list takes the last series, so the drawing always has a colour.
    TObjetoColor* serie = src.color;
    int32_t total = serie->vueltas;
    const int32_t target = 2 * static_cast<int32_t>(vuelta);
    while (target > total && serie->Siguiente()) {
        serie = serie->Siguiente();
        total += serie->vueltas;
    }
    const int strand = (k.colSolid >= 0 && k.colSolid <= 2) ? k.colSolid : 0;
    TLoopColour c;
    c.strand = strand;
    c.colour = *serie->color[strand];
    c.pattern = serie->Bmp[strand].get();
    c.kind = serie->extra[strand][0];
    c.serie = serie->nColor;
    k.colSolid = static_cast<int16_t>(strand + 1 > 2 ? 0 : strand + 1);
    return c;
}

TLoopColour TLoopColourer::DibujaMulticolor(const TColourSources& src, int32_t placa) {
    TDrawCounters& k = counters;
    if (placa == src.primeraPlaca) k.colMulti = k.tira = k.stira = 0;
    const int strand = (k.colMulti >= 0 && k.colMulti <= 2) ? k.colMulti : 0;

    // The colour named by the table; a row outside the table, or an entry that names no colour,
    // takes the first colour. Without a list the loop is drawn in the first strand colour.
    TObjetoColor* serie = nullptr;
    if (src.multi) {
        if (k.tira >= 0 && k.tira < src.nMultiColor && k.tira < src.tableRows)
            serie = src.multi->Nodo(src.table[k.tira][strand]);
        if (!serie) serie = src.multi;
    }
    TLoopColour c;
    c.strand = strand;
    if (serie) {
        c.colour = *serie->color[0];
        c.pattern = serie->Bmp[0].get();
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
