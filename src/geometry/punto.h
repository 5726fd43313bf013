// The integer point of the layouts, with its own assignment and scaling.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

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

// Writes point p to to in one 32-bit store. The layouts work a point's two coordinates out one at
// a time, and the compiler stores each as it comes; a loop's points are read whole as soon as
// they are written, and a read of a point that two stores wrote waits until both are done, where
// one store is handed to it at once.
inline void StorePunto(TPunto& to, TPunto p) {
    static_assert(sizeof(TPunto) == sizeof(uint32_t));
    if constexpr (std::endian::native == std::endian::little) {
        const uint32_t word = static_cast<uint32_t>(static_cast<uint16_t>(p.x)) |
                              (static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16);
        std::memcpy(static_cast<void*>(&to), &word, sizeof word);
    } else {
        to = p;
    }
}
