// The drawing surface on a QImage: loops and rectangles go to our own exact rasteriser, working
// on the image's pixels; text and pictures still go through QPainter.
#pragma once

#include <QImage>
#include <QPainter>

#include "platform/qt/qt_dc.h"
#include "platform/raster.h"

class TImageDC : public TQtDC {
public:
    // painter paints on image; both stay owned by the caller. The image must be in
    // Format_RGB32 or Format_ARGB32 and not shared.
    TImageDC(QPainter& painter, QImage& image);

    void SelectPen(TColor c) override;
    void SelectStockPen(TStockPen p) override;
    void SelectBrush(TColor c) override;
    void SelectPatternBrush(const TBitmap& b) override;
    void SelectStockBrush(TStockBrush b) override;
    void SetRop(TRop rop) override;
    void Polygon(const TPoint* points, int count) override;
    void Rectangle(int left, int top, int right, int bottom) override;

private:
    // The rasteriser serves the image only while the painter maps logical units one to one.
    bool Direct() const;
    QPainter& painter_;
    raster::Target target_;
    raster::Pen pen_;
    raster::Brush brush_;
    bool rasterOk_ = false;
};
