// The colouring panel of solid and multicolour designs: what it draws, how clicks on it reach the
// series, and its scrolling.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "color/multi_color.h"
#include "model/rug.h"
#include "panel_fixture.h"
#include "recording_dc.h"
#include "scripted_window.h"
#include "ui/color_panel.h"

namespace {

using namespace panel;

// Puts a colouring panel on a rug, with a scripted window answering the dialogs and a recording
// device taking the drawing, and compares drawing operations, dialog requests and list contents
// with exact expectations. The paint tests pin down the geometry, columns 100 pixels apart from x
// 50, and the click tests aim at those same coordinates. An answer is queued on the window before
// the click that is to use it. Tables whose clicks could change a list, the scroll position or the
// recorded calls build a new window, rug and panel for each row. Tests of a single design share
// the members below.
class Panel : public PanelTest {
protected:
    // Gives the solid list n series of two turns each, after the centre's twelve.
    void Series(int n) {
        // The list already holds the centre, so n - 1 series are appended and Series(1) adds none.
        // Counts are twice the turns, hence 4 for two turns.
        for (int i = 1; i < n; ++i) rug.Value().Color->Agrega()->vueltas = 4;
    }

    // The window and the rug stand before the panel because members are built in order of
    // declaration and destroyed in reverse: the panel is handed both, and they outlive it.
    TScriptedWindow win;
    TRug rug;
    TColorPanel colorPanel{rug, &win};
};

// The rectangles here are also the click areas of the arrow buttons: x 100 to 159 scrolls left, x
// 250 to 309 scrolls right, both for y 150 to 173. Moving a button means changing this list and
// the points in the arrow test together.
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
    for (TColoring coloring : {TColoring::Solid, TColoring::Multi}) {
        // A single count of 200 is 100 turns for the centre or 100 percent for the one colour, so
        // either design has one column after the common head.
        TPanelDesign<> d(coloring, {200});
        const auto drawn = Describe(d.Paint().ops);
        // The comparison below takes an iterator kPanelHead.size() steps into the drawn list,
        // which is valid only if the list is at least that long; the assertion stops the test
        // first.
        ASSERT_GE(drawn.size(), kPanelHead.size()) << Name(coloring);
        EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + kPanelHead.size()), kPanelHead)
            << Name(coloring);
    }
}

TEST_F(Panel, ShowsUpToFourSeriesFromTheFirstShown) {
    struct Case {
        TColoring coloring;
        int series, colorInicial;
        std::vector<std::string> titles;  // after the panel's own two texts
    };
    const TColoring solid = TColoring::Solid, multi = TColoring::Multi;
    // A column k shows entry colorInicial + k as long as that entry exists, for k from 0 to 3.
    // With 6 series from 4, columns 0 and 1 show series 4 and 5 and the other two stay blank; from
    // 6 nothing is left to show. Multicolour titles count from one, so colour 7 is titled "% - 8".
    const Case cases[] = {
        {solid, 1, 0, {"CENTER"}},
        {solid, 2, 0, {"CENTER", "SERIES 1"}},
        {solid, 6, 0, {"CENTER", "SERIES 1", "SERIES 2", "SERIES 3"}},
        {solid, 6, 2, {"SERIES 2", "SERIES 3", "SERIES 4", "SERIES 5"}},
        {solid, 6, 4, {"SERIES 4", "SERIES 5"}},
        {solid, 6, 6, {}},
        {multi, 2, 0, {"% - 1", "% - 2"}},
        {multi, 6, 0, {"% - 1", "% - 2", "% - 3", "% - 4"}},
        {multi, 6, 2, {"% - 3", "% - 4", "% - 5", "% - 6"}},
        {multi, 11, 7, {"% - 8", "% - 9", "% - 10", "% - 11"}},
        {multi, 3, 5, {}},
    };
    for (const Case& c : cases) {
        // Solid: the centre's twelve turns and series of two; multicolour: equal shares.
        std::vector<int> counts(static_cast<size_t>(c.series), c.coloring == solid ? 4 : 200 / c.series);
        // The centre gets 24, its twelve turns. The multicolour shares are whole numbers, 200 / 6
        // = 33 for instance, which is enough here because only titles and frame positions are
        // compared.
        if (c.coloring == solid) counts[0] = 24;
        TPanelDesign<> d(c.coloring, counts);
        d.rug.ColorInicial(c.colorInicial);
        const TRecordingDC dc = d.Paint();
        std::vector<std::string> titles;
        std::vector<int> frames;
        // Picks out the column titles by their text, which leaves out the panel's two headings and
        // the numbers in the boxes.
        for (const auto& op : dc.Of(TRecordedOp::Text))
            if (op.text.rfind("SERIES", 0) == 0 || op.text == "CENTER" || op.text[0] == '%') titles.push_back(op.text);
        // A width of 80 singles out the column frames: the arrow buttons are 60 wide, the number
        // boxes and bands 74 and the second colour's swatch 15.
        for (const auto& op : dc.Of(TRecordedOp::Rectangle))
            if (op.points[1].x - op.points[0].x == 80) frames.push_back(op.points[0].x);
        const std::string what =
            std::string(Name(c.coloring)) + ": " + std::to_string(c.series) + " from " + std::to_string(c.colorInicial);
        EXPECT_EQ(titles, c.titles) << what;
        std::vector<int> expectedFrames;
        for (size_t k = 0; k < c.titles.size(); ++k) expectedFrames.push_back(50 + 100 * static_cast<int>(k));
        EXPECT_EQ(frames, expectedFrames) << what;
    }
}

