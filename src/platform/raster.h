// An exact rasteriser for the two shapes designs are made of, on a 32-bit pixel buffer.
//
// The pixel rules (the contract every image target keeps):
// - The points lie on pixel centres: point (x, y) is the centre of pixel (x, y).
// - Polygon fill, even-odd: pixel (x, y) is filled when its centre lies inside the closed outline,
//   that is when an odd number of the edges that span row y cross that row at x or left of it. An
//   edge spans the rows from its upper end's, included, to its lower end's, excluded; level edges
//   span none. So a centre exactly on an edge is filled where the edge bounds the fill on the left
//   and not where it bounds it on the right; the border covers both. Every filled pixel lies inside
//   the outline, so the border closes round the fill: a filled pixel never touches one outside.
// - Polygon border: every edge, the closing one included, covers the pixels of its line: for an
//   edge that runs more along x, one pixel per column x from one end to the other (both ends
//   included) at row y0 + ⌊(2·(x − x0)·dy + dx) / (2·dx)⌋ with the edge taken from its smaller x
//   (dx > 0); for an edge that runs more along y (|dy| > |dx|) the same with x and y exchanged,
//   taken from its smaller y. A single point covers its pixel. The border is drawn after the fill.
// - Rectangle (l, t, r, b) is half-open: it covers x in l..r−1 and y in t..b−1. Its border is the
//   outer ring of those pixels, its fill everything inside the ring.
// - Brushes: none (hollow), solid, or an 8 by 8 pattern whose pixel (x, y) is tile pixel
//   (x mod 8, y mod 8): the tile is aligned to the buffer origin.
// - Pens: solid, or inverting: every pixel the border covers is inverted exactly once, so drawing
//   the same outline twice restores the buffer.
// - Nothing is drawn outside the buffer; any coordinates are safe.
// Pixels are 0xAARRGGBB; colours written are opaque, inversion flips the RGB bits only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace raster {

class PaintedArea;

struct Target {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;  // pixels per row
};

struct Pen {
    enum Kind { Solid, Invert } kind = Solid;
    uint32_t colour = 0xFF000000u;
};

struct Brush {
    enum Kind { Hollow, Solid, Pattern } kind = Solid;
    uint32_t colour = 0xFFFFFFFFu;
    uint32_t pattern[64] = {};  // row by row, for Pattern
};

// The masks of the last two five-point outlines drawn through the path of the small outlines,
// by their shape: the loops of a stretch alternate between a few shapes, and one of the same
// shape as either, wherever it lies, is drawn without walking its edges again.
class RecentShapes {
public:
    static constexpr int kRows = 64;
    struct Shape {
        uint64_t key = 0;  // none
        alignas(64) uint64_t fill[kRows];
        alignas(64) uint64_t border[kRows];
    };
    // The shape of key, and whether its masks are there already; otherwise the older of the two,
    // to be filled.
    Shape& Find(uint64_t key, bool& found) {
        found = true;
        if (shapes_[last_].key == key) return shapes_[last_];
        last_ ^= 1;
        if (shapes_[last_].key == key) return shapes_[last_];
        found = false;
        shapes_[last_].key = key;
        return shapes_[last_];
    }

private:
    Shape shapes_[2];
    int last_ = 0;
};

// painted, when given, is told of the box the polygon may have written. recent, when given, keeps
// the masks of the last small outlines from one call to the next.
void Polygon(const Target& t, const TPoint* points, int count, const Pen& pen, const Brush& brush,
             PaintedArea* painted = nullptr, RecentShapes* recent = nullptr);
void Rectangle(const Target& t, int left, int top, int right, int bottom, const Pen& pen, const Brush& brush);

// Whether the rasteriser goes through the processor's 512-bit vector instructions, where it has
// them (on by default there): the same pixels either way. Tests turn them off to check the plain
// paths on such a processor.
bool Wide();
void SetWide(bool on);

// The pixels the border of the closed outline through p covers, by the border rule, unclipped:
// each once, row by row from the top and from the left within a row. For surfaces that draw the
// border through another library.
void OutlinePixels(const TPoint* p, int n, std::vector<TPoint>& out);

// The border of the closed outline through p drawn thick pixels wide and high in colour: each of
// its pixels, by the border rule, widened to the thick by thick square it is the top left of.
// That is the border drawn at every offset of such a square, as a border at a screen resolution
// of thick image pixels to a point covers it. Clipped to the target.
void ThickOutline(const Target& t, const TPoint* p, int n, int thick, uint32_t colour);

// Polygon followed by ThickOutline in the pen's colour (a solid pen): the outline as a screen of
// thick image pixels to a point shows it, in one pass where its box is small.
void ThickPolygon(const Target& t, const TPoint* points, int count, int thick, const Pen& pen, const Brush& brush,
                  PaintedArea* painted = nullptr, RecentShapes* recent = nullptr);

}  // namespace raster
