// The rasteriser against a reference written the slow, obvious way: every pixel tested against
// the outline's edges.
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace {

constexpr uint32_t kBack = 0xFF102030u;
constexpr uint32_t kGuard = 0xDEADBEEFu;

// A w by h buffer inside a larger block: the rows are longer than the buffer is wide and guard
// rows lie above and below, so that a pixel drawn outside the buffer shows in the guard.
struct Buffer {
    static constexpr int kPad = 3, kGuardRows = 2;
    int w, h, stride;
    std::vector<uint32_t> block;
    Buffer(int width, int height, uint32_t fill = kBack)
        : w(width), h(height), stride(width + kPad), block(size_t(stride) * (height + 2 * kGuardRows), kGuard) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Px(x, y) = fill;
    }
    uint32_t& Px(int x, int y) { return block[size_t(y + kGuardRows) * stride + x]; }
    uint32_t At(int x, int y) const { return block[size_t(y + kGuardRows) * stride + x]; }
    raster::Target Target() { return {&Px(0, 0), w, h, stride}; }
    // Every pixel of the block outside the buffer still holds the guard value.
    bool GuardIntact() const {
        for (size_t i = 0; i < block.size(); ++i) {
            const int y = int(i / stride) - kGuardRows, x = int(i % stride);
            if ((y < 0 || y >= h || x >= w) && block[i] != kGuard) return false;
        }
        return true;
    }
};

bool OnEdge(int64_t x, int64_t y, TPoint a, TPoint b) {
    int64_t x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
    const int64_t adx = std::abs(x1 - x0), ady = std::abs(y1 - y0);
    if (adx >= ady) {
        if (x1 < x0) std::swap(x0, x1), std::swap(y0, y1);
        if (x < x0 || x > x1) return false;
        if (x1 == x0) return y == y0;
        const int64_t dx = x1 - x0, dy = y1 - y0;
        // y − y0 is the nearest row, halves rounded up: 2dx(y − y0) ≤ 2(x − x0)dy + dx < 2dx(y − y0 + 1).
        const int64_t v = 2 * (x - x0) * dy + dx, lo = 2 * dx * (y - y0);
        return lo <= v && v < lo + 2 * dx;
    }
    if (y1 < y0) std::swap(x0, x1), std::swap(y0, y1);
    if (y < y0 || y > y1) return false;
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const int64_t v = 2 * (y - y0) * dx + dy, lo = 2 * dy * (x - x0);
    return lo <= v && v < lo + 2 * dy;
}

// The centre (x, y) is inside when an odd number of edges spanning its row cross the row at x or
// left of it: the crossing's x·dy is ax·dy + (y − ay)·dx.
bool Inside(int64_t x, int64_t y, const std::vector<TPoint>& p) {
    bool in = false;
    for (size_t i = 0; i < p.size(); ++i) {
        int64_t ax = p[i].x, ay = p[i].y, bx = p[(i + 1) % p.size()].x, by = p[(i + 1) % p.size()].y;
        if (by < ay) std::swap(ax, bx), std::swap(ay, by);
        if (y < ay || y >= by) continue;
        if (ax * (by - ay) + (y - ay) * (bx - ax) <= x * (by - ay)) in = !in;
    }
    return in;
}

