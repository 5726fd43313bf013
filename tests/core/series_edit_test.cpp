// Editing a series: the panel's turns dialog, turns moved between series, and the panel's colour
// dialog with the program's custom colours.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "color/custom_colors.h"
#include "color/multi_color.h"
#include "color/objeto_color.h"
#include "panel_fixture.h"
#include "scripted_window.h"
#include "ui/color_panel.h"

namespace {

// Counts in whole turns when every count is even, as the examples are given.
std::vector<int> Turns(TObjetoColor& head) {
    // vueltas counts half turns, so 24 comes out as 12. An odd count becomes -1000, which matches
    // no expected list, so a stray half turn fails the comparison instead of being rounded away.
    std::vector<int> out;
    for (TObjetoColor* p = &head; p; p = p->Siguiente()) out.push_back(p->vueltas % 2 ? -1000 : p->vueltas / 2);
    return out;
}

// Stores each count doubled: {12, 5, 3} becomes 24, 10 and 6 half turns. The list of turns must
// not be empty, and head must be a list of one series, because every further count is given to a
// newly added series.
void FillTurns(TObjetoColor& head, const std::vector<int>& turns) {
    head.vueltas = static_cast<int16_t>(2 * turns[0]);
    for (size_t i = 1; i < turns.size(); ++i) head.Agrega()->vueltas = static_cast<int16_t>(2 * turns[i]);
}

using panel::TColoring;
using panel::TPanelDesign;

// The dialogs are the colouring panel's; head is the solid list of its design.
class SeriesEdit : public panel::PanelTest {
protected:
    // Must stay the first member: win and head are references into design, and members are
    // initialised in the order of their declaration.
    TPanelDesign<> design{TColoring::Solid};
    TScriptedWindow& win = design.win;
    TObjetoColor& head = design.List();
};

// A series that grows takes turns from the end of the list, and one that shrinks gives its turns
// to the last series. When the last series itself shrinks, a new one is added to hold the rest.
// The total is 20 turns in every case with three series.
TEST_F(SeriesEdit, TypedTurnsMoveBetweenSeriesKeepingTheTotal) {
    struct Case {
        std::vector<int> before;
        int series;
        std::string typed;
        // Emptied series may still be in the list at this point; BorraNulo is what removes them
        // from the end.
        std::vector<int> after;           // straight after the dialog
        std::vector<int> afterBorraNulo;  // as the panel leaves it
    };
    // In the first case series 0 goes from 12 to 15 and the 3 turns come from the last series,
    // leaving it 0. In the second, series 1 drops from 5 to 2 and the last one gets the 3 freed
    // turns, 3 + 3 = 6. In the third, the last series drops from 3 to 1, so a fourth is added with
    // the other 2.
    const Case cases[] = {
        {{12, 5, 3}, 0, "15", {15, 5, 0}, {15, 5}},
        {{12, 5, 3}, 1, "2", {12, 2, 6}, {12, 2, 6}},
        {{12, 5, 3}, 2, "1", {12, 5, 1, 2}, {12, 5, 1, 2}},
        {{12, 5, 3}, 2, "9", {12, 5, 3}, {12, 5, 3}},   // nothing follows to take turns from
        {{12, 5, 3}, 0, "999", {20, 0}, {20}},          // takes everything after it
        {{12, 5, 3}, 0, "14", {14, 5, 1}, {14, 5, 1}},  // the end shrinks first
        {{12, 5, 3}, 1, "5", {12, 5, 3}, {12, 5, 3}},
        {{12, 5, 3}, 2, "3", {12, 5, 3, 0}, {12, 5, 3}},  // the shown number on the last series
        {{12, 5, 3}, 0, " +7", {7, 5, 8}, {7, 5, 8}},     // a blank and a sign
        {{12, 5, 3}, 0, "4x", {4, 5, 11}, {4, 5, 11}},    // reading stops at the first non-digit
        {{12}, 0, "10", {10, 2}, {10, 2}},
    };
    for (const Case& c : cases) {
        TPanelDesign<> d(TColoring::Solid);
        TScriptedWindow& w = d.win;
        TObjetoColor& h = d.List();
        FillTurns(h, c.before);
        // The answer has to be queued before Asigna, which opens the dialog and reads it in the
        // same call.
        w.inputAnswers.push_back(c.typed);
        d.panel.Asigna(h, c.series);
        const std::string what = "series " + std::to_string(c.series) + " given \"" + c.typed + "\"";
        EXPECT_EQ(Turns(h), c.after) << what;
        h.BorraNulo();
        EXPECT_EQ(Turns(h), c.afterBorraNulo) << what;
        // One repaint is asked for after each accepted entry, even when the number typed leaves
        // the turns as they were, as with "5" for a series of 5.
        EXPECT_EQ(w.invalidations, 1) << what;
        EXPECT_TRUE(w.messages.empty()) << what;
    }
}

// The dialog shows whole turns only, so 11 half turns appear as 11 / 2 = 5.
TEST_F(SeriesEdit, TurnsDialogShowsTheWholeTurnsOfTheSeries) {
    FillTurns(head, {12, 5});
    head.Siguiente()->vueltas = 11;  // five turns and a half
    design.panel.Asigna(head, 1);
    ASSERT_EQ(win.inputs.size(), 1u);
    EXPECT_EQ(win.inputs[0].caption, "Coloring your Rug");
    EXPECT_EQ(win.inputs[0].prompt, "Number of Turns:");
    EXPECT_EQ(win.inputs[0].initial, "5");
    EXPECT_EQ(win.inputs[0].maxLength, 3);

    design.panel.Asigna(head, 2);  // no such series: no dialog
    EXPECT_EQ(win.inputs.size(), 1u);
}

TEST_F(SeriesEdit, CancelledTurnsDialogChangesNothingAndDrawsNothing) {
    FillTurns(head, {12, 5, 3});
    // nullopt is a cancelled dialog. An empty string is a different case: it counts as an entry
    // and is refused with a message.
    win.inputAnswers.push_back(std::nullopt);
    design.panel.Asigna(head, 2);
    EXPECT_EQ(Turns(head), (std::vector<int>{12, 5, 3}));
    EXPECT_EQ(win.invalidations, 0);
    EXPECT_TRUE(win.messages.empty());
}

TEST_F(SeriesEdit, EntriesBelowOneOrWithoutDigitsAreRefusedWithAMessage) {
    // These cover zero, negative numbers and texts in which no digit can be read. A sign with
    // nothing after it, or with only a zero, is refused too.
    for (const std::string typed : {"0", "-5", "-99", "", "abc", "-", " +", "+0"}) {
        TPanelDesign<> d(TColoring::Solid);
        TScriptedWindow& w = d.win;
        TObjetoColor& h = d.List();
        FillTurns(h, {12, 5, 3});
        w.inputAnswers.push_back(typed);
        d.panel.Asigna(h, 2);
        EXPECT_EQ(Turns(h), (std::vector<int>{12, 5, 3})) << "\"" << typed << "\"";
        ASSERT_EQ(w.messages.size(), 1u) << "\"" << typed << "\"";
        EXPECT_EQ(w.messages[0].caption, "Coloring your Rug");
        // Only the part that states the lower limit is looked for, so the rest of the wording can
        // change without breaking the test.
        EXPECT_NE(w.messages[0].text.find("1 or more"), std::string::npos) << w.messages[0].text;
        EXPECT_EQ(w.messages[0].buttons, TMsgButtons::Ok);
        EXPECT_EQ(w.messages[0].icon, TMsgIcon::Exclamation);
    }
}

// Calls Asigna on the list itself, with a number instead of typed text. Counts below 1 and a
// series that does not exist leave the list unchanged.
TEST_F(SeriesEdit, TurnsWithoutDialogFollowTheSameRules) {
    struct Case {
        int series, turns;
        std::vector<int> after;
    };
    // In the last case 100000 is cut to what series 1 can get: its own 5 turns and the 3 after it
    // make 8. The series before it is never drawn on, so the 12 stay.
    const Case cases[] = {
        {0, 15, {15, 5, 0}}, {1, 2, {12, 2, 6}}, {2, 1, {12, 5, 1, 2}},   {0, 0, {12, 5, 3}},
        {0, -4, {12, 5, 3}}, {3, 1, {12, 5, 3}}, {1, 100000, {12, 8, 0}},
    };
    for (const Case& c : cases) {
        TScriptedWindow w;
        TObjetoColor h(0);
        FillTurns(h, {12, 5, 3});
        h.Asigna(c.series, c.turns);
        EXPECT_EQ(Turns(h), c.after) << "series " << c.series << " given " << c.turns;
        EXPECT_EQ(w.invalidations, 0);
        EXPECT_TRUE(w.inputs.empty());
    }
}

// Shrinking the last series from 5 turns to 2 adds a series, which must be numbered by its
// position and start with the default colours instead of copying its neighbour's.
TEST_F(SeriesEdit, NewSeriesHasTheDefaultColoursAndTheClassOfTheList) {
    FillTurns(head, {12, 5});
    head.Asigna(1, 2);
    TObjetoColor* added = head.Siguiente()->Siguiente();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->nColor, 2);
    EXPECT_EQ(added->color[0], TColor(127, 0, 0));
    EXPECT_EQ(added->color[1], TColor(191, 191, 191));
    EXPECT_EQ(added->color[2], TColor(0, 0, 127));

