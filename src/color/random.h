// The program's pseudo-random generator: one linear congruential sequence for the whole run.
#pragma once

#include <cstdint>

// The state starts at 1 when the program starts and is never reseeded, so the remixes of a run
// repeat from one start of the program to the next. Each draw sets state = state × 22695477 + 1
// (modulo 2^32) and returns bits 16 to 30 of the new state, a value from 0 to 32767.
class TRandom {
public:
    static constexpr int kMax = 32767;

    // The generator every remix draws from.
    static TRandom& Program();

    int Next() {
        state = state * 22695477u + 1u;
        return static_cast<int>((state >> 16) & 0x7fffu);
    }

    // Back to the state of a fresh program start. Only tests call it: the program never reseeds.
    void Reset() { state = 1; }

    uint32_t state = 1;
};
