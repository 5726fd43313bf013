// Tweed and plaid strands: the kind chosen, the second colour, and the pattern they paint.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "color/bitmap_dc.h"
#include "color/custom_colors.h"
#include "color/draw_counters.h"
#include "color/loop_colourer.h"
#include "color/objeto_color.h"
#include "color/tweed_masks.h"
#include "geometry/loop_sink.h"
#include "model/loop_sinks.h"
#include "model/rug.h"
#include "panel_fixture.h"
#include "recording_dc.h"
#include "scripted_window.h"
#include "ui/color_panel.h"

namespace {

// kDarkRed is the default colour of strand 0, which makes it the expected ground wherever a test
// has not changed that strand.
const TColor kDarkRed(127, 0, 0), kBlack(0, 0, 0), kGreen(0, 160, 0);

// Whether pixel (x, y) of a pattern shows the second colour: tweed is a checkerboard of 4 by 4
// squares starting with the second colour at the top left; plaid crosses the ground with lines
// on rows 1 and 3 and columns 1 and 3.
bool TweedLine(int x, int y) { return (x < 4) == (y < 4); }
bool PlaidLine(int x, int y) { return x == 1 || x == 3 || y == 1 || y == 3; }

// Compares all 64 pixels, so both a misplaced line and a wrong colour show up, each with its
// position.
void ExpectPattern(const TBitmap& b, const std::function<bool(int, int)>& line, TColor ground, TColor second,
                   const std::string& what) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(b.Pixel(x, y), line(x, y) ? second : ground) << what << " at " << x << "," << y;
}

using panel::TColoring;
using panel::TPanelDesign;

// The choices are the colouring panel's; head is the solid list of its design.
class Tweed : public panel::PanelTest {
protected:
    // Chooses a kind for strand n of the head through the dialog.
    void Choose(signed char kind, int n = 0) {
        // The answer is queued first because CambiaColorTweed opens the dialog and uses it within
        // the same call.
        win.tweedAnswers.push_back(kind);
        design.panel.CambiaColorTweed(head, 0, n);
    }

    // Declared before win and head, which refer to parts of it and are initialised after it.
    TPanelDesign<> design{TColoring::Solid};
    TScriptedWindow& win = design.win;
    TObjetoColor& head = design.List();
};

TEST_F(Tweed, ChosenKindPaintsItsPatternWithABlackSecondColour) {
    struct Case {
        signed char kind;
        std::function<bool(int, int)> line;
    };
    // The kinds 7 and -3 are neither tweed nor plaid: they paint the plaid pattern, and the number
    // is stored as it was given.
    const Case cases[] = {{kTweed, TweedLine}, {kPlaid, PlaidLine}, {7, PlaidLine}, {-3, PlaidLine}};
    for (const Case& c : cases) {
        TPanelDesign<> d(TColoring::Solid);
        TScriptedWindow& w = d.win;
        TObjetoColor& h = d.List();
        w.tweedAnswers.push_back(c.kind);
        d.panel.CambiaColorTweed(h, 0, 0);
        const std::string what = "kind " + std::to_string(c.kind);
        ASSERT_EQ(w.tweedCalls.size(), 1u);
        EXPECT_EQ(w.tweedCalls[0], kPlain) << what;
        EXPECT_EQ(h.extra[0][0], c.kind) << what;
        ASSERT_TRUE(h.tweed[0].has_value()) << what;
        EXPECT_EQ(*h.tweed[0], kBlack) << what;
        ASSERT_NE(h.Bitmap(0, 0), nullptr) << what;
        ExpectPattern(*h.Bitmap(0, 0), c.line, kDarkRed, kBlack, what);
        // Strand 1 must stay without a pattern, since the choice was made for strand 0 alone.
        EXPECT_EQ(h.Bitmap(0, 1), nullptr) << what;
        EXPECT_EQ(w.invalidations, 1) << what;
    }
}

