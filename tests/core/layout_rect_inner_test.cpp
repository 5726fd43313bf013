// The ends of the first turn of the rectangular rug: the ten-loop turnaround with its gap, the
// twelve-loop left end, and both counting their loops while drawing nothing.
#include "layout_fixture.h"

class RectInnerTest : public LayoutTest {
protected:
    // The other row's latest tip lies delta short of the end line borde.
    void Prepare(int borde, int delta) {
        rug->zoom = 0.8f;
        rug->Poligono[0][0] = TPunto(100, 200);
        rug->Poligono[0][1] = TPunto(150, 200);
        rug->Poligono[1][1] = TPunto(125, 150);
        rug->Poligono[1][2] = TPunto(borde - delta, 180);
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
        rug->CurvaCuaCerrada(borde, 0, sentido, &dc, nCurva, placa, 0.3f, 2);
        EXPECT_EQ(placa, 12);
        EXPECT_EQ(nCurva, 2);
        EXPECT_EQ(sentido, -1);
        ASSERT_EQ(dc.polygons.size(), 10u);
        EXPECT_EQ(dc.polygons[0].points,
                  Points({At08(100, 200), At08(150 + d, 200), At08(155 + d, 180), At08(140, 170), At08(115, 180)}));
        EXPECT_EQ(dc.polygons[1].points, Points({At08(125, 150), At08(140 + d, 150), At08(160 + d, 170),
                                                 At08(155 + d, 180), At08(140, 170)}));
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
        for (int pinta = 0; pinta < 2; ++pinta) {
            SCOPED_TRACE(c.loops * 10 + pinta);
            Prepare(150, 10);
            rug->pinta = static_cast<int16_t>(pinta);
            int sentido = c.sentido, nCurva = c.nCurva;
            int32_t placa = 7;
            TRecordingDC dc;
            if (c.left)
                rug->CurvaCuaCerrada2(60, 40, sentido, &dc, nCurva, placa, 0.3f, 2);
            else
                rug->CurvaCuaCerrada(150, 40, sentido, &dc, nCurva, placa, 0.3f, 2);
            EXPECT_EQ(placa, 7 + c.loops);
            EXPECT_EQ(nCurva, c.nCurvaAfter);
            EXPECT_EQ(sentido, c.sentidoAfter);
            EXPECT_EQ(static_cast<int>(dc.polygons.size()), pinta ? c.loops : 0);
        }
    }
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
