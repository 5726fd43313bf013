// Undo and redo of the design's changes: what a step is, what Undo and Redo put back, what the
// Edit menu's items say, when the design counts as saved, and what the history keeps.
#include "ui/history.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "color/custom_colors.h"
#include "color/random.h"
#include "design_fixtures.h"
#include "model/format_rules.h"
#include "multi_rug.h"
#include "scripted_window.h"
#include "ui/color_panel.h"
#include "ui/file_commands.h"
#include "ui/rug_warnings.h"

namespace {

const TColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 160, 0);

std::string Plain(const std::string& menuText) {
    std::string out;
    for (char c : menuText)
        if (c != '&') out += c;
    return out;
}

// A design in the main window's hands: its window, the design, the file commands that keep its
// history, and the edits the panel, Color Mixer and the design dialog make, each recorded as the
// main window records it.
struct TSession {
    explicit TSession(const std::vector<int>& counts = {}, bool multi = false)
        : rug(Design(&win, counts, multi)), fc(&win, rug) {}
    // A design whose list holds the given counts; without counts, the design of a new rug.
    static std::unique_ptr<TRug> Design(TScriptedWindow* win, const std::vector<int>& counts, bool multi) {
        if (multi) return multi_rug::MultiRug(win, counts);
        auto rug = std::make_unique<TRug>();
        if (counts.empty()) return rug;
        rug->Value().Color->vueltas = static_cast<int16_t>(counts[0]);
        for (size_t i = 1; i < counts.size(); ++i)
            rug->Value().Color->Agrega()->vueltas = static_cast<int16_t>(counts[i]);
        return rug;
    }
    TSession(const TSession&) = delete;

    // Runs edit, which answers the step's name, and records it; a change makes the design unsaved.
    void Edit(const std::function<std::string()>& edit) {
        TDesign before = rug->Value();
        const std::string step = edit();
        if (fc.Record(step, std::move(before))) fc.IsDirty = 1;
    }
    TPoint BandPoint(int k, int s) const {
        const TRect b = TColorPanel::Band(TColorPanel::Column(k), s, rug->Value().Rug.coloring == 1 ? 1 : 3);
        return TPoint(b.left + 5, b.top + 5);
    }
    // A left click on the number box of column k, answered with text.
    void Number(int k, const std::string& text) {
        win.inputAnswers = {text};
        const TRect box = TColorPanel::NumberBox(TColorPanel::Column(k));
        Click([&](TColorPanel& p) { p.EvLButtonDown(0, TPoint(box.left + 5, box.top + 5)); });
    }
    // A left click on strand s of column k, the colour dialog answered with c (nothing: cancelled).
    void Colour(int k, int s, std::optional<TColor> c) {
        win.colourAnswers = {c};
        Click([&](TColorPanel& p) { p.EvLButtonDown(0, BandPoint(k, s)); });
    }
    // A right click on strand s of column k, answered with kind.
    void Kind(int k, int s, signed char kind) {
        win.tweedAnswers = {kind};
        Click([&](TColorPanel& p) { p.EvRButtonDown(0, BandPoint(k, s)); });
    }
    void Mix() {
        Edit([&] {
            static_cast<void>(rug->Remix());  // a refused remix is a step the history must not keep
            return std::string("Color Mixer");
        });
    }
    // The design dialog confirmed with the record change makes, and the rules after it.
    void Format(const std::function<void(SRug&)>& change) {
        Edit([&] {
            const SRug before = rug->Value().Rug;
            change(rug->Value().Rug);
            const format::TFormatOutcome out = format::ApplyFormatRules(before, rug->Value().Rug);
            static_cast<void>(
                rug_warnings::AsignaDiseno(*rug, before, out.flag, win));  // as the dialog, refused or not
            return std::string("Product, Shape and Size");
        });
    }
    void Click(const std::function<void(TColorPanel&)>& click) {
        TColorPanel panel(*rug, &win);
        Edit([&] {
            click(panel);
            return panel.Step();
        });
    }

    TScriptedWindow win;
    std::unique_ptr<TRug> rug;
    TFileCommands fc;
};

class History : public ::testing::Test {
protected:
    void SetUp() override {
        TCustomColors::Program().Reset();
        TRandom::Program().Reset();
        ASSERT_TRUE(dir.Ok());
    }
    TTempDir dir;
};