// The solid list keeps its three series and only the coloring flag changes, so the test fails if
// the panel picks what to draw by which list is filled instead of by the flag.
TEST_F(Panel, MulticolourDesignShowsNoSolidSeries) {
    Series(3);
    rug.Value().Rug.coloring = 1;
    TRecordingDC dc;
    colorPanel.PaintColor(dc, 1, TRect());
    for (const auto& text : Texts(dc)) EXPECT_NE(text, "CENTER");
}

TEST_F(Panel, SeriesBoxDrawsFrameTitleTurnsAndBandsInOrder) {
    // The box shows whole turns only: 25 / 2 gives the "12" expected below, and the half turn is
    // dropped.
    rug.Value().Color->vueltas = 25;  // twelve whole turns and a half
    rug.Value().Color->extra[1][0] = kTweed;
    rug.Value().Color->tweed[1] = TColor(0, 160, 0);
    rug.Value().Color->ActualizaTweed(1);
    TRecordingDC dc;
    // Box coordinates are relative to the corner passed in, here 150,40. Bands start 3 to the
    // right and 40 down, are 74 by 15 and follow every 17 pixels; the swatch starts 62 to the
    // right, at 212. The answer is 0 because the centre is the only series.
    EXPECT_EQ(colorPanel.Mostrar(*rug.Value().Color, 150, 40, dc, 0), 0);
    const std::vector<std::string> expected = {
        "pen 0,0,0",          "brush 255,255,255",  "rect 150,40,230,135",
        "hollow brush",       "transparent",        "align centre",
        "text 190,42 CENTER", "rect 153,60,227,75", "text 190,60 12",
        "pen 127,0,0",        "brush 127,0,0",      "rect 153,80,227,95",
        "pen 0,160,0",        "pattern brush",      "rect 153,97,227,112",
        "pen 0,160,0",        "brush 0,160,0",      "rect 212,97,227,112",
        "pen 0,0,127",        "brush 0,0,127",      "rect 153,114,227,129",
        "align left",
    };
    EXPECT_EQ(Describe(dc.ops), expected);
    // The description above says no more than "pattern brush", so the bitmap itself is compared
    // here, to show that it is the one kept for strand 1.
    EXPECT_EQ(dc.Of(TRecordedOp::PatternBrush)[0].bitmap, *rug.Value().Color->Bmp[1]);
}

TEST_F(Panel, SeriesBoxAnswersWhetherAnotherSeriesFollows) {
    // Thirteen entries are numbered 0 to 12, so 12 is the last valid number and 13 the first
    // beyond it.
    Series(13);
    struct Case {
        int nc, result;
        std::string title;  // empty: nothing drawn
    };
    // The answer is 1 only when the series exists and another follows it. A number outside the
    // list, on either side, must give 0 and leave the device untouched.
    const Case cases[] = {{0, 1, "CENTER"},     {1, 1, "SERIES 1"}, {11, 1, "SERIES 11"},
                          {12, 0, "SERIES 12"}, {13, 0, ""},        {-1, 0, ""}};
    for (const Case& c : cases) {
        TRecordingDC dc;
        EXPECT_EQ(colorPanel.Mostrar(*rug.Value().Color, 50, 40, dc, c.nc), c.result) << "series " << c.nc;
        if (c.title.empty())
            EXPECT_TRUE(dc.ops.empty()) << "series " << c.nc;
        else
            EXPECT_EQ(Texts(dc).front(), c.title);
    }
}

