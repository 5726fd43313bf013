#include "platform/qt/qt_dc.h"

#include <QFontDatabase>
#include <QPaintEngine>
#include <QPen>

TQtDC::TQtDC(QPainter& painter, QImage* image) : p_(painter), image_(image) {
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setBrushOrigin(0, 0);
    p_.setFont(DefaultFont());
    p_.setBackgroundMode(Qt::TransparentMode);
    ApplyPen();
    p_.setBrush(Qt::white);
}

TQtDC::~TQtDC() = default;

QFont TQtDC::DefaultFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(12);
    return f;
}

QFont TQtDC::MakeFont(const std::string& face, int weight) {
    QFont f(QString::fromStdString(face));
    f.setPixelSize(14);
    if (face == "Fixedsys" || !QFontDatabase::hasFamily(QString::fromStdString(face))) {
        f = QFont(QStringLiteral("DejaVu Sans Mono"));
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        f.setPixelSize(14);
    }
    f.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
    return f;
}

void TQtDC::ApplyPen() {
    QPen pen(penColour_);
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p_.setPen(pen);
}

void TQtDC::SelectPen(TColor c) {
    penColour_ = ToQColor(c);
    ApplyPen();
}

void TQtDC::SelectStockPen(TStockPen p) {
    penColour_ = p == TStockPen::White ? QColor(Qt::white) : QColor(Qt::black);
    ApplyPen();
}

void TQtDC::SelectBrush(TColor c) { p_.setBrush(ToQColor(c)); }

void TQtDC::SelectPatternBrush(const TBitmap& b) {
    QBrush brush(ToQImage(b));
    p_.setBrush(brush);
}

void TQtDC::SelectStockBrush(TStockBrush b) {
    if (b == TStockBrush::White)
        p_.setBrush(Qt::white);
    else
        p_.setBrush(Qt::NoBrush);
}

void TQtDC::SetRop(TRop rop) {
    invert_ = rop == TRop::Invert;
    if (invert_ && p_.paintEngine() && p_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        p_.setCompositionMode(QPainter::RasterOp_NotDestination);
    else
        p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TQtDC::Polygon(const TPoint* points, int count) {
    QPolygon poly(count);
    for (int i = 0; i < count; ++i) poly.setPoint(i, points[i].x, points[i].y);
    p_.drawPolygon(poly, Qt::OddEvenFill);
}

// The rectangle covers x from left to right − 1 and y from top to bottom − 1, border included.
// A QRect outlined with a one-pixel pen covers one pixel more on each far side, so the far edges
// are brought in by one.
void TQtDC::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    if (right - left == 1 || bottom - top == 1) {
        // A rectangle one pixel thin is all border.
        p_.save();
        p_.setPen(Qt::NoPen);
        p_.setBrush(penColour_);
        p_.drawRect(QRect(left, top, right - left, bottom - top));
        p_.restore();
        return;
    }
    p_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TQtDC::SetTextColor(TColor c) { textColour_ = ToQColor(c); }
void TQtDC::SetBkTransparent() { p_.setBackgroundMode(Qt::TransparentMode); }
void TQtDC::SetTextAlign(TTextAlign a) { align_ = a; }

void TQtDC::TextOut(int x, int y, const std::string& text) {
    p_.save();
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.setPen(textColour_);
    const QString s = QString::fromStdString(text);
    const int big = 1 << 14;
    if (align_ == TTextAlign::CenterTop)
        p_.drawText(QRect(x - big / 2, y, big, big), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, s);
    else
        p_.drawText(QRect(x, y, big, big), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
    p_.restore();
}

void TQtDC::SelectFont(const std::string& face, int weight) {
    fonts_.push_back(p_.font());
    p_.setFont(MakeFont(face, weight));
}

void TQtDC::RestoreFont() {
    if (fonts_.empty()) return;
    p_.setFont(fonts_.back());
    fonts_.pop_back();
}

void TQtDC::StretchPicture(const TPicture& picture, const TRect& dest) {
    if (picture.Empty()) return;
    p_.save();
    p_.setCompositionMode(QPainter::CompositionMode_Source);
    p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p_.drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()), ToQImage(picture));
    p_.restore();
}

TColor TQtDC::GetPixel(int x, int y) {
    if (!image_ || !image_->valid(x, y)) return TColor();
    const QRgb c = image_->pixel(x, y);
    return TColor(qRed(c), qGreen(c), qBlue(c));
}

void TQtDC::SetPixel(int x, int y, TColor c) {
    if (!image_ || !image_->valid(x, y)) return;
    image_->setPixel(x, y, qRgb(c.r, c.g, c.b));
}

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
