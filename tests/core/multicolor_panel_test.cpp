// The multicolour colouring panel: the colour boxes, the clicks on them, the percentage edit, and
// what the drawing does with table entries whose colour has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "color/random.h"
#include "color/draw_counters.h"
#include "model/rug.h"
#include "multi_rug.h"
#include "scripted_window.h"

namespace {

using namespace multi_rug;

const TColor kGreen(0, 160, 0), kYellow(250, 240, 0);

// Makes colour nc tweed with the given second colour and a two-colour pattern.
void MakeTweed(TRug& rug, int nc, TColor second) {
    TObjetoColor* p = rug.Multi->Nodo(nc);
    p->extra[0][0] = kTweed;
    p->tweed[0] = std::make_unique<TColor>(second);
    p->Bmp[0] = std::make_unique<TBitmap>();
    for (int i = 0; i < 64; ++i) p->Bmp[0]->pixels[static_cast<size_t>(i)] = (i / 4) % 2 ? second : *p->color[0];
}

std::vector<std::string> Texts(const TRecordingDC& dc) {
    std::vector<std::string> out;
    for (const auto& op : dc.Of(TRecordedOp::Text)) out.push_back(op.text);
    return out;
}

TEST(MultiPanel, BoxShowsPercentSignTitlePercentageAndBand) {
    TScriptedWindow win;
    auto rug = MultiRug(&win, {120, 80});
    MakeTweed(*rug, 1, kGreen);

    TRecordingDC plain;
    EXPECT_EQ(rug->Multi->Mostrar(50, 40, plain, 0, &win), 1) << "a colour follows";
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
    EXPECT_EQ(rug->Multi->Mostrar(150, 40, tweed, 1, &win), 0) << "the last colour";
    EXPECT_EQ(Texts(tweed), (std::vector<std::string>{"% - 2", "40"}));
    const auto trects = tweed.Of(TRecordedOp::Rectangle);
    ASSERT_EQ(trects.size(), 4u);
    EXPECT_EQ(trects[3].points, (std::vector<TPoint>{{212, 114}, {227, 129}})) << "the swatch in the lower right";
    ASSERT_EQ(tweed.Of(TRecordedOp::PatternBrush).size(), 1u);
    EXPECT_EQ(tweed.Of(TRecordedOp::PatternBrush)[0].bitmap, *rug->Multi->Nodo(1)->Bmp[0]);
    const auto brushes = tweed.Of(TRecordedOp::Brush);
    EXPECT_EQ(brushes.back().colour, kGreen) << "the swatch shows the second colour alone";

    TRecordingDC none;
    EXPECT_EQ(rug->Multi->Mostrar(50, 40, none, 2, &win), 0);
    EXPECT_TRUE(none.ops.empty()) << "a colour past the end draws nothing";
}

TEST(MultiPanel, PanelShowsFourColoursFromTheFirstShown) {
    struct Case {
        int colours, colorInicial;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {2, 0, {"% - 1", "% - 2"}},
        {6, 0, {"% - 1", "% - 2", "% - 3", "% - 4"}},
        {6, 2, {"% - 3", "% - 4", "% - 5", "% - 6"}},
        {11, 7, {"% - 8", "% - 9", "% - 10", "% - 11"}},
        {3, 5, {}},
    };
    for (const Case& c : cases) {
        TScriptedWindow win;
        auto rug = MultiRug(&win, std::vector<int>(static_cast<size_t>(c.colours), 200 / c.colours));
        rug->colorInicial = static_cast<int16_t>(c.colorInicial);
        TRecordingDC dc;
        rug->PaintMulticolor(dc, 1, TRect());
        std::vector<std::string> titles;
        std::vector<int> frames;
        for (const auto& op : dc.Of(TRecordedOp::Text))
            if (op.text[0] == '%') titles.push_back(op.text);
        for (const auto& op : dc.Of(TRecordedOp::Rectangle))
            if (op.points[1].x - op.points[0].x == 80) frames.push_back(op.points[0].x);
        EXPECT_EQ(titles, c.titles) << c.colours << " colours from " << c.colorInicial;
        std::vector<int> expectedFrames;
        for (size_t k = 0; k < c.titles.size(); ++k) expectedFrames.push_back(50 + 100 * static_cast<int>(k));
        EXPECT_EQ(frames, expectedFrames);
    }
}

// What a click reached: the percentage dialog of a colour, the colour dialog on a starting
// colour, the tweed choice, or nothing.
struct Reached {
    std::optional<std::string> percentage;  // the text the percentage dialog opened with
    std::optional<TColor> colour;           // the colour the colour dialog opened on
    bool tweed = false;
};

Reached Click(bool left, TPoint point, int colorInicial = 0) {
    TScriptedWindow win;
    auto rug = MultiRug(&win, {140, 60});
    MakeTweed(*rug, 1, kGreen);
    rug->Multi->color[0] = std::make_unique<TColor>(kYellow);
    rug->colorInicial = static_cast<int16_t>(colorInicial);
    if (left)
        rug->EvLButtonDownMulti(0, point);
    else
        rug->EvRButtonDownMulti(0, point);
    Reached r;
    if (!win.inputs.empty()) r.percentage = win.inputs[0].initial;
    if (!win.colourCalls.empty()) r.colour = win.colourCalls[0].initial;
    r.tweed = !win.tweedCalls.empty();
    EXPECT_LE(win.inputs.size() + win.colourCalls.size() + win.tweedCalls.size(), 1u);
    EXPECT_EQ(Counts(rug->Multi.get()), (std::vector<int>{140, 60})) << "cancelled dialogs change nothing";
    return r;
}

TEST(MultiPanel, LeftClicksReachTheNumberBoxBandAndSwatch) {
    struct Case {
        TPoint point;
        int colorInicial;
        std::optional<std::string> percentage;
        std::optional<TColor> colour;
    };
    const TColor brown(127, 0, 0);
    const Case cases[] = {
        {{53, 60}, 0, "70", {}},      {{126, 74}, 0, "70", {}},    {{127, 60}, 0, {}, {}},
        {{53, 75}, 0, {}, {}},        {{153, 60}, 0, "30", {}},    {{253, 60}, 0, {}, {}},
        {{53, 60}, 1, "30", {}},      {{53, 80}, 0, {}, kYellow},  {{126, 128}, 0, {}, kYellow},
        {{112, 114}, 0, {}, kYellow}, {{153, 80}, 0, {}, brown},   {{211, 114}, 0, {}, brown},
        {{212, 113}, 0, {}, brown},   {{212, 114}, 0, {}, kGreen}, {{226, 128}, 0, {}, kGreen},
        {{227, 128}, 0, {}, {}},      {{212, 129}, 0, {}, {}},     {{53, 79}, 0, {}, {}},
        {{253, 80}, 0, {}, {}},       {{112, 114}, 1, {}, kGreen},
    };
    for (const Case& c : cases) {
        const Reached r = Click(true, c.point, c.colorInicial);
        EXPECT_EQ(r.percentage, c.percentage) << c.point.x << "," << c.point.y << " from " << c.colorInicial;
        EXPECT_EQ(r.colour.has_value(), c.colour.has_value()) << c.point.x << "," << c.point.y;
        if (r.colour && c.colour) {
            EXPECT_EQ(*r.colour, *c.colour) << c.point.x << "," << c.point.y;
        }
        EXPECT_FALSE(r.tweed);
    }
}

TEST(MultiPanel, RightClickOnABandOpensTheTweedChoiceOnly) {
    struct Case {
        TPoint point;
        bool tweed;
    };
    const Case cases[] = {{{53, 80}, true},    {{226, 128}, true},  {{53, 60}, false},
                          {{127, 100}, false}, {{253, 100}, false}, {{120, 160}, false}};
    for (const Case& c : cases) {
        const Reached r = Click(false, c.point);
        EXPECT_EQ(r.tweed, c.tweed) << c.point.x << "," << c.point.y;
        EXPECT_FALSE(r.percentage);
        EXPECT_FALSE(r.colour);
    }
}

TEST(MultiPanel, PercentageEditMovesSharesAndRefusesWhatIsNoPercentage) {
    struct Case {
        std::vector<int> before;
        int colour;
        std::optional<std::string> typed;  // nullopt: Cancel
        std::vector<int> after;            // after the panel's clean-up of empty colours
        bool refused;
    };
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
        rug->EvLButtonDownMulti(0, TPoint(60 + 100 * c.colour, 65));
        ASSERT_EQ(win.inputs.size(), 1u);
        EXPECT_EQ(win.inputs[0].caption, "Coloring your Rug");
        EXPECT_EQ(win.inputs[0].prompt, "Persentage:");
        EXPECT_EQ(win.inputs[0].maxLength, 3);
        EXPECT_EQ(win.inputs[0].initial, std::to_string(c.before[static_cast<size_t>(c.colour)] / 2));
        const std::string typed = c.typed ? *c.typed : "(cancel)";
        EXPECT_EQ(Counts(rug->Multi.get()), c.after) << typed;
        EXPECT_EQ(win.messages.size(), c.refused ? 1u : 0u) << typed;
        for (TObjetoColor* p = rug->Multi->Siguiente(); p; p = p->Siguiente())
            EXPECT_NE(dynamic_cast<TMultiColor*>(p), nullptr) << "a new colour is a multicolour colour";
    }
}

