// The preview's floor and fabrics: no floor unless asked, then the rug's soft shadow on white, a
// plain colour or a wooden floor; the names of the floors; a fabric's photo drawn where the
// library has one, each fabric asked for once; tweed and plaid in both their colours.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

#include "canvas.h"
#include "design_fixtures.h"
#include "model/rug.h"
#include "output/realistic_renderer.h"
#include "platform/fixed_window.h"

namespace {

std::unique_ptr<TRug> DefaultRug(TWindow& w) {
    auto rug = std::make_unique<TRug>();
    rug->ClientSize(w.ClientSize());
    EXPECT_TRUE(rug->Asigna(0));
    return rug;
}

// The lowest row the rug reaches and its middle column.
QPoint BelowTheRug(const QImage& plain) {
    int bottom = -1, left = plain.width(), right = -1;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != qRgb(255, 255, 255))
                bottom = y, left = std::min(left, x), right = std::max(right, x);
    return QPoint((left + right) / 2, bottom);
}

TEST(PreviewFloor, TheNamesOfTheFloors) {
    struct {
        const char* text;
        bool valid;
        TPreviewFloor::Kind kind;
        QRgb colour;
    } cases[] = {
        {"white", true, TPreviewFloor::Kind::White, qRgb(255, 255, 255)},
        {"floor", true, TPreviewFloor::Kind::Wood, qRgb(255, 255, 255)},
        {"FF8000", true, TPreviewFloor::Kind::Colour, qRgb(255, 128, 0)},
        {"0a1b2c", true, TPreviewFloor::Kind::Colour, qRgb(10, 27, 44)},
        {"wood", false, {}, 0},
        {"FF800", false, {}, 0},
        {"FF80000", false, {}, 0},
        {"GG8000", false, {}, 0},
        {"", false, {}, 0},
        {"White", false, {}, 0},
    };
    for (const auto& c : cases) {
        const std::optional<TPreviewFloor> f = TPreviewFloor::Parse(c.text);
        ASSERT_EQ(f.has_value(), c.valid) << c.text;
        if (!f) continue;
        EXPECT_EQ(f->kind, c.kind) << c.text;
        if (c.kind == TPreviewFloor::Kind::Colour) {
            EXPECT_EQ(f->colour.rgb(), c.colour) << c.text;
        }
    }
}

TEST(PreviewFloor, TheRugLiesOnWhiteUnlessAFloorIsChosenThenCastsItsShadowOnIt) {
    EnsureQtApp();
    TFixedWindow window;
    auto rug = DefaultRug(window);
    const TPreviewDesign copy(*rug);
    TRealisticRenderer renderer(copy);
    const QSize size(800, 500);
    const QImage plain = renderer.RenderImage(size);
    const QPoint below = BelowTheRug(plain);
    ASSERT_GE(below.y(), 0);
    const QPoint shadowed(below.x() + 3, below.y() + 3), corner(2, 2), middle(size.width() / 2, size.height() / 2);
    // No floor: white all round, no shadow.
    EXPECT_EQ(plain.pixel(shadowed), qRgb(255, 255, 255));
    EXPECT_EQ(plain.pixel(corner), qRgb(255, 255, 255));

    struct {
        TPreviewFloor floor;
        QRgb far;  // the floor's own colour, far from the rug; 0 for the wooden one
    } cases[] = {
        {{TPreviewFloor::Kind::White, QColor()}, qRgb(255, 255, 255)},
        {{TPreviewFloor::Kind::Colour, QColor(40, 90, 60)}, qRgb(40, 90, 60)},
        {{TPreviewFloor::Kind::Wood, QColor()}, 0},
    };
    for (const auto& c : cases) {
        renderer.SetFloor(c.floor);
        const QImage image = renderer.RenderImage(size);
        const int kind = int(c.floor.kind);
        if (c.far) {
            EXPECT_EQ(image.pixel(corner), c.far) << kind;
            // The shadow under the rug's lower edge darkens the floor.
            const QRgb s = image.pixel(shadowed);
            EXPECT_LT(qGreen(s), qGreen(c.far) - 10) << kind;
        } else {
            // Wood: brown, its planks and grain not one colour.
            std::vector<QRgb> seen;
            for (int y = 0; y < 20; ++y)
                seen.push_back(image.pixel(3, y * 1 + 2)), seen.push_back(image.pixel(200 + y * 9, 4));
            for (QRgb p : seen) EXPECT_TRUE(qRed(p) > qGreen(p) && qGreen(p) > qBlue(p)) << std::hex << p;
            std::sort(seen.begin(), seen.end());
            EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 5);
        }
        // The rug itself is the same.
        EXPECT_EQ(image.pixel(middle), plain.pixel(middle)) << kind;
    }
}

