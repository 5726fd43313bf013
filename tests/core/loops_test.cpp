// Braid loops: strand and series colours, the multicolour rows, the straight braid, the scale
// fit, the view offset and the integer point.
#include <array>
#include <random>
#include <vector>

#include "geometry/braid.h"
#include "layout_fixture.h"

namespace {

// Draws single loops on a recording device and reads back their pens, fills and pixel points, then
// checks the scale arithmetic that places them. Loop supplies one fixed outline, Loops sends it to
// Dibuja under consecutive numbers, and Pens collects the colours in drawing order. The rug, its
// counters and its zoom are shared state: Dibuja chooses colours from the loop number, the turn
// and the counters left by earlier loops, so several tests draw twice or preset the counters.
// Later tests cover the straight braid, FitScale, ViewOffset and truncation.
const TColor kStrand[3] = {TColor(127, 0, 0), TColor(191, 191, 191), TColor(0, 0, 127)};

// A loop outline anchored at x: the standard lower loop.
void Loop(TPunto* P, int x) {
    // Points 0 and 1 are the base and point 2 is the tip; y falls as the loop rises. Trenza gives
    // its first loop the same offsets.
    const int o[5][2] = {{0, 0}, {50, 0}, {65, -20}, {40, -30}, {15, -20}};
    for (int n = 0; n < 5; ++n) P[n].Asigna(x + o[n][0], 100 + o[n][1]);
}

// Each loop a layout hands on, in layout units with its scale, handed on in turn to a drawing.
class TKeepingPoints : public TLoopSink {
public:
    explicit TKeepingPoints(TLoopSink& to) : to_(to) {}
    void Loop(int32_t placa, int vuelta, const TPunto* p, const TLayoutScale& scale) override {
        loops.push_back({{p[0], p[1], p[2], p[3], p[4]}, scale});
        to_.Loop(placa, vuelta, p, scale);
    }
    struct TKept {
        std::vector<TPunto> points;
        TLayoutScale scale;
    };
    std::vector<TKept> loops;

private:
    TLoopSink& to_;
};

// Each point's pixel on its own, as the scale takes one point.
std::vector<TPoint> EachPixel(const std::vector<TPunto>& points, const TLayoutScale& scale) {
    std::vector<TPoint> out;
    for (const TPunto& p : points) out.push_back(scale.Pixel(p));
    return out;
}

std::vector<TColor> Pens(const TRecordingDC& dc) {
    std::vector<TColor> out;
    for (const auto& p : dc.polygons) out.push_back(p.pen);
    return out;
}

}  // namespace

class LoopsTest : public LayoutTest {
protected:
    // Draws loops numbered first, first + 1, ... on dc.
    void Loops(TRecordingDC& dc, int first, int count) {
        TPunto P[5];
        Loop(P, 0);
        TDrawingSink sink = Drawing(dc);
        for (int placa = first; placa < first + count; ++placa) Engine().Emit(sink, P, placa, 1, 0, 0);
    }
};

TEST_F(LoopsTest, StrandsRunFromTheFirstLoopOfEachDrawing) {
    struct Case {
        int shape, first, count;
        std::vector<int> strands;
    } cases[] = {
        {0, 2, 5, {0, 1, 2, 0, 1}},  // spiral shapes start at loop 2
        {2, 2, 5, {0, 1, 2, 0, 1}},
        {3, 0, 4, {0, 1, 2, 0}},  // fringed: loop 2 does not restart the strands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        colourer.counters.Reset();
        Design(c.shape, 31, 50);
        for (int pass = 0; pass < 2; ++pass) {  // the second drawing starts from what the first left
            TRecordingDC dc;
            Loops(dc, c.first, c.count);
            std::vector<TColor> want;
            for (int s : c.strands) want.push_back(kStrand[s]);
            EXPECT_EQ(Pens(dc), want);
            for (const auto& p : dc.polygons) EXPECT_EQ(p.brush, p.pen);
        }
    }
}

