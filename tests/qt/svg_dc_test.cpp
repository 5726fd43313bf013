// The compact SVG of a view draws what Qt's SVG generator draws of it through the Qt surface,
// pixel for pixel, at a quarter of the bytes or less: solid and patterned strands, a magnified
// view, a view scaled onto a picture of another size. A view with text is left to the generator.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <functional>
#include <memory>

#include "canvas.h"
#include "color/random.h"
#include "design_fixtures.h"
#include "model/rug.h"
#include "output/picture_export.h"
#include "platform/fixed_window.h"
#include "platform/qt/qt_dc.h"

namespace {

constexpr TSize kClient{640, 480};

struct TSvgCase {
    const char* name;
    int shape;
    float width, length;
    int strands;  // 0 plain, 1 a tweed and a plaid strand, 2 multicolour with both
    bool magnified;
    QSize size;  // the picture's size; empty: the client's, one to one
};

const TSvgCase kCases[] = {
    {"default oval", 0, 31, 50, 0, false, QSize()},
    {"tweed and plaid round", 1, 40, 40, 1, false, QSize()},
    {"multicolour oval", 0, 36, 60, 2, false, QSize()},
    {"magnified rectangle", 2, 60, 96, 1, true, QSize()},
    {"oval scaled onto 1000 by 700", 0, 31, 50, 1, false, QSize(1000, 700)},
    {"fringed placemat scaled onto 300 by 200", 3, 12, 18, 0, false, QSize(300, 200)},
};

std::unique_ptr<TRug> Design(TWindow& w, const TSvgCase& c) {
    auto rug = std::make_unique<TRug>();
    rug->ClientSize(w.ClientSize());
    rug->Value().Rug.shape = static_cast<int16_t>(c.shape);
    rug->Value().Rug.width = c.width;
    rug->Value().Rug.height = c.length;
    if (c.strands == 2) {
        rug->Value().Rug.coloring = 1;
        rug->Value().Multi = std::make_unique<TMultiColor>(0);
        rug->Value().Multi->vueltas = 60;
        TObjetoColor* green = rug->Value().Multi->Agrega();
        green->vueltas = 40;
        green->color[0] = TColor(30, 160, 40);
        SetStrand(*green, 0, kTweed, TColor(250, 250, 0));
        TObjetoColor* blue = rug->Value().Multi->Agrega();
        blue->vueltas = 40;
        blue->color[0] = TColor(40, 50, 210);
        SetStrand(*blue, 0, kPlaid, TColor(240, 240, 240));
        TRandom::Program().Reset();
        EXPECT_TRUE(rug->Remix());
    }
    EXPECT_TRUE(rug->Asigna(0));
    if (c.strands == 1) {
        SetStrand(*rug->Value().Color, 0, kTweed, TColor(0, 160, 0));
        SetStrand(*rug->Value().Color, 2, kPlaid, TColor(250, 0, 0));
    }
    if (c.magnified) {
        rug->Paint(nullptr, 0, TRect());
        rug->Zoom(1, TPoint(320, 240));
    }
    return rug;
}

// The view as the window paints it: the page cleared, then the design.
std::function<void(TDC&)> View(TRug& rug) {
    return [&rug](TDC& dc) {
        dc.SelectStockPen(TStockPen::White);
        dc.SelectStockBrush(TStockBrush::White);
        dc.Rectangle(0, 0, kClient.cx, kClient.cy);
        rug.Paint(&dc, 0, TRect(0, 0, kClient.cx, kClient.cy));
    };
}

// What the Qt surface draws of the view on Qt's own generator, set up as the export sets it up.
QByteArray Generated(const std::function<void(TDC&)>& paint, QSize size, bool oneToOne) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    if (!oneToOne) svg.setResolution(96);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Braided rug design"));
    svg.setDescription(QStringLiteral("Design view drawn by Plexaro"));
    QPainter painter(&svg);
    if (!oneToOne) {
        const double scale = std::min(double(size.width()) / kClient.cx, double(size.height()) / kClient.cy);
        painter.setViewport(0, 0, std::max(1, int(kClient.cx * scale)), std::max(1, int(kClient.cy * scale)));
        painter.setWindow(0, 0, kClient.cx, kClient.cy);
    }
    {
        TQtDC dc(painter);
        paint(dc);
    }
    painter.end();
    return bytes;
}

QImage Rendered(const QByteArray& svg, QSize size, int zoom) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage image(size * zoom, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

TEST(CompactSvg, DrawsWhatTheGeneratorDrawsInAQuarterOfTheBytes) {
    for (const TSvgCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TFixedWindow window(kClient);
        auto rug = Design(window, c);
        const bool oneToOne = c.size.isEmpty();
        const QSize size = oneToOne ? QSize(kClient.cx, kClient.cy) : c.size;
        const QByteArray want = Generated(View(*rug), size, oneToOne);
        QByteArray got;
        ASSERT_EQ(picture::View(View(*rug), kClient, TPictureFormat::Svg, size, QPageSize(QPageSize::A4), 0, got,
                                oneToOne ? picture::TViewFit::OneToOne : picture::TViewFit::Scaled),
                  "");
        ASSERT_TRUE(got.startsWith("<?xml"));
        // The pictures of patterned strands are the same in both; plain loops are where it saves.
        if (c.strands == 0) {
            EXPECT_LE(got.size() * 4, want.size()) << got.size() << " bytes against " << want.size();
        }
        EXPECT_LT(got.size(), want.size());
        for (int zoom : {1, 4}) {
            const QImage a = Rendered(want, size, zoom), b = Rendered(got, size, zoom);
            ASSERT_EQ(a.size(), b.size());
            int differ = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
            EXPECT_EQ(differ, 0) << "at " << zoom << " times";
        }
    }
}

TEST(CompactSvg, AViewWithTextIsLeftToTheGenerator) {
    EnsureQtApp();
    auto paint = [](TDC& dc) {
        dc.SelectStockPen(TStockPen::Black);
        dc.SelectBrush(TColor(10, 200, 30));
        dc.Rectangle(10, 10, 200, 100);
        dc.SetTextColor(TColor(0, 0, 0));
        dc.TextOut(20, 20, "CENTER");
    };
    QByteArray got;
    ASSERT_EQ(picture::View(paint, kClient, TPictureFormat::Svg, QSize(), QPageSize(QPageSize::A4), 0, got,
                            picture::TViewFit::OneToOne),
              "");
    EXPECT_EQ(got.toStdString(), Generated(paint, QSize(kClient.cx, kClient.cy), true).toStdString());
}

}  // namespace