// Answers a photo of one colour for one fabric, and counts what it is asked.
class TOnePhoto : public TSwatchSource {
public:
    TOnePhoto(TFabricKey fabric, QColor photo) : fabric_(fabric), photo_(photo) {}
    QImage Swatch(const TFabricKey& fabric) const override {
        asked.push_back(fabric);
        if (!(fabric == fabric_)) return QImage();
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(photo_);
        return image;
    }
    mutable std::vector<TFabricKey> asked;

private:
    TFabricKey fabric_;
    QColor photo_;
};

bool Shade(TColor c, QRgb p) {
    auto ok = [](int c, int v) {
        return v >= c * TRealisticRenderer::kDarkest - 3 && v <= c + (255 - c) * TRealisticRenderer::kLightest + 3;
    };
    return ok(c.r, qRed(p)) && ok(c.g, qGreen(p)) && ok(c.b, qBlue(p));
}

TEST(PreviewFabrics, AFabricWithAPhotoIsDrawnFromItAndEachFabricIsAskedForOnce) {
    EnsureQtApp();
    TFixedWindow window;
    auto rug = DefaultRug(window);
    const TPreviewDesign copy(*rug);
    TRealisticRenderer renderer(copy);
    // The default design's first strand, plain dark red, has a photo in green.
    const TColor red(0x7F, 0, 0), photo(20, 200, 60);
    const TOnePhoto source(TFabricKey{red, 0, red}, QColor(photo.r, photo.g, photo.b));
    renderer.SetSwatches(&source);
    std::vector<TPreviewLoop> drawn;
    TPreviewControl control;
    control.observer = [&drawn](const TPreviewLoop& l) { drawn.push_back(l); };
    const QImage image = renderer.RenderImage(QSize(1200, 800), control);
    ASSERT_FALSE(image.isNull());
    // Each fabric once: the default's three plain strands.
    ASSERT_EQ(source.asked.size(), 3u);
    for (std::size_t i = 0; i < source.asked.size(); ++i)
        for (std::size_t j = i + 1; j < source.asked.size(); ++j) EXPECT_FALSE(source.asked[i] == source.asked[j]);
    // The last loops lie over the rest: their middles show the photo's green, or their own colour.
    int green = 0, own = 0;
    for (std::size_t i = drawn.size() - 60; i < drawn.size(); ++i) {
        const TPreviewLoop& l = drawn[i];
        if (!l.shown) continue;
        const QRgb p = image.pixel(l.centre.toPoint());
        if (l.colour.colour == red) {
            EXPECT_TRUE(Shade(photo, p)) << "loop " << l.placa << ": " << std::hex << p;
            ++green;
        } else if (Shade(l.colour.colour, p)) {
            ++own;
        }
    }
    EXPECT_GT(green, 5);
    EXPECT_GT(own, 10);
}

// A rug of one tweed or plaid strand: both its colours show, the second less than the first in a
// plaid, whose lines cross a ground of the first.
TEST(PreviewFabrics, TweedAndPlaidShowBothTheirColours) {
    EnsureQtApp();
    struct {
        signed char kind;
        TColor first, second;
    } cases[] = {{kTweed, TColor(200, 30, 30), TColor(240, 220, 40)},
                 {kPlaid, TColor(30, 40, 190), TColor(240, 240, 240)}};
    for (const auto& c : cases) {
        TFixedWindow window;
        auto rug = std::make_unique<TRug>();
        rug->Value().Rug = SRug{0, 1, 0, 0, 0, 16.0f, 16.0f};
        rug->Value().Color->vueltas = 40;
        for (int s = 0; s < 3; ++s) {
            rug->Value().Color->color[s] = c.first;
            SetStrand(*rug->Value().Color, s, c.kind, c.second);
        }
        const TPreviewDesign copy(*rug);
        const QImage image = TRealisticRenderer(copy).RenderImage(QSize(900, 900));
        int first = 0, second = 0;
        for (int y = 250; y < 650; ++y)
            for (int x = 250; x < 650; ++x) {
                const QRgb p = image.pixel(x, y);
                if (Shade(c.first, p) && !Shade(c.second, p)) ++first;
                if (Shade(c.second, p) && !Shade(c.first, p)) ++second;
            }
        EXPECT_GT(first, 400 * 400 / 10) << int(c.kind);
        EXPECT_GT(second, 400 * 400 / 10) << int(c.kind);
        if (c.kind == kPlaid) {
            EXPECT_LT(second, first) << "a plaid's lines, not its ground";
        }
    }
}

}  // namespace
