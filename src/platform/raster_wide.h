// The small outlines' paths through 512-bit vectors, for an x86 processor that has them: the same
// masks and pixels as the plain paths of raster_masks.cpp, in fewer steps. Every other processor
// builds only the plain ones, and WideWrites() is then false.
// Private to raster_masks.cpp, in an unnamed namespace so that its steps inline into the paths.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define PLEXARO_WIDE_PATHS 1
#include <immintrin.h>
#else
#define PLEXARO_WIDE_PATHS 0
#endif

#include <atomic>
#include <cstdint>

#include "platform/raster_mask_edges.h"

namespace raster {

namespace {

#if PLEXARO_WIDE_PATHS
// The paths through 512-bit vectors, for a processor that has them: the same masks and pixels as
// the plain paths, in fewer steps. A masked store writes the pixels of a row's mask and leaves the
// others as they are, without reading them.

// At namespace scope, so that asking costs a load: every small outline asks. Until it is set at
// start (and for anything drawn before) it is false, and the plain paths give the same pixels.
// The paths ask for the 512-bit instructions and for their 128-bit forms (every such processor
// but the first few has both).
bool WideCpu() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
}

std::atomic<bool> wideOn{WideCpu()};

std::atomic<bool>& WideOn() { return wideOn; }

bool WideWrites() { return wideOn.load(std::memory_order_relaxed); }

#define PLEXARO_WIDE __attribute__((target("avx512f,avx512vl")))
// GCC 12 takes the undefined pass-through lanes of its own 512-bit intrinsics for uninitialised
// values.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// ⌊n / d⌋ lane by lane, as Divider does, for m the multiplier of d and n in 0..2²⁴ in each lane.
PLEXARO_WIDE inline __m512i Quotients(__m512i n, uint64_t m) {
    const __m512i lo =
        _mm512_srli_epi64(_mm512_mul_epu32(n, _mm512_set1_epi64(static_cast<int64_t>(m & 0xFFFFFFFFu))), 32);
    return m >> 32 ? _mm512_add_epi64(lo, n) : lo;  // a multiplier of 2³² + 1 adds n itself
}

// The bits rows lo..hi of a box, 0 <= lo <= hi < 64.
constexpr uint64_t RowRange(int lo, int hi) { return (~uint64_t{0} >> (63 - hi)) & (~uint64_t{0} << lo); }

// A numerator of an edge's rows, base + y·slope, in the lanes of rows 8b to 8b + 7.
PLEXARO_WIDE inline __m512i Numerators(int64_t base, int64_t slope, int b, __m512i slopes) {
    return _mm512_add_epi64(_mm512_set1_epi64(base + 8 * b * slope), slopes);
}

// The masks of SmallPolygon eight rows at a time, by the arithmetic of MaskEdge and FlipEdge, so
// that they are the same masks, with no branch on a row. fill and border hold whole blocks of
// eight rows.
PLEXARO_WIDE void WideMasks(const TPoint* p, int n, int xmin, int ymin, int h, bool filled, uint64_t* fill,
                            uint64_t* border) {
    const int blocks = (h + 7) >> 3;
    for (int b = 0; b < blocks; ++b) {
        _mm512_store_si512(fill + 8 * b, _mm512_setzero_si512());
        _mm512_store_si512(border + 8 * b, _mm512_setzero_si512());
    }
    const __m512i iota = _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0);
    const __m512i ones = _mm512_set1_epi64(-1), one = _mm512_set1_epi64(1), last = _mm512_set1_epi64(63);
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const int ax = p[j].x - xmin, ay = p[j].y - ymin, bx = p[i].x - xmin, by = p[i].y - ymin;
        const int adx = ax > bx ? ax - bx : bx - ax, ady = ay > by ? ay - by : by - ay;
        const int top = std::min(ay, by), bottom = std::max(ay, by);
        const uint64_t borderRows = RowRange(top, bottom);
        // The fill's flips: from the upper end, x = ax + ⌊n / dy⌋ − 64 for the rows it spans, with
        // n = 65dy − 1 + (y − ay)·dx.
        uint64_t fillRows = 0, fm = 0;
        int64_t fillBase = 0, fillSlope = 0, fillAt = 0;
        if (filled && ady > 0) {
            const bool up = by < ay;
            const int fx = up ? bx : ax, fy = top, dx = up ? ax - bx : bx - ax;
            fillRows = RowRange(fy, bottom - 1);
            fillBase = 65 * ady - 1 - int64_t(fy) * dx;
            fillSlope = dx;
            fm = kReciprocals.of[ady];
            fillAt = fx - 64;
        }
        const __m512i fillSlopes = _mm512_mul_epi32(iota, _mm512_set1_epi64(fillSlope));
        if (adx < ady) {
            // Along y, from the upper end: x = b0 + ⌊n / 2da⌋ − 64, n = 129da + (y − a0)·2(b1 − b0).
            const bool up = by < ay;
            const int b0 = up ? bx : ax, b1 = up ? ax : bx, da = ady, slope = 2 * (b1 - b0);
            const int64_t base = 129 * da - int64_t(top) * slope;
            const uint64_t m = kReciprocals.of[2 * da];
            const __m512i slopes = _mm512_mul_epi32(iota, _mm512_set1_epi64(slope)), at = _mm512_set1_epi64(b0 - 64);
            for (int b = top >> 3, end = bottom >> 3; b <= end; ++b) {
                const __m512i x = _mm512_add_epi64(Quotients(Numerators(base, slope, b, slopes), m), at);
                const __mmask8 kb = static_cast<__mmask8>(borderRows >> (8 * b));
                const __m512i old = _mm512_load_si512(border + 8 * b);
                _mm512_store_si512(border + 8 * b, _mm512_mask_or_epi64(old, kb, old, _mm512_sllv_epi64(one, x)));
                const __mmask8 kf = static_cast<__mmask8>(fillRows >> (8 * b));
                const __m512i k = _mm512_add_epi64(Quotients(Numerators(fillBase, fillSlope, b, fillSlopes), fm),
                                                   _mm512_set1_epi64(fillAt));
                const __m512i f = _mm512_load_si512(fill + 8 * b);
                _mm512_store_si512(fill + 8 * b, _mm512_mask_xor_epi64(f, kf, f, _mm512_sllv_epi64(ones, k)));
            }
            continue;
        }
        // Along x, from the left end: row b0 ± j runs from a0 + ⌊n / 2e⌋ to a0 + ⌊(n + 2da) / 2e⌋ − 1
        // with n = c + (j − 1)·2da, as MaskEdge walks it, the first row from a0 and the last to a1.
        const bool left = bx < ax;
        const int a0 = left ? bx : ax, b0 = left ? by : ay, a1 = left ? ax : bx, b1 = left ? ay : by;
        const int da = adx, e = ady, dir = b1 < b0 ? -1 : 1;
        const int c = da + (b1 < b0 ? 2 * e : 2 * e - 1);
        const int64_t slope = dir * 2 * da, base = c - 2 * da - int64_t(b0) * slope;
        const uint64_t m = kReciprocals.of[2 * e];
        const __m512i slopes = _mm512_mul_epi32(iota, _mm512_set1_epi64(slope));
        const __m512i at = _mm512_set1_epi64(a0), width = _mm512_set1_epi64(2 * da);
        const __m512i firstRow = _mm512_set1_epi64(b0), lastRow = _mm512_set1_epi64(b1);
        const __m512i firstCol = _mm512_set1_epi64(a0), lastCol = _mm512_set1_epi64(a1 + 1);
        for (int b = top >> 3, end = bottom >> 3; b <= end; ++b) {
            const __m512i rows = _mm512_add_epi64(_mm512_set1_epi64(8 * b), iota);
            const __m512i nb = Numerators(base, slope, b, slopes);
            // The run's first column and the column past its last.
            __m512i lo = _mm512_add_epi64(Quotients(nb, m), at);
            __m512i hi = _mm512_add_epi64(Quotients(_mm512_add_epi64(nb, width), m), at);
            lo = _mm512_mask_mov_epi64(lo, _mm512_cmpeq_epi64_mask(rows, firstRow), firstCol);
            hi = _mm512_mask_mov_epi64(hi, _mm512_cmpeq_epi64_mask(rows, lastRow), lastCol);
            const __m512i run =
                _mm512_and_si512(_mm512_sllv_epi64(ones, lo),
                                 _mm512_srlv_epi64(ones, _mm512_sub_epi64(_mm512_add_epi64(last, one), hi)));
            const __mmask8 kb = static_cast<__mmask8>(borderRows >> (8 * b));
            const __m512i old = _mm512_load_si512(border + 8 * b);
            _mm512_store_si512(border + 8 * b, _mm512_mask_or_epi64(old, kb, old, run));
            const __mmask8 kf = static_cast<__mmask8>(fillRows >> (8 * b));
            const __m512i k = _mm512_add_epi64(Quotients(Numerators(fillBase, fillSlope, b, fillSlopes), fm),
                                               _mm512_set1_epi64(fillAt));
            const __m512i f = _mm512_load_si512(fill + 8 * b);
            _mm512_store_si512(fill + 8 * b, _mm512_mask_xor_epi64(f, kf, f, _mm512_sllv_epi64(ones, k)));
        }
    }
}

