// The rectangular rug with fringes: braids paired from the centre line outward, their loops and
// strands, and the view offset.
#include "layout_fixture.h"

class FringeTest : public LayoutTest {};

TEST_F(FringeTest, LoopCountsBySize) {
    struct Case {
        float width, height;
        int32_t loops;
    } cases[] = {
        {31, 50, 1968},    // w = 24, h = 41: 24 braids of 82 loops
        {6.25f, 1.5f, 8},  // w = 5: two pairs, the odd braid dropped
        {2.5f, 1.5f, 4},   // w = 2, h = 1
        {2.4f, 50, 0},     // w = 1: no braid
        {31, 1.0f, 0},     // h = 0: braids without loops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width * 100 + c.height);
        Design(3, c.width, c.height);
        EXPECT_EQ(Count(), c.loops);
        const TRecordingDC dc = Draw();
        EXPECT_EQ(rug->TotalPlacas(), c.loops);
        EXPECT_EQ(static_cast<int32_t>(dc.polygons.size()), c.loops);
        EXPECT_TRUE(dc.Of(TRecordedOp::Rectangle).empty());  // no trim
    }
}

TEST_F(FringeTest, InnermostPairMeetsOnTheCentreLine) {
    Design(3, 2.5f, 1.5f);  // centre line y = 55
    Magnify();
    const TColor strand[3] = {TColor(127, 0, 0), TColor(191, 191, 191), TColor(0, 0, 127)};
    for (int pass = 0; pass < 2; ++pass) {  // a second drawing starts on strand 0 again
        const TRecordingDC dc = Draw();
        ASSERT_EQ(dc.polygons.size(), 4u);
        EXPECT_EQ(dc.polygons[0].points,
                  Points({At08(5, 105), At08(55, 105), At08(70, 85), At08(45, 75), At08(20, 85)}));
        EXPECT_EQ(dc.polygons[1].points,
                  Points({At08(30, 55), At08(80, 55), At08(95, 75), At08(70, 85), At08(45, 75)}));
        EXPECT_EQ(dc.polygons[2].points, Points({At08(5, 55), At08(55, 55), At08(70, 35), At08(45, 25), At08(20, 35)}));
        EXPECT_EQ(dc.polygons[3].points, Points({At08(30, 5), At08(80, 5), At08(95, 25), At08(70, 35), At08(45, 25)}));
        const int strands[4] = {0, 1, 2, 0};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(dc.polygons[i].pen, strand[strands[i]]) << i;
    }
}

TEST_F(FringeTest, PairsShareTheirTurnFromTheMiddleOutward) {
    Design(3, 7.5f, 1.5f);  // w = 6: three pairs of braids of two loops
    rug->Value().Color->vueltas = 2;
    rug->Value().Color->Agrega()->vueltas = 4;
    for (int c = 0; c < 3; ++c) rug->Value().Color->CambiaColor(1, c, TColor(1, 2, 3));
    const TRecordingDC dc = Draw();
    ASSERT_EQ(dc.polygons.size(), 12u);
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(dc.polygons[i].pen == TColor(1, 2, 3), i >= 4) << i;
}

TEST_F(FringeTest, MagnifiedViewMovesEveryBraidAlike) {
    Design(3, 31, 50);
    Magnify(TPoint(0, 0));
    const TRecordingDC a = Draw();
    Magnify(TPoint(1, 1));  // at the fitted 0.3: an offset of (2, 2)
    const TRecordingDC b = Draw();
    ASSERT_EQ(a.polygons.size(), 1968u);
    ASSERT_EQ(b.polygons.size(), a.polygons.size());
    for (size_t i = 0; i < a.polygons.size(); ++i)
        for (size_t n = 0; n < 5; ++n) {
            ASSERT_EQ(b.polygons[i].points[n].x, a.polygons[i].points[n].x - 2) << i;
            ASSERT_EQ(b.polygons[i].points[n].y, a.polygons[i].points[n].y - 2) << i;
        }
}