    TMultiColor multi(0);
    multi.vueltas = 200;
    // 60 turns are 120 half turns, so 200 - 120 = 80 go to the new series. The call is made
    // through the base class, yet the added series must be a TMultiColor like the list it joins.
    static_cast<TObjetoColor&>(multi).Asigna(0, 60);
    ASSERT_NE(multi.Siguiente(), nullptr);
    EXPECT_NE(dynamic_cast<TMultiColor*>(multi.Siguiente()), nullptr);
    EXPECT_EQ(multi.Siguiente()->vueltas, 80);
}

TEST_F(SeriesEdit, FullListRefusesToShrinkItsLastSeries) {
    TObjetoColor* last = &head;
    for (int i = 1; i < TObjetoColor::kMaxSeries; ++i) {
        // siguiente owns the next series, so each new one is stored there first and last then
        // moves on to it through a plain pointer.
        last->siguiente = last->NuevaSerie(i);
        last = last->siguiente.get();
        last->vueltas = 2;
    }
    ASSERT_EQ(head.TotalColores(), TObjetoColor::kMaxSeries);
    // Four half turns are two whole ones, so cutting the series to one turn would leave a turn
    // over. That turn needs a new series, which a full list cannot add, so the whole change is
    // refused and no turn is lost.
    last->vueltas = 4;
    head.Asigna(last->nColor, 1);
    EXPECT_EQ(last->vueltas, 4);
    EXPECT_EQ(head.TotalColores(), TObjetoColor::kMaxSeries);
    EXPECT_EQ(last->Siguiente(), nullptr);
}