TEST_F(Tweed, ChoosingNoneRemovesTheSecondColour) {
    Choose(kTweed, 2);
    // Set directly, not through a dialog, so that a real second colour is there to be removed. It
    // asks for no repaint, which is why only the two choices are counted at the end.
    head.tweed[2] = kGreen;
    Choose(kPlain, 2);
    EXPECT_EQ(win.tweedCalls.back(), kTweed);
    EXPECT_EQ(head.extra[2][0], kPlain);
    EXPECT_FALSE(head.tweed[2].has_value());
    EXPECT_EQ(head.Bitmap(0, 2), nullptr);
    int16_t d[25];
    head.Datos(0, d);
    // Second colours start at index 9 with three values a strand, so those of strand 2 are at 9 +
    // 3 * 2 = 15 to 17, and -1 marks a missing one.
    EXPECT_EQ(d[15], -1);
    EXPECT_EQ(d[16], -1);
    EXPECT_EQ(d[17], -1);
    EXPECT_EQ(d[22], 0);
    EXPECT_EQ(win.invalidations, 2);
}

TEST_F(Tweed, ChoosingTweedAgainResetsTheSecondColourToBlack) {
    Choose(kTweed);
    win.colourAnswers.push_back(kGreen);
    design.panel.CambiaColor(head, 0, 0, 1);
    ASSERT_EQ(*head.tweed[0], kGreen);
    ExpectPattern(*head.Bmp[0], TweedLine, kDarkRed, kGreen, "green tweed");
    // Choosing the kind the strand already has still counts as a new choice: green is dropped for
    // black and the pattern is painted again.
    Choose(kTweed);
    EXPECT_EQ(*head.tweed[0], kBlack);
    ExpectPattern(*head.Bmp[0], TweedLine, kDarkRed, kBlack, "tweed chosen again");
}

TEST_F(Tweed, CancelLeavesTheStrandAsItWas) {
    Choose(kPlaid, 1);
    head.tweed[1] = kGreen;
    head.ActualizaTweed(1);
    // A copy, not a reference, so that a pattern repainted in place would be noticed.
    const TBitmap before = *head.Bmp[1];
    win.tweedAnswers.push_back(std::nullopt);
    design.panel.CambiaColorTweed(head, 0, 1);
    EXPECT_EQ(head.extra[1][0], kPlaid);
    EXPECT_EQ(*head.tweed[1], kGreen);
    EXPECT_EQ(*head.Bmp[1], before);
    // The one repaint comes from the plaid chosen at the start; the cancelled dialog adds none.
    EXPECT_EQ(win.invalidations, 1);

    design.panel.CambiaColorTweed(head, 1, 0);  // no such series
    design.panel.CambiaColorTweed(head, 0, 3);  // no such strand
    EXPECT_EQ(win.tweedCalls.size(), 2u);
}

// The ground is changed first and the lines second. The last check expects both new colours, so a
// repaint for one must keep the other as well as the places of the lines.
TEST_F(Tweed, NewColoursRepaintThePatternAndKeepItsLines) {
    Choose(kPlaid);
    const TColor blue(0, 0, 200), orange(250, 120, 0);
    win.colourAnswers.push_back(blue);
    design.panel.CambiaColor(head, 0, 0, 0);
    ExpectPattern(*head.Bmp[0], PlaidLine, blue, kBlack, "new ground");
    win.colourAnswers.push_back(orange);
    design.panel.CambiaColor(head, 0, 0, 1);
    ExpectPattern(*head.Bmp[0], PlaidLine, blue, orange, "new lines");
}

// The list's own CambiaColor changes only the stored colour. Code that calls it on a patterned
// strand has to call ActualizaTweed afterwards, or the old ground goes on being painted.
TEST_F(Tweed, ColourSetWithoutDialogLeavesThePatternUntilItIsRebuilt) {
    Choose(kTweed);
    head.CambiaColor(0, 0, TColor(9, 9, 9));
    ExpectPattern(*head.Bmp[0], TweedLine, kDarkRed, kBlack, "before the rebuild");
    head.ActualizaTweed(0);
    ExpectPattern(*head.Bmp[0], TweedLine, TColor(9, 9, 9), kBlack, "after the rebuild");
}

