// The Qt surface on vector targets leaves out the shapes the target cannot show, and only those:
// a magnified view's SVG holds the loops that meet the client area and looks exactly as the whole
// drawing seen through that area; a page keeps everything on the paper, margins included.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <set>

#include "canvas.h"
#include "model/rug.h"
#include "platform/fixed_window.h"
#include "recording_dc.h"

namespace {

using TOutline = std::vector<std::pair<int, int>>;

QRect Box(const std::vector<TPoint>& points) {
    int l = points[0].x, t = points[0].y, r = l, b = t;
    for (const TPoint& p : points) {
        l = std::min<int>(l, p.x);
        r = std::max<int>(r, p.x);
        t = std::min<int>(t, p.y);
        b = std::max<int>(b, p.y);
    }
    return QRect(QPoint(l, t), QPoint(r, b));
}

// A magnified view of a 60 by 96 inch oval with two-colour series, about the client's middle:
// the loops run far past the client area on every side.
struct TMagnifiedView {
    static constexpr TSize kClient{320, 240};
    TFixedWindow window{kClient};
    TRug rug;

    TMagnifiedView() {
        rug.Value().Rug.width = 60.0f;
        rug.Value().Rug.height = 96.0f;
        EXPECT_TRUE(rug.Asigna(0));
        rug.Zoom(2, TPoint(kClient.cx / 2, kClient.cy / 2));
    }
    void Paint(TDC& dc) {
        dc.SelectStockPen(TStockPen::White);
        dc.SelectStockBrush(TStockBrush::White);
        dc.Rectangle(0, 0, kClient.cx, kClient.cy);
        rug.Paint(&dc, 0, TRect(0, 0, kClient.cx, kClient.cy));
    }
    static QRect Client() { return QRect(0, 0, kClient.cx, kClient.cy); }
};

// The view drawn into an SVG picture of the given size and view box, the painter's window set to
// window (the view box when null).
QByteArray Svg(TMagnifiedView& view, const QRect& viewBox, const QRect& window = QRect()) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(viewBox.size());
    svg.setViewBox(viewBox);
    {
        QPainter painter(&svg);
        if (!window.isNull()) painter.setWindow(window);
        TQtDC dc(painter);
        view.Paint(dc);
    }
    return buffer.data();
}

// The outline of every path of an SVG picture, without the closing point that repeats the first.
std::set<TOutline> Paths(const QByteArray& svg) {
    std::set<TOutline> out;
    static const QRegularExpression path(QStringLiteral(" d=\"([^\"]*)\""));
    static const QRegularExpression point(QStringLiteral("[ML](-?\\d+),(-?\\d+)"));
    for (auto m = path.globalMatch(QString::fromUtf8(svg)); m.hasNext();) {
        TOutline o;
        const QString d = m.next().captured(1);
        for (auto p = point.globalMatch(d); p.hasNext();) {
            const auto q = p.next();
            o.emplace_back(q.captured(1).toInt(), q.captured(2).toInt());
        }
        if (o.size() > 1 && o.front() == o.back()) o.pop_back();
        out.insert(o);
    }
    return out;
}

QImage Rendered(const QByteArray& svg, const QRectF& viewBox, QSize size) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    renderer.setViewBox(viewBox);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

// Each loop the view draws is written when its box meets the client area and left out when it
// lies clearly outside; a box just outside may be written for its border's sake.
TEST(Culling, MagnifiedSvgHoldsTheLoopsThatMeetTheClientArea) {
    EnsureQtApp();
    TMagnifiedView view;
    TRecordingDC recorded;
    view.Paint(recorded);
    const std::set<TOutline> written = Paths(Svg(view, TMagnifiedView::Client()));

    int inside = 0, outside = 0;
    for (const TDrawnPolygon& p : recorded.polygons) {
        TOutline o;
        for (const TPoint& q : p.points) o.emplace_back(q.x, q.y);
        const QRect box = Box(p.points);
        if (box.intersects(TMagnifiedView::Client())) {
            ++inside;
            EXPECT_TRUE(written.count(o)) << "a loop at " << box.x() << "," << box.y() << " is missing";
        } else if (!box.adjusted(-4, -4, 4, 4).intersects(TMagnifiedView::Client())) {
            ++outside;
            EXPECT_FALSE(written.count(o)) << "a loop at " << box.x() << "," << box.y() << " is written";
        }
    }
    // The view must have loops on both sides of the client's edge for the checks to mean anything.
    ASSERT_GT(inside, 50);
    ASSERT_GT(outside, 10 * inside);
}