// One action of a sequence, and what must hold after it: the design equals design number state
// (0 the design at the start, n the design right after the n-th edit), the design is unsaved or
// not, and the Edit menu's items read undo and redo (without their access key; "Undo" and
// "Redo" alone are the greyed items).
struct TAct {
    enum What { Edit, Undo, Redo, Save } what;
    std::function<void(TSession&)> edit;
    int state;
    int dirty;
    const char* undo;
    const char* redo;
};

struct TSequence {
    const char* name;
    std::vector<int> counts;
    bool multi;
    std::vector<TAct> acts;
};

TEST_F(History, EveryEditUndoAndRedoLeavesTheDesignTheFlagAndTheItemsAsExpected) {
    using A = TAct;
    const TSequence sequences[] = {
        {"turns, undone and redone",
         {24, 10, 8},
         false,
         {
             {A::Edit, [](TSession& s) { s.Number(1, "3"); }, 1, 1, "Undo Turns of SERIES 1", "Redo"},
             {A::Undo, {}, 0, 0, "Undo", "Redo Turns of SERIES 1"},
             {A::Redo, {}, 1, 1, "Undo Turns of SERIES 1", "Redo"},
             {A::Undo, {}, 0, 0, "Undo", "Redo Turns of SERIES 1"},
         }},
        {"999 turns of CENTER wipe the later series; undo brings them back with their colours",
         {24, 10, 8},
         false,
         {
             {A::Edit, [](TSession& s) { s.Colour(2, 1, kRed); }, 1, 1, "Undo Color of SERIES 2", "Redo"},
             {A::Edit, [](TSession& s) { s.Number(0, "999"); }, 2, 1, "Undo Turns of CENTER", "Redo"},
             {A::Undo, {}, 1, 1, "Undo Color of SERIES 2", "Redo Turns of CENTER"},
             {A::Undo, {}, 0, 0, "Undo", "Redo Color of SERIES 2"},
             {A::Undo, {}, 0, 0, "Undo", "Redo Color of SERIES 2"},
             {A::Redo, {}, 1, 1, "Undo Color of SERIES 2", "Redo Turns of CENTER"},
             {A::Redo, {}, 2, 1, "Undo Turns of CENTER", "Redo"},
             {A::Redo, {}, 2, 1, "Undo Turns of CENTER", "Redo"},
         }},
        {"a new edit drops what could be redone; edits that change nothing are no steps",
         {24, 10},
         false,
         {
             {A::Edit, [](TSession& s) { s.Kind(0, 0, 1); }, 1, 1, "Undo Special", "Redo"},
             {A::Edit, [](TSession& s) { s.Colour(0, 0, kRed); }, 2, 1, "Undo Color of CENTER", "Redo"},
             {A::Undo, {}, 1, 1, "Undo Special", "Redo Color of CENTER"},
             {A::Edit, [](TSession& s) { s.Number(1, "2"); }, 3, 1, "Undo Turns of SERIES 1", "Redo"},
             {A::Edit, [](TSession& s) { s.Colour(0, 0, std::nullopt); }, 3, 1, "Undo Turns of SERIES 1", "Redo"},
             {A::Edit, [](TSession& s) { s.Kind(0, 0, 1); }, 3, 1, "Undo Turns of SERIES 1", "Redo"},
             {A::Edit, [](TSession& s) { s.Number(1, "2"); }, 3, 1, "Undo Turns of SERIES 1", "Redo"},
             {A::Undo, {}, 1, 1, "Undo Special", "Redo Turns of SERIES 1"},
             {A::Undo, {}, 0, 0, "Undo", "Redo Special"},
         }},
        {"saved in the middle: only the saved design is clean",
         {24, 10},
         false,
         {
             {A::Edit, [](TSession& s) { s.Colour(0, 0, kRed); }, 1, 1, "Undo Color of CENTER", "Redo"},
             {A::Save, {}, 1, 0, "Undo Color of CENTER", "Redo"},
             {A::Edit, [](TSession& s) { s.Colour(0, 1, kBlue); }, 2, 1, "Undo Color of CENTER", "Redo"},
             {A::Undo, {}, 1, 0, "Undo Color of CENTER", "Redo Color of CENTER"},
             {A::Undo, {}, 0, 1, "Undo", "Redo Color of CENTER"},
             {A::Redo, {}, 1, 0, "Undo Color of CENTER", "Redo Color of CENTER"},
             {A::Redo, {}, 2, 1, "Undo Color of CENTER", "Redo"},
         }},
        {"multicolour: a percentage, a colour and Color Mixer",
         {100, 60, 40},
         true,
         {
             {A::Edit, [](TSession& s) { s.Number(1, "20"); }, 1, 1, "Undo Percentage of % - 2", "Redo"},
             {A::Edit, [](TSession& s) { s.Colour(0, 0, kGreen); }, 2, 1, "Undo Color of % - 1", "Redo"},
             {A::Edit, [](TSession& s) { s.Kind(2, 0, 2); }, 3, 1, "Undo Special", "Redo"},
             {A::Edit, [](TSession& s) { s.Mix(); }, 4, 1, "Undo Color Mixer", "Redo"},
             {A::Undo, {}, 3, 1, "Undo Special", "Redo Color Mixer"},
             {A::Undo, {}, 2, 1, "Undo Color of % - 1", "Redo Special"},
             {A::Undo, {}, 1, 1, "Undo Percentage of % - 2", "Redo Color of % - 1"},
             {A::Undo, {}, 0, 0, "Undo", "Redo Percentage of % - 2"},
             {A::Redo, {}, 1, 1, "Undo Percentage of % - 2", "Redo Color of % - 1"},
         }},
        {"the design dialog: made multicolour, then wider; a confirmation that changes nothing",
         {},
         false,
         {
             {A::Edit, [](TSession& s) { s.Format([](SRug& r) { r.coloring = 1; }); }, 1, 1,
              "Undo Product, Shape and Size", "Redo"},
             {A::Edit, [](TSession& s) { s.Format([](SRug& r) { r.width = 40.0f; }); }, 2, 1,
              "Undo Product, Shape and Size", "Redo"},
             {A::Edit, [](TSession& s) { s.Format([](SRug&) {}); }, 2, 1, "Undo Product, Shape and Size", "Redo"},
             {A::Undo, {}, 1, 1, "Undo Product, Shape and Size", "Redo Product, Shape and Size"},
             {A::Undo, {}, 0, 0, "Undo", "Redo Product, Shape and Size"},
             {A::Redo, {}, 1, 1, "Undo Product, Shape and Size", "Redo Product, Shape and Size"},
         }},
    };
    for (const TSequence& seq : sequences) {
        SCOPED_TRACE(seq.name);
        TRandom::Program().Reset();
        TSession s(seq.counts, seq.multi);
        std::vector<TDesign> designs = {s.rug->Value()};
        int n = 0;
        for (const TAct& act : seq.acts) {
            SCOPED_TRACE("action " + std::to_string(++n));
            switch (act.what) {
                case TAct::Edit:
                    act.edit(s);
                    designs.push_back(s.rug->Value());
                    break;
                case TAct::Undo: s.fc.CmUndo(); break;
                case TAct::Redo: s.fc.CmRedo(); break;
                case TAct::Save: ASSERT_TRUE(s.fc.SavePath(dir.Path("saved.rug"))); break;
            }
            ASSERT_LT(static_cast<size_t>(act.state), designs.size());
            EXPECT_TRUE(s.rug->Value() == designs[static_cast<size_t>(act.state)]) << "not design " << act.state;
            EXPECT_EQ(s.fc.IsDirty, act.dirty);
            EXPECT_EQ(Plain(s.fc.History.UndoText()), act.undo);
            EXPECT_EQ(Plain(s.fc.History.RedoText()), act.redo);
            EXPECT_EQ(s.fc.History.CanUndo(), std::string(act.undo) != "Undo");
            EXPECT_EQ(s.fc.History.CanRedo(), std::string(act.redo) != "Redo");
        }
    }
}

