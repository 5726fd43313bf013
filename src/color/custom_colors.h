// The 16 custom colours of the colour dialog: one table for the whole run of the program.
#pragma once

#include <array>

#include "platform/types.h"

struct TCustomColors {
    std::array<TColor, 16> custColors{};
    bool filled = false;  // set once the grey ramp has been laid down

    static TCustomColors& Program();

    // The table handed to a colour dialog. The first call lays down the grey ramp, entry 0
    // RGB(1, 1, 1) and entry k RGB(16k, 16k, 16k); later calls keep what the dialogs left.
    std::array<TColor, 16>& Table();
    // Back to the state at program start, before any colour dialog.
    void Reset() { *this = TCustomColors{}; }
};
