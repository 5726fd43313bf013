// A drawing surface that writes an SVG picture itself, compactly: each loop is one path element
// holding its fill and its border, with no more digits than its whole-pixel points hold. It draws what the Qt surface
// draws on Qt's SVG generator, element for element, at a fraction of the bytes and the memory (the generator keeps its
// whole text, twice the size in UTF-16, until it ends). Text, pictures and pixels it leaves to the generator: it notes
// that they were asked for, and the caller draws the view again there.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>

#include "platform/tdc.h"

class TSvgDC : public TDC {
public:
    // Writes onto the end of out. map takes the view's points onto the picture, whose view box is
    // shown; window is the painter's window, which bounds a pattern's picture as it does on the
    // generator.
    TSvgDC(QByteArray& out, const QTransform& map, const QRectF& shown, const QRect& window);
    ~TSvgDC() override;

    // Whether the view asked for something only the generator draws.
    bool Unsupported() const { return unsupported_; }
    // Closes the group of the view's map; the body is complete.
    void Finish();

    void SelectPen(TColor c) override { pen_ = c; }
    void SelectStockPen(TStockPen p) override;
    void SelectBrush(TColor c) override;
    void SelectPatternBrush(const TBitmap& b) override;
    void SelectStockBrush(TStockBrush b) override;
    void SetRop(TRop rop) override { invert_ = rop == TRop::Invert; }
    void Polygon(const TPoint* points, int count) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void SetTextColor(TColor) override {}
    void SetBkTransparent() override {}
    void SetTextAlign(TTextAlign) override {}
    void TextOut(int, int, const std::string&) override { unsupported_ = true; }
    void SelectFont(const std::string&, int) override {}
    void RestoreFont() override {}
    void StretchPicture(const TPicture&, const TRect&) override { unsupported_ = true; }
    TColor GetPixel(int, int) override { return TColor(); }
    void SetPixel(int, int, TColor) override { unsupported_ = true; }

    // The document around the body, as the generator writes it: the head (size in millimetres at
    // dpi, view box, title and description) opening the outermost group, and the tail closing it.
    static QByteArray Head(QSize size, int dpi, const QString& title, const QString& description);
    static const char* Tail() { return "</g>\n</svg>\n"; }

private:
    enum class Fill { None, Solid, Pattern };
    bool Visible(const QRect& box) const;
    // The fill and border of the elements that follow.
    void Style(const QString& fill, const QString& stroke);
    void Path(const TPoint* points, int count, bool stroked);
    void Rect(const QRect& r);
    void PatternPicture(const QPolygonF& poly);

    QByteArray& out_;
    bool mapGroup_;  // the group that maps the view onto the picture is open
    QRectF area_;    // the part of the view that shows, in view units
    QRect window_;
    TColor pen_{0, 0, 0};
    Fill fill_ = Fill::Solid;
    TColor brush_{255, 255, 255};
    TBitmap tile_;
    bool invert_ = false;
    bool unsupported_ = false;
    QByteArray style_;  // the fill and border attributes of the elements that follow
};
