// An off-screen drawing surface over an 8 by 8 bitmap: it reads and sets pixels, nothing else.
#pragma once

#include "platform/null_dc.h"

class TBitmapDC : public TNullDC {
public:
    explicit TBitmapDC(TBitmap& bitmap) : bitmap_(bitmap) {}

    // Outside the bitmap a pixel reads as white and setting it does nothing. A bitmap surface
    // only serves pattern painting; the drawing operations leave it as it is.
    TColor GetPixel(int x, int y) override;
    void SetPixel(int x, int y, TColor c) override;

private:
    static bool Inside(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }
    TBitmap& bitmap_;
};
