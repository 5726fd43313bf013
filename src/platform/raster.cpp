#include "platform/raster.h"

#include "platform/painted_area.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace raster {

namespace {

constexpr uint32_t kRgb = 0x00FFFFFFu;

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

int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
    return -FloorDiv(-a, b);
}

uint32_t Opaque(uint32_t c) { return c | 0xFF000000u; }

void FillSpan(const Target& t, int y, int64_t x0, int64_t x1, const Brush& b) {
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, t.width);
    if (x0 >= x1) return;
    uint32_t* row = t.pixels + static_cast<int64_t>(y) * t.stride;
    if (b.kind == Brush::Solid) {
        const uint32_t c = Opaque(b.colour);
        for (int64_t x = x0; x < x1; ++x) row[x] = c;
        return;
    }
    const uint32_t* tile = b.pattern + (y & 7) * 8;
    for (int64_t x = x0; x < x1; ++x) row[x] = Opaque(tile[x & 7]);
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

// Calls plot(a, b) (x, y when AlongX, else y, x) for every pixel of the edge's line that lies
// inside the buffer, the edge taken from its end with the smaller major coordinate a.
template <bool AlongX, typename F>
void Walk(const Target& t, int64_t a0, int64_t b0, int64_t a1, int64_t b1, F& plot) {
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const int64_t aEnd = AlongX ? t.width : t.height, bEnd = AlongX ? t.height : t.width;
    // The minor coordinate stays between the two ends': an edge wholly beside the buffer has no
    // pixel in it.
    if (std::max(b0, b1) < 0 || std::min(b0, b1) >= bEnd) return;
    const int64_t from = std::max<int64_t>(a0, 0), to = std::min<int64_t>(a1, aEnd - 1);
    if (from > to) return;
    WalkEdge(a0, b0, a1, b1, from, to, [&](int64_t a, int64_t b) {
        if (b >= 0 && b < bEnd) AlongX ? plot(a, b) : plot(b, a);
    });
}

template <typename F>
void ForEachEdgePixel(const Target& t, TPoint p, TPoint q, F&& plot) {
    const int64_t adx = p.x > q.x ? p.x - q.x : q.x - p.x;
    const int64_t ady = p.y > q.y ? p.y - q.y : q.y - p.y;
    if (adx >= ady)
        Walk<true>(t, p.x, p.y, q.x, q.y, plot);
    else
        Walk<false>(t, p.y, p.x, q.y, q.x, plot);
}

void Border(const Target& t, const TPoint* p, int n, const Pen& pen) {
    if (pen.kind == Pen::Solid) {
        const uint32_t c = Opaque(pen.colour);
        auto plot = [&](int64_t x, int64_t y) { t.pixels[y * t.stride + x] = c; };
        for (int i = 0, j = n - 1; i < n; j = i++) ForEachEdgePixel(t, p[j], p[i], plot);
        return;
    }
    // Inverting: each pixel once, however many edges cover it.
    std::vector<int64_t> hit;
    auto plot = [&](int64_t x, int64_t y) { hit.push_back(y * t.stride + x); };
    for (int i = 0, j = n - 1; i < n; j = i++) ForEachEdgePixel(t, p[j], p[i], plot);
    std::sort(hit.begin(), hit.end());
    hit.erase(std::unique(hit.begin(), hit.end()), hit.end());
    for (int64_t i : hit) t.pixels[i] ^= kRgb;
}

// An edge of the fill, from its upper end (ax, ay) down to by, dy > 0. It spans rows ay to by − 1
// and crosses row y at ax + (y − ay)·dx / dy; the pixels from ⌈that⌉ on lie right of it. Over more
// than two rows the crossing is stepped row by row (k and its remainder r modulo dy), so that
// only its start and its step cost a division.
struct FillEdge {
    int64_t ax, ay, by, dx, dy;
    bool stepped;
    int64_t k, r, dk, dr;  // while stepped: first pixel right of the crossing, remainder, steps
};

int64_t Crossing(const FillEdge& e, int64_t y) { return e.ax + CeilDiv((y - e.ay) * e.dx, e.dy); }

