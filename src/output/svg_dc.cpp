#include "output/svg_dc.h"

#include <QBuffer>
#include <QImage>
#include <QPolygonF>
#include <algorithm>

#include "platform/qt/qt_dc.h"

namespace {

QString Colour(TColor c) { return TQtDC::ToQColor(c).name(); }

// A number as the generator writes it.
QByteArray Number(double v) { return QByteArray::number(v, 'g', 6); }

QByteArray Escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

}  // namespace

TSvgDC::TSvgDC(QByteArray& out, const QTransform& map, const QRectF& shown, const QRect& window)
    : out_(out), mapGroup_(!map.isIdentity()), window_(window) {
    // What of the view shows: the view box taken back into the view, as the Qt surface culls.
    bool invertible = false;
    const QTransform back = map.inverted(&invertible);
    area_ = invertible ? back.mapRect(shown.adjusted(-2, -2, 2, 2)) : QRectF();
    if (mapGroup_) {
        out_ += "<g transform=\"matrix(" + Number(map.m11()) + ',' + Number(map.m12()) + ',' + Number(map.m21()) + ',' +
                Number(map.m22()) + ',' + Number(map.dx()) + ',' + Number(map.dy()) + ")\">\n";
    }
}

TSvgDC::~TSvgDC() = default;

void TSvgDC::Finish() {
    if (mapGroup_) out_ += "</g>\n";
    mapGroup_ = false;
}

void TSvgDC::SelectStockPen(TStockPen p) { pen_ = p == TStockPen::White ? TColor(255, 255, 255) : TColor(0, 0, 0); }

void TSvgDC::SelectBrush(TColor c) {
    fill_ = Fill::Solid;
    brush_ = c;
}

void TSvgDC::SelectPatternBrush(const TBitmap& b) {
    fill_ = Fill::Pattern;
    tile_ = b;
}

void TSvgDC::SelectStockBrush(TStockBrush b) {
    fill_ = b == TStockBrush::White ? Fill::Solid : Fill::None;
    brush_ = TColor(255, 255, 255);
}

// A hairline border is centred on the outline and may reach half a pixel beyond the points.
bool TSvgDC::Visible(const QRect& box) const {
    if (area_.isEmpty()) return true;
    return QRectF(box.adjusted(-1, -1, 1, 1)).intersects(area_);
}

void TSvgDC::Style(const QString& fill, const QString& stroke) {
    style_ = " fill=\"" + fill.toLatin1() + "\" stroke=\"" + stroke.toLatin1() + '"';
}

// The outline as the generator writes a polygon: every point, then the first again, so that a
// square-capped border ends where it began.
void TSvgDC::Path(const TPoint* p, int n, bool stroked) {
    // The border is a hairline at any scale, as the generator's cosmetic pen is.
    out_ += "<path";
    out_ += style_;
    if (stroked) out_ += " vector-effect=\"non-scaling-stroke\"";
    out_ += " d=\"M";
    for (int i = 0; i <= n; ++i) {
        const TPoint q = p[i % n];
        if (i > 0) out_ += 'L';
        out_ += QByteArray::number(q.x);
        out_ += ' ';
        out_ += QByteArray::number(q.y);
    }
    out_ += "\"/>\n";
}

void TSvgDC::Rect(const QRect& r) {
    out_ += "<rect" + style_ + " x=\"" + QByteArray::number(r.x()) + "\" y=\"" + QByteArray::number(r.y()) +
            "\" width=\"" + QByteArray::number(r.width()) + "\" height=\"" + QByteArray::number(r.height()) + "\"/>\n";
}

// A tile is put on the picture as a picture of the shape filled with it, repeating from the
// view's origin, as the Qt surface gives the generator (which keeps no pattern of its own).
void TSvgDC::PatternPicture(const QPolygonF& poly) {
    const QRect box = poly.boundingRect().toAlignedRect() & window_;
    if (box.isEmpty()) return;
    const QImage img = TQtDC::PatternPicture(poly, QBrush(TQtDC::ToQImage(tile_)), box);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    out_ += "<image x=\"" + QByteArray::number(box.x()) + "\" y=\"" + QByteArray::number(box.y()) + "\" width=\"" +
            QByteArray::number(box.width()) + "\" height=\"" + QByteArray::number(box.height()) +
            "\" preserveAspectRatio=\"none\" image-rendering=\"optimizeSpeed\" xlink:href=\"data:image/png;base64," +
            png.toBase64() + "\"/>\n";
}

void TSvgDC::Polygon(const TPoint* points, int count) {
    // Inverting draws nothing on a picture without pixels.
    if (!points || count <= 0 || invert_) return;
    if (!Visible(PointsBounds(points, count))) return;
    const QString stroke = Colour(pen_);
    if (fill_ == Fill::Pattern) {
        QPolygonF poly(count);
        for (int i = 0; i < count; ++i) poly[i] = QPointF(points[i].x, points[i].y);
        PatternPicture(poly);
    }
    // One element fills and then borders, as the fill and the border drawn one after the other;
    // each states its own colours, since neighbouring loops seldom share them and a group a loop
    // would cost more bytes and twice the elements.
    Style(fill_ == Fill::Solid ? Colour(brush_) : QStringLiteral("none"), stroke);
    Path(points, count, true);
}

// The rectangle covers x from left to right − 1 and y from top to bottom − 1: its border is the
// outermost ring of those pixels, its inside the rest.
void TSvgDC::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top || invert_) return;
    const int w = right - left, h = bottom - top;
    const QRect all(left, top, w, h);
    if (!Visible(all)) return;
    const QRect inside(left + 1, top + 1, w - 2, h - 2);
    const QString pen = Colour(pen_);
    if (fill_ != Fill::None) {
        Style(pen, QStringLiteral("none"));
        Rect(all);
        if (w > 2 && h > 2) {
            if (fill_ == Fill::Pattern) {
                PatternPicture(QPolygonF(QRectF(inside)));
            } else {
                Style(Colour(brush_), QStringLiteral("none"));
                Rect(inside);
            }
        }
        return;
    }
    Style(pen, QStringLiteral("none"));
    Rect(QRect(left, top, w, 1));
    if (h > 1) Rect(QRect(left, bottom - 1, w, 1));
    if (h > 2) {
        Rect(QRect(left, top + 1, 1, h - 2));
        if (w > 1) Rect(QRect(right - 1, top + 1, 1, h - 2));
    }
}

QByteArray TSvgDC::Head(QSize size, int dpi, const QString& title, const QString& description) {
    const double mm = 25.4 / dpi;
    QByteArray doc;
    doc += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    doc += "<svg width=\"" + Number(size.width() * mm) + "mm\" height=\"" + Number(size.height() * mm) + "mm\"\n";
    doc += " viewBox=\"0 0 " + QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) + "\"\n";
    doc +=
        " xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" "
        "baseProfile=\"tiny\">\n";
    doc += "<title>" + Escaped(title) + "</title>\n";
    doc += "<desc>" + Escaped(description) + "</desc>\n";
    doc +=
        "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" fill-rule=\"evenodd\" stroke-linecap=\"square\" "
        "stroke-linejoin=\"bevel\">\n";
    return doc;
}
