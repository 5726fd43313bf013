// Pixel tests of the Qt drawing surface: pens, brushes, rectangles, polygons and the inverting pen.
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "canvas.h"

namespace {

// Both ways the surface draws on an image: straight into a 32-bit image's pixels, and through
// the painter on an image of another format. Every pixel rule holds for both.
const auto kPaths = ::testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied);

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Case, QImage::Format>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == QImage::Format_RGB32 ? "_direct" : "_painter");
}

constexpr QRgb kBack = 0xff102030;
const TColor kPen(200, 10, 10);
const TColor kBrush(10, 180, 40);

// A tile whose 64 pixels all differ, so that any shift of the pattern shows.
TBitmap DistinctTile() {
    TBitmap b;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) b.SetPixel(x, y, TColor(x * 30 + 5, y * 30 + 5, (x + y) * 11));
    return b;
}

enum class PenKind { Solid, White, Black };
enum class BrushKind { Solid, White, Hollow };

struct RectCase {
    const char* name;
    int l, t, r, b;
    PenKind pen;
    BrushKind brush;
};

// What the half-open rectangle must leave at (x, y): the border one pixel wide just inside
// (l, t, r, b), the brush inside it, and nothing outside.
QRgb Expected(const RectCase& c, int x, int y) {
    const QRgb pen = c.pen == PenKind::Solid ? Rgb(kPen) : c.pen == PenKind::White ? 0xffffffff : 0xff000000;
    const QRgb brush = c.brush == BrushKind::Solid ? Rgb(kBrush) : c.brush == BrushKind::White ? 0xffffffff : kBack;
    if (x < c.l || x >= c.r || y < c.t || y >= c.b) return kBack;
    if (x == c.l || x == c.r - 1 || y == c.t || y == c.b - 1) return pen;
    return brush;
}

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class RectangleTest : public ::testing::TestWithParam<std::tuple<RectCase, QImage::Format>> {};

TEST_P(RectangleTest, CoversExactlyTheHalfOpenRectangle) {
    const RectCase& c = std::get<0>(GetParam());
    TCanvas cv(40, 30, kBack, std::get<1>(GetParam()));
    switch (c.pen) {
        case PenKind::Solid: cv.dc->SelectPen(kPen); break;
        case PenKind::White: cv.dc->SelectStockPen(TStockPen::White); break;
        case PenKind::Black: cv.dc->SelectStockPen(TStockPen::Black); break;
    }
    switch (c.brush) {
        case BrushKind::Solid: cv.dc->SelectBrush(kBrush); break;
        case BrushKind::White: cv.dc->SelectStockBrush(TStockBrush::White); break;
        case BrushKind::Hollow: cv.dc->SelectStockBrush(TStockBrush::Hollow); break;
    }
    cv.dc->Rectangle(c.l, c.t, c.r, c.b);
    cv.Finish();
    const std::map<QRgb, char> legend{
        {kBack, '.'}, {Rgb(kPen), 'P'}, {Rgb(kBrush), 'B'}, {0xffffffff, 'W'}, {0xff000000, 'K'}};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(cv.At(x, y), Expected(c, x, y))
                << "at " << x << "," << y << Map(cv.image, QRect(0, 0, 40, 30), legend);
}

INSTANTIATE_TEST_SUITE_P(
    Surface, RectangleTest,
    ::testing::Combine(::testing::Values(RectCase{"solid", 5, 6, 20, 15, PenKind::Solid, BrushKind::Solid},
                                         RectCase{"stock_white", 0, 0, 40, 30, PenKind::White, BrushKind::White},
                                         RectCase{"black_pen_white_brush", 3, 4, 9, 8, PenKind::Black,
                                                  BrushKind::White},
                                         RectCase{"hollow", 2, 2, 30, 25, PenKind::Solid, BrushKind::Hollow},
                                         RectCase{"two_by_two", 7, 7, 9, 9, PenKind::Solid, BrushKind::Solid},
                                         RectCase{"one_column", 10, 3, 11, 20, PenKind::Solid, BrushKind::Solid},
                                         RectCase{"one_row", 4, 12, 25, 13, PenKind::Black, BrushKind::Solid},
                                         RectCase{"partly_outside", -5, -5, 6, 4, PenKind::Solid, BrushKind::Solid},
                                         RectCase{"empty", 8, 8, 8, 20, PenKind::Solid, BrushKind::Solid},
                                         RectCase{"reversed", 20, 20, 10, 10, PenKind::Solid, BrushKind::Solid}),
                       kPaths),
    CaseName<RectCase>);

struct PolygonCase {
    const char* name;
    std::vector<TPoint> points;
    std::vector<TPoint> inside;   // pixels the brush must fill
    std::vector<TPoint> outside;  // pixels that must stay untouched
};

void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