void Fill(const Target& t, const TPoint* p, int n, int yFirst, int yLast, const Brush& brush) {
    FillEdge few[16];
    int64_t fewK[16];
    std::vector<FillEdge> many;
    std::vector<int64_t> manyK;
    FillEdge* edges = few;
    int64_t* ks = fewK;
    if (n > 16) {
        many.resize(static_cast<size_t>(n));
        manyK.resize(static_cast<size_t>(n));
        edges = many.data();
        ks = manyK.data();
    }
    int m = 0;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        TPoint a = p[j], b = p[i];
        if (a.y == b.y) continue;  // a level edge crosses no row centre
        if (b.y < a.y) std::swap(a, b);
        if (b.y <= yFirst || a.y > yLast) continue;
        FillEdge& e = edges[m++];
        e.ax = a.x;
        e.ay = a.y;
        e.by = b.y;
        e.dx = b.x - a.x;
        e.dy = b.y - a.y;
        const int64_t y0 = std::max<int64_t>(e.ay, yFirst), rows = std::min<int64_t>(e.by, yLast + 1) - y0;
        e.stepped = rows > 2;
        if (e.stepped) {
            // k = ax + ⌊A / dy⌋ with A = (y − ay)·dx + dy − 1; a row down adds dx to A.
            const int64_t A = (y0 - e.ay) * e.dx + e.dy - 1;
            const int64_t q = FloorDiv(A, e.dy);
            e.k = e.ax + q;
            e.r = A - q * e.dy;
            e.dk = FloorDiv(e.dx, e.dy);
            e.dr = e.dx - e.dk * e.dy;
        }
    }
    for (int y = yFirst; y <= yLast; ++y) {
        int c = 0;
        for (int i = 0; i < m; ++i) {
            FillEdge& e = edges[i];
            if (y < e.ay || y >= e.by) continue;
            if (!e.stepped) {
                ks[c++] = Crossing(e, y);
                continue;
            }
            ks[c++] = e.k;
            e.k += e.dk;
            e.r += e.dr;
            if (e.r >= e.dy) {
                e.r -= e.dy;
                ++e.k;
            }
        }
        // Few crossings per row: insertion sort.
        for (int i = 1; i < c; ++i) {
            const int64_t v = ks[i];
            int j = i;
            for (; j > 0 && ks[j - 1] > v; --j) ks[j] = ks[j - 1];
            ks[j] = v;
        }
        for (int i = 0; i + 1 < c; i += 2) FillSpan(t, y, ks[i], ks[i + 1], brush);
    }
}

// An outline whose box is at most 64 by 64 pixels (every braid loop at the scales the layouts
// fit) is drawn through bit masks of its box, one word per row for the fill and one for the
// border: no crossing needs sorting, nothing needs clipping until the pixels are written, and
// each border pixel is in the mask once however many edges cover it.
constexpr int kMaskSize = 64;

constexpr int FloorDiv32(int a, int b) {  // b > 0
    return a >= 0 ? a / b : -((b - 1 - a) / b);
}

