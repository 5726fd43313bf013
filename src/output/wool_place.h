// Where a wool strip lies on the picture's rows: its bounds in the strip's axes, and for each
// row the columns it touches and those it covers wholly. Private to the strip writer's files.
#pragma once

#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "output/wool_shade.h"
#include "output/wool_strip.h"

// Internal to each file that includes it, as when it was one file: the compiler weighs the same
// inlining for these as for any function of that file alone.
namespace {

// The bounds in strip axes of a strip, its soft edge and its shadow: across, in from the edge,
// and along up to its rounded end.
struct TBounds {
    float cLo, cHi, hLo, hHi, aHi, under;
    TBounds(const TWoolStrip& s, double scale) {
        const float W = float(s.halfWidth), ppu = float(scale);
        const float aa = float(0.75 / scale), soft = 0.5f * kShadowSoft;
        const float sa = float(kShadowX * s.along.x() + kShadowY * s.along.y());
        const float sc = float(kShadowX * s.across.x() + kShadowY * s.across.y());
        const float sh = float(kShadowX * s.inward.x() + kShadowY * s.inward.y());
        under = kUnderEdge + 1.0f / ppu;
        cLo = std::min(-W - aa, -W + sc - soft), cHi = std::max(W + aa, W + sc + soft);
        hLo = std::min(-under - aa, sh - soft), hHi = std::max(float(s.braid) + aa, float(s.braid) + sh + soft);
        aHi = float(s.capCentre) + W + std::max(aa, sa + soft);
    }
};

// The integer at or below v, and at or above it, for v well within an int's range: without the
// processor's rounding instructions this is much faster than std::floor.
inline int FloorInt(float v) {
    const int i = int(v);
    return i - (float(i) > v);
}
inline int CeilInt(float v) {
    const int i = int(v);
    return i + (float(i) < v);
}

// Where a strip lies on the rows of the picture: for each row, the columns of the strip with its
// soft edge and shadow, and the columns it covers wholly, away from its edges, its end and the
// floor.
struct TPlace {
    float W, cap, under, far, edge;
    float cLo, cHi, hLo, hHi, aHi;
    float inv, ox, oy, ux, uy;
    float alx, aly, acx, acy, inx, iny;
    float da, dc, dh, toDa, toDc, toDh;
    int y0 = 0, y1 = -1;

    // rows: whether to find the rows of clip it may touch (y0 to y1); else it touches none.
    TPlace(const TWoolStrip& s, double scale, QPointF offset, const QRect& clip, bool rows = true) {
        const TBounds bounds(s, scale);
        W = float(s.halfWidth), cap = float(s.capCentre), under = bounds.under, far = float(s.braid);
        cLo = bounds.cLo, cHi = bounds.cHi, hLo = bounds.hLo, hHi = bounds.hHi, aHi = bounds.aHi;
        const float ppu = float(scale);
        inv = 1 / ppu;
        edge = 0.6f / ppu;
        ox = float(offset.x()), oy = float(offset.y());
        ux = float(s.origin.x()), uy = float(s.origin.y());
        alx = float(s.along.x()), aly = float(s.along.y());
        acx = float(s.across.x()), acy = float(s.across.y());
        inx = float(s.inward.x()), iny = float(s.inward.y());
        // A point's place in the strip, units along it, across it and in from the braid's edge,
        // is affine in the pixel's column: a row is walked by adding.
        da = alx * inv, dc = acx * inv, dh = inx * inv;
        auto reciprocal = [](float v) { return std::abs(v) < 1e-12f ? 0.0f : 1 / v; };
        toDa = reciprocal(da), toDc = reciprocal(dc), toDh = reciprocal(dh);
        int top = 0, bottom = 0;
        if (!rows || !TWoolWriter::Rows(s, scale, offset, top, bottom)) return;
        y0 = std::max(clip.top(), top), y1 = std::min(clip.bottom(), bottom);
    }

    // Narrows columns xl to xr to those where v0 + dv × column lies within lo to hi.
    static inline __attribute__((always_inline)) void Within(float v0, float dv, float toDv, float lo, float hi,
                                                             float& xl, float& xr) {
        if (std::abs(dv) < 1e-12f) {
            if (v0 < lo || v0 > hi) xl = 1, xr = 0;
            return;
        }
        const float p = (lo - v0) * toDv, q = (hi - v0) * toDv;
        xl = std::max(xl, std::min(p, q)), xr = std::min(xr, std::max(p, q));
    }

    // Row y's place in the strip at column 0, and its columns between left and right: x0 to x1
    // all it touches, i0 to i1 what it covers wholly. False when it touches none.
    inline __attribute__((always_inline)) bool Row(int y, int left, int right, float& a00, float& c00, float& h00,
                                                   int& x0, int& x1, int& i0, int& i1) const {
        // The row's columns within the bounds: each is linear in the column.
        const float py = float(y) + 0.5f;
        const float dx0 = (0.5f - ox) * inv - ux, dy = (py - oy) * inv - uy;
        a00 = dx0 * alx + dy * aly;
        c00 = dx0 * acx + dy * acy;
        h00 = dx0 * inx + dy * iny;
        const float a0 = a00, c0 = c00, h0 = h00;
        auto span = [&](float cl, float ch, float hl, float hh, float ah, int& from, int& to)
            __attribute__((always_inline)) {
            float xl = float(left), xr = float(right);
            Within(c0, dc, toDc, cl, ch, xl, xr);
            Within(h0, dh, toDh, hl, hh, xl, xr);
            Within(a0, da, toDa, -1e30f, ah, xl, xr);
            from = CeilInt(xl), to = FloorInt(xr);
        };
        span(cLo, cHi, hLo, hHi, aHi, x0, x1);
        x0 = std::max(left, x0), x1 = std::min(right, x1);
        if (x0 > x1) return false;
        span(-W + edge, W - edge, edge, far - edge, cap + W - edge, i0, i1);
        {
            // Within the rounded end's circle as well, where the row runs past the end's start.
            const float R = W - edge, a0c = a0 - cap;
            const float A = da * da + dc * dc, B = 2 * (a0c * da + c0 * dc), C = a0c * a0c + c0 * c0 - R * R;
            const float disc = B * B - 4 * A * C;
            const float root = disc > 0 ? std::sqrt(disc) : 0;
            const float q0 = (-B - root) / (2 * A), q1 = (-B + root) / (2 * A);
            // Columns far beyond the row's ends, as far as these bounds go, are its ends.
            const float lo = float(left) - 2, hi = float(right) + 2;
            auto near = [lo, hi](float v) { return std::min(std::max(v, lo), hi); };
            if (std::abs(da) > 1e-12f) {
                const float start = -a0c * toDa;  // where the row crosses the end's start
                if (da > 0)
                    i1 = std::min(i1, FloorInt(near(disc > 0 ? std::max(start, q1) : start)));
                else
                    i0 = std::max(i0, CeilInt(near(disc > 0 ? std::min(start, q0) : start)));
            } else if (a0c > 0) {
                i0 = std::max(i0, CeilInt(near(q0))), i1 = std::min(i1, FloorInt(near(q1)));
                if (disc <= 0) i0 = x1 + 1;
            }
        }
        if (i0 > i1) i0 = x1 + 1, i1 = x1;
        i0 = std::max(i0, x0), i1 = std::min(i1, x1);
        return true;
    }
};

}  // namespace
