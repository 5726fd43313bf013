#include "platform/qt/qt_dc.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPen>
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

void TQtDC::Polygon(const TPoint* points, int count) {
    // The canvas's loops, one after another: straight to the rasteriser, which keeps to the image
    // and leaves out what lies outside it.
    if (painted_ && directKept_ && !scaled_) {
        DirectPolygon(points, count);
        return;
    }
    if (scaled_)
        ScaledPolygon(points, count);
    else
        DevicePolygon(points, count);
}

// The pen and the brush are set whether the colour changed or not, without a branch: the loop
// before was of this colour when it did not.
void TQtDC::LoopPolygon(const TPoint* points, int count, TColor colour, bool changed) {
    rasterPen_.colour = rasterBrush_.colour = Argb(colour);
    rasterBrush_.kind = raster::Brush::Solid;
    brushStale_ |= changed;
    if (painted_ && directKept_ && !scaled_) {
        DirectPolygon(points, count);  // the canvas's loops, as Polygon draws them
        return;
    }
    TQtDC::Polygon(points, count);
}

void TQtDC::Rectangle(int left, int top, int right, int bottom) {
    if (scaled_)
        ScaledRectangle(left, top, right, bottom);
    else
        DeviceRectangle(left, top, right, bottom);
}

// A shape in image pixels goes straight into them when it can, else through the painter.
void TQtDC::DevicePolygon(const TPoint* points, int count) {
    if (!points || count <= 0 || (invert_ && !raster_)) return;
    if (Direct())
        DirectPolygon(points, count);
    else
        PainterPolygon(points, count);
}

void TQtDC::DeviceRectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top || (invert_ && !raster_)) return;
    if (Direct())
        DirectRectangle(left, top, right, bottom);
    else
        PainterRectangle(left, top, right, bottom);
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
