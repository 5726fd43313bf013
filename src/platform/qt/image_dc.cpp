#include "platform/qt/image_dc.h"

namespace {
uint32_t Argb(TColor c) { return 0xFF000000u | c.Rgb(); }
TColor FromArgb(uint32_t c) { return TColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
}  // namespace

// The base surface starts with the black pen and the white brush; so does the rasteriser.
TImageDC::TImageDC(QPainter& painter, QImage& image) : TQtDC(painter, &image), painter_(painter) {
    rasterOk_ = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    if (rasterOk_) {
        // constBits() never detaches, so the pixels are the ones the painter paints on.
        target_.pixels = reinterpret_cast<uint32_t*>(const_cast<uchar*>(image.constBits()));
        target_.width = image.width();
        target_.height = image.height();
        target_.stride = static_cast<int>(image.bytesPerLine() / 4);
    }
    pen_.colour = 0xFF000000u;
    brush_.kind = raster::Brush::Solid;
    brush_.colour = 0xFFFFFFFFu;
}

// deviceTransform() holds the world, window and viewport mappings and the image's pixel ratio.
bool TImageDC::Direct() const {
    return rasterOk_ && painter_.deviceTransform().type() == QTransform::TxNone && !painter_.hasClipping();
}

// The base surface may build one selection from another (a stock pen from a colour pen); while
// it is being told, such calls go straight to it.
void TImageDC::SyncPainter() {
    syncing_ = true;
    if (penStale_) {
        if (penChoice_ == PenChoice::Colour)
            TQtDC::SelectPen(penColour_);
        else
            TQtDC::SelectStockPen(stockPen_);
        penStale_ = false;
    }
    if (brushStale_) {
        if (brushChoice_ == BrushChoice::Colour) {
            TQtDC::SelectBrush(brushColour_);
        } else if (brushChoice_ == BrushChoice::Stock) {
            TQtDC::SelectStockBrush(stockBrush_);
        } else {
            TBitmap tile;
            for (size_t i = 0; i < 64; ++i) tile.pixels[i] = FromArgb(brush_.pattern[i]);
            TQtDC::SelectPatternBrush(tile);
        }
        brushStale_ = false;
    }
    syncing_ = false;
}

void TImageDC::SelectPen(TColor c) {
    if (syncing_) return TQtDC::SelectPen(c);
    penChoice_ = PenChoice::Colour;
    penColour_ = c;
    penStale_ = true;
    pen_.colour = Argb(c);
}

void TImageDC::SelectStockPen(TStockPen p) {
    if (syncing_) return TQtDC::SelectStockPen(p);
    penChoice_ = PenChoice::Stock;
    stockPen_ = p;
    penStale_ = true;
    pen_.colour = p == TStockPen::White ? 0xFFFFFFFFu : 0xFF000000u;
}

void TImageDC::SelectBrush(TColor c) {
    if (syncing_) return TQtDC::SelectBrush(c);
    brushChoice_ = BrushChoice::Colour;
    brushColour_ = c;
    brushStale_ = true;
    brush_.kind = raster::Brush::Solid;
    brush_.colour = Argb(c);
}

void TImageDC::SelectPatternBrush(const TBitmap& b) {
    if (syncing_) return TQtDC::SelectPatternBrush(b);
    brushChoice_ = BrushChoice::Pattern;
    brushStale_ = true;
    brush_.kind = raster::Brush::Pattern;
    for (size_t i = 0; i < 64; ++i) brush_.pattern[i] = Argb(b.pixels[i]);
}

void TImageDC::SelectStockBrush(TStockBrush b) {
    if (syncing_) return TQtDC::SelectStockBrush(b);
    brushChoice_ = BrushChoice::Stock;
    stockBrush_ = b;
    brushStale_ = true;
    brush_.kind = b == TStockBrush::White ? raster::Brush::Solid : raster::Brush::Hollow;
    brush_.colour = 0xFFFFFFFFu;
}

// Rare, and it changes how the painter combines what it draws: passed on at once.
void TImageDC::SetRop(TRop rop) {
    TQtDC::SetRop(rop);
    pen_.kind = rop == TRop::Invert ? raster::Pen::Invert : raster::Pen::Solid;
}

void TImageDC::Polygon(const TPoint* points, int count) {
    if (!Direct()) {
        SyncPainter();
        TQtDC::Polygon(points, count);
        return;
    }
    raster::Polygon(target_, points, count, pen_, brush_);
}

void TImageDC::Rectangle(int left, int top, int right, int bottom) {
    if (!Direct()) {
        SyncPainter();
        TQtDC::Rectangle(left, top, right, bottom);
        return;
    }
    raster::Rectangle(target_, left, top, right, bottom, pen_, brush_);
}
