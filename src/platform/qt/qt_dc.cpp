#include "platform/qt/qt_dc.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

TQtDC::TQtDC(QPainter& painter, QImage* image, double ratio, raster::PaintedArea* painted)
    : p_(painter),
      image_(image),
      painted_(image ? painted : nullptr),
      ratio_(ratio),
      scaled_(ratio != 1.0),
      wholeRatio_(ratio >= 1.0 && ratio <= 16.0 && ratio == std::floor(ratio) ? static_cast<int>(ratio) : 0),
      thick_(std::max(1, static_cast<int>(std::ceil(ratio)))) {
    const QPaintEngine* engine = p_.paintEngine();
    raster_ = engine && engine->type() == QPaintEngine::Raster;
    patterns_ = engine && engine->type() != QPaintEngine::SVG;
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p_.setBrushOrigin(0, 0);
    p_.setFont(DefaultFont());
    p_.setBackgroundMode(Qt::TransparentMode);
    if (raster_) p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (raster_ && image_ && p_.device() == image_ &&
        (image_->format() == QImage::Format_RGB32 || image_->format() == QImage::Format_ARGB32)) {
        // constBits() does not detach: these are the pixels the painter paints on.
        target_.pixels = reinterpret_cast<uint32_t*>(const_cast<uchar*>(image_->constBits()));
        target_.width = image_->width();
        target_.height = image_->height();
        target_.stride = static_cast<int>(image_->bytesPerLine() / 4);
    }
    // A record of another image's size knows nothing of this one.
    if (painted_ && (painted_->Width() != image_->width() || painted_->Height() != image_->height())) {
        painted_->Reset(image_->width(), image_->height());
        painted_->Unknown();
    }
    rasterPen_.colour = 0xFF000000u;
    rasterBrush_.kind = raster::Brush::Solid;
    rasterBrush_.colour = 0xFFFFFFFFu;
    // With a record of painted pixels the painter is the surface's alone: only its own mapping
    // (Logical) changes how it paints, and asking it before every shape costs as much as a
    // small loop's drawing.
    directKept_ = target_.pixels && p_.deviceTransform().type() == QTransform::TxNone && !p_.hasClipping();
}

TQtDC::~TQtDC() {
    if (raster_ && invert_) p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Text is not smoothed: it keeps the exact text colour, like the bitmap fonts of the design. The
// family is the papers' face, which the program registers from its own resource at start.
QFont TQtDC::DefaultFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    f.setPixelSize(12);
    return f;
}

QFont TQtDC::MakeFont(const std::string& face, int weight) {
    const QString family = QString::fromStdString(face);
    const bool system = family.compare(QLatin1String("Fixedsys"), Qt::CaseInsensitive) == 0;
    QFont f(family);
    if (!QFontDatabase::hasFamily(family) && system) {
        // The fixed-pitch system face of the design; fontconfig finds another monospace face
        // when this one is missing too.
        f = QFont(QStringLiteral("DejaVu Sans Mono"));
        f.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
        f.setFixedPitch(true);
    } else {
        f.setStyleStrategy(QFont::NoAntialias);
    }
    // The system face has a 15-row cell with its baseline 12 rows down, and the panel writes
    // the next line 12 pixels under its title: at 13 pixels the stand-in has the same cell, so
    // the line below does not clear the foot of the title's capitals.
    f.setPixelSize(system ? 13 : 14);
    f.setWeight(static_cast<QFont::Weight>(weight <= 0 ? 400 : std::clamp(weight, 100, 900)));
    return f;
}

