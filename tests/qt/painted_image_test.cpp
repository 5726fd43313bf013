// The canvas image that remembers what was painted on it: whatever is drawn, paint after paint,
// it holds the pixels a plain surface draws on a plain image, though its white rectangles write
// only what was painted since the image was last all white.
#include "platform/qt/painted_image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>
#include <vector>

#include "canvas.h"
#include "platform/qt/qt_dc.h"

namespace {

constexpr int kW = 96, kH = 72;

TBitmap Tile() {
    TBitmap b;
    for (int i = 0; i < 64; ++i) b.pixels[size_t(i)] = TColor(uint8_t(i * 4), uint8_t(255 - i * 3), uint8_t(i * 7));
    return b;
}

// Shapes of every kind a view draws, chosen by random: loops and rectangles with any pen and
// brush (loops small and large, reaching far off), inverting outlines, white rectangles (a
// clearing, a trim, a white ring), text, pictures and single pixels, some reaching outside the
// image.
void DrawRandom(TDC& dc, std::mt19937& random, int shapes) {
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto colour = [&] { return TColor(uint8_t(coord(0, 255)), uint8_t(coord(0, 255)), uint8_t(coord(0, 255))); };
    const TColor white(255, 255, 255);
    for (int i = 0; i < shapes; ++i) {
        const int kind = coord(0, 19);
        const int l = coord(-10, kW), t = coord(-10, kH), r = l + coord(0, 50), b = t + coord(0, 40);
        dc.SetRop(TRop::CopyPen);
        if (kind <= 7) {
            std::vector<TPoint> pts;
            // Now and then within 4 by 4, as the loops of the largest designs are.
            const int n = coord(1, 6), x = coord(-8, kW), y = coord(-8, kH), spread = coord(0, 2) == 0 ? 3 : 20;
            for (int k = 0; k < n; ++k) pts.emplace_back(x + coord(0, spread), y + coord(0, spread));
            // Now and then a point far off, beyond what a point holds at a screen's resolution.
            if (coord(0, 9) == 0) pts[0] = TPoint(coord(0, 1) ? 20000 : -20000, coord(-10, kH + 10));
            const int paint = coord(0, 3);
            dc.SelectPen(colour());
            if (paint == 0)
                dc.SelectPatternBrush(Tile());
            else if (paint == 1)
                dc.SelectStockBrush(TStockBrush::Hollow);
            else
                dc.SelectBrush(colour());
            if (coord(0, 5) == 0) dc.SetRop(TRop::Invert);
            dc.Polygon(pts.data(), n);
        } else if (kind <= 9) {
            dc.SelectPen(colour());
            if (coord(0, 2) == 0)
                dc.SelectPatternBrush(Tile());
            else
                dc.SelectBrush(colour());
            if (coord(0, 3) == 0) dc.SetRop(TRop::Invert);
            dc.Rectangle(l, t, r, b);
        } else if (kind <= 13) {
            // White, as a clearing or a trim is, with the stock or the own pen and brush; or a
            // white ring with no fill.
            const int how = coord(0, 2);
            if (how == 0) {
                dc.SelectStockPen(TStockPen::White);
                dc.SelectStockBrush(TStockBrush::White);
            } else if (how == 1) {
                dc.SelectPen(white);
                dc.SelectBrush(white);
            } else {
                dc.SelectPen(white);
                dc.SelectStockBrush(TStockBrush::Hollow);
            }
            if (coord(0, 1) == 0)
                dc.Rectangle(0, t, kW, kH + coord(0, 3));  // to the bottom, as the trim
            else
                dc.Rectangle(l, t, r, b);
        } else if (kind <= 15) {
            dc.SelectPen(white);
            dc.SelectBrush(colour());  // a white pen round a fill of colour
            dc.Rectangle(l, t, r, b);
        } else if (kind == 16) {
            dc.SetTextColor(colour());
            dc.TextOut(l, t, "Wj");
        } else if (kind == 17) {
            TPicture p;
            p.width = 3;
            p.height = 2;
            p.pixels = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0x102030, 0x405060};
            dc.StretchPicture(p, TRect(l, t, r, b));
        } else if (kind == 18) {
            dc.SetPixel(coord(0, kW - 1), coord(0, kH - 1), colour());
        } else {
            dc.SelectStockPen(TStockPen::White);
            dc.SelectStockBrush(TStockBrush::White);
            dc.Rectangle(0, 0, kW, kH);  // a whole clearing
        }
    }
}

TEST(PaintedImage, HoldsWhatAPlainSurfaceDrawsPaintAfterPaint) {
    EnsureQtApp();
    struct Case {
        double ratio;
        int shapes;  // per paint
    };
    const Case cases[] = {{1.0, 1}, {1.0, 6}, {1.0, 40}, {2.0, 6}, {1.5, 6}};
    for (const Case& c : cases) {
        const QSize pixels(int(kW * c.ratio), int(kH * c.ratio));
        TPaintedImage painted;
        ASSERT_TRUE(painted.Fit(pixels, c.ratio));
        EXPECT_FALSE(painted.Fit(pixels, c.ratio));  // kept as it is
        QImage plain(pixels, QImage::Format_RGB32);
        plain.fill(Qt::white);
        std::mt19937 a(int(c.ratio * 10) + c.shapes), b = a;
        for (int paint = 0; paint < 300; ++paint) {
            painted.Paint([&](TDC& dc) { DrawRandom(dc, a, c.shapes); });
            {
                QPainter painter(&plain);
                TQtDC dc(painter, &plain, c.ratio);
                DrawRandom(dc, b, c.shapes);
            }
            QImage got = painted.Image();
            got.setDevicePixelRatio(1.0);
            ASSERT_EQ(got, plain) << "ratio " << c.ratio << ", " << c.shapes << " shapes a paint, paint " << paint;
        }
    }
}

// A new size is a new white image, with nothing of the old one remembered.
TEST(PaintedImage, ANewSizeStartsWhite) {
    EnsureQtApp();
    TPaintedImage painted;
    painted.Fit(QSize(20, 10), 1.0);
    auto fill = [&](TColor c) {
        painted.Paint([&](TDC& dc) {
            dc.SelectPen(c);
            dc.SelectBrush(c);
            dc.Rectangle(0, 0, 40, 30);
        });
    };
    fill(TColor(1, 2, 3));
    ASSERT_TRUE(painted.Fit(QSize(40, 30), 1.0));
    QImage white(40, 30, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(painted.Image(), white);
    fill(TColor(4, 5, 6));
    painted.Paint([&](TDC& dc) {
        dc.SelectStockPen(TStockPen::White);
        dc.SelectStockBrush(TStockBrush::White);
        dc.Rectangle(0, 0, 40, 30);
    });
    EXPECT_EQ(painted.Image(), white);
}

}  // namespace
