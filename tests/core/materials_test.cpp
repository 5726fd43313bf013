// The materials census and estimate: every loop drawn is counted once, by the colour the drawing
// gives it, without disturbing the next drawing; the estimate's arithmetic, its checks, its
// formats and its agreement with the braider's rule of thumb.
#include "model/materials.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "color/draw_counters.h"
#include "color/multi_color.h"
#include "color/random.h"
#include "geometry/braid.h"
#include "geometry/layout_units.h"
#include "model/rug.h"
#include "recording_dc.h"
#include "scripted_window.h"
#include "series_helpers.h"

namespace {

const char* const kShapes[] = {"oval", "round", "rectangular", "fringed"};
const char* const kProducts[] = {"rugs", "chair pads", "stair treads", "placemats"};

// A size of each product that gives a few hundred to a few thousand loops.
struct Size {
    float width, length;
};
const Size kSizes[] = {{31, 50}, {14, 18}, {9, 28}, {10, 15}};

enum class Colouring { OneSeries, Series, Multicolour };
const char* const kColourings[] = {"one series", "series with tweed and plaid", "multicolour"};

// Colours the rug: one series as built; three series, every strand in its own colour, two of them
// patterned, the last series short so that the outer turns fall past the list; or three
// multicolour colours, one of them tweed, in a table of rows that repeat them.
void Colour(TRug& rug, Colouring c) {
    if (c == Colouring::Series) {
        const int w = braid::CountW(rug.Value().Rug.width, rug.Value().Rug.design);
        TObjetoColor* s1 = rug.Value().Color->Agrega();
        TObjetoColor* s2 = rug.Value().Color->Agrega();
        rug.Value().Color->vueltas = static_cast<int16_t>(w / 3);
        s1->vueltas = static_cast<int16_t>(w / 3);
        s2->vueltas = 1;
        int k = 0;
        for (TObjetoColor* p = rug.Value().Color.get(); p; p = p->Siguiente())
            for (int s = 0; s < 3; ++s, ++k) p->color[s] = TColor(20 * k, 200 - 10 * k, 7 * k);
        Pattern(*s1, 1, kTweed, TColor(250, 250, 0));
        Pattern(*s2, 2, kPlaid, TColor(0, 250, 250));
    }
    if (c == Colouring::Multicolour) {
        rug.Value().Rug.coloring = 1;
        rug.Value().Multi = std::make_unique<TMultiColor>(0);
        TObjetoColor* c1 = rug.Value().Multi->Agrega();
        TObjetoColor* c2 = rug.Value().Multi->Agrega();
        c1->color[0] = TColor(0, 128, 0);
        c2->color[0] = TColor(200, 180, 20);
        Pattern(*c2, 0, kTweed, TColor(10, 10, 10));
        // Fewer rows than the loops need: the rows past the table take the first colour.
        rug.Value().nMultiColor = 40;
        for (int r = 0; r < rug.Value().nMultiColor; ++r)
            for (int s = 0; s < 3; ++s) rug.Value().multiColor[r][s] = static_cast<int16_t>((r + s) % 3);
    }
}

// What the surface was given, colour by colour: a plain fill counts one loop for its colour, a
// pattern fill shares the loop among its tile's pixels.
std::map<uint32_t, double> DrawnByColour(TRug& rug) {
    TRecordingDC dc;
    rug.Paint(&dc, 0, TRect());
    std::map<uint32_t, double> out;
    for (const TDrawnPolygon& p : dc.polygons) {
        if (!p.pattern) {
            out[p.pen.Rgb()] += 1;
            continue;
        }
        for (const TColor& px : p.bitmap.pixels) out[px.Rgb()] += 1.0 / 64;
    }
    return out;
}

struct CensusCase {
    int shape, product;
    Colouring colouring;
};

std::string Name(const CensusCase& c) {
    return std::string(kShapes[c.shape]) + ", " + kProducts[c.product] + ", " + kColourings[int(c.colouring)];
}

class CensusTest : public ::testing::TestWithParam<CensusCase> {
protected:
    void SetUp() override {
        rug.Counters().Reset();
        const CensusCase& c = GetParam();
        rug.Value().Rug.shape = static_cast<int16_t>(c.shape);
        rug.Value().Rug.design = static_cast<int16_t>(c.product);
        rug.Value().Rug.width = kSizes[c.product].width;
        rug.Value().Rug.height = c.shape == 1 ? rug.Value().Rug.width : kSizes[c.product].length;
        EXPECT_TRUE(rug.Asigna(0));
        Colour(rug, c.colouring);
    }
    TScriptedWindow window;
    TRug rug;
};

TEST_P(CensusTest, CountsEveryLoopDrawnOnceByTheColourItIsDrawnIn) {
    const TCensus census = TakeCensus(rug.Value(), rug.View());
    ASSERT_EQ(census.error, "") << Name(GetParam());

    // As many loops as the layout numbers past its first one.
    rug.Paint(nullptr, 0, TRect());
    EXPECT_GT(census.loops, 100) << Name(GetParam());
    EXPECT_EQ(census.loops, rug.TotalPlacas() - rug.Value().PrimeraPlaca()) << Name(GetParam());
    long long lines = 0;
    double braid = 0;
    for (const TCensusLine& l : census.lines) {
        lines += l.loops;
        braid += l.braidInches;
    }
    EXPECT_EQ(lines, census.loops) << Name(GetParam());
    EXPECT_NEAR(braid, census.braidInches, 1e-6) << Name(GetParam());

    // Colour by colour, the loops the surface was given: a patterned fabric's loops are drawn in
    // its two colours as its tile shares its pixels.
    std::map<uint32_t, double> counted;
    for (const TCensusLine& l : census.lines) {
        const double share = SecondColourShare(l.fabric.kind);
        counted[l.fabric.colour.Rgb()] += static_cast<double>(l.loops) * (1 - share);
        if (l.fabric.kind != 0) counted[l.fabric.second.Rgb()] += static_cast<double>(l.loops) * share;
    }
    const std::map<uint32_t, double> drawn = DrawnByColour(rug);
    ASSERT_EQ(counted.size(), drawn.size()) << Name(GetParam());
    for (const auto& [rgb, loops] : drawn)
        EXPECT_NEAR(counted[rgb], loops, 1e-6) << Name(GetParam()) << " colour " << std::hex << rgb;
}

std::vector<CensusCase> AllCases() {
    std::vector<CensusCase> out;
    for (int shape = 0; shape < 4; ++shape)
        for (int product = 0; product < 4; ++product)
            for (Colouring c : {Colouring::OneSeries, Colouring::Series, Colouring::Multicolour})
                out.push_back({shape, product, c});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Designs, CensusTest, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    std::string n = Name(info.param);
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

class Census : public ::testing::Test {
protected:
    void SetUp() override { rug.Counters().Reset(); }
    TScriptedWindow window;
    TRug rug;
};

TEST_F(Census, LinesFollowTheSeriesAndStrandsAPatternedStrandOneFabric) {
    // Counts 24 and 16 half-turns on a rug of 32 braid widths: turns 1 to 12 and 13 to 16.
    rug.Value().Rug.width = 40;
    EXPECT_TRUE(rug.Asigna(0));
    rug.Value().Color->vueltas = 24;
    TObjetoColor* s1 = rug.Value().Color->Agrega();
    s1->vueltas = 8;
    s1->color[0] = TColor(1, 2, 3);
    Pattern(*s1, 2, kPlaid, TColor(9, 9, 9));
    const TCensus census = TakeCensus(rug.Value(), rug.View());
    ASSERT_EQ(census.lines.size(), 6u);

    // The loops of the turns each series colours, strands taken in turn.
    std::map<int, long long> perSeries;
    rug.Observe([&perSeries](const TLoopDrawn& d) { ++perSeries[d.vuelta <= 12 ? 0 : 1]; });
    TRecordingDC dc;
    rug.Paint(&dc, 0, TRect());
    struct Expected {
        int serie, strand;
        const char* fabric;
    };
    const Expected expected[] = {
        {0, 0, "#7F0000"}, {0, 1, "#BFBFBF"}, {0, 2, "#00007F"},
        {1, 0, "#010203"}, {1, 1, "#BFBFBF"}, {1, 2, "#00007F plaid with #090909"},
    };
    long long bySeries[2] = {0, 0};
    for (size_t i = 0; i < 6; ++i) {
        const TCensusLine& l = census.lines[i];
        EXPECT_EQ(l.serie, expected[i].serie) << i;
        EXPECT_EQ(l.strand, expected[i].strand) << i;
        EXPECT_EQ(FabricText(l.fabric), expected[i].fabric) << i;
        bySeries[l.serie] += l.loops;
    }
    EXPECT_EQ(bySeries[0], perSeries[0]);
    EXPECT_EQ(bySeries[1], perSeries[1]);
}

TEST_F(Census, LeavesTheNextDrawingAndEveryLayoutValueAsItWas) {
    struct Case {
        const char* name;
        int shape;
        int coloring;
        bool magnified;
    };
    const Case cases[] = {
        {"oval", 0, 0, false},
        {"fringed", 3, 0, true},
        {"rectangular multicolour", 2, 1, false},
        {"round multicolour, magnified", 1, 1, true},
    };
    for (const Case& c : cases) {
        TScriptedWindow w;
        TRug r;
        r.Value().Rug.shape = static_cast<int16_t>(c.shape);
        r.Value().Rug.height = c.shape == 1 ? r.Value().Rug.width : r.Value().Rug.height;
        if (c.coloring) Colour(r, Colouring::Multicolour);
        // Laid out in a small client, the rug has a scale that no layout of the census gives.
        r.ClientSize({100, 80});
        r.Paint(nullptr, 0, TRect());
        r.ClientSize({640, 480});
        const float zoom = r.Zoom();
        if (c.magnified) r.Zoom(2, TPoint(100, 60));

        // A drawing stopped part way leaves the counters mid-pass.
        TDrawCounters& k = r.Counters();
        k.colSolid = 2;
        k.colMulti = 1;
        k.tira = 7;
        k.stira = 13;
        const TDrawCounters before = k;
        r.Engine().Range().wraps = 3;
        TRandom::Program().state = 987654321u;
        r.TotalPlacas(12345);
        r.PrimerMulti(1);
        r.Engine().Poligono()[1][3] = TPunto(-7, 99);
        int heard = 0;
        r.Observe([&heard](const TLoopDrawn&) { ++heard; });

        const TCensus census = TakeCensus(r.Value(), r.View());
        EXPECT_GT(census.loops, 0) << c.name;
        EXPECT_EQ(k.colSolid, before.colSolid) << c.name;
        EXPECT_EQ(k.colMulti, before.colMulti) << c.name;
        EXPECT_EQ(k.tira, before.tira) << c.name;
        EXPECT_EQ(k.stira, before.stira) << c.name;
        EXPECT_EQ(r.Engine().Range().wraps, 3) << c.name;
        EXPECT_EQ(TRandom::Program().state, 987654321u) << c.name;
        EXPECT_EQ(r.Zoom(), zoom) << c.name;
        EXPECT_EQ(r.TotalPlacas(), 12345) << c.name;
        EXPECT_EQ(r.View().primerMulti, 1) << c.name;
        EXPECT_EQ(r.Engine().Poligono()[1][3], TPunto(-7, 99)) << c.name;
        EXPECT_EQ(r.View().zoomGrande, c.magnified ? 2 : 0) << c.name;
        EXPECT_EQ(heard, 0) << c.name;

        // The drawing that follows is the one it would have been without the census.
        TRecordingDC after;
        r.Paint(&after, 0, TRect());
        EXPECT_GT(heard, 0) << c.name;
        TScriptedWindow w2;
        TRug fresh;
        fresh.Value().Rug = r.Value().Rug;
        if (c.coloring) Colour(fresh, Colouring::Multicolour);
        if (c.magnified) fresh.Zoom(2, TPoint(100, 60));
        fresh.PrimerMulti(1);
        TRecordingDC alone;
        fresh.Paint(&alone, 0, TRect());
        ASSERT_EQ(after.polygons.size(), alone.polygons.size()) << c.name;
        for (size_t i = 0; i < alone.polygons.size(); ++i) {
            EXPECT_EQ(after.polygons[i].pen, alone.polygons[i].pen) << c.name << " loop " << i;
            EXPECT_EQ(after.polygons[i].points, alone.polygons[i].points) << c.name << " loop " << i;
        }
    }
}

TEST_F(Census, ADesignThatCannotBeLaidOutHasNoCensus) {
    struct Case {
        const char* name;
        int shape;
        float width, length;
    };
    const Case cases[] = {{"shape from a damaged file", 9, 31, 50}, {"beyond the layout range", 0, 900, 1200}};
    for (const Case& c : cases) {
        rug.Value().Rug.shape = static_cast<int16_t>(c.shape);
        rug.Value().Rug.width = c.width;
        rug.Value().Rug.height = c.length;
        const TCensus census = TakeCensus(rug.Value(), rug.View());
        EXPECT_NE(census.error, "") << c.name;
        EXPECT_EQ(census.loops, 0) << c.name;
        const TMaterials m = Estimate(census, TMaterialAssumptions::For(0, 0));
        EXPECT_EQ(m.error, census.error) << c.name;
        EXPECT_TRUE(m.fabrics.empty()) << c.name;
        EXPECT_EQ(MaterialsText(m, TMaterialAssumptions::For(0, 0)), census.error + "\n") << c.name;
    }
}

TEST(SecondColourShare, IsTheMarkedPartOfTheTile) {
    EXPECT_EQ(SecondColourShare(kPlain), 0);
    EXPECT_EQ(SecondColourShare(kTweed), 32.0 / 64);
    EXPECT_EQ(SecondColourShare(kPlaid), 28.0 / 64);
    EXPECT_EQ(SecondColourShare(5), 28.0 / 64);  // any other kind is drawn as plaid
}

}  // namespace
