// The realistic preview drawn into images: every loop in its flat-view colour within the
// shading's bounds, the design fitted and centred in any rectangle, the same picture every time,
// and the default design as its golden picture shows it.
#include "output/realistic_renderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "canvas.h"
#include "color/random.h"
#include "design_fixtures.h"
#include "model/rug.h"
#include "picture_compare.h"
#include "platform/fixed_window.h"

namespace {

// Series of two half-turns each in colours that no shading takes one to another: reds, greens,
// blues, a tweed and a plaid strand among them.
void Series(TRug& rug) {
    const TColor colours[3][3] = {{TColor(200, 30, 30), TColor(30, 160, 40), TColor(40, 50, 210)},
                                  {TColor(230, 200, 40), TColor(20, 20, 20), TColor(240, 240, 240)},
                                  {TColor(120, 20, 140), TColor(20, 150, 150), TColor(250, 120, 20)}};
    // The head node already exists, so the first pass fills it in place and only the other eleven
    // passes append. Colours repeat every three nodes: node 4 takes row 4 % 3 = 1.
    TObjetoColor* node = rug.Value().Color.get();
    for (int i = 0; i < 12; ++i) {
        if (i > 0) node = rug.Value().Color->Agrega();
        node->vueltas = 2;
        for (int s = 0; s < 3; ++s) node->color[s] = colours[i % 3][s];
    }
    // The strands are set after the loop because the loop writes all three colours of every node,
    // these two included.
    SetStrand(*rug.Value().Color, 0, kTweed, TColor(250, 250, 0));
    SetStrand(*rug.Value().Color->Nodo(1), 2, kPlaid, TColor(0, 0, 0));
}

// The multicolour flag goes with the record's fourth value, 0 for series and 1 for a mix. Design
// branches on the flag but hands the record to the rug unchanged, so the two must be kept in step.
struct TDesignCase {
    const char* name;
    SRug record;
    bool multicolour;
};

// The tests below pick designs by position: 0 for the plain oval, 1 for the round in series and 4
// for the multicolour oval. New designs belong at the end.
const TDesignCase kDesigns[] = {
    {"oval", SRug{0, 0, 0, 0, 0, 16.0f, 24.0f}, false},
    {"round", SRug{0, 1, 0, 0, 0, 18.0f, 18.0f}, false},
    {"rect", SRug{0, 2, 0, 0, 0, 16.0f, 24.0f}, false},
    {"fringe", SRug{0, 3, 0, 0, 0, 12.0f, 20.0f}, false},
    {"multicolour oval", SRug{0, 0, 0, 1, 0, 16.0f, 24.0f}, true},
    {"multicolour round", SRug{0, 1, 0, 1, 0, 18.0f, 18.0f}, true},
};

// Builds a rug for one case: the client size and the record go in first, then the colours, either
// as series or as a mix of three nodes that each set strand 0 only. The caller owns the rug.
std::unique_ptr<TRug> Design(TWindow& w, const TDesignCase& c) {
    auto rug = std::make_unique<TRug>();
    rug->ClientSize(w.ClientSize());
    rug->Value().Rug = c.record;
    if (!c.multicolour) {
        Series(*rug);
        return rug;
    }
    rug->Value().Multi = std::make_unique<TMultiColor>(0);
    rug->Value().Multi->vueltas = 80;
    rug->Value().Multi->color[0] = TColor(200, 30, 30);
    TObjetoColor* green = rug->Value().Multi->Agrega();
    green->vueltas = 60;
    green->color[0] = TColor(30, 160, 40);
    SetStrand(*green, 0, kTweed, TColor(250, 250, 0));
    TObjetoColor* blue = rug->Value().Multi->Agrega();
    blue->vueltas = 60;
    blue->color[0] = TColor(40, 50, 210);
    SetStrand(*blue, 0, kPlaid, TColor(240, 240, 240));
    // Resetting the program's shared random generator just before the mix keeps the result from
    // depending on how much earlier tests drew from it.
    TRandom::Program().Reset();
    // An ASSERT cannot be used in a function that returns a value, so a failed mix is recorded
    // here and the rug is still returned.
    EXPECT_TRUE(rug->Remix()) << c.name;
    return rug;
}

// Whether channel v of a pixel lies within the shading of channel c.
bool Shades(int c, int v) {
    // Shading may darken a channel down to a fraction of itself or lighten it by a fraction of
    // what is left up to 255, with three levels of slack for rounding. For c = 200 the range runs
    // from 200 * kDarkest - 3 to 200 + 55 * kLightest + 3.
    const double low = c * TRealisticRenderer::kDarkest - 3;
    const double high = c + (255 - c) * TRealisticRenderer::kLightest + 3;
    return v >= low && v <= high;
}
// All three channels must fit, each on its own; they need not be shaded by the same amount.
bool Shades(TColor c, QRgb p) { return Shades(c.r, qRed(p)) && Shades(c.g, qGreen(p)) && Shades(c.b, qBlue(p)); }

// The distance from p to the outline, 0 inside it.
double Distance(const QPointF& p, const QPolygonF& outline) {
    if (outline.containsPoint(p, Qt::OddEvenFill)) return 0;
    double best = 1e9;
    // The modulo closes the outline with an edge from the last point to the first. A two-point
    // outline therefore measures the same segment twice, which is harmless and lets the caller
    // pass a single edge.
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        const QPointF d = b - a;
        const double len2 = QPointF::dotProduct(d, d);
        // Clamping t keeps the nearest point on the segment, and a repeated point has no length to
        // divide by, so it counts as a point. From (0,0) to (10,0) with p = (13,4), t = 1.3
        // becomes 1, the offset is (3,4) and the distance 5.
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
        const QPointF e = p - (a + t * d);
        best = std::min(best, std::hypot(e.x(), e.y()));
    }
    return best;
}

