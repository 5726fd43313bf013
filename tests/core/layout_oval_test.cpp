// The oval rug: the default design's runs and curves, its turns, equal counts like a round rug,
// the counting pass and the trim.
#include "layout_fixture.h"

class OvalTest : public LayoutTest {};

TEST_F(OvalTest, DefaultDesignRunsBetweenTwoCentres) {
    // 31 by 50 inches: w = 24, h = 41; left centre x 610, right centre 850 units further.
    Magnify();
    const TRecordingDC dc = Draw();
    EXPECT_EQ(rug->TotalPlacas(), 1810);
    ASSERT_EQ(dc.polygons.size(), 1808u);
    // The bottom run: standard loops from the seed on, the outer ones on y = 640.
    EXPECT_EQ(dc.polygons[0].points,
              Points({At08(560, 640), At08(610, 640), At08(625, 620), At08(600, 610), At08(575, 620)}));
    EXPECT_EQ(dc.polygons[33].points,
              Points({At08(1385, 590), At08(1435, 590), At08(1450, 610), At08(1425, 620), At08(1400, 610)}));
    // Loop 36 is the first past the right centre: it starts the right half-circle on x = 1460.
    EXPECT_EQ(dc.polygons[34].points,
              Points({At08(1410, 640), At08(1460, 640), At08(1460, 620), At08(1450, 610), At08(1425, 620)}));
}

TEST_F(OvalTest, TurnsBeginAtTheBottomLeft) {
    rug->Value().Color->vueltas = 2;  // turn 1 in one series, the other eleven in another
    rug->Value().Color->Agrega()->vueltas = 22;
    for (int c = 0; c < 3; ++c) rug->Value().Color->CambiaColor(1, c, TColor(1, 2, 3));
    Magnify();
    const TRecordingDC dc = Draw();
    ASSERT_EQ(dc.polygons.size(), 1808u);
    for (size_t i = 0; i < dc.polygons.size(); ++i) ASSERT_EQ(dc.polygons[i].pen == TColor(1, 2, 3), i >= 83) << i;
    // Loop 85, the first of turn 2, steps off the left half-circle along the bottom.
    EXPECT_EQ(dc.polygons[83].points[0], At08(630, 640));
    EXPECT_EQ(dc.polygons[83].points[1], At08(680, 640));
}

TEST_F(OvalTest, EqualCountsLayOutLikeARoundRug) {
    rug->ClientSize({5000, 5000});  // both fit at 0.3
    Design(0, 20.0f, 19.5f);        // w = h = 16
    const TRecordingDC oval = Draw();
    Design(1, 20.0f, 20.0f);
    const TRecordingDC round = Draw();
    ASSERT_EQ(oval.polygons.size(), 498u);
    ASSERT_EQ(round.polygons.size(), oval.polygons.size());
    for (size_t i = 0; i < oval.polygons.size(); ++i) ASSERT_EQ(oval.polygons[i].points, round.polygons[i].points) << i;
}

TEST_F(OvalTest, CountingPassCountsWhatTheDrawingDraws) {
    struct Case {
        float width, height;
    } cases[] = {{31, 50}, {2.5f, 8}, {20, 14}, {40, 100}, {2.4f, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Design(0, c.width, c.height);
        const int32_t counted = Count();
        const TRecordingDC dc = Draw();
        EXPECT_EQ(counted, rug->TotalPlacas());
        EXPECT_EQ(static_cast<int32_t>(dc.polygons.size()), counted - 2);
    }
}

TEST_F(OvalTest, TrimHidesTheFreeEndUnlessMulticolourWasJustChosen) {
    rug->PrimerMulti(1);
    EXPECT_TRUE(Draw().Of(TRecordedOp::Rectangle).empty());
    rug->PrimerMulti(0);
    const TRecordingDC dc = Draw();
    ASSERT_EQ(dc.Of(TRecordedOp::Rectangle).size(), 1u);
    ASSERT_EQ(dc.ops.back().kind, TRecordedOp::Rectangle);
    // From the row of the inner edge's latest point 1, at the fitted scale, down to the client's end.
    const int Y = static_cast<int>(static_cast<long double>(rug->Engine().Poligono()[1][1].y) * rug->Zoom());
    EXPECT_GT(Y, 100);
    EXPECT_EQ(dc.ops.back().points, Points({{0, Y}, {640, 480}}));
}
