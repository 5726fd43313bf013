#include "platform/painted_area.h"

#include <cstring>

namespace raster {

namespace {

constexpr int kNone = 1 << 30;

// Opaque white is every byte 0xFF: a row of it is one memset.
void WhiteRun(const Target& t, int y, int x0, int x1) {
    std::memset(t.pixels + static_cast<ptrdiff_t>(y) * t.stride + x0, 0xFF, static_cast<size_t>(x1 - x0) * 4);
}

}  // namespace

void PaintedArea::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    spans_.assign(static_cast<size_t>((height_ + kBandRows - 1) >> kBandShift), Span{kNone, -kNone});
}

void PaintedArea::Unknown() {
    for (Span& s : spans_) s = Span{0, width_};
}

bool PaintedArea::Clean() const {
    return std::all_of(spans_.begin(), spans_.end(), [](const Span& s) { return s.lo >= s.hi; });
}

void PaintedArea::Whiten(const Target& t, int left, int top, int right, int bottom) {
    if (!t.pixels) return;
    if (t.width != width_ || t.height != height_) {
        Reset(t.width, t.height);
        Unknown();
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom) return;
    for (int band = top >> kBandShift, last = (bottom - 1) >> kBandShift; band <= last; ++band) {
        Span& s = spans_[static_cast<size_t>(band)];
        const int x0 = std::max(left, s.lo), x1 = std::min(right, s.hi);
        if (x0 >= x1) continue;
        const int bandTop = band << kBandShift, bandBottom = std::min(bandTop + kBandRows, height_);
        const int y0 = std::max(top, bandTop), y1 = std::min(bottom, bandBottom);
        for (int y = y0; y < y1; ++y) WhiteRun(t, y, x0, x1);
        // Only a box over all the band's rows can take columns off its span, and only from an
        // end, since the span must stay one run.
        if (y0 != bandTop || y1 != bandBottom) continue;
        if (x0 == s.lo && x1 == s.hi)
            s = Span{kNone, -kNone};
        else if (x0 == s.lo)
            s.lo = x1;
        else if (x1 == s.hi)
            s.hi = x0;
    }
}

}  // namespace raster
