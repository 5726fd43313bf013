// The corner loops of the rectangular rug: a table of loop outlines for the bottom-right corner,
// turned to each of the four corners, and the laying of one corner loop.
#pragma once

#include <cstdint>

#include "geometry/layout_engine.h"
#include "geometry/layout_units.h"
#include "geometry/loop_sink.h"
#include "geometry/punto.h"

// The loop outlines of a square corner, as offsets from each loop's point 0.
class TCurva {
public:
    TCurva();
    // Point n of corner loop poli for a loop on row impar (0 outer, 1 inner), turned to corner
    // esquina (0 bottom right, 1 top right, 2 top left, 3 bottom left) and shifted by delta along
    // the direction in which the braid arrives; the values are held in 16 bits through range.
    TPunto Punto(TLayoutRange& range, int impar, int esquina, int poli, int n, int delta) const;

    // [1] outer loops (even numbers), [0] inner loops; six loops of five points.
    int16_t x[2][6][5];
    int16_t y[2][6][5];
};

// One loop of a corner, laid on the engine's working outline of row placa mod 2: point 0 first
// (moved on from the end of the row's previous loop when step is set), the other points from it,
// each shifted by d[n]; handed to the sink; placa then moves on.
void CornerLoop(TLayoutEngine& engine, TLoopSink& sink, const TCurva& table, int esquina, int poli, const int d[5],
                bool step, int32_t& placa, int vuelta, int ox, int oy);

// The line a run across an end stops at: above the centre line on the right (sentido 1), below it
// on the left, half a braid width further out for every turn.
int EndLineY(TLayoutRange& range, int ej, int sentido, int nCurva);

// The shifts of a corner's loop poli: delta on points 1 and 2 of loops 0 and 1 and on point 3 of
// loop 1, so that the corner starts on its end line.
void CornerShift(int poli, int delta, int d[5]);