// The picture of the magnified view, rendered at one and at three times its size, is pixel for
// pixel the whole drawing (every loop written) seen through the client area.
TEST(Culling, MagnifiedSvgLooksLikeTheWholeDrawingSeenThroughTheClientArea) {
    EnsureQtApp();
    TMagnifiedView view;
    TRecordingDC recorded;
    view.Paint(recorded);
    QRect all = TMagnifiedView::Client();
    for (const TDrawnPolygon& p : recorded.polygons) all |= Box(p.points);
    all.adjust(-4, -4, 4, 4);

    const QByteArray culled = Svg(view, TMagnifiedView::Client());
    const QByteArray whole = Svg(view, QRect(QPoint(0, 0), all.size()), all);
    ASSERT_GT(whole.size(), 4 * culled.size()) << "the whole drawing holds every loop";
    const QRectF seen = QRectF(TMagnifiedView::Client().translated(-all.topLeft()));
    for (int scale : {1, 3}) {
        const QSize size = TMagnifiedView::Client().size() * scale;
        const QImage a = Rendered(culled, QRectF(TMagnifiedView::Client()), size);
        const QImage b = Rendered(whole, seen, size);
        int differ = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differ, 0) << "at scale " << scale;
    }
}

// The page-description operators of every compressed stream of a PDF file.
QByteArray PdfContent(const QByteArray& pdf) {
    QByteArray out;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") continue;
        const qsizetype dict = pdf.lastIndexOf("<<", at);
        if (dict < 0 || !pdf.mid(dict, at - dict).contains("/FlateDecode")) continue;
        const qsizetype begin = at + 7;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        // qUncompress takes the size it expects first; it grows its buffer when that is short.
        QByteArray z(4, '\0');
        qToBigEndian<quint32>(quint32(16 * (end - begin) + 1024), z.data());
        out += qUncompress(z + pdf.mid(begin, end - begin));
    }
    return out;
}

struct PageCase {
    const char* name;
    bool margins;  // the printer with one inch of margin all round, or the PDF writer without any
    QRect shape;   // in client units: a client area of 64 by 48 across the printable width
    bool text;     // a line of text at the shape's top left instead of the shape
    bool drawn;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PageCulling : public ::testing::TestWithParam<PageCase> {};

// A page shows more than the client area: the paper under the picture, where the order form's
// text goes, and the margins. What falls there is drawn; what falls off the paper is not.
TEST_P(PageCulling, DrawsWhatTheSheetShows) {
    EnsureQtApp();
    const PageCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    // The operators of a page holding the shape (or the text), less those of an empty page.
    auto count = [&](bool with) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        std::unique_ptr<QPagedPaintDevice> device;
        if (c.margins) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(file);
            p->setPageSize(QPageSize(QPageSize::Letter));
            p->setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
            device = std::move(p);
        } else {
            auto w = std::make_unique<QPdfWriter>(&buffer);
            w->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
            device = std::move(w);
        }
        {
            QPainter painter(device.get());
            const int w = painter.device()->width();
            painter.setViewport(0, 0, w, w * 48 / 64);
            painter.setWindow(0, 0, 64, 48);
            TQtDC dc(painter);
            dc.SelectPen(TColor(200, 0, 0));
            dc.SelectBrush(TColor(0, 0, 200));
            if (with && c.text) {
                dc.SetTextColor(TColor(0, 0, 0));
                dc.SetBkTransparent();
                dc.TextOut(c.shape.left(), c.shape.top(), "RUG DATA");
            } else if (with) {
                const QRect& r = c.shape;
                const TPoint pts[4] = {TPoint(r.left(), r.top()), TPoint(r.right(), r.top()),
                                       TPoint(r.right(), r.bottom()), TPoint(r.left(), r.bottom())};
                dc.Polygon(pts, 4);
                dc.Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
            }
        }
        device.reset();
        QByteArray pdf = buffer.data();
        if (c.margins) {
            QFile f(file);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            pdf = f.readAll();
        }
        const QByteArray content = PdfContent(pdf);
        return std::make_pair(content.count(" re\n") + content.count(" m\n"), content.count("BT\n"));
    };
    const auto empty = count(false);
    const auto page = count(true);
    const bool drawn = c.text ? page.second > empty.second : page.first > empty.first;
    EXPECT_EQ(drawn, c.drawn) << "shapes " << empty.first << " -> " << page.first << ", texts " << empty.second
                              << " -> " << page.second;
}

INSTANTIATE_TEST_SUITE_P(
    Surface, PageCulling,
    ::testing::Values(PageCase{"in_the_client_area", false, QRect(10, 10, 10, 10), false, true},
                      PageCase{"under_the_client_area_on_the_paper", false, QRect(10, 60, 10, 10), false, true},
                      PageCase{"partly_on_the_paper", false, QRect(-30, 70, 40, 40), false, true},
                      PageCase{"below_the_paper", false, QRect(10, 120, 10, 10), false, false},
                      PageCase{"left_of_the_paper", false, QRect(-40, 10, 30, 10), false, false},
                      PageCase{"right_of_the_paper", false, QRect(80, 10, 30, 10), false, false},
                      PageCase{"in_the_left_margin", true, QRect(-6, 10, 2, 10), false, true},
                      PageCase{"in_the_bottom_margin", true, QRect(10, 94, 10, 2), false, true},
                      PageCase{"beyond_the_margin", true, QRect(-30, 10, 10, 10), false, false},
                      PageCase{"text_under_the_client_area", false, QRect(0, 48, 1, 1), true, true},
                      PageCase{"text_under_the_client_area_of_a_printer", true, QRect(0, 60, 1, 1), true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
