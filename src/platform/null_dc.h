// A surface that draws nothing: the base of surfaces that keep only part of what is drawn on them.
#pragma once

#include "platform/tdc.h"

class TNullDC : public TDC {
public:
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
    // Nothing is drawn, so every pixel reads as the white of a cleared surface.
    TColor GetPixel(int, int) override { return TColor(255, 255, 255); }
    void SetPixel(int, int, TColor) override {}
};
