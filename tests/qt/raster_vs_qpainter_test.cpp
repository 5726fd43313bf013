// Our rasteriser against QPainter (one-pixel cosmetic pen, solid brush, even-odd, no
// antialiasing) on the same random polygons and braid loops.
//
// The two one-pixel pens place a line's pixels by different rules, so pixels either pen covers
// may differ. QPainter also samples the fill at (x + ½, y + ½), taking the points as pixel
// corners, where we sample it at the point (x, y) itself; but every pixel where that decides lies
// under one pen or the other. So off both pens the pixels agree, whether QPainter fills the same
// outline or the outline moved by half a pixel, as the Qt surface fills through a painter.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <iostream>
#include <random>
#include <vector>

#include "platform/raster.h"

namespace {

constexpr QRgb kBlack = 0xFF000000u, kPen = 0xFFFF0000u, kFill = 0xFF00FF00u;
constexpr int kSize = 32;

// QPainter as the QPainter surface used to draw a loop: a cosmetic one-pixel pen with square
// caps and mitred joins over a solid brush. shift moves the fill's outline by half a pixel.
QImage DrawQt(const std::vector<TPoint>& p, bool pen, bool fill, bool shift) {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(kBlack);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double d = shift ? 0.5 : 0.0;
    if (fill) {
        QPolygonF poly;
        for (TPoint q : p) poly << QPointF(q.x + d, q.y + d);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(kFill));
        painter.drawPolygon(poly, Qt::OddEvenFill);
    }
    if (pen) {
        QPen qpen{QColor::fromRgb(kPen)};
        qpen.setWidth(1);
        qpen.setCosmetic(true);
        qpen.setCapStyle(Qt::SquareCap);
        qpen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(qpen);
        painter.setBrush(Qt::NoBrush);
        QPolygon poly;
        for (TPoint q : p) poly << QPoint(q.x, q.y);
        painter.drawPolygon(poly, Qt::OddEvenFill);
    }
    return img;
}

// Pen and brush in one call, as the surface draws a loop.
QImage DrawQtLoop(const std::vector<TPoint>& p) {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(kBlack);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen qpen{QColor::fromRgb(kPen)};
    qpen.setWidth(1);
    qpen.setCosmetic(true);
    qpen.setCapStyle(Qt::SquareCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(qpen);
    painter.setBrush(QColor::fromRgb(kFill));
    QPolygon poly;
    for (TPoint q : p) poly << QPoint(q.x, q.y);
    painter.drawPolygon(poly, Qt::OddEvenFill);
    return img;
}

QImage DrawOurs(const std::vector<TPoint>& p, bool fill) {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(kBlack);
    const raster::Target t{reinterpret_cast<uint32_t*>(img.bits()), kSize, kSize, int(img.bytesPerLine() / 4)};
    raster::Brush brush;
    brush.kind = fill ? raster::Brush::Solid : raster::Brush::Hollow;
    brush.colour = kFill;
    raster::Polygon(t, p.data(), int(p.size()), raster::Pen{raster::Pen::Solid, kPen}, brush);
    return img;
}

struct Tally {
    int64_t pixels = 0, border = 0, differ = 0, differOnBorder = 0;
};

void Report(const char* what, const Tally& t) {
    auto share = [](int64_t a, int64_t b) { return b ? 100.0 * double(a) / double(b) : 0.0; };
    std::cout << what << ": " << t.pixels << " pixels, " << t.differ << " differ (" << share(t.differ, t.pixels)
              << " %): " << t.differOnBorder << " on a pen's pixels (which are " << share(t.border, t.pixels)
              << " % of all; " << share(t.differOnBorder, t.border) << " % of them differ)\n";
    ::testing::Test::RecordProperty(std::string(what) + " differ %", std::to_string(share(t.differ, t.pixels)));
}

// Compares QPainter's pixels with ours for one outline: they may differ only where a pen is.
void Compare(const std::vector<TPoint>& p, bool moved, Tally& tally, int iter) {
    const QImage qt = moved ? DrawQt(p, true, true, true) : DrawQtLoop(p), ours = DrawOurs(p, true);
    const QImage qtPen = DrawQt(p, true, false, false), ourPen = DrawOurs(p, false);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool border = qtPen.pixel(x, y) != kBlack || ourPen.pixel(x, y) != kBlack;
            const bool differ = qt.pixel(x, y) != ours.pixel(x, y);
            ++tally.pixels;
            tally.border += border;
            tally.differ += differ;
            tally.differOnBorder += differ && border;
            ASSERT_TRUE(border || !differ) << "polygon " << iter << " at " << x << "," << y;
        }
}

class RasterVsQPainter : public ::testing::Test {
protected:
    std::mt19937 rng{20261223};
    int Coord(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // Any outline: self-crossing, repeated points, level and upright edges, points off the image
    // and at the ends of the 16-bit range.
    std::vector<TPoint> RandomPolygon() {
        const int n = Coord(0, 3) == 0 ? Coord(1, 4) : Coord(5, 9);
        std::vector<TPoint> p;
        for (int i = 0; i < n; ++i) {
            const int kind = Coord(0, 19);
            if (!p.empty() && kind == 0)
                p.push_back(p.back());
            else if (kind == 1)
                p.emplace_back(Coord(0, 1) ? 32767 : -32768, Coord(-4, kSize + 4));
            else if (kind == 2)
                p.emplace_back(Coord(-4, kSize + 4), Coord(0, 1) ? 32767 : -32768);
            else
                p.emplace_back(Coord(-6, kSize + 6), Coord(-6, kSize + 6));
        }
        return p;
    }

    // A braid loop as the layouts make it: the loop template, either way up, at scales from a
    // large design's fraction of a pixel per unit to the magnified view, turned about its anchor.
    std::vector<TPoint> BraidLoop() {
        static const double kLoop[5][2] = {{0, 0}, {50, 0}, {65, -20}, {40, -30}, {15, -20}};
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double zoom = 0.02 + 0.4 * unit(rng), turn = 6.283185307179586 * unit(rng);
        const double flip = Coord(0, 1) ? 1.0 : -1.0, ax = Coord(0, kSize - 1), ay = Coord(0, kSize - 1);
        std::vector<TPoint> p;
        for (const auto& q : kLoop) {
            const double u = q[0] * zoom, v = q[1] * zoom * flip;
            p.emplace_back(int(ax + u * std::cos(turn) - v * std::sin(turn)),
                           int(ay + u * std::sin(turn) + v * std::cos(turn)));
        }
        return p;
    }
};

TEST_F(RasterVsQPainter, PixelsDifferOnlyWhereAPenIs) {
    struct Case {
        const char* name;
        bool loops, moved;
    };
    const Case cases[] = {{"random polygons", false, false},
                          {"braid loops", true, false},
                          {"random polygons, QPainter's fill moved by half a pixel", false, true},
                          {"braid loops, QPainter's fill moved by half a pixel", true, true}};
    for (const Case& c : cases) {
        Tally tally;
        for (int iter = 0; iter < 6000; ++iter) {
            Compare(c.loops ? BraidLoop() : RandomPolygon(), c.moved, tally, iter);
            if (HasFatalFailure()) return;
        }
        Report(c.name, tally);
        EXPECT_GT(tally.differOnBorder, 0) << c.name;  // the pens disagree on part of every sloped edge
    }
}

}  // namespace
