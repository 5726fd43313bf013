// The client area: a widget that shows an image of its own size, drawn through the drawing
// surface. Painting on the screen only copies the image, so what is drawn outside the paint
// cycle (an inverting outline) stays exactly as drawn until it is drawn again.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "platform/qt/painted_image.h"
#include "platform/tdc.h"
#include "platform/types.h"

class TCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TCanvas(QWidget* parent = nullptr);

    TSize ClientSize() const { return {width(), height()}; }
    // Redraws the whole image from PaintView, then schedules the copy to the screen.
    void Repaint();
    // Runs fn with a surface on the image as it is, then schedules the copy to the screen of
    // dirty, or of the whole image when dirty is empty.
    void Draw(const std::function<void(TDC&)>& fn, const QRegion& dirty = QRegion());
    // The image has the screen's resolution: at a device-pixel ratio above 1 it holds more
    // pixels than the client area, and says so by its own device-pixel ratio.
    const QImage& Image() const { return image_.Image(); }

    QSize sizeHint() const override { return {640, 480}; }

protected:
    // Draws the current view on dc, which covers the whole client area.
    virtual void PaintView(TDC& dc) = 0;
    // The client area changed size; the image already has the new size.
    virtual void EvSize() { Repaint(); }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitImage();
    double Ratio() const;
    // Repaints begin with a white rectangle over the whole image, which then writes only what
    // the last paint left.
    TPaintedImage image_;
};