// tw set to 1 asks for the second colour, but a plain strand has none, so the strand's own colour
// is edited instead. With tw at 0 the strand's own colour is edited whatever the kind.
TEST_F(SeriesEdit, ColourDialogEditsTheStrandOrItsSecondColour) {
    const TColor green(0, 160, 0), chosen(10, 20, 30);
    struct Case {
        signed char kind;
        int tw;
        TColor start;
        bool secondChanged;
    };
    const Case cases[] = {
        {kPlain, 0, TColor(191, 191, 191), false},
        {kPlain, 1, TColor(191, 191, 191), false},
        {kTweed, 0, TColor(191, 191, 191), false},
        {kTweed, 1, green, true},
        {kPlaid, 1, green, true},
    };
    for (const Case& c : cases) {
        TPanelDesign<> d(TColoring::Solid);
        TScriptedWindow& w = d.win;
        TObjetoColor& h = d.List();
        // The kind and the second colour are set directly, so ActualizaTweed must come after them
        // to build the pattern from both.
        if (c.kind != kPlain) {
            h.extra[1][0] = c.kind;
            h.tweed[1] = green;
            h.ActualizaTweed(1);
        }
        w.colourAnswers.push_back(chosen);
        d.panel.CambiaColor(h, 0, 1, c.tw);
        const std::string what = "kind " + std::to_string(c.kind) + " tw " + std::to_string(c.tw);
        ASSERT_EQ(w.colourCalls.size(), 1u) << what;
        EXPECT_EQ(w.colourCalls[0].initial, c.start) << what;
        EXPECT_EQ(h.color[1], c.secondChanged ? TColor(191, 191, 191) : chosen) << what;
        if (c.kind != kPlain) {
            EXPECT_EQ(*h.tweed[1], c.secondChanged ? chosen : green) << what;
            // Pixel (1, 1) shows the second colour in both patterns: it lies in the top left
            // square of the tweed and on a crossing of the plaid's lines. One check therefore
            // serves both kinds.
            EXPECT_EQ(h.Bmp[1]->Pixel(1, 1), *h.tweed[1]) << what << ": the pattern follows the new colours";
        }
        EXPECT_EQ(h.color[0], TColor(127, 0, 0)) << what;
        EXPECT_EQ(w.invalidations, 1) << what;
    }
}