TEST_F(Tweed, PlainStrandHasNoPatternToRebuild) {
    // A plain strand and strand numbers on either side of 0 to 2 are all ignored, and no pattern
    // is made.
    head.ActualizaTweed(0);
    head.ActualizaTweed(-1);
    head.ActualizaTweed(3);
    EXPECT_FALSE(head.Bmp[0].has_value());
}

TEST_F(Tweed, MasksAreTheProgramsBitmapResources) {
    // Both masks are checked before they are dereferenced below, since Load gives an empty result
    // for a number it does not know, such as 252.
    ASSERT_TRUE(masks::Load(masks::kTweed));
    ASSERT_TRUE(masks::Load(masks::kPlaid));
    ExpectPattern(*masks::Load(masks::kTweed), TweedLine, masks::kGround, masks::kMark, "tweed mask");
    ExpectPattern(*masks::Load(masks::kPlaid), PlaidLine, masks::kGround, masks::kMark, "plaid mask");
    EXPECT_FALSE(masks::Load(252));
}

TEST_F(Tweed, BitmapSurfaceKeepsToItsEightByEightPixels) {
    TBitmap b;
    TBitmapDC dc(b);
    dc.SetPixel(7, 7, kGreen);
    // Both writes fall just outside, one to the right and one above. They must be dropped, while
    // reading outside gives white.
    dc.SetPixel(8, 0, kDarkRed);
    dc.SetPixel(0, -1, kDarkRed);
    EXPECT_EQ(dc.GetPixel(7, 7), kGreen);
    EXPECT_EQ(b.Pixel(7, 7), kGreen);
    EXPECT_EQ(dc.GetPixel(8, 0), TColor(255, 255, 255));
    // Undoes the one write that was inside, so the bitmap must equal a new one again. A stray
    // pixel that had wrapped into another row would break the equality.
    b.SetPixel(7, 7, kBlack);
    EXPECT_EQ(b, TBitmap{}) << "a pixel outside the bitmap must not land inside it";
}

// Follows the pattern from the panel's choice to the brush of the drawn braid. Only strand 1 is
// tweed, so of the three pieces drawn only the middle one may carry a pattern.
TEST_F(Tweed, BraidOfATweedStrandIsFilledWithItsPattern) {
    TRug& rug = design.rug;
    win.tweedAnswers.push_back(kTweed);
    design.panel.CambiaColorTweed(*rug.Value().Color, 0, 1);
    TLoopColourer colourer;
    TRecordingDC dc;
    TDrawingSink sink(dc, colourer, rug.Value().Sources());
    TPunto loop[5] = {TPunto(0, 0), TPunto(50, 0), TPunto(65, -20), TPunto(40, -30), TPunto(15, -20)};
    // Three pieces in a row take the three strands in turn; placa 3 is the one that falls on
    // strand 1.
    for (int32_t placa = 2; placa < 5; ++placa) sink.Loop(placa, 1, loop, TLayoutScale{});
    ASSERT_EQ(dc.polygons.size(), 3u);
    EXPECT_FALSE(dc.polygons[0].pattern);
    EXPECT_TRUE(dc.polygons[1].pattern);
    EXPECT_EQ(dc.polygons[1].bitmap, *rug.Value().Color->Bmp[1]);
    EXPECT_EQ(dc.polygons[1].pen, TColor(191, 191, 191)) << "the braid outlines a piece in the strand's own colour";
    ExpectPattern(dc.polygons[1].bitmap, TweedLine, TColor(191, 191, 191), kBlack, "braid brush");
    EXPECT_FALSE(dc.polygons[2].pattern);
}

}  // namespace
