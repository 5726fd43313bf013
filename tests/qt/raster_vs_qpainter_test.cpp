// Our rasteriser against QPainter (one-pixel cosmetic pen, solid brush, even-odd, no
// antialiasing) on the same random polygons. The two one-pixel pens place a line's pixels by
// different rules, so pixels either pen covers may differ. Every other pixel is decided by the
// fill alone, and there the two agree except at one kind of tie: a pixel whose centre lies
// exactly on an edge that runs down to the left, which QPainter puts on the other side of that
// edge (its crossing lands a fraction to the right of the exact one).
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

// As the QPainter surface draws a loop: a cosmetic one-pixel pen with square caps and mitred
// joins over a solid brush.
QImage DrawQt(const std::vector<TPoint>& p, bool fill) {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(kBlack);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor::fromRgb(kPen)};
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(fill ? QBrush(QColor::fromRgb(kFill)) : QBrush());
    QPolygon poly(int(p.size()));
    for (size_t i = 0; i < p.size(); ++i) poly.setPoint(int(i), p[i].x, p[i].y);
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

// How the centre of pixel (x, y) lies on the outline's edges: on none, only on edges that run
// down to the left, or on some other edge. Exact: doubled coordinates in integers.
enum class Tie { None, DownLeft, Other };

Tie CentreOnEdge(const std::vector<TPoint>& p, int x, int y) {
    const int64_t X2 = 2 * x + 1, Y2 = 2 * y + 1;
    Tie tie = Tie::None;
    for (size_t i = 0; i < p.size(); ++i) {
        int64_t ax = p[i].x, ay = p[i].y, bx = p[(i + 1) % p.size()].x, by = p[(i + 1) % p.size()].y;
        if (by < ay) std::swap(ax, bx), std::swap(ay, by);
        if (!(2 * ay < Y2 && Y2 < 2 * by)) continue;
        const int64_t dy = by - ay, dx = bx - ax;
        if (2 * ax * dy + (Y2 - 2 * ay) * dx != X2 * dy) continue;
        if (dx >= 0) return Tie::Other;
        tie = Tie::DownLeft;
    }
    return tie;
}

struct Tally {
    int64_t pixels = 0, differ = 0, differOnBorder = 0, border = 0, ties = 0, differAtTies = 0;
};

// Compares one polygon pixel by pixel; fails on a difference off both borders that is no
// down-left tie.
void Compare(const std::vector<TPoint>& p, Tally& tally, int iter) {
    const QImage qt = DrawQt(p, true), ours = DrawOurs(p, true);
    const QImage qtBorder = DrawQt(p, false), ourBorder = DrawOurs(p, false);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool border = qtBorder.pixel(x, y) != kBlack || ourBorder.pixel(x, y) != kBlack;
            const bool differ = qt.pixel(x, y) != ours.pixel(x, y);
            ++tally.pixels;
            tally.differ += differ;
            tally.border += border;
            if (border) {
                tally.differOnBorder += differ;
                continue;
            }
            const Tie tie = CentreOnEdge(p, x, y);
            if (tie == Tie::DownLeft) {
                ++tally.ties;
                tally.differAtTies += differ;
                continue;
            }
            ASSERT_FALSE(differ) << "polygon " << iter << ", pixel " << x << "," << y;
        }
}

void Report(const char* what, const Tally& t) {
    auto share = [](int64_t a, int64_t b) { return b ? 100.0 * double(a) / double(b) : 0.0; };
    std::cout << what << ": " << t.pixels << " pixels, " << t.differ << " differ (" << share(t.differ, t.pixels)
              << " %); " << t.differOnBorder << " of them on a border (" << share(t.differOnBorder, t.differ)
              << " %), whose pixels are " << share(t.border, t.pixels) << " % of all; " << t.differAtTies
              << " at " << t.ties << " down-left ties\n";
    ::testing::Test::RecordProperty(std::string(what) + "_differ_percent", std::to_string(share(t.differ, t.pixels)));
}

class RasterVsQPainter : public ::testing::Test {
protected:
    std::mt19937 rng{20261223};
    int Coord(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
};

// Any outline: self-crossing, repeated points, level and upright edges, points off the image.
TEST_F(RasterVsQPainter, RandomPolygonsDifferOnlyOnBordersAndDownLeftTies) {
    Tally tally;
    for (int iter = 0; iter < 10000; ++iter) {
        const int n = Coord(0, 3) == 0 ? Coord(1, 4) : Coord(5, 9);
        std::vector<TPoint> p;
        for (int i = 0; i < n; ++i) {
            const int kind = Coord(0, 19);
            if (!p.empty() && kind == 0)
                p.push_back(p.back());
            else if (kind == 1)
                p.emplace_back(Coord(0, 1) ? 32767 : -32768, Coord(-4, kSize + 4));  // 16-bit extremes
            else if (kind == 2)
                p.emplace_back(Coord(-4, kSize + 4), Coord(0, 1) ? 32767 : -32768);
            else
                p.emplace_back(Coord(-6, kSize + 6), Coord(-6, kSize + 6));
        }
        Compare(p, tally, iter);
        if (HasFatalFailure()) return;
    }
    Report("random polygons", tally);
    // The pens disagree on a good part of every sloped edge; the fills only at those ties.
    EXPECT_GT(tally.differOnBorder, 0);
    EXPECT_GT(tally.differAtTies, 0);
}

// Braid loops as the layouts make them: the loop template, either way up, at scales from a
// large design's fraction of a pixel per unit to the magnified view, turned about its anchor.
TEST_F(RasterVsQPainter, BraidLoopsDifferOnlyOnBordersAndDownLeftTies) {
    static const double kLoop[5][2] = {{0, 0}, {50, 0}, {65, -20}, {40, -30}, {15, -20}};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Tally tally;
    for (int iter = 0; iter < 10000; ++iter) {
        const double zoom = 0.02 + 0.4 * unit(rng), turn = 6.283185307179586 * unit(rng);
        const double flip = Coord(0, 1) ? 1.0 : -1.0, ax = Coord(0, kSize - 1), ay = Coord(0, kSize - 1);
        std::vector<TPoint> p;
        for (const auto& q : kLoop) {
            const double u = q[0] * zoom, v = q[1] * zoom * flip;
            p.emplace_back(int(ax + u * std::cos(turn) - v * std::sin(turn)), int(ay + u * std::sin(turn) + v * std::cos(turn)));
        }
        Compare(p, tally, iter);
        if (HasFatalFailure()) return;
    }
    Report("braid loops", tally);
}

}  // namespace