TEST_F(LoopsTest, DrawnLoopsHaveEachPointsPixels) {
    // The drawing takes a loop's back and last two points' pixels from the loops before it where
    // they are theirs: every loop of every shape, fitted and magnified, still has each point's
    // own pixels.
    const struct {
        int shape;
        float width, height;
        bool magnified;
    } designs[] = {{0, 31, 50, false}, {0, 31, 50, true}, {1, 40, 40, false}, {1, 21, 21, true},
                   {2, 30, 48, false}, {2, 30, 48, true}, {3, 24, 36, false}, {0, 96, 150, false}};
    for (const auto& d : designs) {
        SCOPED_TRACE(testing::Message() << "shape " << d.shape << " " << d.width << " by " << d.height);
        rug = std::make_unique<TRug>();
        rug->ClientSize({640, 480});
        Design(d.shape, d.width, d.height);
        if (d.magnified) Magnify(TPoint(200, 150));
        TRecordingDC dc;
        TDrawingSink drawing = Drawing(dc);
        TKeepingPoints keeping(drawing);
        ASSERT_TRUE(Engine().Paint(keeping));
        ASSERT_EQ(dc.polygons.size(), keeping.loops.size());
        ASSERT_GT(keeping.loops.size(), 100u);
        for (size_t i = 0; i < keeping.loops.size(); ++i)
            ASSERT_EQ(dc.polygons[i].points, EachPixel(keeping.loops[i].points, keeping.loops[i].scale))
                << "loop " << i;
    }
}

TEST_F(LoopsTest, SteppedLoopsHaveEachPointsPixelsWhateverComesBefore) {
    // Loops stepped from the ones before them as the frames step them, mixed at random with loops
    // that only look so (a point off by one), loop numbers that jump and scales that change,
    // exact in double and not.
    const TLayoutScale scales[] = {{0.3f, 0, 0}, {0.8f, 517, -233}, {0.8f, 517, -232}, {1.5f, 3, 3}, {0.29f, -40, 7}};
    std::mt19937 random(20270103);
    auto coordinate = [&] { return static_cast<int>(random() % 65536) - 32768; };
    TRecordingDC dc;
    TDrawingSink sink = Drawing(dc);
    TPunto rows[2][5];
    for (auto& row : rows)
        for (TPunto& p : row) p = TPunto(coordinate(), coordinate());
    std::vector<std::vector<TPoint>> want;
    int32_t placa = 2;
    TLayoutScale scale = scales[0];
    for (int i = 0; i < 20000; ++i) {
        const unsigned roll = random() % 100;
        if (roll < 3) scale = scales[random() % std::size(scales)];
        if (roll >= 3 && roll < 6) placa += static_cast<int32_t>(random() % 5);
        TPunto* P = rows[placa % 2];
        const TPunto* Q = rows[1 - placa % 2];
        P[0] = P[1], P[4] = P[2], P[3] = Q[2];
        if (roll >= 6 && roll < 10) {
            TPunto& off = P[std::array{0, 3, 4}[random() % 3]];
            off.x = static_cast<int16_t>(off.x + 1);
        }
        // Small steps, as a layout's, and now and then anywhere.
        const bool far = roll >= 10 && roll < 13;
        for (int k = 1; k <= 2; ++k)
            P[k] = far ? TPunto(coordinate(), coordinate())
                       : TPunto(P[0].x + static_cast<int>(random() % 101) - 50,
                                P[0].y + static_cast<int>(random() % 101) - 50);
        sink.Loop(placa, 1, P, scale);
        want.push_back(EachPixel(std::vector<TPunto>(P, P + 5), scale));
        ++placa;
    }
    ASSERT_EQ(dc.polygons.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(dc.polygons[i].points, want[i]) << "loop " << i;
}

TEST_F(LoopsTest, TurnTakesTheSeriesWhoseRunningTotalReachesIt) {
    struct Case {
        std::vector<int> counts;
        int vuelta, series;
    } cases[] = {
        {{24, 16}, 1, 0},  {{24, 16}, 12, 0},    {{24, 16}, 13, 1},
        {{24, 16}, 20, 1}, {{24, 0, 16}, 12, 0}, {{24, 0, 16}, 13, 2},  // a series of no turns is passed over
        {{24, 16}, 21, 1},                                              // beyond the list: the last series
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vuelta);
        rug = std::make_unique<TRug>();
        TObjetoColor* s = rug->Value().Color.get();
        for (size_t i = 0; i < c.counts.size(); ++i) {
            if (i > 0) s = rug->Value().Color->Agrega();
            s->vueltas = static_cast<int16_t>(c.counts[i]);
            rug->Value().Color->CambiaColor(static_cast<int>(i), 0, TColor(static_cast<int>(10 + i), 0, 0));
        }
        TRecordingDC dc;
        TPunto P[5];
        Loop(P, 0);
        TDrawingSink sink = Drawing(dc);
        Engine().Emit(sink, P, 2, c.vuelta, 0, 0);
        ASSERT_EQ(dc.polygons.size(), 1u);
        EXPECT_EQ(dc.polygons[0].pen, TColor(10 + c.series, 0, 0));
    }
}

