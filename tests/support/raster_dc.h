// A drawing surface on a plain 32-bit pixel buffer that needs no Qt: polygons and rectangles go
// through the rasteriser with the pens and brushes the canvas image surface gives it; text and
// pictures are dropped. For the fuzzers, which paint through the real shape path.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/null_dc.h"
#include "platform/raster.h"

// Pixels lie row by row, one 32-bit word each, and start opaque white. The Select methods and
// SetRop only change pen_ and brush_; the next Polygon or Rectangle hands both to the rasteriser
// together with target_.
class TRasterDC : public TNullDC {
public:
    // A negative size counts as zero, so -5 by 10 gives an empty buffer in which Inside accepts no
    // point.
    TRasterDC(int width, int height)
        : pixels_(static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0),
                  0xFFFFFFFFu) {
        // target_ draws through a raw pointer into pixels_, which holds because the vector is not
        // resized after this.
        target_.pixels = pixels_.data();
        target_.width = width > 0 ? width : 0;
        target_.height = height > 0 ? height : 0;
        target_.stride = target_.width;
        brush_.kind = raster::Brush::Solid;
        brush_.colour = 0xFFFFFFFFu;
    }

    const std::vector<uint32_t>& Pixels() const { return pixels_; }

    void SelectPen(TColor c) override { pen_.colour = Argb(c); }
    void SelectStockPen(TStockPen p) override { pen_.colour = p == TStockPen::White ? 0xFFFFFFFFu : 0xFF000000u; }
    void SelectBrush(TColor c) override {
        brush_.kind = raster::Brush::Solid;
        brush_.colour = Argb(c);
    }
    void SelectPatternBrush(const TBitmap& b) override {
        brush_.kind = raster::Brush::Pattern;
        // The 64 pattern pixels are converted here, in the bitmap's order, so the brush does not
        // depend on b afterwards.
        for (size_t i = 0; i < 64; ++i) brush_.pattern[i] = Argb(b.pixels[i]);
    }
    void SelectStockBrush(TStockBrush b) override {
        // Any stock brush but White leaves shapes unfilled; the colour set below matters to the
        // solid case.
        brush_.kind = b == TStockBrush::White ? raster::Brush::Solid : raster::Brush::Hollow;
        brush_.colour = 0xFFFFFFFFu;
    }
    // Only the kind changes, so the pen's colour survives an Invert and is back in use with the
    // next other mode.
    void SetRop(TRop rop) override { pen_.kind = rop == TRop::Invert ? raster::Pen::Invert : raster::Pen::Solid; }
    void Polygon(const TPoint* points, int count) override { raster::Polygon(target_, points, count, pen_, brush_); }
    void Rectangle(int left, int top, int right, int bottom) override {
        raster::Rectangle(target_, left, top, right, bottom, pen_, brush_);
    }
    TColor GetPixel(int x, int y) override {
        // A point outside reads as white, while SetPixel drops a write there.
        if (!Inside(x, y)) return TColor(255, 255, 255);
        // With a stride of 10, the point (3, 2) is word 2 * 10 + 3 = 23.
        const uint32_t c =
            pixels_[static_cast<size_t>(y) * static_cast<size_t>(target_.stride) + static_cast<size_t>(x)];
        return TColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    }
    void SetPixel(int x, int y, TColor c) override {
        if (Inside(x, y))
            pixels_[static_cast<size_t>(y) * static_cast<size_t>(target_.stride) + static_cast<size_t>(x)] = Argb(c);
    }

private:
    // Sets the alpha byte to opaque, as in the initial fill, so equal colours compare equal as
    // whole words.
    static uint32_t Argb(TColor c) { return 0xFF000000u | c.Rgb(); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < target_.width && y < target_.height; }

    std::vector<uint32_t> pixels_;
    raster::Target target_;
    raster::Pen pen_;
    raster::Brush brush_;
};
