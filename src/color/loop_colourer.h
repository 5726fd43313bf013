// The colourer: the strand and the colour or pattern of every loop a layout hands on, from the
// series lists and the multicolour table.
#pragma once

#include <cstdint>

#include "color/draw_counters.h"
#include "color/objeto_color.h"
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
    int coloring = 0;      // 0 solid turns, 1 multicolour
    int primeraPlaca = 2;  // the layout's first loop number: each drawing starts the counters there
    TObjetoColor* color = nullptr;  // the solid series list
    TObjetoColor* multi = nullptr;  // the multicolour list
    const int16_t (*table)[3] = nullptr;  // the multicolour table: nMultiColor rows of tableRows
    int nMultiColor = 0;
    int tableRows = 0;
};

class TLoopColourer {
public:
    // The colour of loop placa of turn vuelta, by the design's colouring.
    TLoopColour Colour(const TColourSources& s, int32_t placa, int vuelta) {
        return s.coloring == 1 ? DibujaMulticolor(s, placa) : Dibuja(s, placa, vuelta);
    }
    // Solid turns: the series of the turn, the strands in turn from the first loop.
    TLoopColour Dibuja(const TColourSources& s, int32_t placa, int vuelta);
    // Multicolour: the colour the table names for the loop's row and strand, 24 loops a row.
    TLoopColour DibujaMulticolor(const TColourSources& s, int32_t placa);

    TDrawCounters counters;
};