class PolygonTest : public ::testing::TestWithParam<std::tuple<PolygonCase, QImage::Format>> {};

// Border with the pen, inside with the brush, even-odd, and no blended pixels at the edges.
TEST_P(PolygonTest, PenBorderAndEvenOddFill) {
    const PolygonCase& c = std::get<0>(GetParam());
    TCanvas cv(48, 40, kBack, std::get<1>(GetParam()));
    cv.dc->SelectPen(kPen);
    cv.dc->SelectBrush(kBrush);
    cv.dc->Polygon(c.points.data(), static_cast<int>(c.points.size()));
    cv.Finish();
    const std::map<QRgb, char> legend{{kBack, '.'}, {Rgb(kPen), 'P'}, {Rgb(kBrush), 'B'}};
    const std::string map = Map(cv.image, QRect(0, 0, 48, 40), legend);

    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 48; ++x) {
            const QRgb v = cv.At(x, y);
            ASSERT_TRUE(v == kBack || v == Rgb(kPen) || v == Rgb(kBrush))
                << "blended pixel at " << x << "," << y << map;
            // The brush never meets the background: the pen closes the border all round.
            if (v == Rgb(kBrush)) {
                const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k)
                    ASSERT_NE(cv.At(x + dx[k], y + dy[k]), kBack) << "open border at " << x << "," << y << map;
            }
        }
    for (const TPoint& p : c.points) EXPECT_EQ(cv.At(p.x, p.y), Rgb(kPen)) << "vertex " << p.x << "," << p.y << map;
    for (const TPoint& p : c.inside) EXPECT_EQ(cv.At(p.x, p.y), Rgb(kBrush)) << "inside " << p.x << "," << p.y << map;
    for (const TPoint& p : c.outside) EXPECT_EQ(cv.At(p.x, p.y), kBack) << "outside " << p.x << "," << p.y << map;
}

INSTANTIATE_TEST_SUITE_P(
    Surface, PolygonTest,
    ::testing::Combine(::testing::Values(
                           // A braid loop as the layouts hand it over at scale 0.3.
                           PolygonCase{"loop",
                                       {TPoint(4, 30), TPoint(19, 30), TPoint(23, 24), TPoint(16, 21), TPoint(8, 24)},
                                       {TPoint(15, 26), TPoint(10, 28), TPoint(18, 27)},
                                       {TPoint(3, 30), TPoint(20, 31), TPoint(16, 19), TPoint(4, 24)}},
                           // An axis-aligned outline covers its corner points inclusive, like the lines through them.
                           PolygonCase{"box",
                                       {TPoint(2, 2), TPoint(12, 2), TPoint(12, 8), TPoint(2, 8)},
                                       {TPoint(3, 3), TPoint(11, 7), TPoint(7, 5)},
                                       {TPoint(13, 5), TPoint(7, 9), TPoint(1, 1)}},
                           // The panel's arrow.
                           PolygonCase{"triangle",
                                       {TPoint(10, 5), TPoint(30, 20), TPoint(10, 35)},
                                       {TPoint(12, 20), TPoint(20, 20), TPoint(12, 10)},
                                       {TPoint(9, 20), TPoint(31, 20), TPoint(25, 10)}},
                           // A five-pointed star: even-odd leaves its centre empty and fills its points.
                           PolygonCase{"star",
                                       {TPoint(24, 2), TPoint(36, 37), TPoint(5, 15), TPoint(43, 15), TPoint(12, 37)},
                                       {TPoint(24, 8), TPoint(10, 16), TPoint(38, 16)},
                                       {TPoint(24, 22), TPoint(23, 21), TPoint(25, 24), TPoint(2, 2)}}),
                       kPaths),
    CaseName<PolygonCase>);

// A pattern brush repeats its tile from the surface's origin: pixel (x, y) of any filled area is
// pixel (x mod 8, y mod 8) of the bitmap, wherever the shape lies.
class PatternBrushTest : public ::testing::TestWithParam<QImage::Format> {};

TEST_P(PatternBrushTest, TileIsAlignedToTheSurfaceOrigin) {
    const TBitmap tile = DistinctTile();
    TCanvas cv(64, 64, kBack, GetParam());
    cv.dc->SelectPen(kPen);
    cv.dc->SelectBrush(kBrush);
    cv.dc->Rectangle(0, 0, 10, 10);  // a solid brush first: the pattern must replace it
    cv.dc->SelectPatternBrush(tile);
    cv.dc->Rectangle(3, 5, 43, 37);
    const TPoint loop[5] = {TPoint(20, 60), TPoint(45, 60), TPoint(51, 45), TPoint(40, 40), TPoint(26, 45)};
    cv.dc->Polygon(loop, 5);
    cv.Finish();

    for (int y = 6; y < 36; ++y)
        for (int x = 4; x < 42; ++x) ASSERT_EQ(cv.At(x, y), Rgb(tile.Pixel(x & 7, y & 7))) << x << "," << y;
    int filled = 0;
    for (int y = 38; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb v = cv.At(x, y);
            if (v == kBack || v == Rgb(kPen)) continue;
            ASSERT_EQ(v, Rgb(tile.Pixel(x & 7, y & 7))) << x << "," << y;
            ++filled;
        }
    EXPECT_GT(filled, 200);
}