// The border of the edge (a0, b0)–(a1, b1) along its major axis a, into the mask rows along b
// (AlongX) or a.
template <bool AlongX>
constexpr void MaskEdge(uint64_t* border, int a0, int b0, int a1, int b1) {
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    if (!AlongX) {
        WalkEdge(a0, b0, a1, b1, a0, a1, [border](int a, int b) { border[a] |= uint64_t{1} << b; });
        return;
    }
    // Along x the pixels of one row are a run of columns: the edge is walked a row at a time.
    // With da = a1 − a0 and e = |b1 − b0|, the column a0 + t lies in row b0 ± j from the first t
    // at which (2t·e ∓ da) / 2da rounds to j: t ≥ da(2j − 1) / 2e upwards, where a half rounds up
    // and the tie stays in the row above, and t > da(2j − 1) / 2e downwards.
    const int da = a1 - a0, down = b1 < b0, e = down ? b0 - b1 : b1 - b0, dir = down ? -1 : 1;
    int b = b0, start = a0;
    if (e > 0) {
        // n = da(2j − 1) for the next row j, as q·2e + r.
        const int den = 2 * e, dq = (2 * da) / den, dr = 2 * da - dq * den;
        int q = da / den, r = da - q * den;
        for (int j = 1; j <= e; ++j) {
            const int next = a0 + q + (down ? 1 : r != 0);
            border[b] |= (~uint64_t{0} << start) & (~uint64_t{0} >> (63 - (next - 1)));
            start = next;
            b += dir;
            q += dq;
            r += dr;
            const int carry = r >= den;
            q += carry;
            r -= carry * den;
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
    const int dk = FloorDiv32(dx, dy), dr = dx - dk * dy;
    int k = ax, r = dy - 1;
    for (int y = ay; y < by; ++y) {
        fill[y] ^= ~uint64_t{0} << k;
        r += dr;
        const int carry = r >= dy;
        k += dk + carry;
        r -= carry * dy;
    }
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

void SmallPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, int w, int h, const Pen& pen,
                  const Brush& brush) {
    uint64_t fill[kMaskSize], border[kMaskSize];
    for (int i = 0; i < h; ++i) fill[i] = border[i] = 0;
    const bool filled = brush.kind != Brush::Hollow && n >= 3;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const int ax = p[j].x - xmin, ay = p[j].y - ymin, bx = p[i].x - xmin, by = p[i].y - ymin;
        BorderEdge(border, ax, ay, bx, by);
        if (filled) FlipEdge(fill, ax, ay, bx, by);
    }
    // The part of the box inside the buffer.
    const int x0 = std::max(0, -xmin), x1 = std::min(w, t.width - xmin);
    const int y0 = std::max(0, -ymin), y1 = std::min(h, t.height - ymin);
    const uint64_t inside = (x1 - x0 == 64 ? ~uint64_t{0} : (uint64_t{1} << (x1 - x0)) - 1) << x0;
    // What each run of pixels is written from: the entry x & 7 of a colour's row (eight of it
    // and three more, so that four pixels are one copy) is pixel x's.
    uint32_t penRow[16], brushRow[16];
    for (int i = 0; i < 16; ++i) {
        penRow[i] = Opaque(pen.colour);
        brushRow[i] = Opaque(brush.colour);
    }
    const bool pattern = brush.kind == Brush::Pattern;
    // A loop's pen and brush are of one colour: the border and the fill are one mask.
    const bool oneColour = pen.kind == Pen::Solid && brush.kind == Brush::Solid && penRow[0] == brushRow[0];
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

// An outline within 4 by 4 pixels (every loop of the largest designs) is drawn through one
// 16-bit mask of its box, four bits a row. An edge between two points of such a box gives the
// same border pixels and the same fill flips wherever the box lies, so each of the 256 edges a
// box holds is worked out once, by the rules above, and an outline costs a look-up and an OR
// (border) or XOR (fill) per edge.
constexpr int kTinySize = 4;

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
    for (int m = 0; m < 16; ++m)
        l.of[m] = Px4{m & 1 ? ~0u : 0u, m & 2 ? ~0u : 0u, m & 4 ? ~0u : 0u, m & 8 ? ~0u : 0u};
    return l;
}

constexpr Lanes kLanes = MakeLanes();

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

}  // namespace

