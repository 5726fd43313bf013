// The drawing surface on a QImage: loops and rectangles go to our own exact rasteriser, working
// on the image's pixels; text and pictures still go through QPainter.
#pragma once

#include <QImage>
#include <QPainter>

#include "platform/qt/qt_dc.h"
#include "platform/raster.h"

class TImageDC : public TQtDC {
public:
    // painter paints on image; both stay owned by the caller. Shapes reach the pixels directly
    // when the image is in Format_RGB32 or Format_ARGB32 and the painter maps logical units one to
    // one without clipping; otherwise they go through the painter.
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
    bool Direct() const;
    // A design selects a pen and a brush for every loop; the painter only hears of the latest
    // ones, and only when it is to draw a shape itself.
    void SyncPainter();

    QPainter& painter_;
    raster::Target target_;
    raster::Pen pen_;
    raster::Brush brush_;
    bool rasterOk_ = false;

    enum class PenChoice { Colour, Stock };
    enum class BrushChoice { Colour, Pattern, Stock };
    PenChoice penChoice_ = PenChoice::Stock;
    TColor penColour_;
    TStockPen stockPen_ = TStockPen::Black;
    BrushChoice brushChoice_ = BrushChoice::Stock;
    TColor brushColour_;
    TStockBrush stockBrush_ = TStockBrush::White;
    bool penStale_ = false, brushStale_ = false, syncing_ = false;
};
