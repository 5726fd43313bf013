// The bit masks of a small outline's box that both of the rasteriser's mask paths build on: the
// edge walks of its border and fill, the runs of a row, the 4 × 4 outlines' table and the lanes.
// Private to raster_masks.cpp and raster_wide.h: it is in an unnamed namespace so that every step
// stays inlined into the outline paths that use it.
#pragma once

#include <bit>
#include <cstdint>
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

}  // namespace

}  // namespace raster
