// Layout units: the 16-bit values of the shape layouts, with a watch that they stay in range, and
// their conversion to pixels.
#pragma once

#include <cstdint>

#include "geometry/punto.h"
#include "platform/numbers.h"
#include "platform/types.h"

// Counts the layout values that left the 16-bit range during a layout run, and makes them.
// Supported designs never leave it; a layout stops early once a value has, so that no size can
// make it run without end. Each layout engine keeps one, reset at the start of every run.
struct TLayoutRange {
    int32_t wraps = 0;

    void Reset() { wraps = 0; }
    bool Ok() const { return wraps == 0; }

    // A layout value held in 16 bits: its low 16 bits, noting when it does not fit.
    int16_t S16(long long v) {
        if (v < INT16_MIN || v > INT16_MAX) ++wraps;
        return num::Low16(v);
    }
    // An extended-precision value truncated toward zero and held in 16 bits.
    int16_t T16(long double v) { return S16(num::TruncLL(v)); }
    // The point (x, y) held in 16 bits.
    TPunto P16(long long x, long long y) { return TPunto(S16(x), S16(y)); }
    // Point p moved by (dx, dy).
    TPunto Plus(TPoint p, long long dx, long long dy) { return P16(p.x + dx, p.y + dy); }
};

namespace lay {

// A layout coordinate in pixels: trunc(c × zoom − offset) in extended precision. A pixel beyond
// the 16-bit range lies far outside any surface; it is held at the range's end instead of wrapping
// round onto the drawing.
inline int16_t Pixel(int c, float zoom, int offset) {
    long long v;
    if (zoom >= 0x1p-13f && zoom <= 1.0f && c >= -32768 && c <= 32767 && offset > -65536 && offset < 65536) {
        // Here double holds the exact value: c × zoom has at most 39 significant bits, none below
        // 2^-36, and with the offset the difference needs fewer than 53. Truncating it therefore
        // gives what the extended-precision form gives, at a fraction of the cost.
        v = static_cast<long long>(static_cast<double>(c) * static_cast<double>(zoom) - static_cast<double>(offset));
    } else {
        v = num::TruncLL(static_cast<long double>(c) * static_cast<long double>(zoom) -
                         static_cast<long double>(offset));
    }
    return static_cast<int16_t>(v < INT16_MIN ? INT16_MIN : (v > INT16_MAX ? INT16_MAX : v));
}

}  // namespace lay
