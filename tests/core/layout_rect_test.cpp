// The rectangular rug: the corner table turned to each corner, loop counts by size, the corner
// that starts on its end line, counting without a surface, and the trim's own white pen.
#include <cstdlib>

#include "geometry/curva.h"
#include "layout_fixture.h"

class RectTest : public LayoutTest {};

TEST(TCurvaTest, CornerPointsTurnedAndShifted) {
    const TCurva t;
    struct Case {
        int impar, esquina, poli, n, delta;
        TPunto want;
    } cases[] = {
        {0, 1, 0, 1, 0, TPunto(0, -50)},   // outer loop 0 at the top right: (50, 0) turned up
        {1, 2, 0, 1, 7, TPunto(-33, 0)},   // inner loop 0 at the top left, shifted along x
        {0, 3, 2, 3, 5, TPunto(35, 25)},   // the bottom left shifts y for loops 0 to 2
        {1, 2, 5, 1, -15, TPunto(0, 20)},  // the top left shifts y for loop 5
        {1, 2, 4, 1, -15, TPunto(0, 25)},  // ... but not for loop 4
        {0, 3, 3, 3, 5, TPunto(40, -30)},  // nor the bottom left for loop 3
        {0, 0, 1, 2, 4, TPunto(49, -20)},  // the bottom right shifts x always
        {1, 1, 3, 4, 6, TPunto(20, -14)},  // the top right shifts y always
        {0, 4, 1, 1, 0, TPunto(0, 0)},     // no such corner
        {0, -1, 1, 1, 3, TPunto(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.esquina * 100 + c.poli * 10 + c.n);
        TLayoutRange range;
        EXPECT_EQ(t.Punto(range, c.impar, c.esquina, c.poli, c.n, c.delta), c.want);
    }
    // Outer loops (even numbers) under index 1, inner loops under 0.
    EXPECT_EQ(t.x[1][1][1], 65);
    EXPECT_EQ(t.y[1][4][0], -20);
    EXPECT_EQ(t.x[0][2][2], 20);
    EXPECT_EQ(t.y[0][5][1], -35);
}

TEST_F(RectTest, LoopCountsBySize) {
    struct Case {
        float width, height;
        int32_t loops;
    } cases[] = {
        {2.5f, 2.5f, 22},                 // one turn, just its two ends
        {2.5f, 8, 36},                    // one turn with straight runs
        {5, 8, 65},                       // two turns
        {7.5f, 10, 117},  {10, 10, 155},  // four turns
        {2.4f, 8, 0},                     // w = 1: no turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width * 100 + c.height);
        Design(2, c.width, c.height);
        EXPECT_EQ(Count(), c.loops + 2);
        const TRecordingDC dc = Draw();
        EXPECT_EQ(rug->TotalPlacas(), c.loops + 2);
        EXPECT_EQ(static_cast<int32_t>(dc.polygons.size()), c.loops);
    }
}

TEST_F(RectTest, OneTurnIsTwoRunsAndTwoEnds) {
    Design(2, 2.5f, 8);  // h = 6: ends 200 units apart
    Magnify();
    const TRecordingDC dc = Draw();
    ASSERT_EQ(dc.polygons.size(), 36u);
    // Straight loops: 50 units long with the tip 65 on and 20 into the braid.
    std::vector<size_t> straight;
    for (size_t i = 0; i < dc.polygons.size(); ++i) {
        const auto& p = dc.polygons[i].points;
        if (std::abs(p[1].x - p[0].x) == 40 && p[1].y == p[0].y && std::abs(p[2].x - p[0].x) == 52 &&
            std::abs(p[2].y - p[0].y) == 16)
            straight.push_back(i);
    }
    // Eight along the bottom, the ten of the turnaround, six along the top, the twelve of the left end.
    EXPECT_EQ(straight, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(dc.polygons[0].points, Points({At08(10, 90), At08(60, 90), At08(75, 70), At08(50, 60), At08(25, 70)}));
    EXPECT_EQ(dc.polygons[18].points[1].x - dc.polygons[18].points[0].x, -40);
}

TEST_F(RectTest, ArrivingCornerStartsOnTheEndLine) {
    engine.Zoom(0.8f);
    struct Case {
        int delta;
    } cases[] = {{0}, {10}, {-15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        const int borde = 240;
        TPunto(&Poligono)[2][5] = engine.Poligono();
        Poligono[0][0] = TPunto(200, 300);              // the loop just stepped across the end
        Poligono[1][1] = TPunto(225, 250);              // the end of the other row's latest loop
        Poligono[1][2] = TPunto(borde - c.delta, 280);  // and its tip, delta short of the line
        int sentido = 1, nCurva = 4;
        int32_t placa = 2;
        TRecordingDC dc;
        TDrawingSink sink = Drawing(dc);
        Engine().CurvaCuadrada(borde, 200, sentido, sink, nCurva, placa, 0.3f, 8);
        EXPECT_EQ(nCurva, 6);
        EXPECT_EQ(sentido, -1);
        ASSERT_GE(dc.polygons.size(), 12u);  // two corners and the run between them
        EXPECT_EQ(placa, 2 + static_cast<int32_t>(dc.polygons.size()));
        const int d = c.delta;
        EXPECT_EQ(dc.polygons[0].points,
                  Points({At08(200, 300), At08(250 + d, 300), At08(255 + d, 280), At08(240, 270), At08(215, 280)}));
        EXPECT_EQ(dc.polygons[1].points,
                  Points({At08(225, 250), At08(240 + d, 250), At08(260 + d, 270), At08(255 + d, 280), At08(240, 270)}));
        // Loop 2 goes on from loop 0's end, unshifted.
        EXPECT_EQ(dc.polygons[2].points[0], At08(250 + d, 300));
        EXPECT_EQ(dc.polygons[2].points[1], At08(290 + d, 300));
    }
}

TEST_F(RectTest, RunAcrossTheEndStopsAtItsLine) {
    // The right end of turn 2 (nCurva 5) with centre line 300: the run stops at y = 300 - 50 - 1.
    engine.Zoom(1.0f);  // pixels are layout units
    TPunto(&Poligono)[2][5] = engine.Poligono();
    Poligono[0][1] = TPunto(300, 400);
    Poligono[0][2] = TPunto(280, 385);
    Poligono[1][1] = TPunto(250, 375);
    Poligono[1][2] = TPunto(270, 360);
    int sentido = 1, nCurva = 5;
    int32_t placa = 2;
    TRecordingDC dc;
    TDrawingSink sink = Drawing(dc);
    Engine().CurvaCuaVer(0, 300, sentido, sink, nCurva, placa, 0.3f, 8);
    EXPECT_EQ(nCurva, 6);
    EXPECT_EQ(sentido, -1);
    EXPECT_EQ(placa, 12);
    ASSERT_EQ(dc.polygons.size(), 10u);  // four loops going up, then the six of the corner
    EXPECT_EQ(dc.polygons[0].points, Points({{300, 400}, {300, 350}, {280, 335}, {270, 360}, {280, 385}}));
    EXPECT_EQ(dc.polygons[3].points, Points({{250, 325}, {250, 275}, {270, 260}, {280, 285}, {270, 310}}));
    // The corner's first loops are shortened by the 11 units between the line and the last tip.
    EXPECT_EQ(dc.polygons[4].points, Points({{300, 300}, {300, 239}, {280, 234}, {270, 260}, {280, 285}}));
    EXPECT_EQ(dc.polygons[5].points, Points({{250, 275}, {250, 249}, {270, 229}, {280, 234}, {270, 260}}));
}

TEST_F(RectTest, WithoutASurfaceTheLayoutOnlyCounts) {
    Design(2, 7.5f, 10);
    TDrawCounters& k = rug->Counters();
    k.colSolid = 2;
    rug->Paint(nullptr, 0, TRect());
    EXPECT_EQ(rug->TotalPlacas(), 119);
    EXPECT_EQ(k.colSolid, 2);  // nothing was coloured
}

TEST_F(RectTest, TrimUsesItsOwnWhitePenAndBrush) {
    Design(2, 31, 50);
    const TRecordingDC dc = Draw();
    EXPECT_EQ(rug->TotalPlacas(), 2027);
    ASSERT_GE(dc.ops.size(), 3u);
    const size_t n = dc.ops.size();
    EXPECT_EQ(dc.ops[n - 3].kind, TRecordedOp::Pen);
    EXPECT_EQ(dc.ops[n - 3].colour, TColor(255, 255, 255));
    EXPECT_EQ(dc.ops[n - 2].kind, TRecordedOp::Brush);
    EXPECT_EQ(dc.ops[n - 2].colour, TColor(255, 255, 255));
    const int Y = static_cast<int>(static_cast<long double>(rug->Engine().Poligono()[1][1].y) * rug->Zoom());
    EXPECT_EQ(dc.ops[n - 1].points, Points({{0, Y}, {640, 480}}));
    rug->PrimerMulti(1);
    EXPECT_TRUE(Draw().Of(TRecordedOp::Rectangle).empty());
}
