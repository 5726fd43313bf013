// The small outlines' paths of the rasteriser: the border and the fill of an outline as bit
// masks of its box, written a run of pixels at a time.
// The 512-bit paths are x86's; every other processor builds only the plain ones.
#if defined(__x86_64__) || defined(__i386__)
#define PLEXARO_WIDE_PATHS 1
#include <immintrin.h>
#else
#define PLEXARO_WIDE_PATHS 0
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/raster_walk.h"

namespace raster {

namespace {

// ⌊n / d⌋ for 0 <= n < 2²⁴ and 1 <= d <= 256, by a multiplication: with m = ⌊2³² / d⌋ + 1,
// m·d = 2³² + e for some 0 < e <= d, so n·m / 2³² = n / d + n·e / (d·2³²), and the excess n·e /
// (d·2³²) < 1 / d cannot carry the quotient past the next whole number. So every row of an edge
// costs a multiplication that does not wait for the row before, where stepping a remainder from
// row to row makes each row wait for the last.
// The multipliers are looked up: a 64-bit division to make one costs more than the rows it
// serves.
struct Reciprocals {
    uint64_t of[257];
};

constexpr Reciprocals MakeReciprocals() {
    Reciprocals r{};
    for (int d = 1; d <= 256; ++d) r.of[d] = (uint64_t{1} << 32) / static_cast<uint64_t>(d) + 1;
    return r;
}

constexpr Reciprocals kReciprocals = MakeReciprocals();

struct Divider {
    uint64_t m;
    constexpr explicit Divider(int d) : m(kReciprocals.of[d]) {}
    constexpr int operator()(int n) const { return static_cast<int>((static_cast<uint64_t>(n) * m) >> 32); }
};

// The border of the edge (a0, b0)–(a1, b1) along its major axis a, into the mask rows along b
// (AlongX) or a.
template <bool AlongX>
constexpr void MaskEdge(uint64_t* border, int a0, int b0, int a1, int b1) {
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    if (!AlongX) {
        // b = b0 + ⌊(2(a − a0)(b1 − b0) + da) / 2da⌋, the numerator kept above zero by 64 times
        // the denominator: |b1 − b0| < da < 64.
        const int da = a1 - a0, step = 2 * (b1 - b0);
        const Divider div(2 * da);
        int n = da + 64 * 2 * da;
        for (int a = a0; a <= a1; ++a, n += step) border[a] |= uint64_t{1} << (b0 + div(n) - 64);
        return;
    }
    // Along x the pixels of one row are a run of columns: the edge is walked a row at a time.
    // With da = a1 − a0 and e = |b1 − b0|, the column a0 + t lies in row b0 ± j from the first t
    // at which (2t·e ∓ da) / 2da rounds to j: t ≥ da(2j − 1) / 2e upwards, where a half rounds up
    // and the tie stays in the row above, and t > da(2j − 1) / 2e downwards.
    const int da = a1 - a0, down = b1 < b0, e = down ? b0 - b1 : b1 - b0, dir = down ? -1 : 1;
    int b = b0, start = a0;
    if (e > 0) {
        // Row j starts at a0 + ⌈da(2j − 1) / 2e⌉ upwards and at a0 + ⌊da(2j − 1) / 2e⌋ + 1
        // downwards: both a floor of the numerator plus 2e − 1 or 2e.
        const Divider div(2 * e);
        for (int j = 1, n = da + (down ? 2 * e : 2 * e - 1); j <= e; ++j, n += 2 * da) {
            const int next = a0 + div(n);
            border[b] |= (~uint64_t{0} << start) & (~uint64_t{0} >> (63 - (next - 1)));
            start = next;
            b += dir;
        }
    }
    border[b] |= (~uint64_t{0} << start) & (~uint64_t{0} >> (63 - a1));
}

constexpr void BorderEdge(uint64_t* border, int ax, int ay, int bx, int by) {
    if ((bx > ax ? bx - ax : ax - bx) >= (by > ay ? by - ay : ay - by))
        MaskEdge<true>(border, ax, ay, bx, by);
    else
        MaskEdge<false>(border, ay, ax, by, bx);
}

// Each row the edge spans flips the fill from its crossing on: k = ax + ⌈(y − ay)·dx / dy⌉,
// stepped as ax + ⌊A / dy⌋ with A = (y − ay)·dx + dy − 1.
constexpr void FlipEdge(uint64_t* fill, int ax, int ay, int bx, int by) {
    if (ay == by) return;  // a level edge crosses no row centre
    if (by < ay) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const int dx = bx - ax, dy = by - ay;
    if (dy == 1) {
        // One row, crossed at its start: the common case of a loop at a small scale, with no
        // division.
        fill[ay] ^= ~uint64_t{0} << ax;
        return;
    }
    // A kept above zero by 64·dy: |dx| < 64.
    const Divider div(dy);
    for (int y = ay, n = dy - 1 + 64 * dy; y < by; ++y, n += dx) fill[y] ^= ~uint64_t{0} << (ax + div(n) - 64);
}

// Writes the pixels left + x of row whose bits x are set in m, a run at a time, from src: pixel
// left + x takes src[x & 7]; src holds 16 entries, so that four pixels side by side are one copy.
inline void Runs(uint32_t* row, int left, uint64_t m, const uint32_t* src) {
    while (m) {
        const int from = std::countr_zero(m), len = std::countr_one(m >> from), to = from + len;
        if (len >= 4) {
            int x = from;
            for (; x + 4 < to; x += 4) std::memcpy(row + left + x, src + (x & 7), 4 * sizeof(uint32_t));
            x = to - 4;  // the last four, over what is written already
            std::memcpy(row + left + x, src + (x & 7), 4 * sizeof(uint32_t));
        } else {
            for (int x = from; x < to; ++x) row[left + x] = src[x & 7];
        }
        if (to >= 64) break;
        m &= ~uint64_t{0} << to;
    }
}

// An outline within 4 by 4 pixels (every loop of the largest designs) is drawn through one
// 16-bit mask of its box, four bits a row. An edge between two points of such a box gives the
// same border pixels and the same fill flips wherever the box lies, so each of the 256 edges a
// box holds is worked out once, by the rules above, and an outline costs a look-up and an OR
// (border) or XOR (fill) per edge.

// A point of the box as the low half of an edge's index (x | y << 4); the edge from a to b is
// a | b << 2.
constexpr int TinyCode(int x, int y) { return x | y << 4; }

struct TinyEdges {
    uint32_t edge[256];  // border bits | fill flips << 16
};

constexpr uint32_t Pack(const uint64_t* rows) {
    uint32_t m = 0;
    for (int y = 0; y < kTinySize; ++y) m |= static_cast<uint32_t>(rows[y] & 0xFu) << (kTinySize * y);
    return m;
}

constexpr TinyEdges MakeTinyEdges() {
    TinyEdges t{};
    for (int ax = 0; ax < kTinySize; ++ax)
        for (int ay = 0; ay < kTinySize; ++ay)
            for (int bx = 0; bx < kTinySize; ++bx)
                for (int by = 0; by < kTinySize; ++by) {
                    uint64_t border[kTinySize] = {}, fill[kTinySize] = {};
                    BorderEdge(border, ax, ay, bx, by);
                    FlipEdge(fill, ax, ay, bx, by);
                    t.edge[TinyCode(ax, ay) | TinyCode(bx, by) << 2] = Pack(border) | Pack(fill) << 16;
                }
    return t;
}

constexpr TinyEdges kTinyEdges = MakeTinyEdges();

// Four pixels side by side, and the lanes of each four-bit row of a mask.
typedef uint32_t Px4 __attribute__((vector_size(16)));

struct Lanes {
    Px4 of[16];
};

constexpr Lanes MakeLanes() {
    Lanes l{};
    for (int m = 0; m < 16; ++m) l.of[m] = Px4{m & 1 ? ~0u : 0u, m & 2 ? ~0u : 0u, m & 4 ? ~0u : 0u, m & 8 ? ~0u : 0u};
    return l;
}

constexpr Lanes kLanes = MakeLanes();

static_assert(RecentShapes::kRows == kMaskSize);

#if PLEXARO_WIDE_PATHS
// The paths through 512-bit vectors, for a processor that has them: the same masks and pixels as
// the plain paths, in fewer steps. A masked store writes the pixels of a row's mask and leaves the
// others as they are, without reading them.

std::atomic<bool>& WideOn() {
    static std::atomic<bool> on{__builtin_cpu_supports("avx512f") != 0};
    return on;
}

bool WideWrites() { return WideOn().load(std::memory_order_relaxed); }

#define PLEXARO_WIDE __attribute__((target("avx512f")))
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

// A 4 by 4 box wholly inside the buffer from its masks, the border's bits apart from the fill's.
PLEXARO_WIDE void WideTiny(uint32_t* row, int stride, uint32_t border, uint32_t fill, uint32_t pen, uint32_t brush) {
    const __m512i penv = _mm512_set1_epi32(static_cast<int>(pen));
    const __m512i brushv = _mm512_set1_epi32(static_cast<int>(brush));
    if (pen == brush) {
        border |= fill;
        for (int y = 0; y < kTinySize; ++y, row += stride, border >>= kTinySize)
            _mm512_mask_storeu_epi32(row, static_cast<__mmask16>(border & 0xFu), penv);
        return;
    }
    for (int y = 0; y < kTinySize; ++y, row += stride, border >>= kTinySize, fill >>= kTinySize) {
        _mm512_mask_storeu_epi32(row, static_cast<__mmask16>(fill & 0xFu), brushv);
        _mm512_mask_storeu_epi32(row, static_cast<__mmask16>(border & 0xFu), penv);
    }
}

#pragma GCC diagnostic pop
#else
constexpr bool WideWrites() { return false; }
#endif

}  // namespace

bool Wide() { return WideWrites(); }

#if PLEXARO_WIDE_PATHS
void SetWide(bool on) { WideOn().store(on && __builtin_cpu_supports("avx512f"), std::memory_order_relaxed); }
#else
void SetWide(bool) {}
#endif

namespace {

// The fill's and the border's masks of an outline whose box, xmin, ymin and w by h, is at most
// kMaskSize on each side: in own (rows 0..h − 1 and on to the end of their block of eight), or in
// recent's shapes, which fill and border are pointed at.
// Inlined into each outline's path: a call of its own costs the default design's repaint about 5 %.
inline __attribute__((always_inline)) void Masks(const TPoint* p, int n, int xmin, int ymin, int h, bool filled,
                                                 RecentShapes* recent, uint64_t*& fill, uint64_t*& border) {
    bool found = false;
    if (recent && n == 5) {
        // The shape: the five points in the box, six bits a coordinate, and whether it is filled.
        uint64_t key = uint64_t{1} << 63 | uint64_t{filled} << 62;
        for (int i = 0; i < 5; ++i) key |= uint64_t((p[i].x - xmin) | (p[i].y - ymin) << 6) << (12 * i);
        RecentShapes::Shape& shape = recent->Find(key, found);
        fill = shape.fill;
        border = shape.border;
    }
#if PLEXARO_WIDE_PATHS
    if (!found && WideWrites()) {
        WideMasks(p, n, xmin, ymin, h, filled, fill, border);
        found = true;  // the masks are made
    }
#endif
    if (!found) {
        for (int i = 0; i < h; ++i) fill[i] = border[i] = 0;
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const int ax = p[j].x - xmin, ay = p[j].y - ymin, bx = p[i].x - xmin, by = p[i].y - ymin;
            BorderEdge(border, ax, ay, bx, by);
            if (filled) FlipEdge(fill, ax, ay, bx, by);
        }
    }
}

// Writes the box xmin, ymin, w by h (at most kMaskSize on each side) from its masks: the fill's
// pixels in the brush, the border's over them in the pen, each clipped to the target.
inline __attribute__((always_inline)) void WriteMasks(const Target& t, const uint64_t* fill, const uint64_t* border,
                                                      int xmin, int ymin, int w, int h, bool filled, const Pen& pen,
                                                      const Brush& brush) {
    // The part of the box inside the buffer.
    const int x0 = std::max(0, -xmin), x1 = std::min(w, t.width - xmin);
    const int y0 = std::max(0, -ymin), y1 = std::min(h, t.height - ymin);
    const uint64_t inside = (x1 - x0 == 64 ? ~uint64_t{0} : (uint64_t{1} << (x1 - x0)) - 1) << x0;
    const bool pattern = brush.kind == Brush::Pattern;
    // A loop's pen and brush are of one colour: the border and the fill are one mask.
    const bool oneColour =
        pen.kind == Pen::Solid && brush.kind == Brush::Solid && Opaque(pen.colour) == Opaque(brush.colour);
#if PLEXARO_WIDE_PATHS
    const int chunks = (w + 15) >> 4;
    if (pen.kind == Pen::Solid && WideWrites() && xmin >= 0 && xmin + 16 * chunks <= t.width) {
        WideRows(t.pixels + static_cast<int64_t>(ymin) * t.stride + xmin, t.stride, fill, border, y0, y1, chunks,
                 filled ? inside : 0, inside, oneColour, pattern ? brush.pattern : nullptr, xmin, ymin,
                 Opaque(pen.colour), Opaque(brush.colour));
        return;
    }
#endif
    // What each run of pixels is written from: the entry x & 7 of a colour's row (eight of it
    // and three more, so that four pixels are one copy) is pixel x's.
    uint32_t penRow[16], brushRow[16];
    for (int i = 0; i < 16; ++i) {
        penRow[i] = Opaque(pen.colour);
        brushRow[i] = Opaque(brush.colour);
    }
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = t.pixels + static_cast<int64_t>(ymin + y) * t.stride;
        uint64_t f = filled ? fill[y] & inside : 0, e = border[y] & inside;
        if (oneColour) {
            Runs(row, xmin, f | e, penRow);
            continue;
        }
        if (pattern) {
            const uint32_t* tile = brush.pattern + ((ymin + y) & 7) * 8;
            // The row's entries start at the box's left column.
            for (int i = 0; i < 16; ++i) brushRow[i] = Opaque(tile[(xmin + i) & 7]);
        }
        if (pen.kind == Pen::Invert) {
            Runs(row, xmin, f, brushRow);
            for (; e; e &= e - 1) row[xmin + std::countr_zero(e)] ^= kRgb;
        } else {
            Runs(row, xmin, f & ~e, brushRow);
            Runs(row, xmin, e, penRow);
        }
    }
}

}  // namespace

