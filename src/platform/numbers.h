// The numeric rules of the layouts: extended-precision products, truncation toward zero, and
// results held in 16 bits.
#pragma once

#include <cmath>
#include <cstdint>

namespace num {

// The low 16 bits of an integer, as a signed value.
constexpr int16_t Low16(long long v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned long long>(v)));
}

// Truncates an extended value toward zero and keeps its low 16 bits. Values beyond the range of a
// 64-bit integer (never met by supported designs) are clamped first, so nothing is undefined.
inline int16_t Trunc16(long double v) {
    if (!(v == v)) return 0;
    if (v >= 9.2e18L) v = 9.2e18L;
    if (v <= -9.2e18L) v = -9.2e18L;
    return Low16(static_cast<long long>(v));
}

inline long long TruncLL(long double v) {
    if (!(v == v)) return 0;
    if (v >= 9.2e18L) return 9200000000000000000LL;
    if (v <= -9.2e18L) return -9200000000000000000LL;
    return static_cast<long long>(v);
}

}  // namespace num
