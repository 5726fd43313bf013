// The Qt surface on an image: shapes reach the rasteriser while the painter maps one to one, and
// the painter draws them, with the latest pen and brush, whenever it does not.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/painted_area.h"
#include "platform/qt/qt_dc.h"
#include "platform/raster.h"

namespace {

// Every fixed shape in Draw fits in this square: the furthest coordinate is 38. Once moved by 20,
// the loop's point at x = 22 lands at 42 and is cut off by the edge.
constexpr int kSize = 40;

// Red is i * 4, from 0 to 252, so no two of the 64 pixels are alike and a shifted pattern shows.
// Blue wraps in its byte: i = 37 gives 259, stored as 3.
TBitmap Tile() {
    TBitmap b;
    for (int i = 0; i < 64; ++i) b.pixels[size_t(i)] = TColor(uint8_t(i * 4), uint8_t(255 - i * 3), uint8_t(i * 7));
    return b;
}

const std::vector<TPoint> kLoop = {{3, 20}, {18, 20}, {22, 14}, {15, 11}, {7, 14}};
const std::vector<TPoint> kArrow = {{30, 5}, {38, 12}, {30, 19}};

// What the layouts and the panel do to a surface: pens and brushes of every kind, then shapes.
void Draw(TDC& dc) {
    dc.SelectPen(TColor(200, 10, 10));
    dc.SelectBrush(TColor(10, 200, 10));
    dc.Polygon(kLoop.data(), int(kLoop.size()));
    // No pen is selected here, so the arrow keeps the red pen of the loop.
    // ShapesOnAnImageAreTheRasterisers repeats this sequence by hand and has to change together
    // with it.
    dc.SelectPatternBrush(Tile());
    dc.Polygon(kArrow.data(), int(kArrow.size()));
    dc.SelectPen(TColor(10, 10, 200));  // the pattern brush stays
    dc.Rectangle(4, 24, 20, 36);
    dc.SelectStockPen(TStockPen::White);
    dc.SelectStockBrush(TStockBrush::Hollow);
    dc.Rectangle(22, 24, 38, 36);
    dc.SelectStockPen(TStockPen::Black);
    dc.SelectStockBrush(TStockBrush::White);
    dc.Rectangle(26, 27, 34, 33);
}

// Images to be compared start from the same background, so a difference can only come from what
// was drawn.
QImage Blank(QImage::Format f = QImage::Format_RGB32) {
    QImage img(kSize, kSize, f);
    img.fill(QColor(90, 60, 30));
    return img;
}

raster::Target Target(QImage& img) {
    // The target borrows the image's pixels, so the image must outlive it. The last field is the
    // row stride in pixels, bytes divided by 4, which holds only for 32-bit formats.
    return {reinterpret_cast<uint32_t*>(img.bits()), img.width(), img.height(), int(img.bytesPerLine() / 4)};
}

TEST(QtDCDirect, ShapesOnAnImageAreTheRasterisers) {
    QImage got = Blank();
    {
        QPainter painter(&got);
        TQtDC dc(painter, &got);
        Draw(dc);
    }
    QImage want = Blank();
    const raster::Target t = Target(want);
    // The colours are those of Draw written as opaque 32-bit values: TColor(200, 10, 10) is C8,
    // 0A, 0A after the FF byte.
    raster::Pen red{raster::Pen::Solid, 0xFFC80A0Au}, blue{raster::Pen::Solid, 0xFF0A0AC8u};
    raster::Pen white{raster::Pen::Solid, 0xFFFFFFFFu}, black{raster::Pen::Solid, 0xFF000000u};
    raster::Brush green{raster::Brush::Solid, 0xFF0AC80Au, {}}, tile{raster::Brush::Pattern, 0, {}};
    // The top byte is set to FF so that the pattern's pixels are opaque like the solid colours.
    for (int i = 0; i < 64; ++i) tile.pattern[i] = 0xFF000000u | Tile().pixels[size_t(i)].Rgb();
    raster::Brush hollow{raster::Brush::Hollow, 0, {}}, whiteBrush{raster::Brush::Solid, 0xFFFFFFFFu, {}};
    raster::Polygon(t, kLoop.data(), int(kLoop.size()), red, green);
    raster::Polygon(t, kArrow.data(), int(kArrow.size()), red, tile);
    // The blue rectangle still has the tile, because changing the pen in Draw leaves the selected
    // brush alone.
    raster::Rectangle(t, 4, 24, 20, 36, blue, tile);
    raster::Rectangle(t, 22, 24, 38, 36, white, hollow);
    raster::Rectangle(t, 26, 27, 34, 33, black, whiteBrush);
    EXPECT_EQ(got, want);
}

// Random shapes of every kind leave the same pixels as the surface's painter draws, on a 32-bit
// image and on a premultiplied one: every image target keeps one set of pixel rules.
TEST(QtDCDirect, SamePixelsAsTheQtSurface) {
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage got(96, 80, QImage::Format_RGB32), want(96, 80, format);
        got.fill(QColor(16, 32, 48));
        want.fill(QColor(16, 32, 48));
        QPainter gp(&got), wp(&want);
        TQtDC image(gp, &got);
        TQtDC qt(wp);  // the painter draws every shape
        // The generator restarts from the same seed for each format, so both rounds draw the same
        // sequence of shapes.
        std::mt19937 random(777);
        auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        for (int shape = 0; shape < 400; ++shape) {
            // All random values are drawn once per shape, before the loop over the two surfaces;
            // drawing them inside it would give each surface a different shape.
            const TColor pen(coord(0, 255), coord(0, 255), coord(0, 255)),
                brush(coord(0, 255), coord(0, 255), coord(0, 255));
            // Shapes 4, 9, 14 and so on invert. They are forced to kind 2, the hollow brush, so
            // that only outlines are inverted.
            const bool invert = shape % 5 == 4;
            const int kind = invert ? 2 : coord(0, 3), n = coord(1, 7);
            std::vector<TPoint> pts;
            // Points run past all four edges of the 96 by 80 image, which brings clipping into
            // play. With n from 1 to 7, polygons of one or two points occur too.
            for (int i = 0; i < n; ++i) pts.emplace_back(coord(-20, 115), coord(-20, 100));
            // A width or height of 0 is possible, so empty rectangles are compared as well.
            const int l = coord(-10, 100), t = coord(-10, 85), r = l + coord(0, 40), b = t + coord(0, 40);
            for (TDC* dc : {static_cast<TDC*>(&image), static_cast<TDC*>(&qt)}) {
                dc->SelectPen(pen);
                if (kind == 0) dc->SelectBrush(brush);
                if (kind == 1) dc->SelectPatternBrush(Tile());
                if (kind == 2) dc->SelectStockBrush(TStockBrush::Hollow);
                if (kind == 3) dc->SelectStockBrush(TStockBrush::White);
                // The mode is set for every shape, since an earlier Invert would otherwise carry
                // over to the next one.
                dc->SetRop(invert ? TRop::Invert : TRop::CopyPen);
                if (shape % 2 == 0)
                    dc->Polygon(pts.data(), n);
                else
                    dc->Rectangle(l, t, r, b);
            }
        }
        gp.end();
        wp.end();
        // QImages of different formats never compare equal, so the premultiplied picture is
        // converted first.
        EXPECT_EQ(got, want.convertToFormat(QImage::Format_RGB32)) << format;
    }
}

