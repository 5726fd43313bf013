// The round rug: loop counts of the spiral and of each half-circle, the start at the centre, the
// turn colours, the counting pass and the trim.
#include "layout_fixture.h"

class RoundTest : public LayoutTest {};

TEST_F(RoundTest, LoopCountsBySize) {
    struct Case {
        float inches;
        int32_t totalPlacas;
    } cases[] = {
        {2.4f, 2},    // w = 1: no turn
        {2.5f, 21},   // w = 2: half-circles of 9 and 10 loops
        {3.75f, 21},  // w = 3: the last half-turn of an odd width is not laid
        {5.0f, 52},   // w = 4: 9, 10, 15 and 16 loops
        {20.0f, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches);
        Design(1, c.inches, c.inches);
        EXPECT_EQ(Count(), c.totalPlacas);
        const TRecordingDC dc = Draw();
        EXPECT_EQ(rug->TotalPlacas(), c.totalPlacas);
        EXPECT_EQ(static_cast<int32_t>(dc.polygons.size()), c.totalPlacas - 2);
    }
}

TEST_F(RoundTest, LargeRugsGrowWithTheSquareOfTheWidth) {
    struct Case {
        float inches;
        int32_t about;
    } cases[] = {{60.0f, 3900}, {100.0f, 10500}};
    for (const Case& c : cases) {
        Design(1, c.inches, c.inches);
        EXPECT_NEAR(Count(), c.about, 60) << c.inches;
    }
}

TEST_F(RoundTest, HalfCircleLoopCounts) {
    // deltaBeta + 3 or + 2 loops, as the single-precision angle of the last step falls.
    const int loops[10] = {9, 10, 15, 16, 21, 22, 26, 30, 33, 36};
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        Design(1, 31, 31);
        int sentido = n % 2 == 0 ? 1 : -1;
        int32_t placa = 2 + n % 2;
        const int32_t first = placa;
        TRecordingDC dc;
        TDrawingSink sink = Drawing(dc);
        Engine().Curva(5000, 5000, sentido, sink, n, placa, 0.3f, 24);
        EXPECT_EQ(placa - first + 1, loops[n]);
        EXPECT_EQ(static_cast<int>(dc.polygons.size()), loops[n]);
        EXPECT_EQ(sentido, n % 2 == 0 ? -1 : 1);
    }
}

TEST_F(RoundTest, FirstHalfCircleStartsAtTheCentre) {
    Design(1, 2.5f, 2.5f);  // w = 2: centre (60, 40)
    Magnify();
    const TRecordingDC dc = Draw();
    ASSERT_EQ(dc.polygons.size(), 19u);
    // Loop 2 is pulled onto the vertical through the centre, x = 60.
    EXPECT_EQ(dc.polygons[0].points, Points({At08(10, 90), At08(60, 90), At08(60, 70), At08(50, 60), At08(25, 70)}));
    // The inner loops of the first half-circle start at the centre itself.
    for (int placa : {3, 5, 7}) EXPECT_EQ(dc.polygons[placa - 2].points[1], At08(60, 40)) << placa;
    // The closing loop on the inner edge: radius 0 unrolled, 40 units to the left.
    EXPECT_EQ(dc.polygons[7].points[1], At08(20, 40));
    EXPECT_EQ(dc.polygons[7].points[2], At08(5, 20));
    // The turn loop sets off towards -x along the top.
    EXPECT_EQ(dc.polygons[8].points, Points({At08(60, -10), At08(-5, -10), At08(-20, 10), At08(5, 20), At08(60, 10)}));
}

