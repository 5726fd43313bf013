#include "platform/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/painted_area.h"
#include "platform/raster_walk.h"

namespace raster {

namespace {

int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
    return -FloorDiv(-a, b);
}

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

}  // namespace

namespace {

// Every pixel of the closed outline's border by the border rule, edge by edge, as fn(x, y); a
// pixel where two edges meet comes once from each.
template <typename Fn>
void EachBorderPixel(const TPoint* p, int n, Fn&& fn) {
    for (int i = 0; i < n; ++i) {
        const TPoint a = p[i], b = p[(i + 1) % n];
        int x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
        if (std::abs(x1 - x0) >= std::abs(y1 - y0)) {
            if (x1 < x0) {
                std::swap(x0, x1);
                std::swap(y0, y1);
            }
            WalkEdge(x0, y0, x1, y1, x0, x1, [&fn](int x, int y) { fn(x, y); });
        } else {
            if (y1 < y0) {
                std::swap(x0, x1);
                std::swap(y0, y1);
            }
            WalkEdge(y0, x0, y1, x1, y0, y1, [&fn](int y, int x) { fn(x, y); });
        }
    }
}

}  // namespace

void OutlinePixels(const TPoint* p, int n, std::vector<TPoint>& out) {
    out.clear();
    if (!p || n <= 0) return;
    EachBorderPixel(p, n, [&out](int x, int y) { out.emplace_back(x, y); });
    std::sort(out.begin(), out.end(), [](TPoint a, TPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void ThickOutline(const Target& t, const TPoint* p, int n, int thick, uint32_t colour) {
    if (!p || n <= 0 || !t.pixels || thick <= 0) return;
    // A pixel met twice is written twice with the same colour, so the walk needs no sorting.
    auto square = [&](int x, int y) {
        if (thick == 2 && x >= 0 && y >= 0 && x + 2 <= t.width && y + 2 <= t.height) {
            // The usual square, a screen of twice the pixels, wholly inside.
            uint32_t* row = t.pixels + static_cast<ptrdiff_t>(y) * t.stride + x;
            row[0] = row[1] = colour;
            row[t.stride] = row[t.stride + 1] = colour;
            return;
        }
        const int x0 = std::max(x, 0), x1 = std::min(x + thick, t.width);
        const int y0 = std::max(y, 0), y1 = std::min(y + thick, t.height);
        for (int r = y0; r < y1; ++r) {
            uint32_t* row = t.pixels + static_cast<ptrdiff_t>(r) * t.stride;
            for (int c = x0; c < x1; ++c) row[c] = colour;
        }
    };
    EachBorderPixel(p, n, square);
}

void Polygon(const Target& t, const TPoint* p, int n, const Pen& pen, const Brush& brush, PaintedArea* painted,
             RecentShapes* recent) {
    if (!p || n <= 0 || !t.pixels || t.width <= 0 || t.height <= 0) return;
    if (n == 5) {
        FivePointPolygon(t, p, pen, brush, painted, recent);
        return;
    }
    int xmin, xmax, ymin, ymax;
    Box(p, n, xmin, ymin, xmax, ymax);
    BoxedPolygon(t, p, n, xmin, ymin, xmax, ymax, pen, brush, painted, recent);
}

void BoxedPolygon(const Target& t, const TPoint* p, int n, int xmin, int ymin, int xmax, int ymax, const Pen& pen,
                  const Brush& brush, PaintedArea* painted, RecentShapes* recent) {
    // Fill and border both stay within the points' bounding box.
    if (xmax < 0 || ymax < 0 || xmin >= t.width || ymin >= t.height) return;
    if (painted) painted->Add(xmin, ymin, xmax + 1, ymax + 1);
    const int64_t w = int64_t(xmax) - xmin + 1, h = int64_t(ymax) - ymin + 1;
    if (w <= kTinySize && h <= kTinySize) {
        TinyPolygon(t, p, n, xmin, ymin, pen, brush);
        return;
    }
    if (w <= kMaskSize && h <= kMaskSize) {
        SmallPolygon(t, p, n, xmin, ymin, int(w), int(h), pen, brush, recent);
        return;
    }
    // The rows from the outline's top vertex row, included, to its bottom one, excluded.
    if (brush.kind != Brush::Hollow && n >= 3 && xmin < xmax) {
        const int y0 = std::max(ymin, 0), y1 = std::min(ymax - 1, t.height - 1);
        if (y0 <= y1) Fill(t, p, n, y0, y1, brush);
    }
    Border(t, p, n, pen);
}

void ThickPolygon(const Target& t, const TPoint* p, int n, int thick, const Pen& pen, const Brush& brush,
                  PaintedArea* painted, RecentShapes* recent) {
    if (!p || n <= 0 || !t.pixels || t.width <= 0 || t.height <= 0) return;
    int xmin, xmax, ymin, ymax;
    Box(p, n, xmin, ymin, xmax, ymax);
    const int64_t w = int64_t(xmax) - xmin + thick, h = int64_t(ymax) - ymin + thick;
    if (thick <= 1 || pen.kind != Pen::Solid || Opaque(pen.colour) != pen.colour || w > kMaskSize || h > kMaskSize) {
        Polygon(t, p, n, pen, brush, painted, recent);
        if (thick > 1) ThickOutline(t, p, n, thick, pen.colour);
        return;
    }
    // The squares reach thick − 1 pixels past the box to the right and below.
    if (xmax + thick - 1 < 0 || ymax + thick - 1 < 0 || xmin >= t.width || ymin >= t.height) return;
    if (painted && xmax >= 0 && ymax >= 0) painted->Add(xmin, ymin, xmax + 1, ymax + 1);
    ThickSmallPolygon(t, p, n, xmin, ymin, int(w) - thick + 1, int(h) - thick + 1, thick, pen, brush, recent);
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
