/*
 * Checks the bounds of each pixel access before passing it to the bitmap.
 */
#include "color/bitmap_dc.h"

TColor TBitmapDC::GetPixel(int x, int y) { return Inside(x, y) ? bitmap_.Pixel(x, y) : TColor(255, 255, 255); }

void TBitmapDC::SetPixel(int x, int y, TColor c) {
    if (Inside(x, y)) bitmap_.SetPixel(x, y, c);
}
