// The drawing surface on a QPainter: window canvas, image, printer, PDF and SVG targets alike.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/painted_area.h"
#include "platform/raster.h"
#include "platform/tdc.h"

// The smallest rectangle holding the count points, their last row and column included: what a
// shape drawn as a shape can reach, to be left out when none of it shows.
inline QRect PointsBounds(const TPoint* points, int count) {
    int l = points[0].x, t = points[0].y, r = l, b = t;
    for (int i = 1; i < count; ++i) {
        l = std::min<int>(l, points[i].x);
        r = std::max<int>(r, points[i].x);
        t = std::min<int>(t, points[i].y);
        b = std::max<int>(b, points[i].y);
    }
    return QRect(QPoint(l, t), QPoint(r, b));
}

// On a raster target (an image, the window canvas) the surface is exact to the pixel, with the
// design's points on pixel centres: a border is the pixels of the lines between the points (the
// line rule of platform/raster.h), a fill the pixels whose centres lie inside the outline, so the
// fill always meets its border. The inverting pen inverts each pixel of a border once; brushes
// fill as usual under it. On a 32-bit image painted one to one, shapes are written straight
// into the pixels. On vector targets (printer, PDF, SVG) the same shapes are drawn as shapes
// with a hairline border; they cannot invert, so nothing is drawn there while the inverting pen
// is selected.
//
// A window canvas on a screen with a device-pixel ratio above 1 has more pixels than the window
// has logical pixels. The design still draws in logical pixels; the surface puts each shape at
// the image's own resolution, so lines stay one logical pixel thick with sharp edges, while the
// design keeps its logical size. Text is drawn at the image's resolution too, and pictures are
// scaled smoothly.
class TQtDC : public TDC {
public:
    // Draws through painter, which stays owned by the caller. image, when given, is the image the
    // painter paints on: it serves the pixel reads, and shapes go straight into its pixels when
    // they can (see Direct). ratio: image pixels per logical pixel in each direction, for a canvas
    // at a screen's resolution; the image's own device-pixel ratio must then be 1 while it is
    // painted, since the surface maps logical pixels onto it itself.
    //
    // painted, when given, is the record of what has been painted on image since it was last all
    // white (see platform/painted_area.h): the surface tells it of every shape, and a white
    // rectangle writes only what the record holds. Nothing else may paint on the image while the
    // surface lives, and the painter must paint on it one to one.
    explicit TQtDC(QPainter& painter, QImage* image = nullptr, double ratio = 1.0,
                   raster::PaintedArea* painted = nullptr);
    ~TQtDC() override;

    // Sets all the text of this surface in one family from now on, whatever face the design asks
    // for, at the size and weight it asks for: what goes on paper or into a picture is in the
    // family the program carries, not in a face the machine happens to have. Empty: the faces
    // asked for, as on the screen.
    void SetTextFamily(const QString& family);

    void SelectPen(TColor c) override;
    void SelectStockPen(TStockPen p) override;
    void SelectBrush(TColor c) override;
    void SelectPatternBrush(const TBitmap& b) override;
    void SelectStockBrush(TStockBrush b) override;
    void SetRop(TRop rop) override;
    void Polygon(const TPoint* points, int count) override;
    void LoopPolygon(const TPoint* points, int count, TColor colour, bool changed) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void SetTextColor(TColor c) override;
    void SetBkTransparent() override;
    void SetTextAlign(TTextAlign a) override;
    void TextOut(int x, int y, const std::string& text) override;
    void SelectFont(const std::string& face, int weight) override;
    void RestoreFont() override;
    void StretchPicture(const TPicture& picture, const TRect& dest) override;
    TColor GetPixel(int x, int y) override;
    void SetPixel(int x, int y, TColor c) override;

    // The font a surface starts with: a plain sans-serif face at a fixed pixel size, so that
    // text looks the same on every machine.
    static QFont DefaultFont();
    // A font by face and weight (100 to 900, 400 normal, 700 bold), with a close substitute when
    // the face is missing (a bold monospace face for "Fixedsys").
    static QFont MakeFont(const std::string& face, int weight);

    // At a ratio above 1: the image pixel of a logical pixel's point, and the image edge of a
    // logical edge.
    int Point(int v) const;
    int Edge(int v) const;

    static QColor ToQColor(TColor c) { return QColor(c.r, c.g, c.b); }
    static QImage ToQImage(const TBitmap& b);
    static QImage ToQImage(const TPicture& p);
    // The part box of the shape poly filled with brush, its tile repeating from the surface's
    // origin, on a transparent picture: how a pattern reaches a target that repeats no tile.
    static QImage PatternPicture(const QPolygonF& poly, const QBrush& brush, const QRect& box);
    static TPicture ToPicture(const QImage& image);

private:
    // White in difference mode turns every channel c into 255 − c and keeps the pixel opaque, in
    // every image format (the raster operation that negates the destination also negates its
    // alpha).
    static constexpr QPainter::CompositionMode kInvertMode = QPainter::CompositionMode_Difference;