TEST_F(Panel, ClicksReachTheSeriesUnderThePointer) {
    // Solid: series 0 has plain strands except strand 1, tweed with a green second colour;
    // series 1 has 5 turns, strand 0 plaid in grey on a yellow second colour; column 2 holds no
    // series. Multicolour: colour 0 yellow at 70 percent, colour 1 tweed on green at 30.
    const TColor green(0, 160, 0), yellow(250, 250, 0), grey(90, 90, 90), kYellow(250, 240, 0), brown(127, 0, 0);
    const TColoring solid = TColoring::Solid, multi = TColoring::Multi;
    struct Case {
        TColoring coloring;
        bool right;
        int x, y;
        TAsked expected;
        int colorInicial = 0;
    };
    const TAsked none{};
    auto number = [](const char* n) { return TAsked{TAsked::Number, n, {}, 0}; };
    auto colour = [](TColor c) { return TAsked{TAsked::Colour, "", c, 0}; };
    auto kind = [](int k) { return TAsked{TAsked::Kind, "", {}, k}; };
    // Points come in pairs on either side of an edge, since boxes include their left and top and
    // exclude their right and bottom. In column 0 a band covers x 53 to 126 and its swatch x 112
    // to 126, so 111 asks for the first colour, 112 for the second and 127 for nothing. A trailing
    // 1 scrolls the panel by one, which puts colour 1 under the points of column 0.
    const Case cases[] = {
        // Bands of column 0: the right 15 pixels pick the second colour where there is one.
        {solid, false, 111, 97, colour(TColor(191, 191, 191))},
        {solid, false, 112, 97, colour(green)},
        {solid, false, 126, 111, colour(green)},
        {solid, false, 127, 97, none},
        {solid, false, 111, 80, colour(brown)},
        {solid, false, 112, 80, colour(brown)},
        {solid, false, 53, 128, colour(TColor(0, 0, 127))},
        {solid, false, 52, 80, none},
        {solid, false, 80, 95, none},
        {solid, false, 80, 129, none},
        // Column 1.
        {solid, false, 211, 80, colour(grey)},
        {solid, false, 212, 80, colour(yellow)},
        {solid, false, 227, 80, none},
        // Number boxes.
        {solid, false, 53, 60, number("12")},
        {solid, false, 126, 74, number("12")},
        {solid, false, 127, 60, none},
        {solid, false, 100, 75, none},
        {solid, false, 153, 60, number("5")},
        // Nothing beyond the last series.
        {solid, false, 253, 60, none},
        {solid, false, 312, 80, none},
        {solid, false, 260, 97, none},
        // The right button only chooses the kind of a strand.
        {solid, true, 80, 97, kind(kTweed)},
        {solid, true, 126, 80, kind(kPlain)},
        {solid, true, 212, 80, kind(kPlaid)},
        {solid, true, 127, 80, none},
        {solid, true, 260, 80, none},
        {solid, true, 53, 60, none},
        {solid, true, 153, 60, none},
        {solid, true, 100, 150, none},
        {solid, true, 250, 150, none},
        // A multicolour colour has one band, 49 pixels high, its swatch in the lower right.
        {multi, false, 53, 60, number("70")},
        {multi, false, 126, 74, number("70")},
        {multi, false, 127, 60, none},
        {multi, false, 53, 75, none},
        {multi, false, 153, 60, number("30")},
        {multi, false, 253, 60, none},
        {multi, false, 53, 60, number("30"), 1},
        {multi, false, 53, 80, colour(kYellow)},
        {multi, false, 126, 128, colour(kYellow)},
        {multi, false, 112, 114, colour(kYellow)},
        {multi, false, 153, 80, colour(brown)},
        {multi, false, 211, 114, colour(brown)},
        {multi, false, 212, 113, colour(brown)},
        {multi, false, 212, 114, colour(green)},
        {multi, false, 226, 128, colour(green)},
        {multi, false, 227, 128, none},
        {multi, false, 212, 129, none},
        {multi, false, 53, 79, none},
        {multi, false, 253, 80, none},
        {multi, false, 112, 114, colour(green), 1},
        {multi, true, 53, 80, kind(kPlain)},
        {multi, true, 226, 128, kind(kTweed)},
        {multi, true, 53, 60, none},
        {multi, true, 127, 100, none},
        {multi, true, 253, 100, none},
        {multi, true, 120, 160, none},
    };
    for (const Case& c : cases) {
        // The counts are doubled: 24 and 10 stand for 12 and 5 turns, 140 and 60 for 70 and 30
        // percent, the numbers the dialogs are expected to open with.
        TPanelDesign<> d(c.coloring, c.coloring == solid ? std::vector<int>{24, 10} : std::vector<int>{140, 60});
        if (c.coloring == solid) {
            MakeStrand(d.List(), 0, 1, kTweed, green);
            TObjetoColor* one = d.List().Nodo(1);
            // The first colour is set before MakeStrand, which paints the strand's pattern, so
            // that the pattern is painted with grey already in place.
            one->color[0] = grey;
            MakeStrand(d.List(), 1, 0, kPlaid, yellow);
        } else {
            MakeStrand(d.List(), 1, 0, kTweed, green);
            d.List().color[0] = kYellow;
        }
        d.rug.ColorInicial(c.colorInicial);
        // Taken before the click, for the comparison at the end of the loop. No answer is queued
        // for the dialogs in this test, so the counts must come out the same.
        const std::vector<int> before = Counts(d.List());

        const TPoint p(c.x, c.y);
        if (c.right)
            d.panel.EvRButtonDown(0, p);
        else
            d.panel.EvLButtonDown(0, p);
        // If several dialogs opened, the result is Nothing with a message in number. The check of
        // what would then pass for a row that expects nothing, and the check of number is the one
        // that fails.
        const TAsked got = WhatWasAsked(d.win);
        const std::string where = std::string(Name(c.coloring)) + " " + (c.right ? "right" : "left") + " click at " +
                                  std::to_string(c.x) + "," + std::to_string(c.y) + " from " +
                                  std::to_string(c.colorInicial);
        EXPECT_EQ(got.what, c.expected.what) << where << " " << got.number;
        EXPECT_EQ(got.number, c.expected.number) << where;
        EXPECT_EQ(got.colour, c.expected.colour) << where;
        EXPECT_EQ(got.kind, c.expected.kind) << where;
        EXPECT_EQ(d.rug.ColorInicial(), c.colorInicial) << where;
        EXPECT_TRUE(d.win.clientDC.ops.empty()) << where;
        EXPECT_EQ(Counts(d.List()), before) << where << ": cancelled dialogs change nothing";
    }
}

