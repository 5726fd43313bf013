// The drawing surface: every drawing operation the design code asks of the platform, and nothing more.
#pragma once

#include <string>

#include "platform/types.h"

enum class TStockPen { White, Black };
enum class TStockBrush { White, Hollow };
enum class TRop { CopyPen, Invert };
enum class TTextAlign { LeftTop, CenterTop };

// A surface keeps the meaning of the original one: polygons and rectangles are filled with the
// current brush (even-odd, no antialiasing) and bordered with the one-pixel pen; rectangles are
// half-open; a pattern brush repeats its 8 by 8 tile from the surface origin; the inverting pen
// inverts every pixel it covers, so drawing the same outline twice restores the picture.
class TDC {
public:
    virtual ~TDC() = default;

    virtual void SelectPen(TColor c) = 0;  // solid, one pixel wide
    virtual void SelectStockPen(TStockPen p) = 0;
    virtual void SelectBrush(TColor c) = 0;  // solid
    virtual void SelectPatternBrush(const TBitmap& b) = 0;
    virtual void SelectStockBrush(TStockBrush b) = 0;
    virtual void SetRop(TRop rop) = 0;

    virtual void Polygon(const TPoint* points, int count) = 0;
    // A braid loop: the polygon filled in colour and bordered in it, the pen and the brush left
    // selected in it. changed: whether anything was selected since the last loop, or that loop
    // was of another colour or pattern; when not, the pen and the brush are colour already. So
    // that a surface that draws a design's loops one after another can take each in one step;
    // the others select as the loop asks and draw the polygon.
    virtual void LoopPolygon(const TPoint* points, int count, TColor colour, bool changed) {
        if (changed) {
            SelectPen(colour);
            SelectBrush(colour);
        }
        Polygon(points, count);
    }
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;

    virtual void SetTextColor(TColor c) = 0;
    virtual void SetBkTransparent() = 0;
    virtual void SetTextAlign(TTextAlign a) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Selects a font by face name and weight (400 normal, 700 bold); RestoreFont goes back to the
    // font the surface had before.
    virtual void SelectFont(const std::string& face, int weight) = 0;
    virtual void RestoreFont() = 0;

    // Copies the whole picture onto dest, stretched independently in x and y, dropping scan lines.
    virtual void StretchPicture(const TPicture& picture, const TRect& dest) = 0;

    // Pixels, for surfaces that hold a bitmap.
    virtual TColor GetPixel(int x, int y) = 0;
    virtual void SetPixel(int x, int y, TColor c) = 0;
};
