// Layout units: the 16-bit values of the shape layouts, with a watch that they stay in range, and
// their conversion to pixels.
#pragma once

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether c × zoom − offset is exact in double for every 16-bit coordinate c: c × zoom has at
// most 39 significant bits, none below 2^-36, and with the offset the difference needs fewer than
// 53. Truncating it then gives what the extended-precision form gives, at a fraction of the cost.
inline bool ExactInDouble(float zoom, int offset) {
    return zoom >= 0x1p-13f && zoom <= 1.0f && offset > -65536 && offset < 65536;
}

// A pixel beyond the 16-bit range lies far outside any surface; it is held at the range's end
// instead of wrapping round onto the drawing.
inline int16_t Hold16(long long v) {
    return static_cast<int16_t>(v < INT16_MIN ? INT16_MIN : (v > INT16_MAX ? INT16_MAX : v));
}

// A layout coordinate in pixels: trunc(c × zoom − offset) in extended precision, held in 16 bits.
inline int16_t Pixel(int c, float zoom, int offset) {
    if (ExactInDouble(zoom, offset) && c >= -32768 && c <= 32767)
        return Hold16(
            static_cast<long long>(static_cast<double>(c) * static_cast<double>(zoom) - static_cast<double>(offset)));
    return Hold16(
        num::TruncLL(static_cast<long double>(c) * static_cast<long double>(zoom) - static_cast<long double>(offset)));
}

// A loop's five points p in pixels, each coordinate as Pixel takes it. Where double is exact, the
// ten coordinates go together: |c × zoom − offset| stays below 2^17, so a 32-bit truncation holds
// it, and the saturating pack to 16 bits holds a pixel at the range's end as Hold16 does.
inline void Pixels5(const TPoint* p, float zoom, int ox, int oy, TPoint* out) {
    if (!(ExactInDouble(zoom, ox) && ExactInDouble(zoom, oy))) {
        for (int i = 0; i < 5; ++i) out[i] = TPoint(Pixel(p[i].x, zoom, ox), Pixel(p[i].y, zoom, oy));
        return;
    }
#if defined(__SSE2__)
    static_assert(sizeof(TPoint) == 4);
    const __m128d z = _mm_set1_pd(static_cast<double>(zoom));
    const __m128d off = _mm_set_pd(static_cast<double>(oy), static_cast<double>(ox));  // x in the low lane
    // Each point read on its own, as 32 bits: the layout has just written the points one by one,
    // and a read of one point is handed its store at once, where a read of four would wait until
    // the four stores were done. Its (x, y) widened to two 32-bit values and truncated, in the
    // low half.
    auto point = [&](const TPoint* q) {
        int32_t xy;
        std::memcpy(&xy, q, sizeof xy);
        const __m128i v = _mm_cvtsi32_si128(xy);
        const __m128i wide = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
        return _mm_cvttpd_epi32(_mm_sub_pd(_mm_mul_pd(_mm_cvtepi32_pd(wide), z), off));
    };
    const __m128i q01 = _mm_unpacklo_epi64(point(p), point(p + 1));
    const __m128i q23 = _mm_unpacklo_epi64(point(p + 2), point(p + 3));
    const __m128i q4 = point(p + 4);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packs_epi32(q01, q23));
    const int32_t tail = _mm_cvtsi128_si32(_mm_packs_epi32(q4, q4));
    std::memcpy(static_cast<void*>(out + 4), &tail, sizeof tail);
#else
    const double z = zoom, dx = ox, dy = oy;
    for (int i = 0; i < 5; ++i) {
        const int32_t x = static_cast<int32_t>(static_cast<double>(p[i].x) * z - dx);
        const int32_t y = static_cast<int32_t>(static_cast<double>(p[i].y) * z - dy);
        out[i].x = static_cast<int16_t>(x < INT16_MIN ? INT16_MIN : (x > INT16_MAX ? INT16_MAX : x));
        out[i].y = static_cast<int16_t>(y < INT16_MIN ? INT16_MIN : (y > INT16_MAX ? INT16_MAX : y));
    }
#endif
}

}  // namespace lay