// Whenever the rasteriser cannot serve the image, the picture is the QPainter surface's, drawn
// with the pens and brushes selected while nothing reached the painter.
TEST(QtDCDirect, PainterDrawsWhenItDoesNotMapOneToOne) {
    struct Case {
        std::string name;
        QImage::Format format;
        std::function<void(QPainter&)> setUp;
    };
    // The first three cases change the painter's mapping or clip on a 32-bit RGB image; the last
    // two leave the painter alone and change the format.
    const Case cases[] = {
        {"moved", QImage::Format_RGB32, [](QPainter& p) { p.translate(3, -2); }},
        {"scaled window", QImage::Format_RGB32,
         [](QPainter& p) {
             // 80 logical units fall on 40 pixels, so shapes come out at half size: the corner
             // (22, 24) lands at (11, 12).
             p.setWindow(0, 0, 80, 80);
             p.setViewport(0, 0, kSize, kSize);
         }},
        {"clipped", QImage::Format_RGB32, [](QPainter& p) { p.setClipRect(5, 5, 20, 25); }},
        {"premultiplied image", QImage::Format_ARGB32_Premultiplied, [](QPainter&) {}},
        {"16-bit image", QImage::Format_RGB16, [](QPainter&) {}},
    };
    for (const Case& c : cases) {
        QImage got = Blank(c.format), want = Blank(c.format);
        {
            QPainter painter(&got);
            c.setUp(painter);
            TQtDC dc(painter, &got);
            Draw(dc);
        }
        {
            QPainter painter(&want);
            c.setUp(painter);
            // Without the image argument the surface has only the painter to draw with, which
            // makes this the reference picture.
            TQtDC dc(painter);
            Draw(dc);
        }
        EXPECT_EQ(got, want) << c.name;
    }
}

// A painter moved after shapes went to the rasteriser still draws with the latest selections.
TEST(QtDCDirect, PainterMovedMidwayUsesTheLatestPenAndBrush) {
    QImage got = Blank(), want = Blank();
    {
        QPainter painter(&got);
        TQtDC dc(painter, &got);
        dc.SelectPen(TColor(1, 2, 3));
        dc.SelectBrush(TColor(4, 5, 6));
        dc.Rectangle(0, 0, 10, 10);
        dc.SelectPen(TColor(200, 0, 100));
        dc.SelectPatternBrush(Tile());
        // This covers the first rectangle exactly, border and inside, so the expected picture
        // needs only this one.
        dc.Rectangle(0, 0, 10, 10);
        // From here the mapping is no longer one to one. The pen and pattern brush were selected
        // before the move and must still apply to the loop.
        painter.translate(20, 20);
        dc.Polygon(kLoop.data(), int(kLoop.size()));
    }
    {
        QPainter painter(&want);
        const raster::Target t = Target(want);
        raster::Brush tile{raster::Brush::Pattern, 0, {}};
        for (int i = 0; i < 64; ++i) tile.pattern[i] = 0xFF000000u | Tile().pixels[size_t(i)].Rgb();
        // The expected rectangle is written straight into the pixels at its unmoved place; only
        // the loop is drawn through the moved painter.
        raster::Rectangle(t, 0, 0, 10, 10, raster::Pen{raster::Pen::Solid, 0xFFC80064u}, tile);
        painter.translate(20, 20);
        TQtDC dc(painter, &want);
        dc.SelectPen(TColor(200, 0, 100));
        dc.SelectPatternBrush(Tile());
        dc.Polygon(kLoop.data(), int(kLoop.size()));
    }
    EXPECT_EQ(got, want);
}

