// The realistic preview's rug is whole: no page shows through between its turns, whatever its
// shape and size, and where the braid ends it tapers into the turn before rather than being cut
// off square.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "canvas.h"
#include "model/rug.h"
#include "output/picture_export.h"
#include "output/realistic_renderer.h"
#include "platform/fixed_window.h"

namespace {

struct TOutlineCase {
    const char* name;
    int shape;
    float width, length;
    int product;
    QSize size;  // empty: the default picture's size
};

const TOutlineCase kCases[] = {
    {"40-inch round", 1, 40, 40, 0, QSize()},
    {"12-inch round at 1200", 1, 12, 12, 0, QSize(1200, 1200)},
    {"24-inch round", 1, 24, 24, 0, QSize(900, 900)},
    {"default oval", 0, 31, 50, 0, QSize()},
    {"narrow oval", 0, 20, 60, 0, QSize(1400, 700)},
    {"small oval", 0, 14, 18, 0, QSize(800, 700)},
    {"rectangle", 2, 24, 36, 0, QSize(1000, 800)},
    {"fringed rectangle", 3, 20, 30, 0, QSize(1000, 800)},
    {"round chair pad", 1, 15, 15, 1, QSize(1000, 1000)},
    {"oval placemat", 0, 12, 18, 3, QSize(1000, 700)},
};

std::unique_ptr<TRug> Design(TWindow& w, const TOutlineCase& c) {
    auto rug = std::make_unique<TRug>();
    rug->ClientSize(w.ClientSize());
    rug->Value().Rug.shape = static_cast<int16_t>(c.shape);
    rug->Value().Rug.width = c.width;
    rug->Value().Rug.height = c.length;
    rug->Value().Rug.design = static_cast<int16_t>(c.product);
    EXPECT_TRUE(rug->Asigna(0));
    return rug;
}

// The white pixels that a fill from the picture's border through white does not reach.
int EnclosedWhite(const QImage& image) {
    const int w = image.width(), h = image.height();
    const QRgb white = qRgb(255, 255, 255);
    std::vector<uint8_t> reached(std::size_t(w) * std::size_t(h), 0);
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        uint8_t& r = reached[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        if (r || image.pixel(x, y) != white) return;
        r = 1;
        todo.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!reached[std::size_t(y) * std::size_t(w) + std::size_t(x)] && image.pixel(x, y) == white) ++enclosed;
    return enclosed;
}

TEST(PreviewOutline, NoPageShowsThroughInsideTheRugAtAnyShapeOrSize) {
    EnsureQtApp();
    for (const TOutlineCase& c : kCases) {
        TFixedWindow window;
        auto rug = Design(window, c);
        const TPreviewDesign copy(*rug);
        const TRealisticRenderer renderer(copy);
        ASSERT_TRUE(renderer.Error().empty()) << c.name << ": " << renderer.Error();
        const QSize size = c.size.isEmpty() ? picture::PreviewSize(renderer) : c.size;
        const QImage image = renderer.RenderImage(size);
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(EnclosedWhite(image), 0) << c.name << " at " << size.width() << "x" << size.height();
    }
}

// The rug's lowest row of pixels: on a round rug the outline is round there too, a short chord,
// not the long flat cut where the braid's free end was left out.
TEST(PreviewOutline, ARoundRugStaysRoundWhereTheBraidEnds) {
    EnsureQtApp();
    for (const TOutlineCase& c : {kCases[0], kCases[1], kCases[2], kCases[8]}) {
        TFixedWindow window;
        auto rug = Design(window, c);
        const TPreviewDesign copy(*rug);
        const TRealisticRenderer renderer(copy);
        const QSize size = c.size.isEmpty() ? picture::PreviewSize(renderer) : c.size;
        const QImage image = renderer.RenderImage(size);
        ASSERT_FALSE(image.isNull()) << c.name;
        const QRgb white = qRgb(255, 255, 255);
        int left = image.width(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != white) left = std::min(left, x), right = std::max(right, x), bottom = y;
        ASSERT_GE(bottom, 0) << c.name;
        int first = image.width(), last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, bottom) != white) first = std::min(first, x), last = std::max(last, x);
        const double braid = renderer.Fit(QRectF(QPointF(0, 0), QSizeF(size))).m11() * 50;
        EXPECT_LT(last - first, 2 * braid) << c.name << ": the lowest row runs " << (last - first) << " pixels";
        // And the rug is about as tall as it is wide.
        int top = 0;
        while (top < image.height() &&
               std::none_of(reinterpret_cast<const QRgb*>(image.constScanLine(top)),
                            reinterpret_cast<const QRgb*>(image.constScanLine(top)) + image.width(),
                            [white](QRgb p) { return (p | 0xff000000u) != white; }))
            ++top;
        EXPECT_NEAR(bottom - top, right - left, braid) << c.name;
    }
}

}  // namespace
