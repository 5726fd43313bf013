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

// A point's pixel where double is exact (ExactInDouble): |c × zoom − offset| stays below 2^17,
// so a 32-bit truncation holds it, and holding it to 16 bits gives what Pixel gives.
inline TPoint ExactPixel(TPoint p, double zoom, double ox, double oy) {
    const int32_t x = static_cast<int32_t>(static_cast<double>(p.x) * zoom - ox);
    const int32_t y = static_cast<int32_t>(static_cast<double>(p.y) * zoom - oy);
    return TPoint(x < INT16_MIN ? INT16_MIN : (x > INT16_MAX ? INT16_MAX : x),
                  y < INT16_MIN ? INT16_MIN : (y > INT16_MAX ? INT16_MAX : y));
}

#if defined(__SSE2__)
// The same for point q in two lanes: its (x, y) read as one 32-bit value, widened to two 32-bit
// values and truncated, in the low half. The layout has just written the points one by one, and
// a read of one point is handed its store at once, where a read of four would wait until the four
// stores were done.
inline __m128i ExactLanes(const TPoint* q, __m128d zoom, __m128d offset) {
    static_assert(sizeof(TPoint) == 4);
    int32_t xy;
    std::memcpy(&xy, q, sizeof xy);
    const __m128i v = _mm_cvtsi32_si128(xy);
    const __m128i wide = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
    return _mm_cvttpd_epi32(_mm_sub_pd(_mm_mul_pd(_mm_cvtepi32_pd(wide), zoom), offset));
}
inline void Store32(TPoint* to, __m128i v) {
    const int32_t w = _mm_cvtsi128_si32(v);
    std::memcpy(static_cast<void*>(to), &w, sizeof w);
}
#endif

// A loop's five points p in pixels, each coordinate as Pixel takes it; where double is exact, the
// ten coordinates go together, the saturating pack to 16 bits holding a pixel at the range's end
// as Hold16 does. The first four go out in one store, for the surface reads them four at a time
// straight after. Its points 1 and 2 (base and tip) go to ends as well when asked for, each
// stored on its own from the values themselves: a read of one point of a store of four that has
// not yet left waits until it has.
inline void Pixels5(const TPoint* p, float zoom, int ox, int oy, TPoint* out, TPoint* ends = nullptr) {
    if (!(ExactInDouble(zoom, ox) && ExactInDouble(zoom, oy))) {
        for (int i = 0; i < 5; ++i) out[i] = TPoint(Pixel(p[i].x, zoom, ox), Pixel(p[i].y, zoom, oy));
        if (ends) ends[0] = out[1], ends[1] = out[2];
        return;
    }
#if defined(__SSE2__)
    const __m128d z = _mm_set1_pd(static_cast<double>(zoom));
    const __m128d off = _mm_set_pd(static_cast<double>(oy), static_cast<double>(ox));  // x in the low lane
    const __m128i q01 = _mm_unpacklo_epi64(ExactLanes(p, z, off), ExactLanes(p + 1, z, off));
    const __m128i q23 = _mm_unpacklo_epi64(ExactLanes(p + 2, z, off), ExactLanes(p + 3, z, off));
    const __m128i q4 = ExactLanes(p + 4, z, off);
    const __m128i first = _mm_packs_epi32(q01, q23);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), first);
    Store32(out + 4, _mm_packs_epi32(q4, q4));
    if (ends) {
        Store32(ends, _mm_srli_si128(first, 4));
        Store32(ends + 1, _mm_srli_si128(first, 8));
    }
#else
    for (int i = 0; i < 5; ++i) out[i] = ExactPixel(p[i], zoom, ox, oy);
    if (ends) ends[0] = out[1], ends[1] = out[2];
#endif
}

// A loop's five points in pixels where the pixels of its back, fourth and last points are known
// already (back, fourth, last): points 1 and 2 are worked out as Pixels5 works them out, and go to
// ends too. Written as Pixels5 writes them.
inline void PixelsStepped(const TPoint* p, float zoom, int ox, int oy, TPoint back, TPoint fourth, TPoint last,
                          TPoint* out, TPoint* ends) {
    if (!(ExactInDouble(zoom, ox) && ExactInDouble(zoom, oy))) {
        ends[0] = TPoint(Pixel(p[1].x, zoom, ox), Pixel(p[1].y, zoom, oy));
        ends[1] = TPoint(Pixel(p[2].x, zoom, ox), Pixel(p[2].y, zoom, oy));
        out[0] = back, out[1] = ends[0], out[2] = ends[1], out[3] = fourth, out[4] = last;
        return;
    }
#if defined(__SSE2__)
    const __m128d z = _mm_set1_pd(static_cast<double>(zoom));
    const __m128d off = _mm_set_pd(static_cast<double>(oy), static_cast<double>(ox));  // x in the low lane
    const __m128i q12 = _mm_unpacklo_epi64(ExactLanes(p + 1, z, off), ExactLanes(p + 2, z, off));
    const __m128i two = _mm_packs_epi32(q12, _mm_setzero_si128());  // points 1 and 2, then nothing
    int32_t b, f, t;
    std::memcpy(&b, &back, sizeof b);
    std::memcpy(&f, &fourth, sizeof f);
    std::memcpy(&t, &last, sizeof t);
    const __m128i edges = _mm_or_si128(_mm_cvtsi32_si128(b), _mm_slli_si128(_mm_cvtsi32_si128(f), 12));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(edges, _mm_slli_si128(two, 4)));
    std::memcpy(static_cast<void*>(out + 4), &t, sizeof t);
    Store32(ends, two);
    Store32(ends + 1, _mm_srli_si128(two, 4));
#else
    ends[0] = ExactPixel(p[1], zoom, ox, oy);
    ends[1] = ExactPixel(p[2], zoom, ox, oy);
    out[0] = back, out[1] = ends[0], out[2] = ends[1], out[3] = fourth, out[4] = last;
#endif
}

}  // namespace lay
