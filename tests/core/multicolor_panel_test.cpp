// The multicolour colouring panel: the colour box, the percentage edit, and what the drawing does
// with table entries whose colour has gone. What the panel shares with solid designs is tested with
// them in panel_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "color/draw_counters.h"
#include "color/random.h"
#include "model/rug.h"
#include "multi_rug.h"
#include "panel_fixture.h"
#include "scripted_window.h"
#include "ui/color_panel.h"

namespace {

using namespace panel;
using multi_rug::MultiRug;

// Differs from the 127, 0, 0 of a first colour, so a loop or swatch drawn in the wrong colour
// shows up in the comparisons below.
const TColor kGreen(0, 160, 0);

class MultiPanel : public PanelTest {};

// Shares are held in half percents: the counts 120 and 80 add up to 200 and must read as 60 and
// 40. The first colour is left plain and the second is made tweed, so the two boxes differ by the
// swatch alone.
TEST_F(MultiPanel, BoxShowsPercentSignTitlePercentageAndBand) {
    TPanelDesign<> d(TColoring::Multi, {120, 80});
    MakeStrand(d.List(), 1, 0, kTweed, kGreen);
    TMultiColor* multi = d.rug.Value().Multi.get();

    TRecordingDC plain;
    // The result tells the caller whether to go on to another box: 1 while a colour follows, 0 for
    // the last one or for an index past the end.
    EXPECT_EQ(d.panel.Mostrar(*multi, 50, 40, plain, 0), 1) << "a colour follows";
    const auto texts = plain.Of(TRecordedOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "% - 1");
    EXPECT_EQ(texts[0].points[0], TPoint(90, 42));
    EXPECT_EQ(texts[1].text, "60");
    EXPECT_EQ(texts[1].points[0], TPoint(90, 60));
    const auto rects = plain.Of(TRecordedOp::Rectangle);
    ASSERT_EQ(rects.size(), 3u) << "frame, number box, band; no swatch for a plain colour";
    EXPECT_EQ(rects[0].points, (std::vector<TPoint>{{50, 40}, {130, 135}}));
    EXPECT_EQ(rects[1].points, (std::vector<TPoint>{{53, 60}, {127, 75}}));
    EXPECT_EQ(rects[2].points, (std::vector<TPoint>{{53, 80}, {127, 129}}));
    const auto aligns = plain.Of(TRecordedOp::TextAlign);
    ASSERT_FALSE(aligns.empty());
    EXPECT_EQ(aligns.back().value, static_cast<int>(TTextAlign::LeftTop)) << "alignment is put back";

    TRecordingDC tweed;
    EXPECT_EQ(d.panel.Mostrar(*multi, 150, 40, tweed, 1), 0) << "the last colour";
    EXPECT_EQ(Texts(tweed), (std::vector<std::string>{"% - 2", "40"}));
    const auto trects = tweed.Of(TRecordedOp::Rectangle);
    ASSERT_EQ(trects.size(), 4u);
    // The box starts 100 pixels further right, so its band ends at 227, 129. The 15 by 15 swatch
    // shares that corner, and being the fourth rectangle it is drawn over the band.
    EXPECT_EQ(trects[3].points, (std::vector<TPoint>{{212, 114}, {227, 129}})) << "the swatch in the lower right";
    ASSERT_EQ(tweed.Of(TRecordedOp::PatternBrush).size(), 1u);
    EXPECT_EQ(tweed.Of(TRecordedOp::PatternBrush)[0].bitmap, *multi->Nodo(1)->Bmp[0]);
    const auto brushes = tweed.Of(TRecordedOp::Brush);
    EXPECT_EQ(brushes.back().colour, kGreen) << "the swatch shows the second colour alone";

    TRecordingDC none;
    EXPECT_EQ(d.panel.Mostrar(*multi, 50, 40, none, 2), 0);
    EXPECT_TRUE(none.ops.empty()) << "a colour past the end draws nothing";
}

// Typing p asks for a count of 2p. What a colour gives up goes to the next one, or to a new colour
// after the last; what it gains is taken from the colours after it, and those left empty are
// removed. With 100, 60, 40, typing 80 for the first needs 60 more, which empties the second and
// leaves 160, 40.
TEST_F(MultiPanel, PercentageEditMovesSharesAndRefusesWhatIsNoPercentage) {
    struct Case {
        std::vector<int> before;
        int colour;
        std::optional<std::string> typed;  // nullopt: Cancel
        std::vector<int> after;            // after the panel's clean-up of empty colours
        bool refused;
    };
    // Typing 10 for the last colour lowers 40 to 20 and appends a colour with the other 20. Typing
    // 99 there finds no later colour to take from, so the counts stay and no message appears.
    // Spaces around a number are accepted, while 0, 101, a sign, letters, an empty text or a
    // trailing point bring one message and no change.
    const Case cases[] = {
        {{200}, 0, "50", {100, 100}, false},
        {{200}, 0, " 25 ", {50, 150}, false},
        {{100, 60, 40}, 0, "80", {160, 40}, false},
        {{100, 60, 40}, 1, "10", {100, 20, 80}, false},
        {{100, 60, 40}, 2, "10", {100, 60, 20, 20}, false},
        {{100, 60, 40}, 2, "99", {100, 60, 40}, false},
        {{100, 60, 40}, 0, "100", {200}, false},
        {{100, 100}, 0, std::nullopt, {100, 100}, false},
        {{100, 100}, 0, "0", {100, 100}, true},
        {{100, 100}, 0, "101", {100, 100}, true},
        {{100, 100}, 0, "-5", {100, 100}, true},
        {{100, 100}, 0, "abc", {100, 100}, true},
        {{100, 100}, 0, "", {100, 100}, true},
        {{100, 100}, 0, "12.", {100, 100}, true},
    };
    for (const Case& c : cases) {
        TScriptedWindow win;
        auto rug = MultiRug(&win, c.before);
        win.inputAnswers.push_back(c.typed);
        // Boxes stand 100 pixels apart, and y 65 falls inside the number box, which spans 60 to
        // 75. The click therefore opens the percentage prompt of the colour under test.
        TColorPanel(*rug, &win).EvLButtonDownMulti(0, TPoint(60 + 100 * c.colour, 65));
        ASSERT_EQ(win.inputs.size(), 1u);
        EXPECT_EQ(win.inputs[0].caption, "Coloring your Rug");
        EXPECT_EQ(win.inputs[0].prompt, "Persentage:");
        EXPECT_EQ(win.inputs[0].maxLength, 3);
        // The prompt starts from half the stored count, so a count of 60 is offered as 30.
        EXPECT_EQ(win.inputs[0].initial, std::to_string(c.before[static_cast<size_t>(c.colour)] / 2));
        const std::string typed = c.typed ? *c.typed : "(cancel)";
        EXPECT_EQ(Counts(*rug->Value().Multi), c.after) << typed;
        EXPECT_EQ(win.messages.size(), c.refused ? 1u : 0u) << typed;
        // Starts at the second colour, since that is where appended ones end up. The list links
        // plain TObjetoColor nodes, so only the cast shows which type was created.
        for (TObjetoColor* p = rug->Value().Multi->Siguiente(); p; p = p->Siguiente())
            EXPECT_NE(dynamic_cast<TMultiColor*>(p), nullptr) << "a new colour is a multicolour colour";
    }
}

// The counts 1, 98 times 2, and 3 still add up to 200. Typing 1 for the last colour would keep 2
// and leave 1 over, with no later colour to receive it.
TEST_F(MultiPanel, ListNeverGrowsBeyondAHundredColours) {
    // A file may bring odd counts: 100 colours whose last holds one and a half percent.
    std::vector<int> counts(100, 2);
    counts[0] = 1;
    counts[99] = 3;
    TScriptedWindow win;
    auto rug = MultiRug(&win, counts);
    // Scrolls the panel so that its first box shows colour 96; the click in box 3 then reaches
    // colour 99, the last.
    rug->ColorInicial(96);
    win.inputAnswers.push_back(std::string("1"));
    TColorPanel(*rug, &win).EvLButtonDownMulti(0, TPoint(360, 65));  // box 3: colour 99
    EXPECT_EQ(Counts(*rug->Value().Multi), counts) << "the half percent would need a 101st colour";
    ASSERT_EQ(win.messages.size(), 1u);

    // Confirming the percentage shown changes nothing and appends nothing.
    std::vector<int> full(100, 2);
    auto rug2 = MultiRug(&win, full);
    rug2->ColorInicial(96);
    win.inputAnswers.push_back(std::string("1"));
    // Calls the edit directly on the last colour. Its count is already 2, so nothing is left over
    // and the full list raises no refusal: the message count stays at the one from the first rug.
    TColorPanel(*rug2, &win).Asigna(*rug2->Value().Multi, 99);
    EXPECT_EQ(rug2->Value().Multi->TotalColores(), 100);
    EXPECT_EQ(win.messages.size(), 1u);
}

// A percentage edit that removes a colour leaves the table naming it until the next remix; those
// entries draw the first colour.
TEST_F(MultiPanel, EntriesOfARemovedColourDrawTheFirstColour) {
    TRandom::Program().Reset();
    TScriptedWindow win;
    auto rug = MultiRug(&win, {100, 100});
    rug->Counters().Reset();
    rug->Value().Multi->Nodo(1)->color[0] = kGreen;
    rug->Value().Rug.shape = 3;
    ASSERT_TRUE(rug->Asigna(1));
    // Copies the rows in use as one flat run, three entries to a row, to compare after the edit
    // and the drawing.
    std::vector<int16_t> table(&rug->Value().multiColor[0][0],
                               &rug->Value().multiColor[0][0] + 3 * rug->Value().nMultiColor);
    // Without entries naming colour 1, the drawing below would pass without meeting a removed
    // colour.
    ASSERT_NE(std::count(table.begin(), table.end(), 1), 0);

    win.inputAnswers.push_back(std::string("100"));
    // Giving the first colour 100 percent takes the whole share of the second, which is removed
    // while the table still holds its index.
    TColorPanel(*rug, &win).EvLButtonDownMulti(0, TPoint(60, 65));
    ASSERT_EQ(rug->Value().Multi->TotalColores(), 1);
    const uint32_t generator = TRandom::Program().state;

    TRecordingDC dc;
    rug->Paint(&dc, 0, TRect());
    // Each numbered loop must still be drawn: an entry without a colour may not drop its loop.
    EXPECT_EQ(static_cast<int32_t>(dc.polygons.size()), rug->TotalPlacas());
    for (const auto& p : dc.polygons) ASSERT_EQ(p.brush, TColor(127, 0, 0));
    EXPECT_EQ(std::vector<int16_t>(&rug->Value().multiColor[0][0],
                                   &rug->Value().multiColor[0][0] + 3 * rug->Value().nMultiColor),
              table)
        << "no remix of its own";
    // An unchanged generator state shows that drawing took no random numbers, which comparing the
    // table alone would not prove.
    EXPECT_EQ(TRandom::Program().state, generator);
}

}  // namespace
