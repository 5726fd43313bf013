#include "app/canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/image_dc.h"

TCanvas::TCanvas(QWidget* parent) : QWidget(parent) {
    // The image covers every pixel, so Qt need not clear the widget before each copy.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

void TCanvas::FitImage() {
    const QSize s(std::max(width(), 1), std::max(height(), 1));
    if (image_.size() == s) return;
    image_ = QImage(s, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

void TCanvas::Repaint() {
    FitImage();
    {
        QPainter painter(&image_);
        TImageDC dc(painter, image_);
        PaintView(dc);
    }
    update();
}

void TCanvas::Draw(const std::function<void(TDC&)>& fn, const QRegion& dirty) {
    FitImage();
    {
        QPainter painter(&image_);
        TImageDC dc(painter, image_);
        fn(dc);
    }
    if (dirty.isEmpty())
        update();
    else
        update(dirty);
}

void TCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), image_, r);
}

void TCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitImage();
    EvSize();
}
