// The drawing counters of the braid loops: one set for the whole run of the program.
#pragma once

#include <cstdint>

struct TDrawCounters {
    int16_t colSolid = 0;  // strand of the next loop in solid colouring
    int16_t colMulti = 0;  // strand of the next loop in multicolour
    int16_t tira = 0;      // row of the multicolour table for the next loop
    int16_t stira = 0;     // loops already drawn from the current row, 0 to 23

    static TDrawCounters& Program();
    void Reset() { *this = TDrawCounters{}; }
};
