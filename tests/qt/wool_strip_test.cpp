// The wool strips' writer: marking first what each strip covers wholly, so that no strip is
// drawn where a later one covers it, must leave every pixel as drawing them all would.
#include "output/wool_strip.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

namespace {

// Two edges of a straight braid, the loops a half base apart, so that each strip lies partly
// under the next and the strips of the two edges cross in the middle.
std::vector<TWoolStrip> Braid() {
    std::vector<TWoolStrip> strips;
    for (int i = 0; i < 24; ++i) {
        for (const double side : {1.0, -1.0}) {
            const double x = 10 + 25 * i, y = side > 0 ? 0 : 50;
            const QPointF p[5] = {
                {x, y}, {x + 50, y}, {x + 58, y + side * 15}, {x + 45, y + side * 30}, {x - 4, y + side * 15}};
            TWoolStrip s;
            if (s.Make(p)) strips.push_back(s);
        }
    }
    return strips;
}

struct TDrawing {
    double scale;
    int kind;      // of the fabric: 0 plain, 1 tweed, 2 plaid
    bool floor;    // whether the left part of the picture is floor, beside the rug
    int bandRows;  // the rows of a band
    QImage::Format format;
};

// The strips drawn band by band over a bed, each band's strips marked first or not.
QImage Draw(const std::vector<TWoolStrip>& strips, const TDrawing& d, bool marked) {
    QImage image(int(700 * d.scale), int(110 * d.scale), d.format);
    image.fill(qRgb(70, 40, 30));
    const QRect all = image.rect();
    std::vector<uint8_t> outside(std::size_t(all.width()) * std::size_t(all.height()), 0);
    if (d.floor)
        for (int y = 0; y < all.height(); ++y)
            for (int x = 0; x < all.width() / 5; ++x) outside[std::size_t(y) * std::size_t(all.width()) + x] = 1;
    TWoolFabric fabric;
    fabric.colour = TColor(180, 60, 40);
    fabric.second = TColor(230, 220, 190);
    fabric.kind = d.kind;
    const QPointF offset(3.3, 7.6 * d.scale);
    TWoolWriter writer(image, all, outside.data(), all);
    for (int top = 0; top < all.height(); top += d.bandRows) {
        QRect rows = all;
        rows.setTop(top);
        rows.setBottom(std::min(all.bottom(), top + d.bandRows - 1));
        writer.SetClip(rows);
        if (marked)
            for (const TWoolStrip& s : strips) writer.Cover(s, d.scale, offset);
        for (const TWoolStrip& s : strips) writer.Strip(s, fabric, d.scale, offset);
    }
    return image;
}

TEST(WoolStrips, MarkingWhatLaterStripsCoverChangesNoPixel) {
    const std::vector<TWoolStrip> strips = Braid();
    ASSERT_GT(strips.size(), 40u);
    const TDrawing cases[] = {
        {0.35, 0, false, 256, QImage::Format_RGB32},  // braids about 17 pixels across
        {0.35, 0, true, 7, QImage::Format_RGB32},     // with floor, in thin bands
        {2.0, 0, false, 37, QImage::Format_RGB32},    // large strips, long runs
        {1.1, 1, true, 19, QImage::Format_RGB32},     // tweed
        {0.8, 2, false, 64, QImage::Format_RGB32},    // plaid
        {0.5, 0, true, 13, QImage::Format_ARGB32_Premultiplied},
    };
    for (const TDrawing& d : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << d.scale << ", fabric " << d.kind << ", floor " << d.floor
                                        << ", bands of " << d.bandRows);
        const QImage all = Draw(strips, d, false);
        const QImage marked = Draw(strips, d, true);
        // Not an empty drawing: most of the braid is strips.
        QImage bed(all.size(), d.format);
        bed.fill(qRgb(70, 40, 30));
        int drawn = 0, differ = 0;
        for (int y = 0; y < all.height(); ++y)
            for (int x = 0; x < all.width(); ++x) {
                drawn += all.pixel(x, y) != bed.pixel(x, y);
                differ += all.pixel(x, y) != marked.pixel(x, y);
            }
        EXPECT_GT(drawn, all.width() * all.height() / 3);
        EXPECT_EQ(differ, 0) << "pixels that marking changed";
        // Nor does the cut into bands change any.
        TDrawing whole = d;
        whole.bandRows = 100000;
        EXPECT_TRUE(Draw(strips, whole, true) == marked);
    }
}

}  // namespace
