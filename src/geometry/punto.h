// The integer point of the layouts, with its own assignment and scaling.
#pragma once

#include "platform/numbers.h"
#include "platform/types.h"

class TPunto : public TPoint {
public:
    constexpr TPunto() = default;
    constexpr TPunto(int px, int py) : TPoint(px, py) {}
    constexpr TPunto(TPoint p) : TPoint(p) {}

    void Asigna(int px, int py) {
        x = static_cast<int16_t>(px);
        y = static_cast<int16_t>(py);
    }
    // Scales the point in place: each coordinate becomes trunc(c × f), in extended precision, as
    // a 16-bit value. Returns the scaled point.
    TPunto operator*(float f) {
        x = num::Trunc16(static_cast<long double>(x) * static_cast<long double>(f));
        y = num::Trunc16(static_cast<long double>(y) * static_cast<long double>(f));
        return *this;
    }
};
