// The order form: the lines of the design's data and where they are written under the picture.
#include "model/order_form.h"

#include <gtest/gtest.h>

#include "recording_dc.h"

namespace {

// Twenty-five values, each followed by a comma, the last one too: nine for the three strand
// colours, nine for their second colours with -1 where a strand has none, six for the strands'
// extra pairs, then the turns.
const char* const kDefaultRow = "127,0,0,191,191,191,0,0,127,-1,-1,-1,-1,-1,-1,-1,-1,-1,0,0,0,0,0,0,12,";

struct OrderFormTest : ::testing::Test {
    TDesign design;  // a new rug's

    // Splits the default series in two: 8 turns of the defaults, then 4 turns of a series whose
    // middle strand is a green and white tweed.
    void TwoSeries() {
        // A row writes half of vueltas: 16 comes out as 8 and the second series' 8 as 4, together
        // the 12 of the default row.
        design.Color->vueltas = 16;
        TObjetoColor* second = design.Color->Agrega();
        // A failing ASSERT returns from this helper alone; the test that called it goes on.
        ASSERT_NE(second, nullptr);
        second->vueltas = 8;
        second->color[0] = TColor(10, 20, 30);
        second->color[1] = TColor(0, 128, 0);
        second->extra[1][0] = kTweed;
        second->tweed[1] = TColor(255, 255, 255);
    }

    std::vector<TRecordedOp> Texts(int w, int h) {
        TRecordingDC dc;
        TOrderForm::Paint(dc, design, w, h);
        return dc.Of(TRecordedOp::Text);
    }
};

TEST_F(OrderFormTest, DefaultDesignHasHeadingDesignLineAndOneRow) {
    const std::vector<std::string> expected{"RUG DATA", "  31.00,50.00,0,0,0,0", kDefaultRow};
    EXPECT_EQ(TOrderForm::Lines(design), expected);

    const auto texts = Texts(640, 480);
    ASSERT_EQ(texts.size(), 3u);
    // The heading sits at y = h and the next lines follow one pitch apart; a width of 640 gives a
    // pitch of 15.
    const int ys[] = {480, 495, 510};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i]);
        EXPECT_EQ(texts[i].points[0], TPoint(0, ys[i])) << i;
    }
}

TEST_F(OrderFormTest, TextIsBlackAndLeftAligned) {
    TRecordingDC dc;
    // Red and centred beforehand, so the last recorded settings are black and left only if Paint
    // sets both itself.
    dc.SetTextColor(TColor(255, 0, 0));
    dc.SetTextAlign(TTextAlign::CenterTop);
    TOrderForm::Paint(dc, design, 640, 480);
    const auto colours = dc.Of(TRecordedOp::TextColor);
    const auto aligns = dc.Of(TRecordedOp::TextAlign);
    ASSERT_FALSE(colours.empty());
    ASSERT_FALSE(aligns.empty());
    EXPECT_EQ(colours.back().colour, TColor(0, 0, 0));
    EXPECT_EQ(aligns.back().value, static_cast<int>(TTextAlign::LeftTop));
}

TEST(OrderFormStep, PitchIsTruncatedAfterMultiplying) {
    struct Case {
        // The steps equal w * 15 / 640 cut to a whole number: 42 gives 630 / 640 = 0, 43 gives 645
        // / 640 = 1. Dividing first would turn 1000 into 15 instead of 23.
        int w, step;
    } cases[] = {{640, 15}, {1000, 23}, {42, 0}, {43, 1}, {0, 0}, {2200, 51}, {32767, 767}};
    for (const auto& c : cases) EXPECT_EQ(TOrderForm::Step(c.w), c.step) << c.w;
}

TEST_F(OrderFormTest, ZeroPitchWritesEveryLineOnTheHeading) {
    TwoSeries();
    for (const auto& t : Texts(42, 31)) EXPECT_EQ(t.points[0], TPoint(0, 31));
}

TEST_F(OrderFormTest, OneRowPerSeriesOnePitchApart) {
    TwoSeries();
    const auto texts = Texts(1000, 700);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, "127,0,0,191,191,191,0,0,127,-1,-1,-1,-1,-1,-1,-1,-1,-1,0,0,0,0,0,0,8,");
    EXPECT_EQ(texts[3].text, "10,20,30,0,128,0,0,0,127,-1,-1,-1,255,255,255,-1,-1,-1,0,0,1,0,0,0,4,");
    EXPECT_EQ(texts[2].points[0], TPoint(0, 700 + 2 * 23));
    EXPECT_EQ(texts[3].points[0], TPoint(0, 700 + 3 * 23));
}

TEST_F(OrderFormTest, MulticolourRowsKeepTheOneStrandAndThePercentage) {
    design.Rug.coloring = 1;
    design.Multi = std::make_unique<TMultiColor>(0);
    // 120 and 80 of 200 are written as 60 and 40.
    design.Multi->vueltas = 120;
    TObjetoColor* second = design.Multi->Agrega();
    ASSERT_NE(second, nullptr);
    second->vueltas = 80;
    second->color[0] = TColor(0, 0, 200);
    second->extra[0][0] = kPlaid;
    second->tweed[0] = TColor(250, 240, 0);

    const std::vector<std::string> expected{"RUG DATA", "  31.00,50.00,0,0,1,0", "127,0,0,-1,-1,-1,0,0,60,",
                                            "0,0,200,250,240,0,2,0,40,"};
    EXPECT_EQ(TOrderForm::Lines(design), expected);
}

TEST(OrderFormRow, MulticolourRowTakesItsNinePositionsInOrder) {
    int16_t d[TOrderForm::kValues];
    // Every value tells its position, (value + 30) / 10, so the expected row reads as positions 0
    // to 2, 9 to 11, 18, 21 and 24.
    for (int i = 0; i < TOrderForm::kValues; ++i) d[i] = static_cast<int16_t>(i * 10 - 30);
    EXPECT_EQ(TOrderForm::SeriesRow(d, true), "-30,-20,-10,60,70,80,150,180,210,");
}

// The two sizes stand last in SRug but first in the line; the record's first field, 0 in these
// cases, is not written.
TEST(OrderFormDesignLine, RoundsToTwoDecimalsInRecordOrder) {
    struct Case {
        SRug r;
        const char* line;
    } cases[] = {
        {{0, 1, 2, 1, 3, 12.346f, 12.346f}, "  12.35,12.35,1,2,1,3"},
        {{0, 3, 0, 0, 2, 30.0f, 48.0f}, "  30.00,48.00,3,0,0,2"},
        {{0, 7, -1, 0, 9, 1234.56f, 0.004f}, "  1234.56,0.00,7,-1,0,9"},
        {{0, 0, 0, 0, 0, -2.5f, 1e9f}, "  -2.50,1000000000.00,0,0,0,0"},
    };
    for (const auto& c : cases) EXPECT_EQ(TOrderForm::DesignLine(c.r), c.line);
}

TEST_F(OrderFormTest, MulticolourDesignWithoutItsListWritesNoRows) {
    // Nothing but coloring is changed, so the Multi list is still unset; the heading and the
    // design line must come out without it.
    design.Rug.coloring = 1;
    EXPECT_EQ(TOrderForm::Lines(design).size(), 2u);
}

}  // namespace