// Undo does not rewind the generator: the next mix draws the table that would have come next.
// Redo puts the table of the mix back without drawing.
TEST_F(History, ColorMixerAfterAnUndoGoesOnWithTheSequenceAndRedoGivesTheTableBack) {
    std::vector<multi_rug::Row> first, second;
    {
        TSession plain({100, 60, 40}, true);
        plain.Mix();
        first = multi_rug::Table(*plain.rug);
        plain.Mix();
        second = multi_rug::Table(*plain.rug);
        ASSERT_FALSE(first.empty());
        ASSERT_NE(first, second);
    }
    TRandom::Program().Reset();
    TSession s({100, 60, 40}, true);
    const TDesign start = s.rug->Value();
    s.Mix();
    EXPECT_EQ(multi_rug::Table(*s.rug), first);
    const uint32_t afterFirst = TRandom::Program().state;
    s.fc.CmUndo();
    EXPECT_TRUE(s.rug->Value() == start);
    s.fc.CmRedo();
    EXPECT_EQ(multi_rug::Table(*s.rug), first);
    EXPECT_EQ(TRandom::Program().state, afterFirst) << "redo drew again";
    s.fc.CmUndo();
    s.Mix();
    EXPECT_EQ(multi_rug::Table(*s.rug), second);
    EXPECT_FALSE(s.fc.History.CanRedo());
}