TEST(MultiPanel, ListNeverGrowsBeyondAHundredColours) {
    // A file may bring odd counts: 100 colours whose last holds one and a half percent.
    std::vector<int> counts(100, 2);
    counts[0] = 1;
    counts[99] = 3;
    TScriptedWindow win;
    auto rug = MultiRug(&win, counts);
    rug->colorInicial = 96;
    win.inputAnswers.push_back(std::string("1"));
    rug->EvLButtonDownMulti(0, TPoint(360, 65));  // box 3: colour 99
    EXPECT_EQ(Counts(rug->Multi.get()), counts) << "the half percent would need a 101st colour";
    ASSERT_EQ(win.messages.size(), 1u);

    // Confirming the percentage shown changes nothing and appends nothing.
    std::vector<int> full(100, 2);
    auto rug2 = MultiRug(&win, full);
    rug2->colorInicial = 96;
    win.inputAnswers.push_back(std::string("1"));
    rug2->Multi->Asigna(99);
    EXPECT_EQ(rug2->TotalColoresMulti(), 100);
    EXPECT_EQ(win.messages.size(), 1u);
}

// A percentage edit that removes a colour leaves the table naming it until the next remix; those
// entries draw the first colour.
TEST(MultiPanel, EntriesOfARemovedColourDrawTheFirstColour) {
    TRandom::Program().Reset();
    TScriptedWindow win;
    auto rug = MultiRug(&win, {100, 100});
    rug->Counters().Reset();
    rug->Multi->Nodo(1)->color[0] = std::make_unique<TColor>(kGreen);
    rug->Rug.shape = 3;
    ASSERT_TRUE(rug->Asigna(1));
    std::vector<int16_t> table(&rug->multiColor[0][0], &rug->multiColor[0][0] + 3 * rug->nMultiColor);
    ASSERT_NE(std::count(table.begin(), table.end(), 1), 0);

    win.inputAnswers.push_back(std::string("100"));
    rug->EvLButtonDownMulti(0, TPoint(60, 65));
    ASSERT_EQ(rug->TotalColoresMulti(), 1);
    const uint32_t generator = TRandom::Program().state;

    TRecordingDC dc;
    rug->Paint(&dc, 0, TRect());
    EXPECT_EQ(static_cast<int32_t>(dc.polygons.size()), rug->totalPlacas);
    for (const auto& p : dc.polygons) ASSERT_EQ(p.brush, TColor(127, 0, 0));
    EXPECT_EQ(std::vector<int16_t>(&rug->multiColor[0][0], &rug->multiColor[0][0] + 3 * rug->nMultiColor), table)
        << "no remix of its own";
    EXPECT_EQ(TRandom::Program().state, generator);
}

}  // namespace
