#include "app/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "platform/qt/qt_dc.h"

TCanvas::TCanvas(QWidget* parent) : QWidget(parent) {
    // The image covers every pixel, so Qt need not clear the widget before each copy.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

double TCanvas::Ratio() const {
    const double r = devicePixelRatioF();
    return r > 0.0 ? r : 1.0;
}

// The image has the screen's pixels: the client area's logical size times the device-pixel
// ratio. When the ratio changes (the window moves to another screen), the next paint redraws.
void TCanvas::FitImage() {
    const double ratio = Ratio();
    image_.Fit(QSize(std::max(static_cast<int>(std::ceil(width() * ratio)), 1),
                     std::max(static_cast<int>(std::ceil(height() * ratio)), 1)),
               ratio);
}

void TCanvas::Repaint() {
    FitImage();
    image_.Paint([this](TDC& dc) { PaintView(dc); });
    update();
}

void TCanvas::Draw(const std::function<void(TDC&)>& fn, const QRegion& dirty) {
    FitImage();
    image_.Paint(fn);
    if (dirty.isEmpty())
        update();
    else
        update(dirty);
}

void TCanvas::paintEvent(QPaintEvent* event) {
    if (image_.Image().devicePixelRatio() != Ratio()) {
        // Moved to a screen of another ratio: drawn again at the new resolution.
        Repaint();
    }
    QPainter painter(this);
    const QImage& image = image_.Image();
    const double ratio = image.devicePixelRatio();
    for (const QRect& r : event->region()) {
        // Each rectangle clipped on its own: under the region's clip of several rectangles the
        // painter copies line by line, and spreads a tall strip over its worker threads, which
        // costs more than a copy of the whole canvas.
        painter.setClipRect(r);
        if (ratio == 1.0) {
            painter.drawImage(r.topLeft(), image, r);
        } else {
            const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
            painter.drawImage(QRectF(r), image, source);
        }
    }
}

void TCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitImage();
    EvSize();
}