TEST_F(RoundTest, FirstLoopIsPulledOntoTheCentresVertical) {
    // Half-circle 2 about (110, 90): bases at radius 100 (outer) and 50 (inner); a first loop's tips
    // lie at 70 (outer) and 80 (inner), the reverse of the later loops.
    struct Case {
        int32_t placa;
        TPunto p1, p2;  // as the frame stepped them
        TPunto w1, w2;  // as the half-circle starts
    } cases[] = {
        {21, {130, 140}, {145, 160}, {110, 140}, {110, 170}},  // point 1 past: both onto the circle
        {22, {130, 190}, {145, 170}, {110, 190}, {110, 160}},
        {22, {111, 190}, {126, 170}, {110, 190}, {110, 170}},  // within a unit: x set to the centre's
        {22, {110, 190}, {125, 170}, {110, 190}, {110, 170}},
        {22, {100, 190}, {115, 170}, {100, 190}, {110, 160}},  // only point 2 past
        {22, {95, 190}, {111, 170}, {95, 190}, {110, 170}},
        {22, {90, 190}, {105, 170}, {90, 190}, {105, 170}},  // neither: left as stepped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p1.x * 1000 + c.placa);
        Design(1, 5, 5);
        engine.Zoom(1.0f);  // pixels are layout units
        TPunto* P = engine.Poligono()[c.placa % 2];
        P[1] = c.p1;
        P[2] = c.p2;
        P[0] = TPunto(c.p1.x - 50, c.p1.y);
        int sentido = 1;
        int32_t placa = c.placa;
        TRecordingDC dc;
        TDrawingSink sink = Drawing(dc);
        Engine().Curva(110, 90, sentido, sink, 2, placa, 0.3f, 4);
        ASSERT_EQ(dc.polygons.size(), 15u);
        EXPECT_EQ(dc.polygons[0].points[0], TPoint(c.p1.x - 50, c.p1.y));
        EXPECT_EQ(dc.polygons[0].points[1], c.w1);
        EXPECT_EQ(dc.polygons[0].points[2], c.w2);
    }
}

TEST_F(RoundTest, EveryLoopOfATurnTakesTheTurnsSeries) {
    Design(1, 5.0f, 5.0f);  // w = 4: two turns, 19 and 31 loops
    rug->Value().Color->vueltas = 2;
    TObjetoColor* second = rug->Value().Color->Agrega();
    second->vueltas = 2;
    for (int c = 0; c < 3; ++c) rug->Value().Color->CambiaColor(1, c, TColor(1, 2, 3));
    const TRecordingDC dc = Draw();
    ASSERT_EQ(dc.polygons.size(), 50u);
    for (size_t i = 0; i < dc.polygons.size(); ++i) EXPECT_EQ(dc.polygons[i].pen == TColor(1, 2, 3), i >= 19) << i;
}

TEST_F(RoundTest, TrimCoversTheFreeEndAndMovesWithTheView) {
    Design(1, 20, 20);
    Magnify(TPoint(0, 0));
    const TRecordingDC a = Draw();
    Magnify(TPoint(0, 30));
    const TRecordingDC b = Draw();
    int ox = 0, oy = 0;
    rug->Engine().ViewOffset(0.3f, ox, oy);  // the fitted scale of a 20-inch rug in 640 by 480 pixels
    EXPECT_EQ(oy, 79);                       // 30 / 0.3 × 0.8 in single-precision scales: 79.99...
    ASSERT_FALSE(a.Of(TRecordedOp::Rectangle).empty());
    const TRecordedOp ta = a.Of(TRecordedOp::Rectangle).back(), tb = b.Of(TRecordedOp::Rectangle).back();
    EXPECT_EQ(ta.points[0].x, 0);
    EXPECT_EQ(ta.points[1], TPoint(640, 480));
    EXPECT_EQ(tb.points[0].y, ta.points[0].y - oy);
    EXPECT_EQ(b.polygons.back().points[1].y, a.polygons.back().points[1].y - oy);
    EXPECT_EQ(a.ops[a.ops.size() - 3].kind, TRecordedOp::StockPen);
    EXPECT_EQ(a.ops[a.ops.size() - 2].kind, TRecordedOp::StockBrush);
}

TEST_F(RoundTest, NarrowRugDrawsOnlyTheTrim) {
    Design(1, 2.4f, 2.4f);  // w = 1
    const TRecordingDC dc = Draw();
    EXPECT_EQ(rug->TotalPlacas(), 2);
    ASSERT_EQ(dc.ops.size(), 3u);
    EXPECT_EQ(dc.ops[0].kind, TRecordedOp::StockPen);
    EXPECT_EQ(dc.ops[0].value, static_cast<int>(TStockPen::White));
    EXPECT_EQ(dc.ops[1].kind, TRecordedOp::StockBrush);
    EXPECT_EQ(dc.ops[1].value, static_cast<int>(TStockBrush::White));
    EXPECT_EQ(dc.ops[2].points, Points({{0, 4}, {640, 480}}));  // the seed's inner edge, y 15
}