void OutlinePixels(const TPoint* p, int n, std::vector<TPoint>& out) {
    out.clear();
    if (!p || n <= 0) return;
    for (int i = 0; i < n; ++i) {
        const TPoint a = p[i], b = p[(i + 1) % n];
        int x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
        if (std::abs(x1 - x0) >= std::abs(y1 - y0)) {
            if (x1 < x0) {
                std::swap(x0, x1);
                std::swap(y0, y1);
            }
            WalkEdge(x0, y0, x1, y1, x0, x1, [&out](int x, int y) { out.emplace_back(x, y); });
        } else {
            if (y1 < y0) {
                std::swap(x0, x1);
                std::swap(y0, y1);
            }
            WalkEdge(y0, x0, y1, x1, y0, y1, [&out](int y, int x) { out.emplace_back(x, y); });
        }
    }
    std::sort(out.begin(), out.end(), [](TPoint a, TPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void ThickOutline(const Target& t, const TPoint* p, int n, int thick, uint32_t colour) {
    if (!p || n <= 0 || !t.pixels || thick <= 0) return;
    // A pixel met twice is written twice with the same colour, so the walk needs no sorting.
    auto square = [&](int x, int y) {
        const int x0 = std::max(x, 0), x1 = std::min(x + thick, t.width);
        const int y0 = std::max(y, 0), y1 = std::min(y + thick, t.height);
        for (int r = y0; r < y1; ++r) {
            uint32_t* row = t.pixels + static_cast<ptrdiff_t>(r) * t.stride;
            for (int c = x0; c < x1; ++c) row[c] = colour;
        }
    };
    for (int i = 0; i < n; ++i) {
        const TPoint a = p[i], b = p[(i + 1) % n];
        int x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
        if (std::abs(x1 - x0) >= std::abs(y1 - y0)) {
            if (x1 < x0) {
                std::swap(x0, x1);
                std::swap(y0, y1);
            }
            WalkEdge(x0, y0, x1, y1, x0, x1, [&](int x, int y) { square(x, y); });
        } else {
            if (y1 < y0) {
                std::swap(x0, x1);
                std::swap(y0, y1);
            }
            WalkEdge(y0, x0, y1, x1, y0, y1, [&](int y, int x) { square(x, y); });
        }
    }
}

void Polygon(const Target& t, const TPoint* p, int n, const Pen& pen, const Brush& brush, PaintedArea* painted) {
    if (!p || n <= 0 || !t.pixels || t.width <= 0 || t.height <= 0) return;
    int xmin = p[0].x, xmax = p[0].x, ymin = p[0].y, ymax = p[0].y;
    for (int i = 1; i < n; ++i) {
        xmin = std::min<int>(xmin, p[i].x);
        xmax = std::max<int>(xmax, p[i].x);
        ymin = std::min<int>(ymin, p[i].y);
        ymax = std::max<int>(ymax, p[i].y);
    }
    // Fill and border both stay within the points' bounding box.
    if (xmax < 0 || ymax < 0 || xmin >= t.width || ymin >= t.height) return;
    if (painted) painted->Add(xmin, ymin, xmax + 1, ymax + 1);
    const int64_t w = int64_t(xmax) - xmin + 1, h = int64_t(ymax) - ymin + 1;
    if (w <= kTinySize && h <= kTinySize) {
        TinyPolygon(t, p, n, xmin, ymin, pen, brush);
        return;
    }
    if (w <= kMaskSize && h <= kMaskSize) {
        SmallPolygon(t, p, n, xmin, ymin, int(w), int(h), pen, brush);
        return;
    }
    // The rows from the outline's top vertex row, included, to its bottom one, excluded.
    if (brush.kind != Brush::Hollow && n >= 3 && xmin < xmax) {
        const int y0 = std::max(ymin, 0), y1 = std::min(ymax - 1, t.height - 1);
        if (y0 <= y1) Fill(t, p, n, y0, y1, brush);
    }
    Border(t, p, n, pen);
}

void Rectangle(const Target& t, int l, int top, int r, int b, const Pen& pen, const Brush& brush) {
    if (!t.pixels || r <= l || b <= top) return;
    const int64_t x0 = std::max(l, 0), x1 = std::min(r, t.width);
    const int64_t y0 = std::max(top, 0), y1 = std::min(b, t.height);
    if (x0 >= x1 || y0 >= y1) return;
    const bool invert = pen.kind == Pen::Invert;
    const uint32_t c = Opaque(pen.colour);
    for (int64_t y = y0; y < y1; ++y) {
        uint32_t* row = t.pixels + y * t.stride;
        if (y == top || y == b - 1) {
            for (int64_t x = x0; x < x1; ++x) row[x] = invert ? row[x] ^ kRgb : c;
            continue;
        }
        if (brush.kind != Brush::Hollow && l + 1 < r - 1) FillSpan(t, static_cast<int>(y), l + 1, r - 1, brush);
        // The two side columns, or the one column of a rectangle one pixel wide.
        const int sides = r - 1 == l ? 1 : 2;
        for (int i = 0; i < sides; ++i) {
            const int64_t x = i == 0 ? l : static_cast<int64_t>(r) - 1;
            if (x < x0 || x >= x1) continue;
            row[x] = invert ? row[x] ^ kRgb : c;
        }
    }
}

}  // namespace raster