TEST_F(LoopsTest, TweedStrandFillsWithItsPattern) {
    TBitmap tile;
    tile.SetPixel(1, 2, TColor(9, 9, 9));
    rug->Value().Color->Bmp[0] = tile;
    TRecordingDC dc;
    Loops(dc, 2, 2);
    ASSERT_EQ(dc.polygons.size(), 2u);
    EXPECT_TRUE(dc.polygons[0].pattern);
    EXPECT_EQ(dc.polygons[0].bitmap, tile);
    EXPECT_EQ(dc.polygons[0].pen, kStrand[0]);
    EXPECT_FALSE(dc.polygons[1].pattern);
}

TEST_F(LoopsTest, MulticolourTakesOneTableRowPerTwentyFourLoops) {
    rug->Value().Rug.coloring = 1;
    rug->Value().Multi = std::make_unique<TMultiColor>(0);
    for (int i = 1; i < 5; ++i) rug->Value().Multi->Agrega();
    for (int i = 0; i < 5; ++i) rug->Value().Multi->CambiaColor(i, 0, TColor(0, 20 + i, 0));
    const int16_t rows[2][3] = {{0, 1, 2}, {3, 4, 0}};
    for (int r = 0; r < 2; ++r)
        for (int e = 0; e < 3; ++e) rug->Value().multiColor[r][e] = rows[r][e];
    rug->Value().nMultiColor = 2;
    // Positions 0 to 23 use row 0 by strand; position 24 starts row 1 with its entry 0.
    const int series[25] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 3};
    for (int pass = 0; pass < 2; ++pass) {
        TRecordingDC dc;
        Loops(dc, 2, 25);
        ASSERT_EQ(dc.polygons.size(), 25u);
        for (int n = 0; n < 25; ++n) EXPECT_EQ(dc.polygons[n].pen, TColor(0, 20 + series[n], 0)) << n;
    }
}

TEST_F(LoopsTest, CountingPassDrawsNothingAndLeavesTheCounters) {
    for (int coloring = 0; coloring < 2; ++coloring) {
        rug->Value().Rug.coloring = static_cast<int16_t>(coloring);
        if (coloring) rug->Value().Multi = std::make_unique<TMultiColor>(0);
        for (TDrawCounters* k : {&colourer.counters, &rug->Counters()}) {
            k->colSolid = 1;
            k->colMulti = 2;
            k->tira = 3;
            k->stira = 4;
        }
        TPunto P[5];
        Loop(P, 0);
        TCountingSink counting;
        Engine().Emit(counting, P, 2, 1, 0, 0);
        Engine().Emit(counting, P, 3, 1, 0, 0);
        EXPECT_EQ(counting.loops, 2);
        // The rug's own counting pass colours no loop either, solid or multicolour.
        rug->Paint(nullptr, 0, TRect());
        EXPECT_GT(rug->TotalPlacas(), 2);
        for (const TDrawCounters* k : {&colourer.counters, &rug->Counters()}) {
            EXPECT_EQ(k->colSolid, 1);
            EXPECT_EQ(k->colMulti, 2);
            EXPECT_EQ(k->tira, 3);
            EXPECT_EQ(k->stira, 4);
        }
    }
}

TEST_F(LoopsTest, LoopPointsReachPixelsThroughTheScale) {
    Engine().Zoom(0.3f);
    TPunto P[5] = {TPunto(15, 30), TPunto(65, 30), TPunto(-7, 7), TPunto(0, 0), TPunto(100, 100)};
    TRecordingDC dc;
    TDrawingSink sink = Drawing(dc);
    engine.Emit(sink, P, 2, 1, 0, 0);
    engine.Emit(sink, P, 3, 1, 2, -3);  // the view offset is subtracted
    ASSERT_EQ(dc.polygons.size(), 2u);
    EXPECT_EQ(dc.polygons[0].points, Points({{4, 9}, {19, 9}, {-2, 2}, {0, 0}, {30, 30}}));
    EXPECT_EQ(dc.polygons[1].points, Points({{2, 12}, {17, 12}, {-4, 5}, {-2, 3}, {28, 33}}));
    EXPECT_EQ(P[2], TPunto(-7, 7));  // the outline itself is left as it was
}