// Lists the rug's loops, renders a copy of the same rug while an observer records each loop drawn,
// and compares the two lists by position. It then reads the picture at the middle of each loop
// that lies clear of the others.
TEST(RealisticPreview, EachLoopShowsItsFlatViewColourAtItsMiddleWithinTheShading) {
    EnsureQtApp();
    for (const TDesignCase& c : kDesigns) {
        TFixedWindow window;
        auto rug = Design(window, c);
        std::vector<TLoopDrawn> flat;
        rug->ListLoops([&flat](const TLoopDrawn& d) { flat.push_back(d); });

        const TPreviewDesign copy(*rug);
        const TRealisticRenderer renderer(copy);
        ASSERT_TRUE(renderer.Error().empty()) << c.name << ": " << renderer.Error();
        std::vector<TPreviewLoop> drawn;
        TPreviewControl control;
        // The observer appends in the order it is called, and the coverage check below relies on
        // that: a higher index counts as drawn later and so on top.
        control.observer = [&drawn](const TPreviewLoop& l) { drawn.push_back(l); };
        const QImage image = renderer.RenderImage(QSize(1000, 800), control);
        ASSERT_FALSE(image.isNull()) << c.name;

        // The flat view's colours, loop by loop.
        ASSERT_EQ(drawn.size(), flat.size()) << c.name;
        // Indexing flat with i is in range only because the sizes were asserted equal first.
        for (size_t i = 0; i < drawn.size(); ++i) {
            ASSERT_EQ(drawn[i].placa, flat[i].placa) << c.name << " loop " << i;
            ASSERT_EQ(drawn[i].colour.colour, flat[i].colour) << c.name << " loop " << drawn[i].placa;
            ASSERT_EQ(drawn[i].colour.kind, flat[i].kind) << c.name << " loop " << drawn[i].placa;
        }

        // The colour at the middle of every loop that no later loop comes near.
        const double braid = renderer.Fit(QRectF(0, 0, 1000, 800)).m11() * 50;
        // braid is 50 design units in pixels, at the scale fitted to the same 1000 by 800 the
        // image was rendered at. At the limit of 12, the clearances below come to 0.3 * 12 = 3.6
        // and 0.25 * 12 = 3 pixels.
        ASSERT_GT(braid, 12) << c.name << ": the lobes are too small to look at";
        int checked = 0, shown = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].shown) ++shown;
            bool covered = false;
            for (size_t j = 0; j < drawn.size() && !covered; ++j) {
                // A later loop and its shadow, or the lacing along any loop's base.
                if (j > i) covered = Distance(drawn[i].centre, drawn[j].outline) < 0.3 * braid;
                // Points 0 and 1 of an outline are the ends of its base. Earlier loops count here
                // too, but not the loop itself.
                if (j != i && !covered)
                    covered =
                        Distance(drawn[i].centre, QPolygonF({drawn[j].outline[0], drawn[j].outline[1]})) < 0.25 * braid;
            }
            // Loops that are not shown must be skipped before their middle is used as a pixel
            // position.
            if (covered || !drawn[i].shown) continue;
            ++checked;
            const QPoint at(static_cast<int>(drawn[i].centre.x()), static_cast<int>(drawn[i].centre.y()));
            const QRgb pixel = image.pixel(at);
            // Tuples give the set an ordering and drop repeated pattern colours.
            std::set<std::tuple<int, int, int>> colours{
                {drawn[i].colour.colour.r, drawn[i].colour.colour.g, drawn[i].colour.colour.b}};
            // A patterned strand may show any of its pattern's colours at the middle, so a shade
            // of one of them is enough; a loop without a pattern has just its own colour.
            if (drawn[i].colour.pattern)
                for (const TColor& p : drawn[i].colour.pattern->pixels) colours.insert({p.r, p.g, p.b});
            bool any = false;
            for (const auto& [r, g, b] : colours) any = any || Shades(TColor(r, g, b), pixel);
            EXPECT_TRUE(any) << c.name << " loop " << drawn[i].placa << " at " << at.x() << "," << at.y() << ": "
                             << std::hex << pixel << " is not a shade of " << int(drawn[i].colour.colour.r) << ","
                             << int(drawn[i].colour.colour.g) << "," << int(drawn[i].colour.colour.b);
        }
        // Keeps the test from passing because nearly every loop was skipped. With 400 loops shown,
        // at least 101 must have been checked; with none shown, 0 > 0 fails.
        EXPECT_GT(checked, shown / 4) << c.name;
    }
}

