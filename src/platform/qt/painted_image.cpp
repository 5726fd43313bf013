#include "platform/qt/painted_image.h"

#include <QPainter>

#include "platform/qt/qt_dc.h"

bool TPaintedImage::Fit(QSize pixels, double ratio) {
    if (image_.size() == pixels && image_.devicePixelRatio() == ratio) return false;
    image_ = QImage(pixels, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::white);
    painted_.Reset(image_.width(), image_.height());
    return true;
}

// At a ratio above 1 the surface maps logical pixels onto the image itself, so the painter must
// not. The painter stays here, out of fn's reach, so that nothing but the surface paints.
void TPaintedImage::Paint(const std::function<void(TDC&)>& fn) {
    const double ratio = image_.devicePixelRatio();
    image_.setDevicePixelRatio(1.0);
    {
        QPainter painter(&image_);
        TQtDC dc(painter, &image_, ratio, &painted_);
        fn(dc);
    }
    image_.setDevicePixelRatio(ratio);
}