// An outline whose box is at most 64 by 64 pixels (every braid loop at the scales the layouts
// fit) is drawn through bit masks of its box, one word per row for the fill and one for the
// border: no crossing needs sorting, nothing needs clipping until the pixels are written, and
// each border pixel is in the mask once however many edges cover it.
void SmallPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, int w, int h, const Pen& pen,
                  const Brush& brush, RecentShapes* recent) {
    alignas(64) uint64_t ownFill[kMaskSize], ownBorder[kMaskSize];
    uint64_t* fill = ownFill;
    uint64_t* border = ownBorder;
    const bool filled = brush.kind != Brush::Hollow && n >= 3;
    Masks(p, n, xmin, ymin, h, filled, recent, fill, border);
    WriteMasks(t, fill, border, xmin, ymin, w, h, filled, pen, brush);
}

// The border widened to thick by thick squares is the border's mask ORed over the square's
// offsets: the outline, fill and thick border, is one pass over a box thick − 1 pixels wider and
// higher, where drawing the border again square by square costs more than the outline itself.
void ThickSmallPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, int w, int h, int thick,
                       const Pen& pen, const Brush& brush, RecentShapes* recent) {
    alignas(64) uint64_t ownFill[kMaskSize], ownBorder[kMaskSize];
    uint64_t* fill = ownFill;
    uint64_t* border = ownBorder;
    const bool filled = brush.kind != Brush::Hollow && n >= 3;
    Masks(p, n, xmin, ymin, h, filled, recent, fill, border);
    const int tw = w + thick - 1, th = h + thick - 1;
    uint64_t thickFill[kMaskSize], thickBorder[kMaskSize];
    for (int y = 0; y < th; ++y) {
        thickFill[y] = y < h && filled ? fill[y] : 0;
        thickBorder[y] = 0;
    }
    for (int y = 0; y < h; ++y) {
        uint64_t across = border[y];
        for (int i = 1; i < thick; ++i) across |= border[y] << i;
        for (int j = 0; j < thick; ++j) thickBorder[y + j] |= across;
    }
    WriteMasks(t, thickFill, thickBorder, xmin, ymin, tw, th, filled, pen, brush);
}

void TinyPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, const Pen& pen, const Brush& brush) {
    uint32_t border = 0, fill = 0;
    int last = TinyCode(p[n - 1].x - xmin, p[n - 1].y - ymin);
    for (int i = 0; i < n; ++i) {
        const int code = TinyCode(p[i].x - xmin, p[i].y - ymin);
        const uint32_t e = kTinyEdges.edge[last | code << 2];
        border |= e;
        fill ^= e;
        last = code;
    }
    border &= 0xFFFFu;
    fill = brush.kind == Brush::Hollow || n < 3 ? 0 : fill >> 16;
    const uint32_t c = Opaque(pen.colour), b = Opaque(brush.colour);
    const bool whole = xmin >= 0 && ymin >= 0 && xmin <= t.width - kTinySize && ymin <= t.height - kTinySize;
#if PLEXARO_WIDE_PATHS
    if (whole && pen.kind == Pen::Solid && brush.kind != Brush::Pattern && WideWrites()) {
        WideTiny(t.pixels + int64_t(ymin) * t.stride + xmin, t.stride, border, fill & ~border, c, b);
        return;
    }
#endif
    if (whole && pen.kind == Pen::Solid && brush.kind != Brush::Pattern) {
        // The box lies inside the buffer: each of its rows is read, merged and written as four
        // pixels at once, the pixels the outline leaves keeping their own values. The border is
        // drawn over the fill; where both are of one colour they are one mask.
        uint32_t* row = t.pixels + int64_t(ymin) * t.stride + xmin;
        const Px4 pen4 = Px4{} + c, brush4 = Px4{} + b;
        if (b == c || fill == 0) {
            border |= fill;
            for (int y = 0; y < kTinySize; ++y, row += t.stride, border >>= kTinySize) {
                Px4 v;
                std::memcpy(&v, row, sizeof v);
                const Px4 m = kLanes.of[border & 0xFu];
                v = (v & ~m) | (pen4 & m);
                std::memcpy(row, &v, sizeof v);
            }
            return;
        }
        for (int y = 0; y < kTinySize; ++y, row += t.stride, border >>= kTinySize, fill >>= kTinySize) {
            Px4 v;
            std::memcpy(&v, row, sizeof v);
            const Px4 onBorder = kLanes.of[border & 0xFu], inFill = kLanes.of[fill & 0xFu];
            v = (v & ~inFill) | (brush4 & inFill);
            v = (v & ~onBorder) | (pen4 & onBorder);
            std::memcpy(row, &v, sizeof v);
        }
        return;
    }
    if (!whole) {
        // The part of the box inside the buffer: its columns x0..x1 − 1 and rows y0..y1 − 1.
        const int x0 = std::max(0, -xmin), x1 = std::min(kTinySize, t.width - xmin);
        const int y0 = std::max(0, -ymin), y1 = std::min(kTinySize, t.height - ymin);
        const uint32_t row = ((1u << x1) - 1) & ~((1u << x0) - 1);
        uint32_t inside = 0;
        for (int y = y0; y < y1; ++y) inside |= row << (kTinySize * y);
        border &= inside;
        fill &= inside;
    }
    const int64_t origin = int64_t(ymin) * t.stride + xmin;
    const int64_t stride = t.stride;
    auto at = [&](int bit) -> uint32_t& { return t.pixels[origin + (bit >> 2) * stride + (bit & 3)]; };
    if (pen.kind == Pen::Solid) fill &= ~border;  // the border is drawn over the fill
    if (brush.kind == Brush::Pattern) {
        for (uint32_t m = fill; m; m &= m - 1) {
            const int bit = std::countr_zero(m);
            const int x = xmin + (bit & 3), y = ymin + (bit >> 2);
            at(bit) = Opaque(brush.pattern[(y & 7) * 8 + (x & 7)]);
        }
    } else {
        for (uint32_t m = fill; m; m &= m - 1) at(std::countr_zero(m)) = b;
    }
    if (pen.kind == Pen::Invert)
        for (uint32_t m = border; m; m &= m - 1) at(std::countr_zero(m)) ^= kRgb;
    else
        for (uint32_t m = border; m; m &= m - 1) at(std::countr_zero(m)) = c;
}

}  // namespace raster