// The extent of what differs from the background.
QRect Drawn(const QImage& image, const QRect& within) {
    // Both sides get a full alpha byte before comparing, so only colour counts. QRect's right and
    // bottom are inclusive, hence the <= in the loops, and the result stays empty if nothing
    // differs.
    const QRgb background = TRealisticRenderer::Background().rgb();
    QRect r;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) != (background | 0xff000000u)) r |= QRect(x, y, 1, 1);
    return r;
}

TEST(RealisticPreview, FitsAndCentresTheDesignInAnyRectangleWithAMargin) {
    EnsureQtApp();
    TFixedWindow window;
    const TDesignCase& oval = kDesigns[0];
    auto rug = Design(window, oval);
    const TPreviewDesign copy(*rug);
    const TRealisticRenderer renderer(copy);
    const QRect targets[] = {QRect(0, 0, 800, 600), QRect(37, 20, 300, 500), QRect(100, 50, 1200, 260),
                             QRect(5, 5, 90, 60)};
    for (const QRect& t : targets) {
        QImage image(1400, 700, QImage::Format_RGB32);
        // The green marks pixels the render must leave alone. The probe is one pixel left of the
        // target, or just right of it when the target starts at the image's edge: x = 36 for the
        // second target, x = 800 for the first.
        image.fill(qRgb(10, 200, 10));
        ASSERT_TRUE(renderer.Render(image, QRectF(t)));
        // Nothing outside the rectangle, which is cleared.
        EXPECT_EQ(image.pixel(t.left() - 1 < 0 ? t.right() + 1 : t.left() - 1, t.top()), qRgb(10, 200, 10));
        const QRect d = Drawn(image, t);
        ASSERT_FALSE(d.isEmpty());
        const double margin = TRealisticRenderer::kMargin * std::min(t.width(), t.height());
        // Inside the margin, touching it on one axis, centred on both (a pixel or two of
        // antialiased edge and shadow aside).
        const double slack = 3 + 0.02 * std::min(t.width(), t.height());
        EXPECT_GE(d.left(), t.left() + margin - slack) << t.x() << "," << t.y();
        EXPECT_LE(d.right(), t.right() - margin + slack);
        EXPECT_GE(d.top(), t.top() + margin - slack);
        EXPECT_LE(d.bottom(), t.bottom() - margin + slack);
        // The design keeps its proportions, so only one axis can be expected to reach the margins;
        // a design drawn too small reaches neither.
        const bool fillsWidth = d.width() >= t.width() - 2 * margin - slack;
        const bool fillsHeight = d.height() >= t.height() - 2 * margin - slack;
        EXPECT_TRUE(fillsWidth || fillsHeight)
            << t.width() << "x" << t.height() << ": drawn " << d.width() << "x" << d.height();
        EXPECT_NEAR(d.center().x(), t.center().x(), slack);
        EXPECT_NEAR(d.center().y(), t.center().y(), slack);
    }
}

