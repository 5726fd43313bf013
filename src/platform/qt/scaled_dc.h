// The drawing surface of a window canvas whose image has more pixels than the window has logical
// pixels (a screen with a device-pixel ratio above 1). The design code draws in logical pixels;
// this surface puts each shape at the image's own resolution, so lines stay one device pixel
// thin and edges sharp, while the design keeps its logical size. Text is drawn at the image's
// resolution too, and pictures are scaled smoothly.
#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/qt/image_dc.h"

class TScaledDC : public TDC {
public:
    // painter paints on image, whose pixels are ratio times the logical pixels in each direction;
    // the image's own device-pixel ratio must be 1 while it is painted.
    TScaledDC(QPainter& painter, QImage& image, double ratio);

    void SelectPen(TColor c) override { inner_.SelectPen(c); }
    void SelectStockPen(TStockPen p) override { inner_.SelectStockPen(p); }
    void SelectBrush(TColor c) override;
    void SelectPatternBrush(const TBitmap& b) override;
    void SelectStockBrush(TStockBrush b) override;
    void SetRop(TRop rop) override;
    void Polygon(const TPoint* points, int count) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void SetTextColor(TColor c) override { inner_.SetTextColor(c); }
    void SetBkTransparent() override { inner_.SetBkTransparent(); }
    void SetTextAlign(TTextAlign a) override { inner_.SetTextAlign(a); }
    void TextOut(int x, int y, const std::string& text) override;
    void SelectFont(const std::string& face, int weight) override { inner_.SelectFont(face, weight); }
    void RestoreFont() override { inner_.RestoreFont(); }
    void StretchPicture(const TPicture& picture, const TRect& dest) override;
    TColor GetPixel(int x, int y) override;
    void SetPixel(int x, int y, TColor c) override;

    // The image pixel of a logical pixel's point, and the image edge of a logical edge.
    int Point(int v) const;
    int Edge(int v) const;

private:
    // Runs fn on the inner surface with the painter mapping logical pixels onto the image: for
    // what cannot be mapped point by point.
    template <typename Fn>
    void Logical(Fn fn);
    // The border of a logical pixel's width: the outline drawn again moved by each image pixel
    // of a logical pixel, with no fill, so that neighbouring shapes still meet. The inverting pen
    // keeps a border of one image pixel, which drawn twice restores the picture.
    void ThickBorder(const TPoint* mapped, int count);
    void ThickRing(int left, int top, int right, int bottom);
    // Selects the brush the design chose again after the borders.
    void Reselect();

    QPainter& p_;
    TImageDC inner_;
    double ratio_;
    bool pattern_ = false;   // the brush is a tile, which keeps its logical size
    TBitmap tile_{};         // the tile selected
    QBrush tileBrush_;       // the tile at the image's resolution
    bool invert_ = false;
    int thick_ = 1;  // image pixels per logical pixel, rounded up
    enum class BrushChoice { Colour, Pattern, Stock } brushChoice_ = BrushChoice::Stock;
    TColor brushColour_;
    TStockBrush stockBrush_ = TStockBrush::White;
    std::vector<TPoint> mapped_, moved_;
};
