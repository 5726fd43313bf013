// What has been painted on a buffer since it was last all white. A window's canvas is painted
// again and again, and every repaint begins with a white rectangle over the whole of it (and a
// design ends with another over the braid's free end); knowing where the last paint wrote, such
// a rectangle need write only those pixels, since all the others are white already.
//
// The record is kept per band of rows: the columns between which a pixel of the band may be
// other than opaque white (0xFFFFFFFF). It may hold more than was painted, never less.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/raster.h"

namespace raster {

class PaintedArea {
public:
    // Rows per band: a braid loop at the design view's scales spans one or two bands, so that
    // telling the record of it costs little beside drawing it.
    static constexpr int kBandShift = 3;
    static constexpr int kBandRows = 1 << kBandShift;

    // A buffer of width by height pixels, all white.
    void Reset(int width, int height);
    // Nothing is known of the buffer: any of its pixels may be painted.
    void Unknown();
    // Pixels of the half-open box (x left..right − 1, y top..bottom − 1) may have been painted.
    void Add(int left, int top, int right, int bottom) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width_);
        bottom = std::min(bottom, height_);
        if (left >= right || top >= bottom) return;
        for (int band = top >> kBandShift, last = (bottom - 1) >> kBandShift; band <= last; ++band) {
            Span& s = spans_[static_cast<size_t>(band)];
            s.lo = std::min(s.lo, left);
            s.hi = std::max(s.hi, right);
        }
    }
    // The same for a box wholly inside the buffer and at most kBandRows high, as a loop of the
    // largest designs is: it lies in one band or two, and both are told without a branch, which
    // would be hard to foresee. A box in one band tells a spare span the second time, so that no
    // span waits for its own update just made.
    void AddWithin(int left, int top, int right, int bottom) {
        const int first = top >> kBandShift, second = (bottom - 1) >> kBandShift;
        Span* const a = spans_.data() + first;
        // The second band, or the spare span when it is the first: picked by a mask, since the
        // compiler would branch.
        const uintptr_t same = uintptr_t{0} - uintptr_t{second == first};
        Span* const b = reinterpret_cast<Span*>((reinterpret_cast<uintptr_t>(&spare_) & same) |
                                                (reinterpret_cast<uintptr_t>(spans_.data() + second) & ~same));
        a->lo = std::min(a->lo, left);
        a->hi = std::max(a->hi, right);
        b->lo = std::min(b->lo, left);
        b->hi = std::max(b->hi, right);
    }
    // Makes the half-open box of t opaque white, as a white rectangle does, writing only the
    // pixels painted since; t is the buffer the record is kept of. A buffer of another size is
    // wholly filled and the record starts again from it.
    void Whiten(const Target& t, int left, int top, int right, int bottom);
    // Whether every pixel is white.
    bool Clean() const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    struct Span {
        int lo, hi;  // painted columns lo..hi − 1 of the band; none when lo >= hi
    };
    int width_ = 0, height_ = 0;
    std::vector<Span> spans_;
    Span spare_{};  // told what no band need hear (AddWithin)
};

}  // namespace raster