TEST(RealisticPreview, RendersTheSamePictureEveryTimeWhateverTheRugDoesMeanwhile) {
    EnsureQtApp();
    TFixedWindow window;
    // One design in series and one mixed, so that changes to both kinds of colour data are tried.
    for (const TDesignCase& c : {kDesigns[1], kDesigns[4]}) {
        auto rug = Design(window, c);
        const TPreviewDesign copy(*rug);
        const TRealisticRenderer renderer(copy);
        const QImage first = renderer.RenderImage(QSize(900, 700));
        // The copy is the render's own: the window may change the rug while it draws.
        rug->Value().Color->color[0] = TColor(1, 2, 3);
        // Only the mixed design has a Multi; it is null for the one in series.
        if (rug->Value().Multi) rug->Value().Multi->color[0] = TColor(1, 2, 3);
        rug->Value().multiColor[0][0] = 2;
        rug->Value().Rug.width = 40;
        const QImage second = renderer.RenderImage(QSize(900, 700));
        EXPECT_TRUE(first == second) << c.name;
        // A second renderer on the same copy shows that the picture does not depend on anything
        // the first one kept from its earlier renders.
        const TRealisticRenderer again(copy);
        EXPECT_TRUE(again.RenderImage(QSize(900, 700)) == first) << c.name;
    }
}

TEST(RealisticPreview, ACancelledRenderStopsAndGivesNoPicture) {
    EnsureQtApp();
    TFixedWindow window;
    auto rug = Design(window, kDesigns[0]);
    const TPreviewDesign copy(*rug);
    const TRealisticRenderer renderer(copy);
    // A cancel while the loops are laid, and one given during the count that tells the picture
    // whole (a progress dialog handles its events then).
    const struct {
        const char* name;
        std::function<bool(int64_t reports, int64_t done, int64_t total)> cancelAt;
    } cases[] = {
        {"at the second count", [](int64_t reports, int64_t, int64_t) { return reports == 2; }},
        {"at the last count", [](int64_t, int64_t done, int64_t total) { return done == total; }},
    };
    for (const auto& c : cases) {
        std::atomic<bool> cancel{false};
        TPreviewControl control;
        control.cancel = &cancel;
        int64_t reports = 0, afterCancel = 0;
        control.progress = [&](int64_t done, int64_t total) {
            EXPECT_LE(done, total) << c.name;
            // The flag is tested before this report can set it, so the report that cancels is not
            // counted and any later one is.
            if (cancel) ++afterCancel;
            if (c.cancelAt(++reports, done, total)) cancel = true;
        };
        EXPECT_TRUE(renderer.RenderImage(QSize(800, 600), control).isNull()) << c.name;
        // Shows that the chosen report was reached; without it, a null picture from some other
        // failure would pass for a cancel.
        EXPECT_TRUE(cancel) << c.name;
        EXPECT_EQ(afterCancel, 0) << c.name << ": the render went on after the cancel";
    }
}

TEST(RealisticPreview, TheDefaultDesignLooksAsItsGoldenPicture) {
    EnsureQtApp();
    TFixedWindow window;
    TRug rug;
    EXPECT_TRUE(rug.Asigna(0));
    const TPreviewDesign copy(rug);
    const QImage image = TRealisticRenderer(copy).RenderImage(QSize(400, 300));
    const QString golden = QStringLiteral(PLEXARO_SOURCE_DIR "/tests/qt/golden/preview_default.png");
    // With the variable set, this run's picture replaces the golden one and is then read back, so
    // the comparison below is against itself.
    if (qEnvironmentVariableIsSet("PLEXARO_WRITE_GOLDEN")) image.save(golden);
    const QImage want = QImage(golden).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(want.isNull()) << "no golden picture " << golden.toStdString();
    ASSERT_EQ(want.size(), image.size());
    // Small differences (rounding of another compiler or processor) pass; a changed look does not.
    const picture_compare::TDifference d = picture_compare::Difference(image, want, 24);
    // These limits repeat those of the two checks below and must change with them, or a failing
    // picture would not be kept for inspection.
    const bool alike = d.mean < 1.0 && d.farShare < 0.005;
    EXPECT_LT(d.mean, 1.0) << "mean difference";
    EXPECT_LT(d.farShare, 0.005) << "pixels far from the golden picture";
    if (!alike) ADD_FAILURE() << "see " << picture_compare::KeepFailure(golden, image, d).toStdString();
}

}  // namespace