TEST_F(Panel, ClicksOnAScrolledPanelAddressTheSeriesShown) {
    Series(6);
    // Column k now stands for series 3 + k, so x 253 in column 2 is series 5 and x 353 in column 3
    // would be series 6, which does not exist.
    rug.ColorInicial(3);  // series 3, 4 and 5 in columns 0 to 2
    colorPanel.EvLButtonDown(0, TPoint(253, 60));
    ASSERT_EQ(win.inputs.size(), 1u);
    EXPECT_EQ(win.inputs[0].initial, "2");
    colorPanel.EvLButtonDown(0, TPoint(353, 60));
    colorPanel.EvLButtonDown(0, TPoint(353, 80));
    // Still the one request from the first click: neither the number box nor the band of the blank
    // column opens a dialog.
    EXPECT_EQ(win.inputs.size(), 1u);
    EXPECT_TRUE(win.colourCalls.empty());

    // Queued only after the clicks that must ask nothing, so the answer goes to the next click.
    // That one, at y 114, falls on the third band of column 0, strand 2 of series 3.
    win.colourAnswers.push_back(TColor(1, 2, 3));
    colorPanel.EvLButtonDown(0, TPoint(60, 114));
    EXPECT_EQ(*rug.Value().Color->Color(3, 2), TColor(1, 2, 3));
    // The centre's strand 2 keeps its colour; it would have changed if the column number had been
    // used as the series number without adding the scroll position.
    EXPECT_EQ(*rug.Value().Color->Color(0, 2), TColor(0, 0, 127));
}

