// The small outlines' paths of the rasteriser: the border and the fill of an outline as bit
// masks of its box, written a run of pixels at a time. The masks' edge walks are in
// raster_mask_edges.h, the 512-bit paths (x86 only) in raster_wide.h.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/painted_area.h"
#include "platform/raster_walk.h"
#include "platform/raster_wide.h"

namespace raster {

bool Wide() { return WideWrites(); }

#if PLEXARO_WIDE_PATHS
void SetWide(bool on) { WideOn().store(on && WideCpu(), std::memory_order_relaxed); }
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

namespace {

// The border's and the fill's masks of an outline within 4 by 4 pixels, four bits a row: an edge's
// pixels and flips are a look-up each.
inline __attribute__((always_inline)) void TinyMasks(const TPoint* p, int n, int xmin, int ymin, bool filled,
                                                     uint32_t& border, uint32_t& fill) {
    border = fill = 0;
    auto edges = [&](int count) __attribute__((always_inline)) {
        int last = TinyCode(p[count - 1].x - xmin, p[count - 1].y - ymin);
#pragma GCC unroll 8
        for (int i = 0; i < count; ++i) {
            const int code = TinyCode(p[i].x - xmin, p[i].y - ymin);
            const uint32_t e = kTinyEdges.edge[last | code << 2];
            border |= e;
            fill ^= e;
            last = code;
        }
    };
    // A loop's five edges unrolled.
    if (n == 5)
        edges(5);
    else
        edges(n);
    border &= 0xFFFFu;
    fill = filled ? fill >> 16 : 0;
}

bool TinyWhole(const Target& t, int xmin, int ymin) {
    return xmin >= 0 && ymin >= 0 && xmin <= t.width - kTinySize && ymin <= t.height - kTinySize;
}

void PlainTinyPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, const Pen& pen, const Brush& brush) {
    uint32_t border, fill;
    TinyMasks(p, n, xmin, ymin, brush.kind != Brush::Hollow && n >= 3, border, fill);
    const uint32_t c = Opaque(pen.colour), b = Opaque(brush.colour);
    const bool whole = TinyWhole(t, xmin, ymin);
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

#if PLEXARO_WIDE_PATHS
// TinyPolygon's path through the 512-bit vectors' instructions, the masks made and the box
// written in one call: every loop of the largest designs takes it, and the calls of one loop cost
// as much as its pixels. Anything but a solid pen and a plain brush over a box wholly inside goes
// on to the plain path.
PLEXARO_WIDE void WideTinyPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, const Pen& pen,
                                  const Brush& brush) {
    if (!TinyWhole(t, xmin, ymin) || pen.kind != Pen::Solid || brush.kind == Brush::Pattern) {
        PlainTinyPolygon(t, p, n, xmin, ymin, pen, brush);
        return;
    }
    uint32_t border, fill;
    TinyMasks(p, n, xmin, ymin, brush.kind != Brush::Hollow && n >= 3, border, fill);
    WideTiny(t.pixels + int64_t(ymin) * t.stride + xmin, t.stride, border, fill & ~border, Opaque(pen.colour),
             Opaque(brush.colour));
}

// A loop from its points to its pixels in one call, where its box is within 4 by 4 and wholly
// inside, the pen solid and the brush plain; any other goes on from its box. The points stay in
// one vector from the box to the edges' look-ups: each point's place in the box, x + 4y, and
// each edge's index, from the point before and its own, are worked out for four at once.
PLEXARO_WIDE void WideFivePointPolygon(const Target& t, const TPoint* p, const Pen& pen, const Brush& brush,
                                       PaintedArea* painted, RecentShapes* recent) {
    static_assert(sizeof(TPoint) == 4);
    // Points 0 to 3, and point 4 in every lane, as 16-bit (x, y) pairs; lo and hi end with the
    // box's top left and bottom right corners in every pair.
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    int32_t fifth;
    std::memcpy(&fifth, p + 4, sizeof fifth);
    const __m128i last = _mm_set1_epi32(fifth);
    __m128i lo = _mm_min_epi16(first, last), hi = _mm_max_epi16(first, last);
    lo = _mm_min_epi16(lo, _mm_shuffle_epi32(lo, _MM_SHUFFLE(1, 0, 3, 2)));
    hi = _mm_max_epi16(hi, _mm_shuffle_epi32(hi, _MM_SHUFFLE(1, 0, 3, 2)));
    lo = _mm_min_epi16(lo, _mm_shuffle_epi32(lo, _MM_SHUFFLE(2, 3, 0, 1)));
    hi = _mm_max_epi16(hi, _mm_shuffle_epi32(hi, _MM_SHUFFLE(2, 3, 0, 1)));
    const int32_t corner = _mm_cvtsi128_si32(lo);
    const int xmin = static_cast<int16_t>(corner), ymin = corner >> 16;
    // The box's width and height less one, as unsigned 16-bit numbers: exact whatever the points.
    const uint32_t span = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_sub_epi16(hi, lo)));
    if ((span & 0xFFFCFFFCu) != 0 || !TinyWhole(t, xmin, ymin) || pen.kind != Pen::Solid ||
        brush.kind == Brush::Pattern) {
        const int32_t end = _mm_cvtsi128_si32(hi);
        const int xmax = static_cast<int16_t>(end), ymax = end >> 16;
        const int w = xmax - xmin + 1, h = ymax - ymin + 1;
        if (w > kTinySize && w <= kMaskSize && h <= kMaskSize && xmax >= 0 && ymax >= 0 && xmin < t.width &&
            ymin < t.height) {
            // Most of the default design's loops.
            if (painted) painted->Add(xmin, ymin, xmax + 1, ymax + 1);
            SmallPolygon(t, p, 5, xmin, ymin, w, h, pen, brush, recent);
            return;
        }
        BoxedPolygon(t, p, 5, xmin, ymin, xmax, ymax, pen, brush, painted, recent);
        return;
    }
    if (painted) painted->AddWithin(xmin, ymin, xmin + int(span & 0xFFFFu) + 1, ymin + int(span >> 16) + 1);
    // TinyCode of each point, x + 16y, as 32-bit lanes; the edge into point i is indexed by the
    // code of point i − 1 (point 4 before point 0) and its own shifted by two.
    const __m128i weights = _mm_set1_epi32(0x00100001);
    const __m128i codes = _mm_madd_epi16(_mm_sub_epi16(first, lo), weights);
    const __m128i code4 = _mm_madd_epi16(_mm_sub_epi16(last, lo), weights);
    const __m128i edges = _mm_or_si128(_mm_alignr_epi8(codes, code4, 12), _mm_slli_epi32(codes, 2));
    const uint32_t e0 = kTinyEdges.edge[_mm_cvtsi128_si32(edges)];
    const uint32_t e1 = kTinyEdges.edge[_mm_extract_epi32(edges, 1)];
    const uint32_t e2 = kTinyEdges.edge[_mm_extract_epi32(edges, 2)];
    const uint32_t e3 = kTinyEdges.edge[_mm_extract_epi32(edges, 3)];
    const uint32_t e4 = kTinyEdges.edge[_mm_extract_epi32(codes, 3) | _mm_cvtsi128_si32(code4) << 2];
    const uint32_t border = (e0 | e1 | e2 | e3 | e4) & 0xFFFFu;
    const uint32_t fill = brush.kind == Brush::Hollow ? 0 : (e0 ^ e1 ^ e2 ^ e3 ^ e4) >> 16;
    WideTiny(t.pixels + int64_t(ymin) * t.stride + xmin, t.stride, border, fill & ~border, Opaque(pen.colour),
             Opaque(brush.colour));
}
#endif

}  // namespace

void FivePointPolygon(const Target& t, const TPoint* p, const Pen& pen, const Brush& brush, PaintedArea* painted,
                      RecentShapes* recent) {
#if PLEXARO_WIDE_PATHS
    if (WideWrites()) {
        WideFivePointPolygon(t, p, pen, brush, painted, recent);
        return;
    }
#endif
    int xmin, ymin, xmax, ymax;
    Box(p, 5, xmin, ymin, xmax, ymax);
    BoxedPolygon(t, p, 5, xmin, ymin, xmax, ymax, pen, brush, painted, recent);
}

void TinyPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, const Pen& pen, const Brush& brush) {
#if PLEXARO_WIDE_PATHS
    if (WideWrites()) {
        WideTinyPolygon(t, p, n, xmin, ymin, pen, brush);
        return;
    }
#endif
    PlainTinyPolygon(t, p, n, xmin, ymin, pen, brush);
}

}  // namespace raster
