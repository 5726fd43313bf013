// The Qt surface's painter path: shapes drawn with QPainter, on every target the surface cannot
// write itself (printer, PDF, SVG, an image under a transform or a clip), by the same pixel rules
// on a raster target. Whatever the painter draws, the record of painted pixels can no longer say
// what the image holds.
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QSvgGenerator>
#include <algorithm>

#include "platform/qt/qt_dc.h"

void TQtDC::PainterPolygon(const TPoint* points, int count) {
    PaintedByPainter();
    if (!Visible(PointsBounds(points, count))) return;
    SyncBrush();
    if (raster_) {
        // Qt samples a pixel at (x + ½, y + ½); moving the outline by half a pixel samples it at
        // the design's point (x, y), the pixel the border rule gives that point.
        if (!Hollow() && count >= 3) {
            QPolygonF poly(count);
            for (int i = 0; i < count; ++i) poly[i] = QPointF(points[i].x + 0.5, points[i].y + 0.5);
            FillPolygon(poly);
        }
        OutlineRuns(points, count);
        p_.setPen(Qt::NoPen);
        p_.setBrush(invert_ ? QColor(Qt::white) : PenColour());
        p_.drawRects(runs_.data(), static_cast<int>(runs_.size()));
        return;
    }
    QPolygonF poly(count);
    for (int i = 0; i < count; ++i) poly[i] = QPointF(points[i].x, points[i].y);
    if (!Hollow()) FillPolygon(poly);
    QPen pen(PenColour(), 0);
    pen.setCosmetic(true);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    p_.drawPolygon(poly, Qt::OddEvenFill);
}

// The rectangle covers x from left to right − 1 and y from top to bottom − 1: its border is the
// outermost ring of those pixels, its inside the rest.
void TQtDC::PainterRectangle(int left, int top, int right, int bottom) {
    if (!WhiteOnly()) PaintedByPainter();
    const int w = right - left, h = bottom - top;
    const QRect all(left, top, w, h);
    if (!Visible(all)) return;
    SyncBrush();
    const QRect inside(left + 1, top + 1, w - 2, h - 2);
    if (!invert_ && !Hollow()) {
        // The inside over the pen's colour leaves no seam between border and fill.
        Fill(all, QBrush(PenColour()));
        if (w > 2 && h > 2) Fill(inside, brush_);
        return;
    }
    // Each border pixel once, so that inverting twice restores the picture.
    runs_.clear();
    runs_.emplace_back(left, top, w, 1);
    if (h > 1) runs_.emplace_back(left, bottom - 1, w, 1);
    if (h > 2) {
        runs_.emplace_back(left, top + 1, 1, h - 2);
        if (w > 1) runs_.emplace_back(right - 1, top + 1, 1, h - 2);
    }
    p_.setPen(Qt::NoPen);
    p_.setBrush(invert_ ? QColor(Qt::white) : PenColour());
    p_.drawRects(runs_.data(), static_cast<int>(runs_.size()));
    if (!Hollow() && w > 2 && h > 2) Fill(inside, brush_);
}

// The outline drawn again at each offset of the square but its own, with no fill.
void TQtDC::PainterThickBorder(const TPoint* mapped, int count) {
    const raster::Brush::Kind chosen = rasterBrush_.kind;
    rasterBrush_.kind = raster::Brush::Hollow;
    brushStale_ = true;
    moved_.resize(static_cast<size_t>(count));
    for (int dy = 0; dy < thick_; ++dy)
        for (int dx = 0; dx < thick_; ++dx) {
            if (dx == 0 && dy == 0) continue;
            for (int i = 0; i < count; ++i) moved_[static_cast<size_t>(i)] = TPoint(mapped[i].x + dx, mapped[i].y + dy);
            PainterPolygon(moved_.data(), count);
        }
    rasterBrush_.kind = chosen;
    brushStale_ = true;
}

// Loops of one strand select the same tile again and again; its brush is made once.
void TQtDC::SyncBrush() {
    if (!brushStale_) return;
    brushStale_ = false;
    switch (rasterBrush_.kind) {
        case raster::Brush::Hollow: brush_ = QBrush(); break;
        case raster::Brush::Solid: brush_ = QBrush(QColor::fromRgb(rasterBrush_.colour)); break;
        case raster::Brush::Pattern: {
            const TBitmap tile = SelectedTile();
            if (lastTileBrush_.style() == Qt::NoBrush || !(tile == lastTile_)) {
                lastTile_ = tile;
                lastTileBrush_ = QBrush(ToQImage(tile));
            }
            brush_ = lastTileBrush_;
            break;
        }
    }
}

