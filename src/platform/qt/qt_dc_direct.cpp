// The Qt surface's direct path: shapes written straight into a 32-bit image's pixels by the exact
// rasteriser, when the painter paints one to one on it without clipping (see Direct). The record
// of painted pixels, when there is one, hears of every shape here.
#include "platform/qt/qt_dc.h"

void TQtDC::DirectRectangle(int left, int top, int right, int bottom) {
    if (painted_ && WhiteOnly()) {
        // A white rectangle over what is white already changes nothing there.
        if (!Hollow())
            painted_->Whiten(target_, left, top, right, bottom);
        else
            raster::Rectangle(target_, left, top, right, bottom, rasterPen_, rasterBrush_);
        return;
    }
    if (painted_) painted_->Add(left, top, right, bottom);
    raster::Rectangle(target_, left, top, right, bottom, rasterPen_, rasterBrush_);
}

// The outline moved by every offset of the square covers the outline's own pixels each widened
// to the square, since the border rule moves with its points: one walk.
void TQtDC::DirectThickBorder(const TPoint* mapped, int count) {
    raster::ThickOutline(target_, mapped, count, thick_, rasterPen_.colour);
}

// The outline and its thick border together: what DirectPolygon and then DirectThickBorder draw.
void TQtDC::DirectThickPolygon(const TPoint* mapped, int count) {
    raster::ThickPolygon(target_, mapped, count, thick_, rasterPen_, rasterBrush_, painted_, &recent_);
}
