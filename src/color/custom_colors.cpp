/*
 * Builds the shared colour table on first use; the filled flag keeps later calls from overwriting
 * edited entries.
 */
#include "color/custom_colors.h"

TCustomColors& TCustomColors::Program() {
    static TCustomColors colours;
    return colours;
}

std::array<TColor, 16>& TCustomColors::Table() {
    if (!filled) {
        custColors[0] = TColor(1, 1, 1);
        for (int k = 1; k < 16; ++k) custColors[static_cast<size_t>(k)] = TColor(16 * k, 16 * k, 16 * k);
        filled = true;
    }
    return custColors;
}
