// The image a window's canvas shows, painted again and again through the drawing surface, with
// the record of what was painted on it since it was last all white: a white rectangle drawn on
// it (the clearing that begins every repaint, the trim over the braid's free end) writes only
// the pixels painted since, which leaves every pixel as a plain surface on the same image would.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

#include "platform/painted_area.h"
#include "platform/tdc.h"

class TPaintedImage {
public:
    // An image of pixels, all white, at ratio image pixels per logical pixel; the image is kept
    // as it is when it has that size and ratio already. Answers whether it made a new one.
    bool Fit(QSize pixels, double ratio);
    // The image's device-pixel ratio is the screen's.
    const QImage& Image() const { return image_; }
    // Runs fn with a surface on the image that takes logical pixels.
    void Paint(const std::function<void(TDC&)>& fn);

private:
    QImage image_;
    raster::PaintedArea painted_;
};
