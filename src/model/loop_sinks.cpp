#include "model/loop_sinks.h"

#include <utility>

namespace {

TLoopDrawn Drawn(int32_t placa, int vuelta, const TLoopColour& c, const TPoint* pixels) {
    TLoopDrawn d;
    d.placa = placa;
    d.vuelta = vuelta;
    d.strand = c.strand;
    d.colour = c.colour;
    d.kind = c.kind;
    d.serie = c.serie;
    for (int i = 0; i < 5; ++i) d.points[i] = pixels[i];
    return d;
}

}  // namespace

// Inlined into the loop: the pixels go out through memory either way, and the surface reads
// them at once.
__attribute__((always_inline)) inline void TDrawingSink::LoopPixels(int32_t placa, const TPunto* points,
                                                                    const TLayoutScale& scale, TPoint* pixels) {
    if (!(scale == scale_)) {
        scale_ = scale;
        ends_[0].kept = ends_[1].kept = false;
    }
    TEnd& same = ends_[placa & 1];
    const TEnd& other = ends_[(placa & 1) ^ 1];
    if (same.kept & other.kept & (points[0] == same.base) & (points[4] == same.tip) & (points[3] == other.tip))
        scale.Stepped(points, same.pixels[0], other.pixels[1], same.pixels[1], pixels, same.pixels);
    else
        scale.Loop(points, pixels, same.pixels);
    same.base = points[1];
    same.tip = points[2];
    same.kept = true;
}

void TDrawingSink::Loop(int32_t placa, int vuelta, const TPunto* points, const TLayoutScale& scale) {
    const TLoopColour c = colourer_.Colour(sources_, placa, vuelta);
    // The colours of a multicolour design's loops follow each other at random: whether a loop
    // changes the colour is worked out without a branch, and a plain loop's surface is told along
    // with the loop.
    const bool changed = !selected_ | (c.pattern != pattern_) | (c.colour.Rgb() != colour_.Rgb());
    TPoint pixels[5];
    LoopPixels(placa, points, scale, pixels);
    if (c.pattern) {
        if (changed) {
            dc_.SelectPen(c.colour);
            dc_.SelectPatternBrush(*c.pattern);
        }
        dc_.Polygon(pixels, 5);
    } else {
        dc_.LoopPolygon(pixels, 5, c.colour, changed);
    }
    selected_ = true;
    colour_ = c.colour;
    pattern_ = c.pattern;
    if (observer_) (*observer_)(Drawn(placa, vuelta, c, pixels));
}

void TDrawingSink::Trim(int top, bool ownPen, const TLayoutScale& scale, TSize client) {
    // The white pen and brush selected below replace the loop's, so the next loop must select
    // again even if its colour equals the remembered one.
    selected_ = false;
    if (ownPen) {
        dc_.SelectPen(TColor(255, 255, 255));
        dc_.SelectBrush(TColor(255, 255, 255));
    } else {
        dc_.SelectStockPen(TStockPen::White);
        dc_.SelectStockBrush(TStockBrush::White);
    }
    dc_.Rectangle(0, lay::Pixel(top, scale.zoom, scale.oy), client.cx, client.cy);
}

void TListingSink::Loop(int32_t placa, int vuelta, const TPunto* points, const TLayoutScale& scale) {
    const TLoopColour c = colourer_.Colour(sources_, placa, vuelta);
    TPoint pixels[5];
    scale.Loop(points, pixels);
    if (tell_) tell_(Drawn(placa, vuelta, c, pixels));
}