void Reference(Buffer& buf, const std::vector<TPoint>& p, const raster::Pen& pen, const raster::Brush& brush) {
    for (int y = 0; y < buf.h; ++y)
        for (int x = 0; x < buf.w; ++x) {
            uint32_t& c = buf.Px(x, y);
            if (brush.kind != raster::Brush::Hollow && p.size() >= 3 && Inside(x, y, p))
                c = brush.kind == raster::Brush::Solid ? brush.colour : brush.pattern[(y & 7) * 8 + (x & 7)];
            bool edge = false;
            for (size_t i = 0; i < p.size() && !edge; ++i) edge = OnEdge(x, y, p[i], p[(i + 1) % p.size()]);
            if (edge) c = pen.kind == raster::Pen::Invert ? c ^ 0x00FFFFFFu : pen.colour;
        }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
constexpr int kRandomPolygons = 20000;
#else
constexpr bool kSanitized = false;
constexpr int kRandomPolygons = 100000;
#endif

TEST(Raster, RandomPolygonsMatchTheReference) {
    std::mt19937 rng(20261222);
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    raster::Brush pattern;
    pattern.kind = raster::Brush::Pattern;
    for (int i = 0; i < 64; ++i) pattern.pattern[i] = 0xFF000000u | uint32_t(i * 0x030507);
    // Mostly the five points of a loop; sometimes fewer, or many more than a row ever crosses.
    auto count = [&] {
        const int k = coord(0, 19);
        return k < 14 ? 5 : k < 18 ? coord(1, 8) : coord(9, 24);
    };
    // A wide and a tall buffer beside the square one, so that width and height cannot be taken
    // for each other; on the small ones outlines stay within small boxes, on the large one most
    // boxes are wider or taller than 64 pixels.
    struct Size {
        int w, h, polygons;
    };
    const Size sizes[] = {{16, 16, kRandomPolygons / 2},
                          {19, 6, kRandomPolygons / 4},
                          {7, 18, kRandomPolygons / 4},
                          {90, 75, kRandomPolygons / 50}};
    for (const Size& size : sizes)
        for (int iter = 0; iter < size.polygons; ++iter) {
            const int n = count();
            const int w = size.w, h = size.h;
            std::vector<TPoint> p;
            for (int i = 0; i < n; ++i) {
                const int kind = coord(0, 19);
                if (kind == 0 && !p.empty())
                    p.push_back(p.back());  // repeated point
                else if (kind == 1)
                    p.emplace_back(coord(0, 1) ? 32767 : -32768, coord(-4, h + 4));  // 16-bit extremes
                else if (kind == 2)
                    p.emplace_back(coord(-4, w + 4), coord(0, 1) ? 32767 : -32768);
                else
                    p.emplace_back(coord(-w / 3 - 1, w + w / 3 + 1), coord(-h / 3 - 1, h + h / 3 + 1));
            }
            raster::Pen pen;
            pen.kind = coord(0, 3) == 0 ? raster::Pen::Invert : raster::Pen::Solid;
            pen.colour = 0xFFAA0000u;
            raster::Brush brush = pattern;
            const int b = coord(0, 2);
            if (b == 0) brush.kind = raster::Brush::Hollow;
            if (b == 1) {
                brush.kind = raster::Brush::Solid;
                brush.colour = 0xFF00BB00u;
            }

            Buffer fast(w, h), slow(w, h);
            raster::Polygon(fast.Target(), p.data(), n, pen, brush);
            Reference(slow, p, pen, brush);
            ASSERT_EQ(fast.block, slow.block) << w << " by " << h << ", polygon " << iter;
            ASSERT_TRUE(fast.GuardIntact()) << w << " by " << h << ", polygon " << iter;
        }
}

// Outlines within 4 by 4 pixels, the loops of the largest designs, take their own path: every
// edge such a box holds (as a two-point outline), every triangle, and degenerate and
// self-crossing outlines, each placed wholly inside the buffer and cut by each of its sides and
// corners, with every kind of pen and brush and a pen of the brush's own colour.
TEST(Raster, TinyOutlinesMatchTheReferenceAtEveryClipEdge) {
    constexpr int kW = 7, kH = 6;
    std::vector<TPoint> places;  // the box's top left corner
    for (int x : {-3, -2, 0, 2, 3, 4, 6})
        for (int y : {-3, -1, 0, 2, 3, 5}) places.emplace_back(x, y);
    raster::Brush pattern;
    pattern.kind = raster::Brush::Pattern;
    for (int i = 0; i < 64; ++i) pattern.pattern[i] = 0xFF000000u | uint32_t(i * 0x030507);
    struct Paint {
        raster::Pen pen;
        raster::Brush brush;
    };
    const Paint paints[] = {
        {{raster::Pen::Solid, 0xFF00BB00u}, {raster::Brush::Solid, 0xFF00BB00u, {}}},  // one colour
        {{raster::Pen::Solid, 0xFFAA0000u}, {raster::Brush::Solid, 0xFF00BB00u, {}}},
        {{raster::Pen::Solid, 0xFFAA0000u}, {raster::Brush::Hollow, 0, {}}},
        {{raster::Pen::Solid, 0xFFAA0000u}, pattern},
        {{raster::Pen::Invert, 0}, {raster::Brush::Solid, 0xFF00BB00u, {}}},
        {{raster::Pen::Invert, 0}, pattern},
    };
    int drawn = 0;
    auto check = [&](std::vector<TPoint> p, TPoint at, const Paint& paint, const char* what) {
        for (TPoint& q : p) q = TPoint(q.x + at.x, q.y + at.y);
        Buffer fast(kW, kH), slow(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                fast.Px(x, y) = slow.Px(x, y) = 0xFF000000u | uint32_t(x * 0x1111 + y * 0x70000);
        raster::Polygon(fast.Target(), p.data(), int(p.size()), paint.pen, paint.brush);
        Reference(slow, p, paint.pen, paint.brush);
        ++drawn;
        ASSERT_EQ(fast.block, slow.block) << what << " at " << at.x << "," << at.y << ", outline " << drawn;
        ASSERT_TRUE(fast.GuardIntact()) << what << " at " << at.x << "," << at.y;
    };
    const std::vector<TPoint> named[] = {
        {{1, 1}},                                  // a single point
        {{2, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}},  // one point five times
        {{0, 2}, {3, 2}},                          // level
        {{1, 0}, {1, 3}, {1, 3}},                  // upright, repeated end
        {{0, 0}, {3, 3}, {1, 1}},                  // folded onto one diagonal
        {{0, 0}, {3, 0}, {3, 3}, {0, 3}},          // the whole box, one pixel inside
        {{1, 0}, {3, 2}, {2, 3}, {0, 1}},          // a tilted square
        {{0, 0}, {3, 3}, {3, 0}, {0, 3}},          // crossing itself
        {{0, 1}, {2, 0}, {3, 2}, {1, 3}, {0, 1}},  // a loop's five points, the last repeating the first
        {{1, 0}, {3, 1}, {3, 3}, {0, 3}, {0, 1}},  // five distinct points
        {{0, 0}, {3, 1}, {0, 2}, {3, 3}, {0, 3}, {3, 0}},
    };
    // Both with the processor's wide vectors, where it has them, and without.
    const bool wide = raster::Wide();
    for (const bool on : {wide, false}) {
        raster::SetWide(on);
        for (const auto& p : named)
            for (TPoint at : places)
                for (const Paint& paint : paints) check(p, at, paint, on ? "named outline, wide" : "named outline");
        int k = 0;
        for (int a = 0; a < 16; ++a)
            for (int b = 0; b < 16; ++b) {
                const TPoint pa(a % 4, a / 4), pb(b % 4, b / 4);
                check({pa, pb}, places[size_t(k++) % places.size()], paints[size_t(a + b) % 3 + 1], "edge");
                for (int c = 0; c < 16; ++c, ++k)
                    check({pa, pb, TPoint(c % 4, c / 4)}, places[size_t(k) % places.size()],
                          paints[size_t(k / 5) % std::size(paints)], "triangle");
            }
    }
    raster::SetWide(wide);
}

// An outline within 64 by 64 pixels is drawn through masks of its box, whose border and fill
// depend only on each edge's run and rise: every edge such a box holds, in every direction, as
// the slanted side of a right triangle (so that it bounds a fill), with a pen of the brush's
// colour and of another.
// Both with the processor's wide vectors, where it has them, and without.
TEST(Raster, EveryEdgeOfTheLargestMaskedBoxMatchesTheReference) {
    const raster::Brush brush{raster::Brush::Solid, 0xFF00BB00u, {}};
    const raster::Pen pens[] = {{raster::Pen::Solid, 0xFFAA0000u}, {raster::Pen::Solid, 0xFF00BB00u}};
    const bool wide = raster::Wide();
    for (const bool on : {wide, false}) {
        raster::SetWide(on);
        // Under the sanitizers the second way takes every third run only.
        const int step = (kSanitized && !on && wide) ? 3 : 1;
        for (int dx = -63; dx <= 63; dx += step)
            for (int dy = -63; dy <= 63; ++dy) {
                const int w = std::abs(dx) + 3, h = std::abs(dy) + 3;
                const TPoint a(dx < 0 ? w - 2 : 1, dy < 0 ? h - 2 : 1);
                const std::vector<TPoint> p = {a, TPoint(a.x + dx, a.y + dy), TPoint(a.x, a.y + dy)};
                const raster::Pen& pen = pens[size_t(dx + dy) & 1];
                Buffer fast(w, h), slow(w, h);
                raster::Polygon(fast.Target(), p.data(), 3, pen, brush);
                Reference(slow, p, pen, brush);
                ASSERT_EQ(fast.block, slow.block) << "run " << dx << ", rise " << dy << (on ? ", wide" : "");
            }
    }
    raster::SetWide(wide);
}

// The loops of a stretch, drawn one after another: five-point outlines within small boxes, each
// drawn hollow and then filled with the same points at other places (partly outside the buffer too),
// among outlines of other shapes, with every kind of pen and brush. Each is drawn with and without
// the processor's wide vectors and with and without the masks of the last shapes kept, and every
// way leaves the reference's pixels, outline after outline.
TEST(Raster, LoopsOfOneShapeAtManyPlacesMatchTheReferenceEveryWay) {
    constexpr int kW = 100, kH = 70;
    std::mt19937 rng(20270103);
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    raster::Brush pattern;
    pattern.kind = raster::Brush::Pattern;
    for (int i = 0; i < 64; ++i) pattern.pattern[i] = 0xFF000000u | uint32_t(i * 0x030507);
    const raster::Brush solid{raster::Brush::Solid, 0xFF00BB00u, {}};
    const raster::Brush hollow{raster::Brush::Hollow, 0, {}};
    const raster::Pen pens[] = {
        {raster::Pen::Solid, 0xFF00BB00u}, {raster::Pen::Solid, 0xFFAA0000u}, {raster::Pen::Invert, 0}};
    struct Way {
        bool wide, kept;
    };
    const bool wide = raster::Wide();
    const Way ways[] = {{wide, true}, {wide, false}, {false, true}, {false, false}};
    Buffer slow(kW, kH);
    std::vector<Buffer> fast(std::size(ways), Buffer(kW, kH));
    std::vector<raster::RecentShapes> kept(std::size(ways));
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kShapes = 150;
#else
    constexpr int kShapes = 600;
#endif
    int drawn = 0;
    for (int shape = 0; shape < kShapes; ++shape) {
        // A box up to 24 pixels on a side, now and then up to the largest of the masks' path.
        const int side = coord(0, 9) == 0 ? 64 : 24;
        const int bw = coord(5, side), bh = coord(5, side);
        std::vector<TPoint> p;
        for (int i = 0; i < 5; ++i) p.emplace_back(coord(0, bw - 1), coord(0, bh - 1));
        p[size_t(coord(0, 4))].x = 0;  // the box's left and top are reached, so that the shape is its own
        p[size_t(coord(0, 4))].y = 0;
        const raster::Pen& pen = pens[size_t(coord(0, 2))];
        const raster::Brush& brush = coord(0, 2) == 0 ? pattern : solid;
        for (int place = 0; place < 4; ++place) {
            const TPoint at(coord(-bw / 2, kW - bw / 2), coord(-bh / 2, kH - bh / 2));
            std::vector<TPoint> q = p;
            for (TPoint& v : q) v = TPoint(v.x + at.x, v.y + at.y);
            // The first place draws the shape hollow, the last another shape in between first.
            if (place == 3) {
                std::vector<TPoint> other = q;
                other[0] = TPoint(other[0].x + 1, other[0].y);
                Reference(slow, other, pen, brush);
                for (size_t k = 0; k < std::size(ways); ++k) {
                    raster::SetWide(ways[k].wide);
                    raster::Polygon(fast[k].Target(), other.data(), 5, pen, brush, nullptr,
                                    ways[k].kept ? &kept[k] : nullptr);
                }
            }
            const raster::Brush& b = place == 0 ? hollow : brush;
            Reference(slow, q, pen, b);
            ++drawn;
            for (size_t k = 0; k < std::size(ways); ++k) {
                raster::SetWide(ways[k].wide);
                raster::Polygon(fast[k].Target(), q.data(), 5, pen, b, nullptr, ways[k].kept ? &kept[k] : nullptr);
                ASSERT_EQ(fast[k].block, slow.block)
                    << "outline " << drawn << (ways[k].wide ? ", wide" : "") << (ways[k].kept ? ", shapes kept" : "");
            }
        }
    }
    raster::SetWide(wide);
}

// The outline's pixels for surfaces that draw the border themselves: exactly the reference's
// border pixels, each once, row by row and left to right, unclipped, for small, large and
// degenerate outlines alike.
TEST(Raster, OutlinePixelsAreTheBorderInRowOrder) {
    std::mt19937 rng(1717);
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<TPoint> got;
    for (int iter = 0; iter < 3000; ++iter) {
        const int n = coord(1, 9), span = iter % 3 == 0 ? 90 : 20;
        std::vector<TPoint> p;
        for (int i = 0; i < n; ++i) {
            if (i > 0 && coord(0, 9) == 0)
                p.push_back(p.back());  // repeated point
            else
                p.emplace_back(coord(-span, span), coord(-span, span));
        }
        raster::OutlinePixels(p.data(), n, got);
        std::vector<TPoint> want;
        for (int y = -span; y <= span; ++y)
            for (int x = -span; x <= span; ++x)
                for (int i = 0; i < n; ++i)
                    if (OnEdge(x, y, p[size_t(i)], p[size_t((i + 1) % n)])) {
                        want.emplace_back(x, y);
                        break;
                    }
        ASSERT_EQ(got, want) << "outline " << iter;
    }
    raster::OutlinePixels(nullptr, 0, got);
    EXPECT_TRUE(got.empty());
}

// A thick border is the border drawn at every offset of its square, as a screen of two or three
// image pixels to a point draws it: random outlines, inside the buffer and cut by its sides.
TEST(Raster, ThickOutlineIsTheBorderAtEveryOffsetOfItsSquare) {
    std::mt19937 rng(2027);
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const raster::Pen pen{raster::Pen::Solid, 0xFF00A000u};
    raster::Brush hollow;
    hollow.kind = raster::Brush::Hollow;
    for (int iter = 0; iter < 2000; ++iter) {
        const int thick = 2 + iter % 2, n = coord(1, 7), span = iter % 4 == 0 ? 60 : 14;
        std::vector<TPoint> p;
        for (int i = 0; i < n; ++i) p.emplace_back(coord(-8, span), coord(-8, span));
        Buffer got(40, 30), want(40, 30);
        raster::ThickOutline(got.Target(), p.data(), n, thick, pen.colour);
        std::vector<TPoint> moved(p.size());
        for (int dy = 0; dy < thick; ++dy)
            for (int dx = 0; dx < thick; ++dx) {
                for (size_t i = 0; i < p.size(); ++i) moved[i] = TPoint(p[i].x + dx, p[i].y + dy);
                raster::Polygon(want.Target(), moved.data(), n, pen, hollow);
            }
        ASSERT_TRUE(got.GuardIntact()) << "outline " << iter;
        ASSERT_EQ(got.block, want.block) << "outline " << iter;
    }
}

// An outline at a screen of thick image pixels to a point, in one pass, is the outline and then
// its thick border: random outlines, small and up to past the masks' largest box with the
// square, inside the buffer and cut by its sides, with every brush, a pen of the brush's colour
// and of another, the last shapes kept from one outline to the next, with and without the
// processor's wide vectors.
TEST(Raster, ThickPolygonIsThePolygonAndThenItsThickBorder) {
    std::mt19937 rng(3033);
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    raster::Brush brushes[4];
    brushes[0].kind = raster::Brush::Hollow;
    brushes[1] = raster::Brush{raster::Brush::Solid, 0xFF00A000u, {}};
    brushes[2] = raster::Brush{raster::Brush::Solid, 0xFF3050F0u, {}};
    brushes[3].kind = raster::Brush::Pattern;
    for (int i = 0; i < 64; ++i) brushes[3].pattern[i] = i % 3 ? 0xFF808080u : 0x00102030u;
    const raster::Pen pen{raster::Pen::Solid, 0xFF00A000u};
    const bool wide = raster::Wide();
    for (const bool on : {wide, false}) {
        raster::SetWide(on);
        raster::RecentShapes recent;
        std::vector<TPoint> p;
        for (int iter = 0; iter < 3000; ++iter) {
            const int thick = 2 + iter % 2;
            // Now and then the shape before at another place, so that its kept masks are used.
            if (iter % 5 != 4 || p.size() != 5) {
                const int n = iter % 3 ? 5 : coord(1, 7), span = iter % 7 == 0 ? 66 - thick : 12;
                p.clear();
                for (int i = 0; i < n; ++i) p.emplace_back(coord(0, span), coord(0, span));
            }
            const TPoint at(coord(-20, 40), coord(-20, 30));
            std::vector<TPoint> q(p);
            for (TPoint& v : q) v = TPoint(v.x + at.x, v.y + at.y);
            const raster::Brush& brush = brushes[size_t(iter) % 4];
            Buffer got(48, 36), want(48, 36);
            raster::ThickPolygon(got.Target(), q.data(), int(q.size()), thick, pen, brush, nullptr, &recent);
            raster::Polygon(want.Target(), q.data(), int(q.size()), pen, brush);
            raster::ThickOutline(want.Target(), q.data(), int(q.size()), thick, pen.colour);
            ASSERT_TRUE(got.GuardIntact()) << "outline " << iter;
            ASSERT_EQ(got.block, want.block) << "outline " << iter << (on ? ", wide" : "");
        }
    }
    raster::SetWide(wide);
}

// The border closes round the fill: no filled pixel has a neighbour that is neither filled nor
// border, whatever the outline (self-crossing, folded back, repeated points).
TEST(Raster, FillNeverTouchesThePixelsOutsideTheBorder) {
    std::mt19937 rng(4242);
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    constexpr uint32_t kPen = 0xFFAA0000u, kFill = 0xFF00BB00u;
    for (int iter = 0; iter < 20000; ++iter) {
        std::vector<TPoint> p;
        const int n = coord(3, 9);
        for (int i = 0; i < n; ++i) p.emplace_back(coord(1, 22), coord(1, 22));
        Buffer buf(24, 24);
        raster::Polygon(buf.Target(), p.data(), n, raster::Pen{raster::Pen::Solid, kPen},
                        raster::Brush{raster::Brush::Solid, kFill, {}});
        for (int y = 1; y < 23; ++y)
            for (int x = 1; x < 23; ++x) {
                if (buf.At(x, y) != kFill) continue;
                for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
                    ASSERT_NE(buf.At(nx, ny), kBack) << "polygon " << iter << ", pixel " << x << "," << y;
            }
    }
}

// Whole loops far larger than the buffer, mostly outside it: only the part inside is drawn.
TEST(Raster, LargePolygonsAreClippedToTheBuffer) {
    const std::vector<TPoint> cases[] = {
        {{-30000, -20000}, {32767, -100}, {400, 32767}},
        {{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}},
        {{-5, 3}, {32767, 9}, {-32768, 14}, {20, -32768}, {11, 32767}},
        {{100, 100}, {200, 100}, {200, 200}},  // wholly outside
        {{-32768, 5}, {32767, 5}},             // one line across
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::vector<TPoint>& p = cases[i];
        raster::Brush brush{raster::Brush::Solid, 0xFF00BB00u, {}};
        raster::Pen pen{raster::Pen::Solid, 0xFFAA0000u};
        Buffer fast(40, 30), slow(40, 30);
        raster::Polygon(fast.Target(), p.data(), int(p.size()), pen, brush);
        Reference(slow, p, pen, brush);
        EXPECT_EQ(fast.block, slow.block) << "case " << i;
        EXPECT_TRUE(fast.GuardIntact()) << "case " << i;
    }
}

TEST(Raster, RectangleIsHalfOpenAndInvertingTwiceRestores) {
    struct Case {
        TRect r;
    };
    const Case cases[] = {{{2, 3, 7, 9}},
                          {{-5, -5, 3, 3}},
                          {{4, 4, 5, 5}},
                          {{4, 4, 5, 10}},
                          {{0, 0, 16, 16}},
                          {{6, 6, 6, 9}},
                          {{-32768, 2, 32767, 5}},
                          {{3, -32768, 9, 32767}},
                          {{-40, -40, 60, 60}},
                          {{10, 12, 30, 40}},
                          {{16, 0, 20, 16}},
                          {{0, 16, 16, 20}},
                          {{INT_MIN, 5, INT_MAX, 8}},
                          {{2, INT_MIN, 6, INT_MAX}}};
    for (const Case& c : cases) {
        Buffer buf(16, 16);
        raster::Pen pen{raster::Pen::Solid, 0xFF0000FFu};
        raster::Brush brush{raster::Brush::Solid, 0xFFFF0000u, {}};
        raster::Rectangle(buf.Target(), c.r.left, c.r.top, c.r.right, c.r.bottom, pen, brush);
        auto in = [&](int x, int y) { return c.r.left <= x && x < c.r.right && c.r.top <= y && y < c.r.bottom; };
        int ringPixels = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool ring =
                    in(x, y) && (x == c.r.left || x == c.r.right - 1 || y == c.r.top || y == c.r.bottom - 1);
                ringPixels += ring;
                const uint32_t want = !in(x, y) ? kBack : ring ? 0xFF0000FFu : 0xFFFF0000u;
                ASSERT_EQ(buf.At(x, y), want) << x << "," << y;
            }
        EXPECT_TRUE(buf.GuardIntact());
        Buffer inv(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) inv.Px(x, y) = 0xFF000000u | uint32_t((y * 16 + x) * 2654435761u >> 8);
        const std::vector<uint32_t> before = inv.block;
        raster::Pen invert{raster::Pen::Invert, 0};
        raster::Brush hollow{raster::Brush::Hollow, 0, {}};
        raster::Rectangle(inv.Target(), c.r.left, c.r.top, c.r.right, c.r.bottom, invert, hollow);
        if (ringPixels > 0) {
            EXPECT_NE(inv.block, before);
        }
        raster::Rectangle(inv.Target(), c.r.left, c.r.top, c.r.right, c.r.bottom, invert, hollow);
        EXPECT_EQ(inv.block, before);
    }
}

TEST(Raster, PatternIsAlignedToTheOrigin) {
    Buffer buf(24, 24);
    raster::Brush brush;
    brush.kind = raster::Brush::Pattern;
    for (int i = 0; i < 64; ++i) brush.pattern[i] = 0xFF000000u | uint32_t(i);
    raster::Rectangle(buf.Target(), 3, 5, 22, 21, raster::Pen{raster::Pen::Solid, 0xFFFFFFFFu}, brush);
    for (int y = 6; y < 20; ++y)
        for (int x = 4; x < 21; ++x) ASSERT_EQ(buf.At(x, y), 0xFF000000u | uint32_t((y % 8) * 8 + x % 8));
}

}  // namespace
