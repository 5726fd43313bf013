// What a layout hands on: every loop with its number, turn and outline in layout units, then the
// white trim over the braid's free end. Drawing, counting, the materials census and the loop
// listing are sinks; each takes what it needs.
#pragma once

#include <cstdint>

#include "geometry/layout_units.h"
#include "geometry/punto.h"
#include "platform/types.h"

// How layout units reach pixels: each coordinate becomes trunc(c × zoom − offset).
struct TLayoutScale {
    float zoom = 0.3f;
    int ox = 0, oy = 0;

    TPoint Pixel(TPoint p) const { return TPoint(lay::Pixel(p.x, zoom, ox), lay::Pixel(p.y, zoom, oy)); }
    // A loop's five points in pixels, the ten coordinates together.
    void Loop(const TPunto* p, TPoint* out) const { lay::Pixels5(p, zoom, ox, oy, out); }
    // The same, its base and tip in pixels to ends as well.
    void Loop(const TPunto* p, TPoint* out, TPoint* ends) const { lay::Pixels5(p, zoom, ox, oy, out, ends); }
    // A loop's five points in pixels, the pixels of its back, fourth and last points known; its
    // base and tip in pixels to ends as well.
    void Stepped(const TPunto* p, TPoint back, TPoint fourth, TPoint last, TPoint* out, TPoint* ends) const {
        lay::PixelsStepped(p, zoom, ox, oy, back, fourth, last, out, ends);
    }
    bool operator==(const TLayoutScale&) const = default;
};

// Where on its turn the braid lies: the loops that follow, up to the next stretch. side says
// which side of the drawing a straight or curve lies on: 0 along the bottom, 1 up the right, 2 along
// the top, 3 down the left (0 for a corner).
enum class TBraidPart : uint8_t { Straight, Curve, Corner };
struct TStretch {
    TBraidPart part = TBraidPart::Straight;
    int side = 0;
    bool newBraid = false;  // a braid of its own begins here (each braid of the fringed rug)

    bool operator==(const TStretch&) const = default;
};

class TLoopSink {
public:
    virtual ~TLoopSink() = default;
    // The stretch the next loops lie on, told where it changes and before a layout's first loop.
    virtual void Stretch(const TStretch& stretch) { (void)stretch; }
    // Loop placa of turn vuelta with its five points in layout units; scale takes them to pixels.
    virtual void Loop(int32_t placa, int vuelta, const TPunto* points, const TLayoutScale& scale) = 0;
    // The white rectangle over the braid's free end, from layout row top (taken to pixels by
    // scale) down to the bottom right of the client. ownPen: the rectangular rug's own white pen
    // and brush rather than the stock ones.
    virtual void Trim(int top, bool ownPen, const TLayoutScale& scale, TSize client) {
        (void)top, (void)ownPen, (void)scale, (void)client;
    }
};

// The counting pass: the layout numbers its loops and nothing is drawn.
class TCountingSink : public TLoopSink {
public:
    void Loop(int32_t, int, const TPunto*, const TLayoutScale&) override { ++loops; }
    int64_t loops = 0;  // loops handed on
};