namespace {

// White in difference mode turns every channel c into 255 − c and keeps the pixel opaque, in every
// image format (the raster operation that negates the destination also negates its alpha).
constexpr QPainter::CompositionMode kInvertMode = QPainter::CompositionMode_Difference;

uint32_t Argb(TColor c) { return 0xFF000000u | c.Rgb(); }
TColor FromArgb(uint32_t c) { return TColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

void TQtDC::SelectPen(TColor c) { rasterPen_.colour = Argb(c); }

void TQtDC::SelectStockPen(TStockPen p) { SelectPen(p == TStockPen::White ? TColor(255, 255, 255) : TColor(0, 0, 0)); }

void TQtDC::SelectBrush(TColor c) {
    rasterBrush_.kind = raster::Brush::Solid;
    rasterBrush_.colour = Argb(c);
    brushStale_ = true;
}

void TQtDC::SelectPatternBrush(const TBitmap& b) {
    rasterBrush_.kind = raster::Brush::Pattern;
    for (size_t i = 0; i < 64; ++i) rasterBrush_.pattern[i] = Argb(b.pixels[i]);
    brushStale_ = true;
}

void TQtDC::SelectStockBrush(TStockBrush b) {
    rasterBrush_.kind = b == TStockBrush::White ? raster::Brush::Solid : raster::Brush::Hollow;
    rasterBrush_.colour = 0xFFFFFFFFu;
    brushStale_ = true;
}

TBitmap TQtDC::SelectedTile() const {
    TBitmap tile;
    for (size_t i = 0; i < 64; ++i) tile.pixels[i] = FromArgb(rasterBrush_.pattern[i]);
    return tile;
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

void TQtDC::SetRop(TRop rop) {
    invert_ = rop == TRop::Invert;
    rasterPen_.kind = invert_ ? raster::Pen::Invert : raster::Pen::Solid;
    if (raster_) p_.setCompositionMode(invert_ ? kInvertMode : QPainter::CompositionMode_SourceOver);
}

// deviceTransform() holds the world, window and viewport mappings and the image's pixel ratio.
bool TQtDC::Direct() const {
    if (painted_) return directKept_;
    return target_.pixels && p_.deviceTransform().type() == QTransform::TxNone && !p_.hasClipping();
}

bool TQtDC::WhiteOnly() const {
    return !invert_ && rasterPen_.colour == 0xFFFFFFFFu &&
           (Hollow() || (rasterBrush_.kind == raster::Brush::Solid && rasterBrush_.colour == 0xFFFFFFFFu));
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

void TQtDC::Polygon(const TPoint* points, int count) {
    if (scaled_)
        ScaledPolygon(points, count);
    else
        DevicePolygon(points, count);
}

void TQtDC::Rectangle(int left, int top, int right, int bottom) {
    if (scaled_)
        ScaledRectangle(left, top, right, bottom);
    else
        DeviceRectangle(left, top, right, bottom);
}

// The rasteriser keeps to the image and leaves out what lies outside it.
void TQtDC::DevicePolygon(const TPoint* points, int count) {
    if (!points || count <= 0 || (invert_ && !raster_)) return;
    if (Direct()) {
        raster::Polygon(target_, points, count, rasterPen_, rasterBrush_, painted_);
        return;
    }
    PaintedByPainter();
    int l = points[0].x, t = points[0].y, r = l, b = t;
    for (int i = 1; i < count; ++i) {
        l = std::min<int>(l, points[i].x);
        r = std::max<int>(r, points[i].x);
        t = std::min<int>(t, points[i].y);
        b = std::max<int>(b, points[i].y);
    }
    if (!Visible(QRect(QPoint(l, t), QPoint(r, b)))) return;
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
void TQtDC::DeviceRectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top || (invert_ && !raster_)) return;
    if (Direct()) {
        if (painted_ && WhiteOnly()) {
            // A white rectangle over what is white already changes nothing there.
            if (!Hollow())
                painted_->Whiten(target_, left, top, right, bottom);
            else
                raster::Rectangle(target_, left, top, right, bottom, rasterPen_, rasterBrush_);
            return;
        }
        if (painted_) painted_->Add(left, top, right, bottom);
        raster::Rectangle(target_, left, top, right, bottom, rasterPen_, rasterBrush_);
        return;
    }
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

void TQtDC::SetTextColor(TColor c) { textColour_ = ToQColor(c); }
void TQtDC::SetBkTransparent() { opaqueText_ = false; }
void TQtDC::SetTextAlign(TTextAlign a) { align_ = a; }

// The anchor is the top of the line (x at its left end, or at its middle when centred). Until
// the background is made transparent the text cell is first cleared to white, and the pen's
// raster operation never applies to text.
void TQtDC::TextOut(int x, int y, const std::string& text) {
    if (scaled_)
        Logical([&] { DeviceTextOut(x, y, text); });
    else
        DeviceTextOut(x, y, text);
}

void TQtDC::DeviceTextOut(int x, int y, const std::string& text) {
    PaintedByPainter();
    const QString s = QString::fromStdString(text);
    const QFontMetrics fm = p_.fontMetrics();
    const int advance = fm.horizontalAdvance(s);
    const int left = align_ == TTextAlign::CenterTop ? x - advance / 2 : x;
    const bool inverting = raster_ && invert_;
    if (inverting) p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (opaqueText_) p_.fillRect(QRect(left, y, advance, fm.height()), Qt::white);
    p_.setPen(QPen(textColour_));
    p_.setBrush(Qt::NoBrush);
    p_.drawText(QPoint(left, y + fm.ascent()), s);
    if (inverting) p_.setCompositionMode(kInvertMode);
}

void TQtDC::SelectFont(const std::string& face, int weight) {
    fonts_.push_back(p_.font());
    QFont f = MakeFont(face, weight);
    if (!textFamily_.isEmpty()) {
        f.setFamily(textFamily_);
        f.setFixedPitch(false);
    }
    p_.setFont(f);
}

void TQtDC::SetTextFamily(const QString& family) {
    textFamily_ = family;
    if (family.isEmpty()) return;
    QFont f = p_.font();
    f.setFamily(family);
    f.setFixedPitch(false);
    p_.setFont(f);
}

void TQtDC::RestoreFont() {
    if (fonts_.empty()) return;
    p_.setFont(fonts_.back());
    fonts_.pop_back();
}

// Each destination pixel takes the nearest source pixel: lines are dropped or repeated, never
// blended.
void TQtDC::StretchPicture(const TPicture& picture, const TRect& dest) {
    if (scaled_) {
        ScaledStretchPicture(picture, dest);
        return;
    }
    if (picture.Empty() || dest.Width() <= 0 || dest.Height() <= 0) return;
    if (picture.pixels.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) return;
    PaintedByPainter();
    const QImage img(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                     picture.width * 4, QImage::Format_RGB32);
    const bool inverting = raster_ && invert_;
    if (inverting) p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p_.drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()), img);
    if (inverting) p_.setCompositionMode(kInvertMode);
}

TColor TQtDC::GetPixel(int x, int y) {
    if (scaled_) {
        x = Point(x);
        y = Point(y);
    }
    if (!image_ || !image_->valid(x, y)) return TColor();
    const QRgb c = image_->pixel(x, y);
    return TColor(qRed(c), qGreen(c), qBlue(c));
}

// Set through the painter, so that the image is never written behind its back.
void TQtDC::SetPixel(int x, int y, TColor c) {
    if (scaled_)
        Logical([&] { DeviceSetPixel(x, y, c); });
    else
        DeviceSetPixel(x, y, c);
}

void TQtDC::DeviceSetPixel(int x, int y, TColor c) {
    if (image_ && !image_->valid(x, y)) return;
    PaintedByPainter();
    const bool inverting = raster_ && invert_;
    if (inverting) p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.fillRect(QRect(x, y, 1, 1), ToQColor(c));
    if (inverting) p_.setCompositionMode(kInvertMode);
}

// A logical pixel covers ratio image pixels; its point is the one nearest its middle, rounding
// towards the top left (for a ratio of 2, the first of the two).
int TQtDC::Point(int v) const {
    if (wholeRatio_ > 0) return v * wholeRatio_ + (wholeRatio_ - 1) / 2;  // the same, without the floor
    return static_cast<int>(std::floor(v * ratio_ + (ratio_ - 1.0) / 2.0));
}

int TQtDC::Edge(int v) const { return static_cast<int>(std::lround(v * ratio_)); }

QImage TQtDC::ToQImage(const TBitmap& b) {
    QImage img(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const TColor c = b.Pixel(x, y);
            img.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return img;
}

QImage TQtDC::ToQImage(const TPicture& p) {
    if (p.Empty() || p.pixels.size() < static_cast<size_t>(p.width) * static_cast<size_t>(p.height)) return QImage();
    QImage img(reinterpret_cast<const uchar*>(p.pixels.data()), p.width, p.height, p.width * 4, QImage::Format_RGB32);
    return img.copy();
}

TPicture TQtDC::ToPicture(const QImage& image) {
    TPicture p;
    if (image.isNull()) return p;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    p.width = img.width();
    p.height = img.height();
    p.pixels.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
        std::copy(line, line + p.width, p.pixels.begin() + static_cast<long>(y) * p.width);
    }
    return p;
}