INSTANTIATE_TEST_SUITE_P(Surface, PatternBrushTest, kPaths);

struct InvertCase {
    const char* name;
    int l, t, r, b;
};

void PrintTo(const InvertCase& c, std::ostream* os) { *os << c.name; }

class InvertTest : public ::testing::TestWithParam<std::tuple<InvertCase, QImage::Format>> {};

// The inverting pen inverts each pixel of the outline once, corners included, so that drawing
// the same outline again restores the picture byte for byte.
TEST_P(InvertTest, SecondOutlineRestoresThePicture) {
    const InvertCase& c = std::get<0>(GetParam());
    TCanvas cv(48, 40, kBack, std::get<1>(GetParam()));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 48; ++x)
            cv.image.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y) & 255, (y * 53) & 255));
    const QImage before = cv.image.copy();

    cv.dc->SelectPen(kPen);
    cv.dc->SelectStockBrush(TStockBrush::Hollow);
    cv.dc->SetRop(TRop::Invert);
    cv.dc->Rectangle(c.l, c.t, c.r, c.b);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool in = x >= c.l && x < c.r && y >= c.t && y < c.b;
            const bool border = in && (x == c.l || x == c.r - 1 || y == c.t || y == c.b - 1);
            const QRgb was = before.pixel(x, y) | 0xff000000u;
            const QRgb want = border ? (was ^ 0x00ffffffu) : was;
            ASSERT_EQ(cv.At(x, y), want) << "after one outline, at " << x << "," << y;
        }
    cv.dc->Rectangle(c.l, c.t, c.r, c.b);
    const QImage twice = cv.image.copy();
    ASSERT_EQ(twice, before);

    // Back to copying: the pen draws in its colour again.
    cv.dc->SetRop(TRop::CopyPen);
    cv.dc->SelectStockBrush(TStockBrush::Hollow);
    cv.dc->Rectangle(c.l, c.t, c.r, c.b);
    EXPECT_EQ(cv.At(c.l, c.t), Rgb(kPen));
}

INSTANTIATE_TEST_SUITE_P(
    Surface, InvertTest,
    ::testing::Combine(::testing::Values(InvertCase{"outline", 5, 5, 30, 20}, InvertCase{"whole_surface", 0, 0, 48, 40},
                                         InvertCase{"thin", 10, 10, 11, 30}, InvertCase{"two_by_two", 3, 3, 5, 5},
                                         InvertCase{"over_the_edge", 30, 25, 60, 50}),
                       kPaths),
    CaseName<InvertCase>);

// Random shapes of every kind, drawn straight into the pixels and through the painter, leave the
// same pixels after every shape.
TEST(Paths, DirectAndPainterDrawTheSamePixels) {
    TCanvas direct(96, 80, kBack, QImage::Format_RGB32);
    TCanvas painter(96, 80, kBack, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(12345);
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const TBitmap tile = DistinctTile();
    for (int shape = 0; shape < 300; ++shape) {
        const TColor pen(coord(0, 255), coord(0, 255), coord(0, 255));
        const TColor brush(coord(0, 255), coord(0, 255), coord(0, 255));
        // The inverting pen draws outlines only, as the magnifier does.
        const bool invert = shape % 5 == 4;
        const int kind = invert ? 2 : coord(0, 3), n = coord(1, 7);
        std::vector<TPoint> pts;
        for (int i = 0; i < n; ++i) pts.emplace_back(coord(-20, 115), coord(-20, 100));
        const int l = coord(-10, 100), t = coord(-10, 85);
        const int r = l + coord(0, 40), b = t + coord(0, 40);
        for (TCanvas* cv : {&direct, &painter}) {
            cv->dc->SelectPen(pen);
            if (kind == 0) cv->dc->SelectBrush(brush);
            if (kind == 1) cv->dc->SelectPatternBrush(tile);
            if (kind == 2) cv->dc->SelectStockBrush(TStockBrush::Hollow);
            if (kind == 3) cv->dc->SelectStockBrush(TStockBrush::White);
            cv->dc->SetRop(invert ? TRop::Invert : TRop::CopyPen);
            if (shape % 2 == 0)
                cv->dc->Polygon(pts.data(), n);
            else
                cv->dc->Rectangle(l, t, r, b);
        }
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 96; ++x)
                ASSERT_EQ(direct.At(x, y), painter.At(x, y)) << "shape " << shape << " at " << x << "," << y;
    }
}

}  // namespace
