#include "platform/raster.h"

#include <algorithm>
#include <vector>

namespace raster {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
    return -FloorDiv(-a, b);
}

uint32_t Opaque(uint32_t c) { return c | 0xFF000000u; }

void FillSpan(const Target& t, int y, int64_t x0, int64_t x1, const Brush& b) {
    if (b.kind == Brush::Hollow) return;
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, t.width);
    if (x0 >= x1) return;
    uint32_t* row = t.pixels + static_cast<int64_t>(y) * t.stride;
    if (b.kind == Brush::Solid) {
        std::fill(row + x0, row + x1, Opaque(b.colour));
        return;
    }
    const uint32_t* tile = b.pattern + (y & 7) * 8;
    for (int64_t x = x0; x < x1; ++x) row[x] = Opaque(tile[x & 7]);
}

// Calls plot(x, y) for every pixel of the edge's line, inside the buffer or not.
template <typename F>
void ForEachEdgePixel(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Target& t, F&& plot) {
    const int64_t adx = x1 > x0 ? x1 - x0 : x0 - x1;
    const int64_t ady = y1 > y0 ? y1 - y0 : y0 - y1;
    if (adx >= ady) {
        if (x1 < x0) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        const int64_t dx = x1 - x0, dy = y1 - y0;
        const int64_t from = std::max<int64_t>(x0, 0), to = std::min<int64_t>(x1, t.width - 1);
        for (int64_t x = from; x <= to; ++x) plot(x, EdgeMinor(x0, y0, dx, dy, x));
    } else {
        if (y1 < y0) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        const int64_t dx = x1 - x0, dy = y1 - y0;
        const int64_t from = std::max<int64_t>(y0, 0), to = std::min<int64_t>(y1, t.height - 1);
        for (int64_t y = from; y <= to; ++y) plot(EdgeMinor(y0, x0, dy, dx, y), y);
    }
}

void Border(const Target& t, const TPoint* p, int n, const Pen& pen) {
    if (pen.kind == Pen::Solid) {
        const uint32_t c = Opaque(pen.colour);
        for (int i = 0; i < n; ++i) {
            const TPoint a = p[i], b = p[(i + 1) % n];
            ForEachEdgePixel(a.x, a.y, b.x, b.y, t, [&](int64_t x, int64_t y) {
                if (x >= 0 && x < t.width && y >= 0 && y < t.height) t.pixels[y * t.stride + x] = c;
            });
        }
        return;
    }
    // Inverting: each pixel once, however many edges cover it.
    std::vector<int64_t> hit;
    for (int i = 0; i < n; ++i) {
        const TPoint a = p[i], b = p[(i + 1) % n];
        ForEachEdgePixel(a.x, a.y, b.x, b.y, t, [&](int64_t x, int64_t y) {
            if (x >= 0 && x < t.width && y >= 0 && y < t.height) hit.push_back(y * t.stride + x);
        });
    }
    std::sort(hit.begin(), hit.end());
    hit.erase(std::unique(hit.begin(), hit.end()), hit.end());
    for (int64_t i : hit) t.pixels[i] ^= 0x00FFFFFFu;
}

}  // namespace

int64_t EdgeMinor(int64_t a0, int64_t b0, int64_t da, int64_t db, int64_t a) {
    if (da == 0) return b0;
    return b0 + FloorDiv(2 * (a - a0) * db + da, 2 * da);
}

void Polygon(const Target& t, const TPoint* p, int n, const Pen& pen, const Brush& brush) {
    if (n <= 0 || !t.pixels || t.width <= 0 || t.height <= 0) return;
    if (brush.kind != Brush::Hollow && n >= 3) {
        int ymin = p[0].y, ymax = p[0].y;
        for (int i = 1; i < n; ++i) {
            ymin = std::min<int>(ymin, p[i].y);
            ymax = std::max<int>(ymax, p[i].y);
        }
        // Rows whose centre lies between the outline's top and bottom vertex rows.
        const int y0 = std::max(ymin, 0), y1 = std::min(ymax - 1, t.height - 1);
        int64_t ks[64];
        std::vector<int64_t> many;
        for (int y = y0; y <= y1; ++y) {
            const int64_t Y2 = 2 * static_cast<int64_t>(y) + 1;
            int m = 0;
            int64_t* k = n <= 64 ? ks : (many.resize(static_cast<size_t>(n)), many.data());
            for (int i = 0; i < n; ++i) {
                int64_t ax = p[i].x, ay = p[i].y, bx = p[(i + 1) % n].x, by = p[(i + 1) % n].y;
                if ((2 * ay < Y2) == (2 * by < Y2)) continue;
                if (by < ay) {
                    std::swap(ax, bx);
                    std::swap(ay, by);
                }
                const int64_t dy = by - ay, dx = bx - ax;
                // Doubled x of the crossing is N / D; the crossing counts for pixel x while
                // N > (2x + 1) D, that is for x below ceil((N − D) / 2D).
                const int64_t N = 2 * ax * dy + (Y2 - 2 * ay) * dx, D = dy;
                k[m++] = CeilDiv(N - D, 2 * D);
            }
            std::sort(k, k + m);
            for (int i = 0; i + 1 < m; i += 2) FillSpan(t, y, k[i], k[i + 1], brush);
        }
    }
    Border(t, p, n, pen);
}

void Rectangle(const Target& t, int l, int top, int r, int b, const Pen& pen, const Brush& brush) {
    if (!t.pixels || r <= l || b <= top) return;
    const int64_t x0 = std::max(l, 0), x1 = std::min(r, t.width);
    const int64_t y0 = std::max(top, 0), y1 = std::min(b, t.height);
    if (x0 >= x1 || y0 >= y1) return;
    for (int64_t y = y0; y < y1; ++y) {
        uint32_t* row = t.pixels + y * t.stride;
        const bool ring = (y == top || y == b - 1);
        if (ring) {
            for (int64_t x = x0; x < x1; ++x) row[x] = pen.kind == Pen::Invert ? row[x] ^ 0x00FFFFFFu : Opaque(pen.colour);
            continue;
        }
        if (l + 1 < r - 1) FillSpan(t, static_cast<int>(y), l + 1, r - 1, brush);
        // The two side columns, or the one column of a rectangle one pixel wide.
        const int sides = r - 1 == l ? 1 : 2;
        for (int i = 0; i < sides; ++i) {
            const int64_t x = i == 0 ? l : static_cast<int64_t>(r) - 1;
            if (x < x0 || x >= x1) continue;
            row[x] = pen.kind == Pen::Invert ? row[x] ^ 0x00FFFFFFu : Opaque(pen.colour);
        }
    }
}

}  // namespace raster