TEST_F(Panel, ArrowsScrollOneSeriesWhileMoreLieBeyond) {
    struct Case {
        int solid, multi;  // multi 0: solid design
        int from;
        TPoint click;
        int to;
    };
    const TPoint right(250, 150), rightCorner(309, 173), left(100, 150), leftCorner(159, 173);
    // The right arrow moves while from + 4 is less than the number of entries: with 5 series 0 + 4
    // < 5 scrolls to 1, and there 1 + 4 < 5 fails, so the position stays. The left arrow stops at
    // 0. The corner points are the last pixels inside the buttons, and x 310, x 160 and y 174 are
    // the first outside.
    const Case cases[] = {
        {4, 0, 0, right, 0},
        {5, 0, 0, right, 1},
        {5, 0, 1, rightCorner, 1},
        {9, 0, 2, right, 3},
        {5, 0, 0, left, 0},
        {5, 0, 1, leftCorner, 0},
        {5, 0, 0, TPoint(310, 150), 0},
        {5, 0, 1, TPoint(160, 150), 1},
        {5, 0, 1, TPoint(100, 174), 1},
        // A multicolour design scrolls by its own list.
        {9, 4, 0, right, 0},
        {1, 5, 0, right, 1},
        {1, 5, 1, left, 0},
    };
    for (const Case& c : cases) {
        TScriptedWindow w;
        TRug r;
        TColorPanel cp(r, &w);
        for (int i = 1; i < c.solid; ++i) r.Value().Color->Agrega()->vueltas = 4;
        if (c.multi) {
            r.Value().Rug.coloring = 1;
            r.Value().Multi = std::make_unique<TMultiColor>(0);
            // Only the number of colours matters for scrolling, so they keep the counts Agrega
            // gives them. The list begins with one colour, hence the start at 1.
            for (int i = 1; i < c.multi; ++i) r.Value().Multi->Agrega();
        }
        r.ColorInicial(static_cast<int16_t>(c.from));
        cp.EvLButtonDown(0, c.click);
        const std::string what = std::to_string(c.solid) + "/" + std::to_string(c.multi) + " series from " +
                                 std::to_string(c.from) + " click " + std::to_string(c.click.x) + "," +
                                 std::to_string(c.click.y);
        EXPECT_EQ(r.ColorInicial(), c.to) << what;
        const bool moved = c.to != c.from;
        // A scroll draws straight to the window's client device and does not invalidate; a click
        // that moves nothing must not draw at all.
        EXPECT_EQ(w.clientDC.ops.empty(), !moved) << what;
        EXPECT_EQ(w.invalidations, 0) << what;
        EXPECT_TRUE(w.inputs.empty() && w.colourCalls.empty()) << what;
        if (moved && !c.multi) {
            // Redrawn at once with the new first column.
            const auto texts = Texts(w.clientDC);
            // Guards the indexing below: texts 0 and 1 are the panel's headings and text 2 is the
            // title of the first column.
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
    // The list starts as {24, 0} in each row, and the empty series must be gone afterwards even
    // when the dialog is cancelled or its answer refused. For "10" the centre keeps 20 of its 24,
    // and the remaining 4 form the series after it.
    const Case cases[] = {
        {std::nullopt, {24}},          // cancelled
        {std::string("12"), {24}},     // the number shown: an empty series comes and goes
        {std::string("0"), {24}},      // refused
        {std::string("10"), {20, 4}},  // the last series hands two turns to a new one
    };
    for (const Case& c : cases) {
        TScriptedWindow w;
        TRug r;
        TColorPanel cp(r, &w);
        r.Value().Color->Agrega();  // an empty series left at the end by an earlier edit
        w.inputAnswers.push_back(c.answer);
        cp.EvLButtonDown(0, TPoint(60, 65));
        std::vector<int> counts;
        // Walks the links instead of trusting a stored total, so a leftover empty series would
        // show as a trailing 0.
        for (TObjetoColor* p = r.Value().Color.get(); p; p = p->Siguiente()) counts.push_back(p->vueltas);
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
    // Choosing the same kind again is no change for a plain strand, but it is one for a tweed
    // strand on yellow. A cancelled dialog is never a change.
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
        TRug r;
        TColorPanel cp(r, &w);
        TObjetoColor* list = r.Value().Color.get();
        if (c.multicolour) {
            r.Value().Rug.coloring = 1;
            r.Value().Multi = std::make_unique<TMultiColor>(0);
            list = r.Value().Multi.get();
        }
        // The click at 60,100 falls in the second of three bands on a solid design, strand 1, and
        // in the single tall band of a multicolour one, strand 0. The strand prepared here must be
        // the one under that point.
        const int strand = c.multicolour ? 0 : 1;
        if (c.kind != kPlain) {
            list->extra[strand][0] = c.kind;
            list->tweed[strand] = TColor(255, 255, 0);
            list->ActualizaTweed(strand);
        }
        w.tweedAnswers.push_back(c.answer);
        const TPoint band(60, 100);
        // The multicolour handler is called directly here, while the test of clicks under the
        // pointer reaches multicolour designs through EvRButtonDown.
        const bool changed = c.multicolour ? cp.EvRButtonDownMulti(0, band) : cp.EvRButtonDown(0, band);
        EXPECT_EQ(w.tweedCalls.size(), 1u) << c.name;
        EXPECT_EQ(changed, c.changed) << c.name;
    }
    // A click beside every band asks nothing and changes nothing.
    EXPECT_FALSE(colorPanel.EvRButtonDown(0, TPoint(20, 100)));
    EXPECT_TRUE(win.tweedCalls.empty());
}

// A window whose repaint draws the panel, as the program's window does.
struct TPaintingWindow : TScriptedWindow {
    // While this is null a repaint is counted but draws nothing.
    TRug* rug = nullptr;
    TRecordingDC painted;  // what the last repaint drew
    // Paints at the moment of the call, from the list as it then stands, so a repaint requested
    // before an edit is finished leaves an outdated picture in painted. Clearing first keeps the
    // last repaint only.
    void Invalidate() override {
        ++invalidations;
        painted.ops.clear();
        if (rug) TColorPanel(*rug, this).PaintColor(painted, 1, TRect());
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
    // Entering the number already shown repaints even though the counts end up the same.
    // Cancelling repaints only when there was a trailing empty series to remove.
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
        TRug r;
        TColorPanel cp(r, &w);
        // Set before the click, since the window draws nothing without a rug and the comparison
        // below would then have an empty picture.
        w.rug = &r;
        TObjetoColor* list = r.Value().Color.get();
        if (c.multicolour) {
            r.Value().Rug.coloring = 1;
            r.Value().Multi = std::make_unique<TMultiColor>(0);
            list = r.Value().Multi.get();
        }
        list->vueltas = static_cast<int16_t>(c.before[0]);
        for (size_t i = 1; i < c.before.size(); ++i) list->Agrega()->vueltas = static_cast<int16_t>(c.before[i]);
        w.inputAnswers.push_back(c.answer);
        cp.EvLButtonDown(0, TPoint(60, 65));
        if (!c.repaints) {
            EXPECT_EQ(w.invalidations, 0) << c.name;
            continue;
        }
        // Without a repaint there is no picture to compare, so the row is reported and skipped,
        // and the remaining rows still run.
        if (w.invalidations == 0) {
            ADD_FAILURE() << c.name << ": the panel was not repainted";
            continue;
        }
        TRecordingDC fresh;
        cp.PaintColor(fresh, 1, TRect());
        // A fresh painting shows the finished list. The two agree only if the last repaint came
        // after the final change to the list, including the removal of an empty series at its end.
        EXPECT_EQ(Describe(w.painted.ops), Describe(fresh.ops)) << c.name;
    }
}

TEST_F(Panel, NumberBoxBeyondTheLastSeriesIsNoEdit) {
    rug.Value().Color->Agrega();  // series 1, empty: the panel removes it only after an edit
    colorPanel.EvLButtonDown(0, TPoint(253, 60));
    EXPECT_TRUE(win.inputs.empty());
    // Both entries are still there: a click on a blank column returns without the clean-up that
    // even a cancelled edit performs.
    EXPECT_EQ(rug.Value().Color->TotalColores(), 2);
}

}  // namespace