// The rows y0..y1 − 1 of a box whose chunks of 16 columns all lie in the buffer's rows, from its
// masks, row pointing at the box's top left pixel; the fill's mask is taken within fillInside and
// the border's within inside. pattern, when given, is the brush's tile.
PLEXARO_WIDE void WideRows(uint32_t* row, int stride, const uint64_t* fill, const uint64_t* border, int y0, int y1,
                           int chunks, uint64_t fillInside, uint64_t inside, bool oneColour, const uint32_t* pattern,
                           int xmin, int ymin, uint32_t pen, uint32_t brush) {
    const __m512i penv = _mm512_set1_epi32(static_cast<int>(pen));
    __m512i brushv = _mm512_set1_epi32(static_cast<int>(brush));
    row += static_cast<int64_t>(y0) * stride;
    for (int y = y0; y < y1; ++y, row += stride) {
        const uint64_t f = fill[y] & fillInside, e = border[y] & inside;
        if (oneColour) {
            const uint64_t m = f | e;
            for (int c = 0; c < chunks; ++c)
                _mm512_mask_storeu_epi32(row + 16 * c, static_cast<__mmask16>(m >> (16 * c)), penv);
            continue;
        }
        if (pattern) {
            // The row's entries start at the box's left column.
            const uint32_t* tile = pattern + ((ymin + y) & 7) * 8;
            uint32_t entries[16];
            for (int i = 0; i < 16; ++i) entries[i] = Opaque(tile[(xmin + i) & 7]);
            brushv = _mm512_loadu_si512(entries);
        }
        const uint64_t only = f & ~e;
        for (int c = 0; c < chunks; ++c) {
            _mm512_mask_storeu_epi32(row + 16 * c, static_cast<__mmask16>(only >> (16 * c)), brushv);
            _mm512_mask_storeu_epi32(row + 16 * c, static_cast<__mmask16>(e >> (16 * c)), penv);
        }
    }
}