TEST_F(SeriesEdit, CancelledColourDialogChangesNothing) {
    win.colourAnswers.push_back(std::nullopt);
    design.panel.CambiaColor(head, 0, 2, 0);
    EXPECT_EQ(win.colourCalls.size(), 1u);
    EXPECT_EQ(head.color[2], TColor(0, 0, 127));
    EXPECT_EQ(win.invalidations, 0);

    // Series 1 does not exist in a new list and strands run from 0 to 2. Both calls must return
    // before a dialog opens, so the count of colour calls stays at 1.
    design.panel.CambiaColor(head, 1, 0, 0);  // no such series
    design.panel.CambiaColor(head, 0, 3, 0);  // no such strand
    EXPECT_EQ(win.colourCalls.size(), 1u);
}

TEST_F(SeriesEdit, CustomColoursStartAsAGreyRampAndKeepTheDialogsChanges) {
    // The expected table starts at 1, 1, 1, not at pure black, and then rises in steps of 16 up to
    // 240 in the last entry.
    std::array<TColor, 16> ramp;
    ramp[0] = TColor(1, 1, 1);
    for (int k = 1; k < 16; ++k) ramp[static_cast<size_t>(k)] = TColor(16 * k, 16 * k, 16 * k);

    // Stands in for a user who changes custom colour 3 while the dialog is open.
    win.editCustom = [](std::array<TColor, 16>& custom) { custom[3] = TColor(200, 100, 50); };
    design.panel.CambiaColor(head, 0, 0, 0);  // cancelled, but the table keeps what the dialog left
    win.editCustom = nullptr;
    // A list outside the design is used for the second dialog, to show that the custom colours
    // belong to the program and not to one list.
    TObjetoColor other(0);
    design.panel.CambiaColor(other, 0, 1, 0);

    ASSERT_EQ(win.colourCalls.size(), 2u);
    // The first call recorded the table as it was handed to the dialog, so it still holds the
    // plain ramp.
    EXPECT_EQ(win.colourCalls[0].custom, ramp);
    std::array<TColor, 16> edited = ramp;
    edited[3] = TColor(200, 100, 50);
    EXPECT_EQ(win.colourCalls[1].custom, edited);
    EXPECT_EQ(TCustomColors::Program().custColors, edited);
}

}  // namespace
