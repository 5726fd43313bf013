#include "platform/qt/scaled_dc.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>

TScaledDC::TScaledDC(QPainter& painter, QImage& image, double ratio)
    : p_(painter), inner_(painter, image), ratio_(ratio), thick_(std::max(1, static_cast<int>(std::ceil(ratio)))) {}

// A logical pixel covers ratio image pixels; its point is the one nearest its middle, rounding
// towards the top left (for a ratio of 2, the first of the two).
int TScaledDC::Point(int v) const { return static_cast<int>(std::floor(v * ratio_ + (ratio_ - 1.0) / 2.0)); }

int TScaledDC::Edge(int v) const { return static_cast<int>(std::lround(v * ratio_)); }

template <typename Fn>
void TScaledDC::Logical(Fn fn) {
    p_.save();
    p_.scale(ratio_, ratio_);
    fn();
    p_.restore();
}

void TScaledDC::SelectBrush(TColor c) {
    pattern_ = false;
    brushChoice_ = BrushChoice::Colour;
    brushColour_ = c;
    inner_.SelectBrush(c);
}

void TScaledDC::SelectStockBrush(TStockBrush b) {
    pattern_ = false;
    brushChoice_ = BrushChoice::Stock;
    stockBrush_ = b;
    inner_.SelectStockBrush(b);
}

void TScaledDC::Reselect() {
    switch (brushChoice_) {
        case BrushChoice::Colour: inner_.SelectBrush(brushColour_); break;
        case BrushChoice::Pattern: inner_.SelectPatternBrush(tile_); break;
        case BrushChoice::Stock: inner_.SelectStockBrush(stockBrush_); break;
    }
}

void TScaledDC::ThickBorder(const TPoint* mapped, int count) {
    if (invert_ || thick_ <= 1) return;
    inner_.SelectStockBrush(TStockBrush::Hollow);
    moved_.resize(static_cast<size_t>(count));
    for (int dy = 0; dy < thick_; ++dy)
        for (int dx = 0; dx < thick_; ++dx) {
            if (dx == 0 && dy == 0) continue;
            for (int i = 0; i < count; ++i)
                moved_[static_cast<size_t>(i)] = TPoint(mapped[i].x + dx, mapped[i].y + dy);
            inner_.Polygon(moved_.data(), count);
        }
    Reselect();
}

void TScaledDC::ThickRing(int left, int top, int right, int bottom) {
    if (invert_ || thick_ <= 1) return;
    inner_.SelectStockBrush(TStockBrush::Hollow);
    for (int i = 1; i < thick_ && right - left > 2 * i && bottom - top > 2 * i; ++i)
        inner_.Rectangle(left + i, top + i, right - i, bottom - i);
    Reselect();
}

// The tile repeats from the origin at its logical size: each of its pixels covers ratio by ratio
// image pixels, as it does on the screen at ratio 1.
void TScaledDC::SelectPatternBrush(const TBitmap& b) {
    pattern_ = true;
    brushChoice_ = BrushChoice::Pattern;
    inner_.SelectPatternBrush(b);
    if (!tileBrush_.textureImage().isNull() && b == tile_) return;
    tile_ = b;
    const int side = std::max(1, Edge(8));
    tileBrush_ = QBrush(TQtDC::ToQImage(b).scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TScaledDC::SetRop(TRop rop) {
    invert_ = rop == TRop::Invert;
    inner_.SetRop(rop);
}

void TScaledDC::Polygon(const TPoint* points, int count) {
    if (!points || count <= 0) return;
    mapped_.resize(static_cast<size_t>(count));
    bool fits = true;
    for (int i = 0; i < count; ++i) {
        const int x = Point(points[i].x), y = Point(points[i].y);
        fits = fits && x >= std::numeric_limits<int16_t>::min() && x <= std::numeric_limits<int16_t>::max() &&
               y >= std::numeric_limits<int16_t>::min() && y <= std::numeric_limits<int16_t>::max();
        mapped_[static_cast<size_t>(i)] = TPoint(x, y);
    }
    if (!fits) {
        // Beyond what a point can hold at this resolution: the painter maps the logical points.
        Logical([&] { inner_.Polygon(points, count); });
        return;
    }
    if (pattern_ && !invert_ && count >= 3) {
        // The tile fills at the image's resolution, as the surface fills, on the pixels whose
        // middles lie inside; the border is drawn over it.
        QPolygonF poly(count);
        for (int i = 0; i < count; ++i) poly[i] = QPointF(mapped_[static_cast<size_t>(i)].x + 0.5, mapped_[static_cast<size_t>(i)].y + 0.5);
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setBrushOrigin(0, 0);
        p_.setPen(Qt::NoPen);
        p_.setBrush(tileBrush_);
        p_.drawPolygon(poly, Qt::OddEvenFill);
        p_.restore();
        inner_.SelectStockBrush(TStockBrush::Hollow);
        inner_.Polygon(mapped_.data(), count);
        ThickBorder(mapped_.data(), count);
        // The tile stays selected for the next shape.
        Reselect();
        return;
    }
    inner_.Polygon(mapped_.data(), count);
    ThickBorder(mapped_.data(), count);
}

void TScaledDC::Rectangle(int left, int top, int right, int bottom) {
    if (pattern_ && !invert_) {
        Logical([&] { inner_.Rectangle(left, top, right, bottom); });
        return;
    }
    inner_.Rectangle(Edge(left), Edge(top), Edge(right), Edge(bottom));
    ThickRing(Edge(left), Edge(top), Edge(right), Edge(bottom));
}

void TScaledDC::TextOut(int x, int y, const std::string& text) {
    Logical([&] { inner_.TextOut(x, y, text); });
}

void TScaledDC::StretchPicture(const TPicture& picture, const TRect& dest) {
    const QImage img = TQtDC::ToQImage(picture);
    if (img.isNull() || dest.Width() <= 0 || dest.Height() <= 0) return;
    const QRect to(QPoint(Edge(dest.left), Edge(dest.top)), QPoint(Edge(dest.right) - 1, Edge(dest.bottom) - 1));
    if (to.isEmpty()) return;
    // Scaled with the image's pixels weighed together, up or down, so that no row or column of
    // the picture is dropped.
    const QImage scaled = img.scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p_.save();
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.drawImage(to.topLeft(), scaled);
    p_.restore();
}

TColor TScaledDC::GetPixel(int x, int y) { return inner_.GetPixel(Point(x), Point(y)); }

void TScaledDC::SetPixel(int x, int y, TColor c) {
    Logical([&] { inner_.SetPixel(x, y, c); });
}