bool TQtDC::Visible(const QRect& box) const {
    if (!p_.device()) return true;
    if (raster_ && p_.combinedTransform().type() == QTransform::TxNone)
        return box.intersects(QRect(0, 0, p_.device()->width(), p_.device()->height()));
    const std::optional<QRectF> area = VisibleArea();
    if (!area) return true;
    // The hairline border of a vector target is centred on the outline and may reach half a
    // pixel beyond the points.
    return QRectF(box.adjusted(-1, -1, 1, 1)).intersects(*area);
}

std::optional<QRectF> TQtDC::VisibleArea() const {
    QPaintDevice* device = p_.device();
    QRectF shown(0, 0, device->width(), device->height());
    if (p_.paintEngine() && p_.paintEngine()->type() == QPaintEngine::SVG) {
        // The picture shows its view box, in the units the painter draws in.
        if (const auto* svg = dynamic_cast<const QSvgGenerator*>(device); svg && svg->viewBoxF().isValid())
            shown = svg->viewBoxF();
    } else if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(device)) {
        // Device coordinates start at the page's printable area; the margins show too.
        const QPageLayout layout = paged->pageLayout();
        const int dpi = device->logicalDpiX();
        const QRect full = layout.fullRectPixels(dpi);
        const QRect paint = layout.paintRectPixels(dpi);
        if (full.isValid()) shown = QRectF(full.translated(-paint.topLeft())) | shown;
    }
    if (shown.isEmpty()) return std::nullopt;  // a target of no set size shows whatever is drawn
    bool invertible = false;
    const QTransform back = p_.combinedTransform().inverted(&invertible);
    if (!invertible) return std::nullopt;
    QRectF area = back.mapRect(shown.adjusted(-2, -2, 2, 2));
    if (p_.hasClipping()) area &= p_.clipBoundingRect().adjusted(-1, -1, 1, 1);
    return area;
}

void TQtDC::Fill(const QRect& r, const QBrush& brush) {
    if (brush.style() == Qt::TexturePattern && !patterns_) {
        FillPatternAsImage(QPolygonF(QRectF(r)), brush);
        return;
    }
    const bool inverting = raster_ && invert_;
    if (inverting) p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.setPen(Qt::NoPen);
    p_.setBrush(brush);
    p_.drawRect(r);
    if (inverting) p_.setCompositionMode(kInvertMode);
}

void TQtDC::FillPolygon(const QPolygonF& poly) {
    if (brush_.style() == Qt::TexturePattern && !patterns_) {
        FillPatternAsImage(poly, brush_);
        return;
    }
    const bool inverting = raster_ && invert_;
    if (inverting) p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.setPen(Qt::NoPen);
    p_.setBrush(brush_);
    p_.drawPolygon(poly, Qt::OddEvenFill);
    if (inverting) p_.setCompositionMode(kInvertMode);
}

QImage TQtDC::PatternPicture(const QPolygonF& poly, const QBrush& brush, const QRect& box) {
    QImage img(box.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter ip(&img);
    ip.setRenderHint(QPainter::Antialiasing, false);
    // The tile stays where the surface's origin puts it.
    ip.translate(-box.topLeft());
    ip.setBrushOrigin(0, 0);
    ip.setPen(Qt::NoPen);
    ip.setBrush(brush);
    ip.drawPolygon(poly, Qt::OddEvenFill);
    ip.end();
    return img;
}

void TQtDC::FillPatternAsImage(const QPolygonF& poly, const QBrush& brush) {
    // Only the part inside the target's window can be seen.
    const QRect box = poly.boundingRect().toAlignedRect() & p_.window();
    if (box.isEmpty()) return;
    p_.drawImage(box.topLeft(), PatternPicture(poly, brush, box));
}

// The pixels of the lines from each point to the next, the last back to the first, by the rule
// of the rasteriser.
void TQtDC::OutlineRuns(const TPoint* points, int count) {
    raster::OutlinePixels(points, count, pixels_);
    runs_.clear();
    for (const TPoint q : pixels_) {
        if (!runs_.empty() && runs_.back().y() == q.y && runs_.back().right() + 1 == q.x)
            runs_.back().setWidth(runs_.back().width() + 1);
        else
            runs_.emplace_back(q.x, q.y, 1, 1);
    }
}