// A 4 by 4 box wholly inside the buffer from its masks, the border's bits apart from the fill's:
// a row is one masked store of four pixels.
PLEXARO_WIDE inline void WideTiny(uint32_t* row, int stride, uint32_t border, uint32_t fill, uint32_t pen,
                                  uint32_t brush) {
    const __m128i penv = _mm_set1_epi32(static_cast<int>(pen));
    const __m128i brushv = _mm_set1_epi32(static_cast<int>(brush));
    if (pen == brush) {
        border |= fill;
#pragma GCC unroll 4
        for (int y = 0; y < kTinySize; ++y, row += stride, border >>= kTinySize)
            _mm_mask_storeu_epi32(row, static_cast<__mmask8>(border & 0xFu), penv);
        return;
    }
#pragma GCC unroll 4
    for (int y = 0; y < kTinySize; ++y, row += stride, border >>= kTinySize, fill >>= kTinySize) {
        _mm_mask_storeu_epi32(row, static_cast<__mmask8>(fill & 0xFu), brushv);
        _mm_mask_storeu_epi32(row, static_cast<__mmask8>(border & 0xFu), penv);
    }
}

#pragma GCC diagnostic pop
#else
constexpr bool WideWrites() { return false; }
#endif

}  // namespace

}  // namespace raster
