// The drawing counters of the braid loops: the colourer's state, which strand and which row of
// the multicolour table the next loop takes.
#pragma once

#include <cstdint>

struct TDrawCounters {
    int16_t colSolid = 0;  // strand of the next loop in solid colouring
    int16_t colMulti = 0;  // strand of the next loop in multicolour
    int16_t tira = 0;      // row of the multicolour table for the next loop
    int16_t stira = 0;     // loops already drawn from the current row, 0 to 23

    // Back to the state at program start, before any drawing.
    void Reset() { *this = TDrawCounters{}; }
};
