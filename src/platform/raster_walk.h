// What the rasteriser's paths share: the walker of the border rule and the pixels' colours.
// The general path of any outline is in raster.cpp, the paths of the small outlines, through bit
// masks of their box, in raster_masks.cpp.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/raster.h"

namespace raster {

constexpr uint32_t kRgb = 0x00FFFFFFu;

inline uint32_t Opaque(uint32_t c) { return c | 0xFF000000u; }

// ⌊a / b⌋ for b > 0 and |a| < 2⁵³. The quotient is taken in double precision, which is never more
// than one above the floor for such operands, and set right by its remainder: this costs a few
// cycles where a 64-bit integer division costs tens.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = static_cast<int64_t>(static_cast<double>(a) / static_cast<double>(b));
    const int64_t r = a - q * b;
    if (r < 0)
        --q;
    else if (r >= b)
        ++q;
    return q;
}

// The one walker of the border rule. It walks the line of an edge along its major axis a, from
// (a0, b0) to (a1, b1) with a0 <= a1 and |b1 - b0| <= a1 - a0, over the columns from..to
// (a0 <= from, to <= a1), and calls plot(a, b) for each: b = b0 + floor(v / 2(a1 - a0)) with
// v = 2(a - a0)(b1 - b0) + (a1 - a0). b is carried with its remainder, so that a pixel costs no
// division; only a walk that starts past a0 divides, once. Int is the coordinate type (the
// small outlines walk in int, the clipped ones in int64_t).
template <typename Int, typename F>
constexpr void WalkEdge(Int a0, Int b0, Int a1, Int b1, Int from, Int to, F&& plot) {
    const Int den = 2 * (a1 - a0), step = 2 * (b1 - b0);
    Int b = b0, r = a1 - a0;
    if (from != a0) {
        const Int v = 2 * (from - a0) * (b1 - b0) + (a1 - a0);
        const Int q = static_cast<Int>(FloorDiv(v, den));
        b = b0 + q;
        r = v - q * den;
    }
    for (Int a = from; a <= to; ++a) {
        plot(a, b);
        // At most one of the two carries, and no branch for either: which of them comes next is
        // hard to foresee.
        r += step;
        const Int up = r >= den, down = r < 0;
        b += up - down;
        r += (down - up) * den;
    }
}

// The largest boxes of the two mask paths.
constexpr int kMaskSize = 64;
constexpr int kTinySize = 4;

// An outline whose box, xmin, ymin and w by h, is at most kMaskSize pixels on each side.
void SmallPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, int w, int h, const Pen& pen,
                  const Brush& brush, RecentShapes* recent);
// The same with its border widened to thick by thick squares, as ThickOutline draws it, for a box
// that is at most kMaskSize on each side with thick − 1 pixels more.
void ThickSmallPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, int w, int h, int thick,
                       const Pen& pen, const Brush& brush, RecentShapes* recent);
// The points' bounding box; a loop's five points together, as 16-bit lanes. Inlined into each
// outline's path: every loop takes it.
inline __attribute__((always_inline)) void Box(const TPoint* p, int n, int& xmin, int& ymin, int& xmax, int& ymax) {
#if defined(__SSE2__)
    static_assert(sizeof(TPoint) == 4);
    if (n == 5) {
        __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), hi = lo;
        int32_t fifth;
        std::memcpy(&fifth, p + 4, sizeof fifth);
        const __m128i last = _mm_set1_epi32(fifth);
        lo = _mm_min_epi16(lo, last);
        hi = _mm_max_epi16(hi, last);
        lo = _mm_min_epi16(lo, _mm_shuffle_epi32(lo, _MM_SHUFFLE(1, 0, 3, 2)));
        hi = _mm_max_epi16(hi, _mm_shuffle_epi32(hi, _MM_SHUFFLE(1, 0, 3, 2)));
        lo = _mm_min_epi16(lo, _mm_shuffle_epi32(lo, _MM_SHUFFLE(2, 3, 0, 1)));
        hi = _mm_max_epi16(hi, _mm_shuffle_epi32(hi, _MM_SHUFFLE(2, 3, 0, 1)));
        xmin = static_cast<int16_t>(_mm_extract_epi16(lo, 0));
        ymin = static_cast<int16_t>(_mm_extract_epi16(lo, 1));
        xmax = static_cast<int16_t>(_mm_extract_epi16(hi, 0));
        ymax = static_cast<int16_t>(_mm_extract_epi16(hi, 1));
        return;
    }
#endif
    xmin = xmax = p[0].x;
    ymin = ymax = p[0].y;
    for (int i = 1; i < n; ++i) {
        xmin = std::min<int>(xmin, p[i].x);
        xmax = std::max<int>(xmax, p[i].x);
        ymin = std::min<int>(ymin, p[i].y);
        ymax = std::max<int>(ymax, p[i].y);
    }
}

// The outline with its box, the points' bounding box: what Polygon draws, from the box on.
void BoxedPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, int xmax, int ymax, const Pen& pen,
                  const Brush& brush, PaintedArea* painted, RecentShapes* recent);
// Polygon of five points (a braid loop), with the same pixels: through the wide path of a 4 by 4
// box in one call where it can.
void FivePointPolygon(const Target& t, const TPoint* p, const Pen& pen, const Brush& brush, PaintedArea* painted,
                      RecentShapes* recent);
// An outline whose box is at most kTinySize pixels on each side.
void TinyPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, const Pen& pen, const Brush& brush);

}  // namespace raster
