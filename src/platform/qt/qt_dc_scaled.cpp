// The Qt surface at a device-pixel ratio above 1: each logical pixel of the design covers ratio by
// ratio pixels of the image, outlines are widened to the square, and the tiles and pictures are
// scaled to the logical size.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_dc.h"

void TQtDC::ThickBorder(const TPoint* mapped, int count) {
    if (invert_ || thick_ <= 1) return;
    if (Direct())
        DirectThickBorder(mapped, count);
    else
        PainterThickBorder(mapped, count);
}

void TQtDC::ThickRing(int left, int top, int right, int bottom) {
    if (invert_ || thick_ <= 1) return;
    const raster::Brush::Kind chosen = rasterBrush_.kind;
    rasterBrush_.kind = raster::Brush::Hollow;
    brushStale_ = true;
    for (int i = 1; i < thick_ && right - left > 2 * i && bottom - top > 2 * i; ++i)
        DeviceRectangle(left + i, top + i, right - i, bottom - i);
    rasterBrush_.kind = chosen;
    brushStale_ = true;
}

// The tile repeats from the origin at its logical size: each of its pixels covers ratio by ratio
// image pixels, as it does on the screen at ratio 1.
const QBrush& TQtDC::ScaledTile() {
    const TBitmap tile = SelectedTile();
    if (scaledTile_.textureImage().isNull() || !(tile == scaledTileOf_)) {
        scaledTileOf_ = tile;
        const int side = std::max(1, Edge(8));
        scaledTile_ = QBrush(ToQImage(tile).scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return scaledTile_;
}

void TQtDC::ScaledPolygon(const TPoint* points, int count) {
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
        Logical([&] { DevicePolygon(points, count); });
        return;
    }
    if (painted_) {
        // The border is thick image pixels wide to the right and below each of its pixels.
        int l = mapped_[0].x, t = mapped_[0].y, r = l, b = t;
        for (const TPoint q : mapped_) {
            l = std::min<int>(l, q.x);
            r = std::max<int>(r, q.x);
            t = std::min<int>(t, q.y);
            b = std::max<int>(b, q.y);
        }
        painted_->Add(l, t, r + thick_, b + thick_);
    }
    if (rasterBrush_.kind == raster::Brush::Pattern && !invert_ && count >= 3) {
        // The tile fills at the image's resolution, as the surface fills, on the pixels whose
        // middles lie inside; the border is drawn over it.
        QPolygonF poly(count);
        for (int i = 0; i < count; ++i)
            poly[i] = QPointF(mapped_[static_cast<size_t>(i)].x + 0.5, mapped_[static_cast<size_t>(i)].y + 0.5);
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setBrushOrigin(0, 0);
        p_.setPen(Qt::NoPen);
        p_.setBrush(ScaledTile());
        p_.drawPolygon(poly, Qt::OddEvenFill);
        p_.restore();
        // The border alone; the tile stays selected for the next shape.
        rasterBrush_.kind = raster::Brush::Hollow;
        brushStale_ = true;
        DevicePolygon(mapped_.data(), count);
        ThickBorder(mapped_.data(), count);
        rasterBrush_.kind = raster::Brush::Pattern;
        brushStale_ = true;
        return;
    }
    if (!invert_ && thick_ > 1 && Direct()) {
        DirectThickPolygon(mapped_.data(), count);
        return;
    }
    DevicePolygon(mapped_.data(), count);
    ThickBorder(mapped_.data(), count);
}

void TQtDC::ScaledRectangle(int left, int top, int right, int bottom) {
    if (rasterBrush_.kind == raster::Brush::Pattern && !invert_) {
        Logical([&] { DeviceRectangle(left, top, right, bottom); });
        return;
    }
    DeviceRectangle(Edge(left), Edge(top), Edge(right), Edge(bottom));
    ThickRing(Edge(left), Edge(top), Edge(right), Edge(bottom));
}

void TQtDC::ScaledStretchPicture(const TPicture& picture, const TRect& dest) {
    const QImage img = ToQImage(picture);
    if (img.isNull() || dest.Width() <= 0 || dest.Height() <= 0) return;
    const QRect to(QPoint(Edge(dest.left), Edge(dest.top)), QPoint(Edge(dest.right) - 1, Edge(dest.bottom) - 1));
    if (to.isEmpty()) return;
    // Scaled with the image's pixels weighed together, up or down, so that no row or column of
    // the picture is dropped.
    const QImage scaled = img.scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PaintedByPainter();
    p_.save();
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.drawImage(to.topLeft(), scaled);
    p_.restore();
}