// A size undone leaves no count of the larger rug behind: the next mix fills the rows of the
// design put back, and a mix after a redo those of the larger one.
TEST_F(History, AMixAfterUndoingASizeCountsTheLoopsOfTheDesignPutBack) {
    TSession s({100, 100}, true);
    s.Mix();
    const int small = s.rug->Value().nMultiColor;
    s.Format([](SRug& r) { r.width = 60.0f; });
    const int large = s.rug->Value().nMultiColor;
    ASSERT_GT(large, small);
    s.fc.CmUndo();
    EXPECT_EQ(s.rug->Value().nMultiColor, small);
    s.fc.CmRedo();
    s.Mix();
    EXPECT_EQ(s.rug->Value().nMultiColor, large);
    s.fc.CmUndo();  // the mix
    s.fc.CmUndo();  // the size
    s.Mix();
    EXPECT_EQ(s.rug->Value().Rug.width, 31.0f);
    EXPECT_EQ(s.rug->Value().nMultiColor, small);
    TSession fresh({100, 100}, true);
    ASSERT_TRUE(fresh.rug->Remix());
    EXPECT_EQ(s.rug->TotalPlacas(), fresh.rug->TotalPlacas());
}

// The panel stays scrolled where it was while the series it starts at is there; a design that
// has no such series any more shows its last four.
TEST_F(History, ThePanelKeepsItsScrollWhereTheSeriesIsStillThere) {
    TSession s({24, 8, 8, 8, 8, 8, 8, 8, 8, 8});  // CENTER and nine series
    s.rug->ColorInicial(6);
    s.Number(0, "999");  // series 6 takes the turns of the series after it
    ASSERT_EQ(s.rug->Value().Color->TotalColores(), 7);
    EXPECT_EQ(s.rug->ColorInicial(), 6);
    s.fc.CmUndo();
    EXPECT_EQ(s.rug->ColorInicial(), 6);
    s.rug->ColorInicial(7);
    s.fc.CmRedo();
    EXPECT_EQ(s.rug->ColorInicial(), 3) << "the last four of seven series";
    s.fc.CmUndo();
    EXPECT_EQ(s.rug->ColorInicial(), 3);
}

// New, a successful Open and a restored design start a history of their own; a failed Open
// keeps the one there is.
TEST_F(History, NewAndOpenClearTheHistoryAndAFailedOpenKeepsIt) {
    TSession s({24, 10});
    ASSERT_TRUE(TDesignFile::Save(TRug().Value(), dir.Path("other.rug")).Done());
    s.Colour(0, 0, kRed);
    s.Colour(1, 0, kBlue);
    s.fc.CmUndo();
    ASSERT_TRUE(s.fc.History.CanUndo() && s.fc.History.CanRedo());

    EXPECT_FALSE(s.fc.OpenPath(dir.Path("missing.rug")));
    EXPECT_EQ(s.fc.History.Steps(), 2u);
    EXPECT_EQ(Plain(s.fc.History.UndoText()), "Undo Color of CENTER");

    ASSERT_TRUE(s.fc.OpenPath(dir.Path("other.rug")));
    EXPECT_FALSE(s.fc.History.CanUndo());
    EXPECT_FALSE(s.fc.History.CanRedo());
    EXPECT_EQ(s.fc.History.MemoryBytes(), 0u);
    s.Colour(0, 0, kRed);
    s.fc.CmUndo();
    EXPECT_EQ(s.fc.IsDirty, 0) << "the opened design is the saved one";

    s.fc.IsDirty = 0;
    s.fc.CmFileNew();
    EXPECT_EQ(s.fc.History.Steps(), 0u);
    s.Kind(0, 0, 2);
    s.fc.CmUndo();
    EXPECT_EQ(s.fc.IsDirty, 0) << "the new design is where it started";

    // A design brought back after a crash starts a history of its own, and was never saved.
    s.Colour(0, 0, kRed);
    ASSERT_TRUE(s.fc.Restore(TDesignFile::Write(TRug().Value()), true, dir.Path("other.rug")));
    EXPECT_EQ(s.fc.History.Steps(), 0u);
    s.Colour(0, 0, kBlue);
    s.fc.CmUndo();
    EXPECT_TRUE(s.rug->Value() == TRug().Value());
    EXPECT_EQ(s.fc.IsDirty, 1);
}