TEST_F(LoopsTest, StraightBraidTilesWithoutGaps) {
    Design(3, 31, 50);
    Engine().Zoom(0.8f);
    TRecordingDC dc;
    TDrawingSink sink = Drawing(dc);
    int32_t placa = 0;
    engine.Trenza(sink, TPoint(5, 5), 0, placa, 1, 0, 0);
    EXPECT_EQ(placa, 0);
    EXPECT_TRUE(dc.ops.empty());

    engine.Trenza(sink, TPoint(5, 5), 3, placa, 1, 0, 0);
    EXPECT_EQ(placa, 6);
    ASSERT_EQ(dc.polygons.size(), 6u);
    EXPECT_EQ(dc.polygons[0].points, Points({At08(5, 55), At08(55, 55), At08(70, 35), At08(45, 25), At08(20, 35)}));
    EXPECT_EQ(dc.polygons[1].points, Points({At08(30, 5), At08(80, 5), At08(95, 25), At08(70, 35), At08(45, 25)}));
    EXPECT_EQ(dc.polygons[5].points, Points({At08(130, 5), At08(180, 5), At08(195, 25), At08(170, 35), At08(145, 25)}));
    // Every loop's points 3 and 4 are points 2 and 3 of the loop before it.
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(dc.polygons[i].points[3], dc.polygons[i - 1].points[2]) << i;
        EXPECT_EQ(dc.polygons[i].points[4], dc.polygons[i - 1].points[3]) << i;
    }
    EXPECT_EQ(Pens(dc), (std::vector<TColor>{kStrand[0], kStrand[1], kStrand[2], kStrand[0], kStrand[1], kStrand[2]}));
}

TEST_F(LoopsTest, ScaleFitsTheDesignIntoTheClient) {
    struct Case {
        int cw, ch, A, B;
        float zoom;
    } cases[] = {
        {500, 480, 20, 2, 0.3f},                                   // 500 / 1040 is above 0.3
        {500, 480, 50, 2, static_cast<float>(500.0L / 2540.0L)},   // 0.1968...
        {640, 480, 10, 48, static_cast<float>(480.0L / 2450.0L)},  // limited by the height
        {500, 480, 50, 48, static_cast<float>(480.0L / 2450.0L)},  // the smaller of the two
        {5000, 5000, 41, 24, 0.3f},                                // never more than 0.3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.A * 100 + c.B);
        rug->ClientSize({c.cw, c.ch});
        int ox = -1, oy = -1;
        EXPECT_EQ(Engine().FitScale(c.A, c.B, ox, oy), c.zoom);
        EXPECT_EQ(engine.Zoom(), c.zoom);
        EXPECT_EQ(ox, 0);
        EXPECT_EQ(oy, 0);
    }
}

TEST_F(LoopsTest, MagnifiedViewBringsTheClickedPointToTheCorner) {
    rug->ClientSize({260, 5000});  // 260 / (20 × 50 + 40) = 0.25 exactly
    Magnify(TPoint(100, 60));
    int ox = 0, oy = 0;
    EXPECT_EQ(Engine().FitScale(20, 2, ox, oy), 0.25f);
    EXPECT_EQ(engine.Zoom(), 0.8f);
    EXPECT_EQ(ox, 320);
    EXPECT_EQ(oy, 192);
    int vx = 0, vy = 0;
    engine.ViewOffset(0.25f, vx, vy);
    EXPECT_EQ(vx, 320);
    EXPECT_EQ(vy, 192);
}

TEST_F(LoopsTest, PuntoScalesInPlaceByTruncation) {
    struct Case {
        TPunto p;
        float f;
        TPunto want;
    } cases[] = {
        {TPunto(-7, 7), 0.3f, TPunto(-2, 2)}, {TPunto(3, -5), 0.5f, TPunto(1, -2)}, {TPunto(), 0.3f, TPunto()}};
    for (Case c : cases) {
        // The product changes its left operand too, hence the loop's copy of each case. Truncation
        // goes towards zero: -7 × 0.3 = -2.1 gives -2, where rounding down would give -3.
        const TPunto r = c.p * c.f;
        EXPECT_EQ(r, c.want);
        EXPECT_EQ(c.p, c.want);
    }
}

TEST(SizeCounts, ExtendedPrecisionTruncation) {
    // In decimal, 21 / 1.05 is 20. The extended quotient falls just below that and is cut to 19,
    // whereas a quotient rounded to double would come out as 20.
    EXPECT_EQ(braid::CountHRound(21.0f, 0), 19);  // 1.05 as a double lies above 1.05
    EXPECT_EQ(braid::CountW(31.0f, 0), 24);
    EXPECT_EQ(braid::CountH(50.0f, 0), 41);
    EXPECT_EQ(braid::CountW(20.0f, 1), 40);
    EXPECT_EQ(braid::CountW(12.0f, 3), 32);
}