    // Whether shapes go straight into the image's pixels: the painter paints one to one, without
    // clipping, on a 32-bit image the surface was given.
    bool Direct() const;
    bool Hollow() const { return rasterBrush_.kind == raster::Brush::Hollow; }
    // Whether a shape drawn now writes nothing but opaque white: the record of painted pixels
    // need not hear of it.
    bool WhiteOnly() const;
    // The painter is to draw: the record of painted pixels can no longer say what it covers.
    void PaintedByPainter() {
        if (painted_) painted_->Unknown();
    }
    // The shapes in image pixels, whatever the ratio: straight into the pixels when Direct, else
    // through the painter.
    void DevicePolygon(const TPoint* points, int count);
    void DeviceRectangle(int left, int top, int right, int bottom);
    void DeviceTextOut(int x, int y, const std::string& text);
    void DeviceSetPixel(int x, int y, TColor c);
    // The same at a ratio above 1: the points are mapped onto the image's pixels.
    void ScaledPolygon(const TPoint* points, int count);
    void ScaledRectangle(int left, int top, int right, int bottom);
    void ScaledStretchPicture(const TPicture& picture, const TRect& dest);
    // Runs fn with the painter mapping logical pixels onto the image: for what cannot be mapped
    // point by point.
    template <typename Fn>
    void Logical(Fn fn);
    // The border of a logical pixel's width: the outline drawn again moved by each image pixel
    // of a logical pixel, with no fill, so that neighbouring shapes still meet. The inverting pen
    // keeps a border of one image pixel, which drawn twice restores the picture.
    void ThickBorder(const TPoint* mapped, int count);
    void ThickRing(int left, int top, int right, int bottom);
    // The tile selected, at the image's resolution: each of its pixels covers ratio by ratio
    // image pixels.
    const QBrush& ScaledTile();

    // The direct path (qt_dc_direct.cpp): the rasteriser writes the image's pixels and tells the
    // record of painted pixels.
    void DirectPolygon(const TPoint* points, int count) {
        raster::Polygon(target_, points, count, rasterPen_, rasterBrush_, painted_, &recent_);
    }
    void DirectRectangle(int left, int top, int right, int bottom);
    void DirectThickBorder(const TPoint* mapped, int count);
    void DirectThickPolygon(const TPoint* mapped, int count);

    // The painter path (qt_dc_painter.cpp): the painter draws by the same pixel rules on a raster
    // target, and as shapes with a hairline border on a vector one.
    void PainterPolygon(const TPoint* points, int count);
    void PainterRectangle(int left, int top, int right, int bottom);
    void PainterThickBorder(const TPoint* mapped, int count);
    // Whether a shape with this bounding box can touch the target at all. A shape wholly outside
    // what the target shows is not drawn: a picture or page of a magnified view holds only the
    // loops that can be seen.
    bool Visible(const QRect& box) const;
    // The part of the painter's coordinates that the target shows: its device area (the whole
    // page of a printer, the view box of an SVG picture) mapped back through the painter's
    // transform, within its clipping, with a little to spare; none when it cannot be worked out.
    std::optional<QRectF> VisibleArea() const;
    // A design selects a pen and a brush for every loop, and most shapes go straight into the
    // pixels: the Qt brush is made only when the painter is to draw a shape itself.
    void SyncBrush();
    QColor PenColour() const { return QColor::fromRgb(rasterPen_.colour); }
    TBitmap SelectedTile() const;
    // Fills r (device-exact on a raster target) with brush, and no border, whatever the pen does.
    void Fill(const QRect& r, const QBrush& brush);
    // Fills a polygon with the current brush, even-odd, without a border.
    void FillPolygon(const QPolygonF& poly);
    // Draws a pattern fill on a target that cannot repeat a bitmap: the fill is painted into an
    // image of the shape's size and the image is drawn instead.
    void FillPatternAsImage(const QPolygonF& poly, const QBrush& brush);
    // The pixels of the closed outline through points, each once, as runs of one row.
    void OutlineRuns(const TPoint* points, int count);

    QPainter& p_;
    QImage* image_;
    raster::Target target_;  // the image's pixels, when shapes may go straight into them
    raster::PaintedArea* painted_;
    raster::RecentShapes recent_;
    bool directKept_ = false;  // Direct's answer while painted_ is given
    raster::Pen rasterPen_;    // the pen and brush selected, for both paths
    raster::Brush rasterBrush_;
    bool raster_ = false;      // pixel-exact target with raster operations
    bool patterns_ = false;    // the target repeats bitmap brushes itself
    QBrush brush_{Qt::white};  // the brush selected, once SyncBrush has made it
    bool brushStale_ = false;
    TBitmap lastTile_{};
    QBrush lastTileBrush_;
    bool invert_ = false;
    bool opaqueText_ = true;
    TTextAlign align_ = TTextAlign::LeftTop;
    QColor textColour_{Qt::black};
    std::vector<QFont> fonts_;
    QString textFamily_;
    std::vector<TPoint> pixels_;  // scratch of the outline, kept to save allocations
    std::vector<QRect> runs_;
    // At a ratio above 1.
    double ratio_ = 1.0;
    bool scaled_ = false;
    int wholeRatio_ = 0;  // the ratio when it is a whole number, else 0
    int thick_ = 1;       // image pixels per logical pixel, rounded up
    TBitmap scaledTileOf_{};
    QBrush scaledTile_;
    std::vector<TPoint> mapped_, moved_;
};

template <typename Fn>
void TQtDC::Logical(Fn fn) {
    const bool direct = directKept_;
    directKept_ = false;
    p_.save();
    p_.scale(ratio_, ratio_);
    fn();
    p_.restore();
    directKept_ = direct;
}