// An original design saved under a new name is an ordinary design, also when an edit made
// before the save is undone: it can be saved again under that name.
TEST_F(History, UndoAfterSavingAnOriginalUnderANewNameLeavesAnOrdinaryDesign) {
    TSession s({24, 10});
    auto original = std::make_unique<TRug>();
    original->Value().Rug.especial = 1;
    ASSERT_TRUE(TDesignFile::Save(original->Value(), dir.Path("original.rug")).Done());
    ASSERT_TRUE(s.fc.OpenPath(dir.Path("original.rug")));
    s.Colour(0, 0, kRed);
    s.win.fileAnswers = {dir.Path("mine.rug")};
    s.fc.CmFileSaveAs();
    ASSERT_EQ(s.rug->Value().Rug.especial, 0);
    s.fc.CmUndo();
    EXPECT_EQ(s.rug->Value().Rug.especial, 0);
    s.win.messages.clear();
    s.win.messageAnswers = {TMsgResult::Yes};  // "Do really want to overwrite?"
    s.fc.CmFileSave();
    ASSERT_EQ(s.win.messages.size(), 1u) << s.win.messages.back().text;
    EXPECT_EQ(s.fc.IsDirty, 0);
    TRug back;
    ASSERT_TRUE(TDesignFile::Load(back.Value(), dir.Path("mine.rug")).Done());
    EXPECT_TRUE(back.Value() == s.rug->Value());
}

// At most 100 steps are kept, the oldest dropped first.
TEST_F(History, TheOldestStepsGoBeyondAHundred) {
    TSession s({24, 10});
    std::vector<TDesign> designs = {s.rug->Value()};
    for (int i = 0; i < 105; ++i) {
        s.Colour(0, 0, TColor(i, 0, 0));
        designs.push_back(s.rug->Value());
    }
    EXPECT_EQ(s.fc.History.Steps(), TUndoHistory::kMaxSteps);
    int undone = 0;
    while (s.fc.History.CanUndo()) {
        s.fc.CmUndo();
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_TRUE(s.rug->Value() == designs[5]);
    while (s.fc.History.CanRedo()) s.fc.CmRedo();
    EXPECT_TRUE(s.rug->Value() == designs.back());
}

// The memory bound drops the oldest steps too, both ways; a step larger than the bound is not kept.
TEST_F(History, TheMemoryBoundDropsTheOldestSteps) {
    TScriptedWindow win;
    auto rug = multi_rug::MultiRug(&win, {100, 100});
    rug->Value().Rug.width = 120.0f;
    rug->Value().Rug.height = 160.0f;
    ASSERT_TRUE(rug->Remix());
    const std::size_t one = rug->Value().MemoryBytes() + std::string("Color Mixer").size();
    TUndoHistory h(TUndoHistory::kMaxSteps, 3 * one);
    std::vector<TDesign> designs = {rug->Value()};
    for (int i = 0; i < 5; ++i) {
        TDesign before = rug->Value();
        ASSERT_TRUE(rug->Remix());
        ASSERT_TRUE(h.Record("Color Mixer", std::move(before), rug->Value()));
        designs.push_back(rug->Value());
        EXPECT_LE(h.MemoryBytes(), 3 * one);
    }
    EXPECT_EQ(h.Steps(), 3u);
    while (h.Undo(*rug)) EXPECT_LE(h.MemoryBytes(), 3 * one);
    EXPECT_TRUE(rug->Value() == designs[2]);
    while (h.Redo(*rug)) {
    }
    EXPECT_TRUE(rug->Value() == designs[5]);

    TUndoHistory tiny(TUndoHistory::kMaxSteps, one / 2);
    TDesign before = rug->Value();
    ASSERT_TRUE(rug->Remix());
    EXPECT_TRUE(tiny.Record("Color Mixer", std::move(before), rug->Value()));
    EXPECT_FALSE(tiny.CanUndo());
    EXPECT_EQ(tiny.MemoryBytes(), 0u);
}

}  // namespace
