#include "platform/qt/image_dc.h"

namespace {
uint32_t Argb(TColor c) { return 0xFF000000u | c.Rgb(); }
}  // namespace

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

bool TImageDC::Direct() const { return rasterOk_ && painter_.transform().isIdentity() && !painter_.hasClipping(); }

void TImageDC::SelectPen(TColor c) {
    TQtDC::SelectPen(c);
    pen_.colour = Argb(c);
}

void TImageDC::SelectStockPen(TStockPen p) {
    TQtDC::SelectStockPen(p);
    pen_.colour = p == TStockPen::White ? 0xFFFFFFFFu : 0xFF000000u;
}

void TImageDC::SelectBrush(TColor c) {
    TQtDC::SelectBrush(c);
    brush_.kind = raster::Brush::Solid;
    brush_.colour = Argb(c);
}

void TImageDC::SelectPatternBrush(const TBitmap& b) {
    TQtDC::SelectPatternBrush(b);
    brush_.kind = raster::Brush::Pattern;
    for (int i = 0; i < 64; ++i) brush_.pattern[i] = Argb(b.pixels[static_cast<size_t>(i)]);
}

void TImageDC::SelectStockBrush(TStockBrush b) {
    TQtDC::SelectStockBrush(b);
    brush_.kind = b == TStockBrush::White ? raster::Brush::Solid : raster::Brush::Hollow;
    brush_.colour = 0xFFFFFFFFu;
}

void TImageDC::SetRop(TRop rop) {
    TQtDC::SetRop(rop);
    pen_.kind = rop == TRop::Invert ? raster::Pen::Invert : raster::Pen::Solid;
}

void TImageDC::Polygon(const TPoint* points, int count) {
    if (!Direct()) return TQtDC::Polygon(points, count);
    raster::Polygon(target_, points, count, pen_, brush_);
}

void TImageDC::Rectangle(int left, int top, int right, int bottom) {
    if (!Direct()) return TQtDC::Rectangle(left, top, right, bottom);
    raster::Rectangle(target_, left, top, right, bottom, pen_, brush_);
}