// The magnifier's outline: inverting it twice gives the picture back, in every mode.
TEST(QtDCDirect, InvertedOutlineDrawnTwiceRestoresThePicture) {
    for (bool moved : {false, true}) {
        QImage img = Blank();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) img.setPixel(x, y, qRgb(x * 6, y * 6, (x * y) & 0xFF));
        // The copy shares its pixels with img until img is next written to, and then keeps the old
        // ones.
        const QImage before = img;
        QPainter painter(&img);
        if (moved) painter.translate(1, 1);
        TQtDC dc(painter, &img);
        dc.SetRop(TRop::Invert);
        dc.SelectStockBrush(TStockBrush::Hollow);
        dc.Rectangle(5, 5, 30, 25);
        dc.Polygon(kLoop.data(), int(kLoop.size()));
        painter.end();
        // Without this check, a surface that drew nothing at all would pass the comparison at the
        // end.
        EXPECT_NE(img, before) << moved;
        painter.begin(&img);
        // QPainter::begin resets the transformation, so the move must be repeated for the second
        // outlines to fall on the first.
        if (moved) painter.translate(1, 1);
        TQtDC again(painter, &img);
        again.SetRop(TRop::Invert);
        again.SelectStockBrush(TStockBrush::Hollow);
        // The shapes come in the opposite order to the first pass. Inversions can be applied in
        // any order, so pixels where the outlines cross are restored too.
        again.Polygon(kLoop.data(), int(kLoop.size()));
        again.Rectangle(5, 5, 30, 25);
        painter.end();
        EXPECT_EQ(img, before) << moved;
    }
}

// A design's loops handed over with their colour, told as changed only where it is, as the
// drawing tells them, leave what selecting the pen and the brush for each and drawing its polygon
// leaves: on the canvas with its record of painted pixels, on a plain image, through the painter,
// and at twice the pixels; small loops and larger, partly outside, with pattern loops between.
TEST(QtDCDirect, LoopsWithTheirColourDrawAsSelectedOnes) {
    struct Case {
        const char* name;
        bool image, record;
        double ratio;
    };
    const Case cases[] = {
        {"canvas", true, true, 1.0},
        {"image", true, false, 1.0},
        {"painter", false, false, 1.0},
        {"canvas at twice the pixels", true, true, 2.0},
    };
    for (const Case& c : cases) {
        const int w = int(96 * c.ratio), h = int(80 * c.ratio);
        QImage got(w, h, QImage::Format_RGB32), want(w, h, QImage::Format_RGB32);
        got.fill(Qt::white);
        want.fill(Qt::white);
        raster::PaintedArea gotRecord, wantRecord;
        gotRecord.Reset(w, h);
        wantRecord.Reset(w, h);
        QPainter gp(&got), wp(&want);
        TQtDC loops(gp, c.image ? &got : nullptr, c.ratio, c.record ? &gotRecord : nullptr);
        TQtDC selected(wp, c.image ? &want : nullptr, c.ratio, c.record ? &wantRecord : nullptr);
        std::mt19937 random(4242);
        auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        const TColor palette[] = {TColor(200, 10, 10), TColor(10, 200, 10), TColor(20, 30, 40)};
        bool first = true, patternBefore = false;
        TColor last;
        for (int loop = 0; loop < 800; ++loop) {
            const int spread = loop % 3 == 0 ? 12 : 3, cx = coord(-4, 100), cy = coord(-4, 84);
            TPoint pts[5];
            for (TPoint& p : pts) p = TPoint(cx + coord(0, spread), cy + coord(0, spread));
            if (loop % 97 == 50) {
                // A loop of a pattern strand, as the drawing selects it.
                for (TQtDC* dc : {&loops, &selected}) {
                    dc->SelectPen(palette[0]);
                    dc->SelectPatternBrush(Tile());
                    dc->Polygon(pts, 5);
                }
                patternBefore = true;
                continue;
            }
            const TColor colour = palette[coord(0, 2)];
            loops.LoopPolygon(pts, 5, colour, first || patternBefore || !(colour == last));
            selected.SelectPen(colour);
            selected.SelectBrush(colour);
            selected.Polygon(pts, 5);
            first = patternBefore = false;
            last = colour;
        }
        gp.end();
        wp.end();
        EXPECT_EQ(got, want) << c.name;
    }
}

}  // namespace
