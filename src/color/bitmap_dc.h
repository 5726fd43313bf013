// An off-screen drawing surface over an 8 by 8 bitmap: it reads and sets pixels, nothing else.
#pragma once

#include "platform/tdc.h"

class TBitmapDC : public TDC {
public:
    explicit TBitmapDC(TBitmap& bitmap) : bitmap_(bitmap) {}

    // Outside the bitmap a pixel reads as white and setting it does nothing.
    TColor GetPixel(int x, int y) override;
    void SetPixel(int x, int y, TColor c) override;

    // A bitmap surface only serves pattern painting; the drawing operations leave it as it is.
    void SelectPen(TColor) override {}
    void SelectStockPen(TStockPen) override {}
    void SelectBrush(TColor) override {}
    void SelectPatternBrush(const TBitmap&) override {}
    void SelectStockBrush(TStockBrush) override {}
    void SetRop(TRop) override {}
    void Polygon(const TPoint*, int) override {}
    void Rectangle(int, int, int, int) override {}
    void SetTextColor(TColor) override {}
    void SetBkTransparent() override {}
    void SetTextAlign(TTextAlign) override {}
    void TextOut(int, int, const std::string&) override {}
    void SelectFont(const std::string&, int) override {}
    void RestoreFont() override {}
    void StretchPicture(const TPicture&, const TRect&) override {}

private:
    static bool Inside(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }
    TBitmap& bitmap_;
};
