// The colouring panel: what it draws, how clicks on it reach the series, and its scrolling.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "color/custom_colors.h"
#include "color/multi_color.h"
#include "model/rug.h"
#include "recording_dc.h"
#include "scripted_window.h"

namespace {

std::string Rgb(TColor c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// One line per drawing operation, so that a test reads as the list of what was drawn.
std::string Describe(const TRecordedOp& op) {
    auto pt = [](TPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    switch (op.kind) {
        case TRecordedOp::Pen: return "pen " + Rgb(op.colour);
        case TRecordedOp::StockPen: return op.value == static_cast<int>(TStockPen::Black) ? "black pen" : "white pen";
        case TRecordedOp::Brush: return "brush " + Rgb(op.colour);
        case TRecordedOp::PatternBrush: return "pattern brush";
        case TRecordedOp::StockBrush:
            return op.value == static_cast<int>(TStockBrush::Hollow) ? "hollow brush" : "white brush";
        case TRecordedOp::Rectangle: return "rect " + pt(op.points[0]) + "," + pt(op.points[1]);
        case TRecordedOp::Polygon: {
            std::string s = "polygon";
            for (TPoint p : op.points) s += " " + pt(p);
            return s;
        }
        case TRecordedOp::TextColor: return "text colour " + Rgb(op.colour);
        case TRecordedOp::BkTransparent: return "transparent";
        case TRecordedOp::TextAlign:
            return op.value == static_cast<int>(TTextAlign::CenterTop) ? "align centre" : "align left";
        case TRecordedOp::Text: return "text " + pt(op.points[0]) + " " + op.text;
        case TRecordedOp::Font: return "font " + op.text + " " + std::to_string(op.value);
        case TRecordedOp::RestoreFont: return "restore font";
        default: return "other";
    }
}

std::vector<std::string> Describe(const std::vector<TRecordedOp>& ops) {
    std::vector<std::string> out;
    for (const auto& op : ops) out.push_back(Describe(op));
    return out;
}

// The texts drawn, in order.
std::vector<std::string> Texts(const TRecordingDC& dc) {
    std::vector<std::string> out;
    for (const auto& op : dc.Of(TRecordedOp::Text)) out.push_back(op.text);
    return out;
}

class Panel : public ::testing::Test {
protected:
    void SetUp() override { TCustomColors::Program().Reset(); }

    // Gives the solid list n series of two turns each, after the centre's twelve.
    void Series(int n) {
        for (int i = 1; i < n; ++i) rug.Color->Agrega()->vueltas = 4;
    }

    TScriptedWindow win;
    TRug rug{&win};
};

const std::vector<std::string> kPanelHead = {
    "font Fixedsys 700",
    "text colour 255,0,0",
    "text 200,5 COLORING YOUR RUG",
    "restore font",
    "text colour 0,0,0",
    "text 175,17 Click the Number or Color Band",
    "black pen",
    "brush 192,192,192",
    "rect 100,150,160,174",
    "rect 250,150,310,174",
    "brush 0,0,255",
    "polygon 135,155 115,162 135,169",
    "polygon 275,155 295,162 275,169",
};

TEST_F(Panel, DrawsTitlesButtonsAndArrowsBeforeTheColumns) {
    TRecordingDC dc;
    rug.PaintColor(dc, 1, TRect());
    const auto drawn = Describe(dc.ops);
    ASSERT_GE(drawn.size(), kPanelHead.size());
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + kPanelHead.size()), kPanelHead);
}

TEST_F(Panel, ShowsUpToFourSeriesFromTheFirstShown) {
    struct Case {
        int series, colorInicial;
        std::vector<std::string> titles;  // after the panel's own two texts
    };
    const Case cases[] = {
        {1, 0, {"CENTER"}},
        {2, 0, {"CENTER", "SERIES 1"}},
        {6, 0, {"CENTER", "SERIES 1", "SERIES 2", "SERIES 3"}},
        {6, 2, {"SERIES 2", "SERIES 3", "SERIES 4", "SERIES 5"}},
        {6, 4, {"SERIES 4", "SERIES 5"}},
        {6, 6, {}},
    };
    for (const Case& c : cases) {
        TScriptedWindow w;
        TRug r(&w);
        for (int i = 1; i < c.series; ++i) r.Color->Agrega()->vueltas = 4;
        r.colorInicial = static_cast<int16_t>(c.colorInicial);
        TRecordingDC dc;
        r.PaintColor(dc, 1, TRect());
        std::vector<std::string> titles;
        std::vector<int> frames;
        for (const auto& op : dc.Of(TRecordedOp::Text))
            if (op.text.rfind("SERIES", 0) == 0 || op.text == "CENTER") titles.push_back(op.text);
        for (const auto& op : dc.Of(TRecordedOp::Rectangle))
            if (op.points[1].x - op.points[0].x == 80) frames.push_back(op.points[0].x);
        EXPECT_EQ(titles, c.titles) << c.series << " series from " << c.colorInicial;
        std::vector<int> expectedFrames;
        for (size_t k = 0; k < c.titles.size(); ++k) expectedFrames.push_back(50 + 100 * static_cast<int>(k));
        EXPECT_EQ(frames, expectedFrames) << c.series << " series from " << c.colorInicial;
    }
}

TEST_F(Panel, MulticolourDesignShowsNoSolidSeries) {
    Series(3);
    rug.Rug.coloring = 1;
    TRecordingDC dc;
    rug.PaintColor(dc, 1, TRect());
    for (const auto& text : Texts(dc)) EXPECT_NE(text, "CENTER");
}

TEST_F(Panel, SeriesBoxDrawsFrameTitleTurnsAndBandsInOrder) {
    rug.Color->vueltas = 25;  // twelve whole turns and a half
    rug.Color->extra[1][0] = kTweed;
    rug.Color->tweed[1] = std::make_unique<TColor>(0, 160, 0);
    rug.Color->ActualizaTweed(1);
    TRecordingDC dc;
    EXPECT_EQ(rug.Color->Mostrar(150, 40, dc, 0, &win), 0);
    const std::vector<std::string> expected = {
        "pen 0,0,0",       "brush 255,255,255", "rect 150,40,230,135", "hollow brush",
        "transparent",     "align centre",      "text 190,42 CENTER",  "rect 153,60,227,75",
        "text 190,60 12",  "pen 127,0,0",       "brush 127,0,0",       "rect 153,80,227,95",
        "pen 0,160,0",     "pattern brush",     "rect 153,97,227,112", "pen 0,160,0",
        "brush 0,160,0",   "rect 212,97,227,112", "pen 0,0,127",       "brush 0,0,127",
        "rect 153,114,227,129", "align left",
    };
    EXPECT_EQ(Describe(dc.ops), expected);
    EXPECT_EQ(dc.Of(TRecordedOp::PatternBrush)[0].bitmap, *rug.Color->Bmp[1]);
}

TEST_F(Panel, SeriesBoxAnswersWhetherAnotherSeriesFollows) {
    Series(13);
    struct Case {
        int nc, result;
        std::string title;  // empty: nothing drawn
    };
    const Case cases[] = {{0, 1, "CENTER"}, {1, 1, "SERIES 1"}, {11, 1, "SERIES 11"}, {12, 0, "SERIES 12"},
                          {13, 0, ""},      {-1, 0, ""}};
    for (const Case& c : cases) {
        TRecordingDC dc;
        EXPECT_EQ(rug.Color->Mostrar(50, 40, dc, c.nc, &win), c.result) << "series " << c.nc;
        if (c.title.empty())
            EXPECT_TRUE(dc.ops.empty()) << "series " << c.nc;
        else
            EXPECT_EQ(Texts(dc).front(), c.title);
    }
}

// What a click asked of the window: which dialog, opened on what.
struct Asked {
    enum What { Nothing, Turns, Colour, Kind } what;
    std::string turns;  // initial text of the turns dialog
    TColor colour;      // initial colour of the colour dialog
    int kind = 0;       // kind handed to the tweed choice
};

Asked WhatWasAsked(const TScriptedWindow& w) {
    const size_t calls = w.inputs.size() + w.colourCalls.size() + w.tweedCalls.size();
    if (calls > 1) return {Asked::Nothing, "more than one dialog", {}, 0};
    if (!w.inputs.empty()) return {Asked::Turns, w.inputs[0].initial, {}, 0};
    if (!w.colourCalls.empty()) return {Asked::Colour, "", w.colourCalls[0].initial, 0};
    if (!w.tweedCalls.empty()) return {Asked::Kind, "", {}, w.tweedCalls[0]};
    return {Asked::Nothing, "", {}, 0};
}

TEST_F(Panel, ClicksReachTheSeriesUnderThePointer) {
    // Series 0: plain strands except strand 1, tweed with a green second colour. Series 1: 5
    // turns, strand 0 plaid in grey on a yellow second colour. Column 2 holds no series.
    const TColor green(0, 160, 0), yellow(250, 250, 0), grey(90, 90, 90);
    struct Case {
        bool right;
        int x, y;
        Asked expected;
    };
    const Asked none{Asked::Nothing, "", {}, 0};
    const Case cases[] = {
        // Bands of column 0: the right 15 pixels pick the second colour where there is one.
        {false, 111, 97, {Asked::Colour, "", TColor(191, 191, 191), 0}},
        {false, 112, 97, {Asked::Colour, "", green, 0}},
        {false, 126, 111, {Asked::Colour, "", green, 0}},
        {false, 127, 97, none},
        {false, 111, 80, {Asked::Colour, "", TColor(127, 0, 0), 0}},
        {false, 112, 80, {Asked::Colour, "", TColor(127, 0, 0), 0}},
        {false, 53, 128, {Asked::Colour, "", TColor(0, 0, 127), 0}},
        {false, 52, 80, none},
        {false, 80, 95, none},
        {false, 80, 129, none},
        // Column 1.
        {false, 211, 80, {Asked::Colour, "", grey, 0}},
        {false, 212, 80, {Asked::Colour, "", yellow, 0}},
        {false, 227, 80, none},
        // Number boxes.
        {false, 53, 60, {Asked::Turns, "12", {}, 0}},
        {false, 126, 74, {Asked::Turns, "12", {}, 0}},
        {false, 127, 60, none},
        {false, 100, 75, none},
        {false, 153, 60, {Asked::Turns, "5", {}, 0}},
        // Nothing beyond the last series.
        {false, 253, 60, none},
        {false, 312, 80, none},
        {false, 260, 97, none},
        // The right button only chooses the kind of a strand.
        {true, 80, 97, {Asked::Kind, "", {}, kTweed}},
        {true, 126, 80, {Asked::Kind, "", {}, kPlain}},
        {true, 212, 80, {Asked::Kind, "", {}, kPlaid}},
        {true, 127, 80, none},
        {true, 260, 80, none},
        {true, 53, 60, none},
        {true, 153, 60, none},
        {true, 100, 150, none},
        {true, 250, 150, none},
    };
    for (const Case& c : cases) {
        TScriptedWindow w;
        TRug r(&w);
        r.Color->extra[1][0] = kTweed;
        r.Color->tweed[1] = std::make_unique<TColor>(green);
        r.Color->ActualizaTweed(1);
        TObjetoColor* one = r.Color->Agrega();
        one->vueltas = 10;
        one->color[0] = std::make_unique<TColor>(grey);
        one->extra[0][0] = kPlaid;
        one->tweed[0] = std::make_unique<TColor>(yellow);
        one->ActualizaTweed(0);

        const TPoint p(c.x, c.y);
        if (c.right)
            r.EvRButtonDown(0, p);
        else
            r.EvLButtonDown(0, p);
        const Asked got = WhatWasAsked(w);
        const std::string where = std::string(c.right ? "right" : "left") + " click at " + std::to_string(c.x) +
                                  "," + std::to_string(c.y);
        EXPECT_EQ(got.what, c.expected.what) << where << " " << got.turns;
        EXPECT_EQ(got.turns, c.expected.turns) << where;
        EXPECT_EQ(got.colour, c.expected.colour) << where;
        EXPECT_EQ(got.kind, c.expected.kind) << where;
        EXPECT_EQ(r.colorInicial, 0) << where;
        EXPECT_TRUE(w.clientDC.ops.empty()) << where;
    }
}

TEST_F(Panel, ClicksOnAScrolledPanelAddressTheSeriesShown) {
    Series(6);
    rug.colorInicial = 3;  // series 3, 4 and 5 in columns 0 to 2
    rug.EvLButtonDown(0, TPoint(253, 60));
    ASSERT_EQ(win.inputs.size(), 1u);
    EXPECT_EQ(win.inputs[0].initial, "2");
    rug.EvLButtonDown(0, TPoint(353, 60));
    rug.EvLButtonDown(0, TPoint(353, 80));
    EXPECT_EQ(win.inputs.size(), 1u);
    EXPECT_TRUE(win.colourCalls.empty());

    win.colourAnswers.push_back(TColor(1, 2, 3));
    rug.EvLButtonDown(0, TPoint(60, 114));
    EXPECT_EQ(*rug.Color->Color(3, 2), TColor(1, 2, 3));
    EXPECT_EQ(*rug.Color->Color(0, 2), TColor(0, 0, 127));
}

TEST_F(Panel, ArrowsScrollOneSeriesWhileMoreLieBeyond) {
    struct Case {
        int solid, multi;  // multi 0: solid design
        int from;
        TPoint click;
        int to;
    };
    const TPoint right(250, 150), rightCorner(309, 173), left(100, 150), leftCorner(159, 173);
    const Case cases[] = {
        {4, 0, 0, right, 0},  {5, 0, 0, right, 1},       {5, 0, 1, rightCorner, 1}, {9, 0, 2, right, 3},
        {5, 0, 0, left, 0},   {5, 0, 1, leftCorner, 0},  {5, 0, 0, TPoint(310, 150), 0},
        {5, 0, 1, TPoint(160, 150), 1}, {5, 0, 1, TPoint(100, 174), 1},
        // A multicolour design scrolls by its own list.
        {9, 4, 0, right, 0},  {1, 5, 0, right, 1},       {1, 5, 1, left, 0},
    };
    for (const Case& c : cases) {
        TScriptedWindow w;
        TRug r(&w);
        for (int i = 1; i < c.solid; ++i) r.Color->Agrega()->vueltas = 4;
        if (c.multi) {
            r.Rug.coloring = 1;
            r.Multi = std::make_unique<TMultiColor>(&w, 0);
            for (int i = 1; i < c.multi; ++i) r.Multi->Agrega();
        }
        r.colorInicial = static_cast<int16_t>(c.from);
        r.EvLButtonDown(0, c.click);
        const std::string what = std::to_string(c.solid) + "/" + std::to_string(c.multi) + " series from " +
                                 std::to_string(c.from) + " click " + std::to_string(c.click.x) + "," +
                                 std::to_string(c.click.y);
        EXPECT_EQ(r.colorInicial, c.to) << what;
        const bool moved = c.to != c.from;
        EXPECT_EQ(w.clientDC.ops.empty(), !moved) << what;
        EXPECT_EQ(w.invalidations, 0) << what;
        EXPECT_TRUE(w.inputs.empty() && w.colourCalls.empty()) << what;
        if (moved && !c.multi) {
            // Redrawn at once with the new first column.
            const auto texts = Texts(w.clientDC);
            ASSERT_GE(texts.size(), 3u) << what;
            EXPECT_EQ(texts[0], "COLORING YOUR RUG");
            EXPECT_EQ(texts[2], c.to == 0 ? "CENTER" : "SERIES " + std::to_string(c.to)) << what;
        }
    }
}

TEST_F(Panel, NumberBoxEditAlwaysRemovesTrailingEmptySeries) {
    struct Case {
        std::optional<std::string> answer;
        std::vector<int> after;
    };
    const Case cases[] = {
        {std::nullopt, {24}},         // cancelled
        {std::string("12"), {24}},    // the number shown: an empty series comes and goes
        {std::string("0"), {24}},     // refused
        {std::string("10"), {20, 4}}, // the last series hands two turns to a new one
    };
    for (const Case& c : cases) {
        TScriptedWindow w;
        TRug r(&w);
        r.Color->Agrega();  // an empty series left at the end by an earlier edit
        w.inputAnswers.push_back(c.answer);
        r.EvLButtonDown(0, TPoint(60, 65));
        std::vector<int> counts;
        for (TObjetoColor* p = r.Color.get(); p; p = p->Siguiente()) counts.push_back(p->vueltas);
        EXPECT_EQ(counts, c.after) << c.answer.value_or("cancel");
    }
}

TEST_F(Panel, RightClickAnswersWhetherTheDesignChanged) {
    struct Case {
        const char* name;
        bool multicolour;
        signed char kind;  // of the strand before the click; a tweed or plaid one on yellow
        std::optional<signed char> answer;
        bool changed;
    };
    const Case cases[] = {
        {"plain made tweed", false, kPlain, kTweed, true},
        {"plain kept", false, kPlain, kPlain, false},
        {"cancelled", false, kTweed, std::nullopt, false},
        {"tweed made plaid", false, kTweed, kPlaid, true},
        {"tweed on yellow again: black", false, kTweed, kTweed, true},
        {"multicolour made plaid", true, kPlain, kPlaid, true},
        {"multicolour kept", true, kPlain, kPlain, false},
    };
    for (const Case& c : cases) {
        TScriptedWindow w;
        TRug r(&w);
        TObjetoColor* list = r.Color.get();
        if (c.multicolour) {
            r.Rug.coloring = 1;
            r.Multi = std::make_unique<TMultiColor>(&w, 0);
            list = r.Multi.get();
        }
        const int strand = c.multicolour ? 0 : 1;
        if (c.kind != kPlain) {
            list->extra[strand][0] = c.kind;
            list->tweed[strand] = std::make_unique<TColor>(255, 255, 0);
            list->ActualizaTweed(strand);
        }
        w.tweedAnswers.push_back(c.answer);
        const TPoint band(60, 100);
        const bool changed = c.multicolour ? r.EvRButtonDownMulti(0, band) : r.EvRButtonDown(0, band);
        EXPECT_EQ(w.tweedCalls.size(), 1u) << c.name;
        EXPECT_EQ(changed, c.changed) << c.name;
    }
    // A click beside every band asks nothing and changes nothing.
    EXPECT_FALSE(rug.EvRButtonDown(0, TPoint(20, 100)));
    EXPECT_TRUE(win.tweedCalls.empty());
}

// A window whose repaint draws the panel, as the program's window does.
struct TPaintingWindow : TScriptedWindow {
    TRug* rug = nullptr;
    TRecordingDC painted;  // what the last repaint drew
    void Invalidate() override {
        ++invalidations;
        painted.ops.clear();
        if (rug) rug->PaintColor(painted, 1, TRect());
    }
};

TEST_F(Panel, NumberBoxEditRepaintsThePanelAsTheListStays) {
    struct Case {
        const char* name;
        bool multicolour;
        std::vector<int> before;  // the counts
        std::optional<std::string> answer;
        bool repaints;
    };
    const Case cases[] = {
        {"CENTER given its own turns", false, {24}, std::string("12"), true},
        {"CENTER given 999", false, {20, 4}, std::string("999"), true},
        {"CENTER given fewer", false, {24}, std::string("10"), true},
        {"cancelled", false, {24}, std::nullopt, false},
        {"cancelled with an empty series left", false, {24, 0}, std::nullopt, true},
        {"first colour given 100", true, {120, 80}, std::string("100"), true},
        {"first colour given less", true, {120, 80}, std::string("30"), true},
    };
    for (const Case& c : cases) {
        TPaintingWindow w;
        TRug r(&w);
        w.rug = &r;
        TObjetoColor* list = r.Color.get();
        if (c.multicolour) {
            r.Rug.coloring = 1;
            r.Multi = std::make_unique<TMultiColor>(&w, 0);
            list = r.Multi.get();
        }
        list->vueltas = static_cast<int16_t>(c.before[0]);
        for (size_t i = 1; i < c.before.size(); ++i) list->Agrega()->vueltas = static_cast<int16_t>(c.before[i]);
        w.inputAnswers.push_back(c.answer);
        r.EvLButtonDown(0, TPoint(60, 65));
        if (!c.repaints) {
            EXPECT_EQ(w.invalidations, 0) << c.name;
            continue;
        }
        if (w.invalidations == 0) {
            ADD_FAILURE() << c.name << ": the panel was not repainted";
            continue;
        }
        TRecordingDC fresh;
        r.PaintColor(fresh, 1, TRect());
        EXPECT_EQ(Describe(w.painted.ops), Describe(fresh.ops)) << c.name;
    }
}

TEST_F(Panel, NumberBoxBeyondTheLastSeriesIsNoEdit) {
    rug.Color->Agrega();  // series 1, empty: the panel removes it only after an edit
    rug.EvLButtonDown(0, TPoint(253, 60));
    EXPECT_TRUE(win.inputs.empty());
    EXPECT_EQ(rug.Color->TotalColores(), 2);
}

}  // namespace
