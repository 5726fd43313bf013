// The ends of the first turn of the rectangular rug: the ten-loop turnaround with its gap, the
// twelve-loop left end, and both counting their loops while drawing nothing.
#include "layout_fixture.h"

class RectInnerTest : public LayoutTest {
protected:
    // The other row's latest tip lies delta short of the end line borde.
    void Prepare(int borde, int delta) {
        engine.Zoom(0.8f);
        TPunto(&Poligono)[2][5] = engine.Poligono();
        Poligono[0][0] = TPunto(100, 200);
        Poligono[0][1] = TPunto(150, 200);
        Poligono[1][1] = TPunto(125, 150);
        Poligono[1][2] = TPunto(borde - delta, 180);
    }
};

TEST_F(RectInnerTest, TurnaroundStretchesItsFirstLoopsByTheGap) {
    for (int d : {0, 10, -5}) {
        SCOPED_TRACE(d);
        const int borde = 150;
        Prepare(borde, d);
        int sentido = 1, nCurva = 0;
        int32_t placa = 2;
        TRecordingDC dc;
        TDrawingSink sink = Drawing(dc);
        Engine().CurvaCuaCerrada(borde, 0, sentido, sink, nCurva, placa, 0.3f, 2);
        EXPECT_EQ(placa, 12);
        EXPECT_EQ(nCurva, 2);
        EXPECT_EQ(sentido, -1);
        ASSERT_EQ(dc.polygons.size(), 10u);
        EXPECT_EQ(dc.polygons[0].points,
                  Points({At08(100, 200), At08(150 + d, 200), At08(155 + d, 180), At08(140, 170), At08(115, 180)}));
        EXPECT_EQ(dc.polygons[1].points,
                  Points({At08(125, 150), At08(140 + d, 150), At08(160 + d, 170), At08(155 + d, 180), At08(140, 170)}));
        // Loop 2 goes on from loop 0's end; loop 4 moves its point 0 20 units up first.
        EXPECT_EQ(dc.polygons[2].points[0], At08(150 + d, 200));
        EXPECT_EQ(dc.polygons[2].points[1], At08(190 + d, 200));
        EXPECT_EQ(dc.polygons[4].points[0], At08(190 + d, 180));
        EXPECT_EQ(dc.polygons[4].points[1], At08(190 + d, 120));
    }
}

TEST_F(RectInnerTest, EndsCountTheirLoopsWhetherOrNotTheyDraw) {
    struct Case {
        bool left;
        int nCurva, sentido;
        int loops, nCurvaAfter, sentidoAfter;
    } cases[] = {
        {false, 0, 1, 10, 2, -1},
        {true, 2, -1, 12, 4, 1},
        {true, 0, 1, 10, 2, -1},  // the left end's routine hands a first end to the turnaround
    };
    for (const Case& c : cases) {
        for (bool draw : {false, true}) {
            SCOPED_TRACE(c.loops * 10 + draw);
            Prepare(150, 10);
            int sentido = c.sentido, nCurva = c.nCurva;
            int32_t placa = 7;
            TRecordingDC dc;
            TCountingSink counting;
            TDrawingSink drawing = Drawing(dc);
            TLoopSink& sink = draw ? static_cast<TLoopSink&>(drawing) : counting;
            if (c.left)
                Engine().CurvaCuaCerrada2(60, 40, sentido, sink, nCurva, placa, 0.3f, 2);
            else
                Engine().CurvaCuaCerrada(150, 40, sentido, sink, nCurva, placa, 0.3f, 2);
            EXPECT_EQ(placa, 7 + c.loops);
            EXPECT_EQ(nCurva, c.nCurvaAfter);
            EXPECT_EQ(sentido, c.sentidoAfter);
            EXPECT_EQ(static_cast<int>(dc.polygons.size()), draw ? c.loops : 0);
            EXPECT_EQ(counting.loops, draw ? 0 : c.loops);
        }
    }
}

TEST_F(RectInnerTest, LeftEndTurnsDownOntoTheLineBelowTheCentre) {
    engine.Zoom(1.0f);  // pixels are layout units
    TPunto(&Poligono)[2][5] = engine.Poligono();
    Poligono[0][0] = TPunto(100, -10);  // the loop just stepped past the end x = 60
    Poligono[1][1] = TPunto(90, 40);
    Poligono[1][2] = TPunto(70, 20);  // 10 units beyond the end
    int sentido = -1, nCurva = 2;
    int32_t placa = 12;
    TRecordingDC dc;
    TDrawingSink sink = Drawing(dc);
    Engine().CurvaCuaCerrada2(60, 40, sentido, sink, nCurva, placa, 0.3f, 2);
    EXPECT_EQ(placa, 24);
    EXPECT_EQ(nCurva, 4);
    EXPECT_EQ(sentido, 1);
    ASSERT_EQ(dc.polygons.size(), 12u);
    const std::vector<TPoint> want[8] = {
        // The top-left corner, its first two loops 10 units shorter.
        Points({{100, -10}, {40, -10}, {35, 10}, {60, 20}, {85, 10}}),
        Points({{90, 40}, {65, 40}, {45, 20}, {50, 10}, {75, 20}}),
        Points({{40, -10}, {0, -10}, {0, 10}, {20, 25}, {30, 20}}),
        Points({{65, 40}, {65, 40}, {45, 40}, {35, 25}, {45, 20}}),
        Points({{0, 10}, {0, 50}, {20, 65}, {30, 40}, {20, 25}}),
        Points({{65, 40}, {65, 60}, {45, 75}, {35, 65}, {45, 40}}),  // its points 1 and 2 lifted 15
        // The bottom-left corner, brought onto the line y = 40 + 48 where the braid goes down.
        Points({{0, 50}, {0, 98}, {20, 103}, {30, 75}, {20, 65}}),
        Points({{65, 60}, {65, 88}, {45, 108}, {35, 103}, {45, 75}}),
    };
    for (int i = 0; i < 8; ++i) EXPECT_EQ(dc.polygons[i].points, want[i]) << i;
    EXPECT_EQ(dc.polygons[8].points, Points({{0, 98}, {0, 138}, {20, 138}, {35, 118}, {30, 108}}));
}

TEST_F(RectInnerTest, SmallestRugIsTheTwoEndsFromTheSeed) {
    Design(2, 2.5f, 2.5f);  // w = h = 2: both ends on x = 60
    Magnify();
    const TRecordingDC dc = Draw();
    ASSERT_EQ(dc.polygons.size(), 22u);
    // The seed's inner tip is 10 units short of the end: the turnaround's first loop is 60 long.
    EXPECT_EQ(dc.polygons[0].points, Points({At08(10, 90), At08(70, 90), At08(75, 70), At08(50, 60), At08(25, 70)}));
    // The last loop leaves the left end along the bottom, towards +x.
    const auto& last = dc.polygons.back().points;
    EXPECT_GT(last[1].x, last[0].x);
}
