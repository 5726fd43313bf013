// The multicolour design: the program's generator, a new multicolour design, the rows of the
// table, applying and remixing, and the refusal of designs too large for the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "color/draw_counters.h"
#include "color/random.h"
#include "model/rug.h"
#include "multi_rug.h"
#include "scripted_window.h"
#include "ui/rug_warnings.h"

namespace {

using namespace multi_rug;

// Everything a refused operation must leave as it found it.
struct Snapshot {
    std::vector<int> solid, multi;
    // Only strand 0 of each colour is kept, the strand these tests set on multicolour colours.
    std::vector<TColor> multiColours;
    // Kept apart from the counts so that a list created by a refused operation and left behind is
    // reported as such.
    bool hasMulti;
    int16_t nMultiColor;
    // Holds all the rows the table has room for, not just the nMultiColor in use, so a stray write
    // past the used rows is noticed too.
    std::vector<Row> fullTable;
    int32_t totalPlacas;
    uint32_t generator;

    explicit Snapshot(TRug& rug)
        : solid(Counts(rug.Value().Color.get())),
          multi(Counts(rug.Value().Multi.get())),
          hasMulti(rug.Value().Multi != nullptr),
          nMultiColor(rug.Value().nMultiColor),
          totalPlacas(rug.TotalPlacas()),
          generator(TRandom::Program().state) {
        // Runs zero times for a solid design, whose Multi is null.
        for (TObjetoColor* p = rug.Value().Multi.get(); p; p = p->Siguiente()) multiColours.push_back(p->color[0]);
        for (int j = 0; j < TRug::kMultiRows; ++j)
            fullTable.push_back(
                {rug.Value().multiColor[j][0], rug.Value().multiColor[j][1], rug.Value().multiColor[j][2]});
    }
    // Takes a second snapshot and compares field by field. The SRug record is not part of it, so a
    // test that edits shape or size must check those fields itself.
    void ExpectSame(TRug& rug) const {
        Snapshot now(rug);
        EXPECT_EQ(now.solid, solid);
        EXPECT_EQ(now.hasMulti, hasMulti);
        EXPECT_EQ(now.multi, multi);
        EXPECT_EQ(now.multiColours, multiColours);
        EXPECT_EQ(now.nMultiColor, nMultiColor);
        EXPECT_TRUE(now.fullTable == fullTable) << "the table changed";
        EXPECT_EQ(now.totalPlacas, totalPlacas);
        EXPECT_EQ(now.generator, generator) << "a refused remix must draw nothing";
    }
};

class Multicolour : public FromProgramStart {};

TEST(Random, FirstDrawsFromAProgramStart) {
    TRandom::Program().Reset();
    const int expected[] = {346, 130, 10982, 1090, 11656, 7117, 17595, 6415};
    for (int e : expected) EXPECT_EQ(TRandom::Program().Next(), e);
    // The high bit of the state never shows: values stay below 32768 over a long run.
    Lcg lcg;
    // Skips the eight draws already compared above, so both generators stand at the same place
    // before the long run.
    for (int i = 0; i < 8; ++i) lcg.Next();
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(TRandom::Program().Next(), lcg.Next()) << "draw " << i + 8;
    TRandom::Program().Reset();
    EXPECT_EQ(TRandom::Program().Next(), 346);
}

// Asigna(0) has to create the missing list by itself. A count of 200 half percents is the full
// share, and no rows are in use until a distribution is made.
TEST_F(Multicolour, NewDesignIsOneColourAtFullShareAndAZeroTable) {
    TRug rug;
    rug.Value().Rug.coloring = 1;
    ASSERT_TRUE(rug.Asigna(0));
    ASSERT_NE(rug.Value().Multi, nullptr);
    EXPECT_EQ(rug.Value().Multi->TotalColores(), 1);
    EXPECT_EQ(rug.Value().Multi->Vueltas(0), 200);
    int16_t d[25];
    rug.Value().Multi->Datos(0, d);
    EXPECT_EQ((std::vector<int>{d[0], d[1], d[2], d[9], d[10], d[11], d[18], d[24]}),
              (std::vector<int>{127, 0, 0, -1, -1, -1, 0, 100}));
    EXPECT_EQ(rug.Value().nMultiColor, 0);
    for (int j = 0; j < TRug::kMultiRows; ++j)
        for (int s = 0; s < 3; ++s) ASSERT_EQ(rug.Value().multiColor[j][s], 0);
}

// One row serves 24 loops and a started group takes a whole row, so the count is (loops + 23) /
// 24: 24 gives 47 / 24 = 1, 25 gives 48 / 24 = 2, and 0 gives none.
TEST_F(Multicolour, RowsCoverEveryLoopAndOnlyThose) {
    struct Case {
        int32_t placas;
        int rows;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {24, 1}, {25, 2}, {48, 2}, {49, 3}, {24 * 4999, 4999}};
    for (const Case& c : cases) {
        auto rug = MultiRug(&win, {100, 100});
        // No colour index is negative, so -7 marks the entries that were not written.
        for (int j = 0; j < TRug::kMultiRows; ++j)
            for (int s = 0; s < 3; ++s) rug->Value().multiColor[j][s] = -7;
        rug->TotalPlacas(c.placas);
        ASSERT_TRUE(rug->CalculaMulticolor()) << c.placas;
        EXPECT_EQ(rug->Value().nMultiColor, c.rows) << c.placas;
        for (int j = 0; j < c.rows; ++j)
            for (int s = 0; s < 3; ++s)
                ASSERT_TRUE(rug->Value().multiColor[j][s] == 0 || rug->Value().multiColor[j][s] == 1);
        // In the largest case this reads row 4999, so the table must have room for one row more
        // than the 4999 that are accepted.
        EXPECT_EQ(rug->Value().multiColor[c.rows][0], -7) << "a row beyond the loops was written";
    }
}

TEST_F(Multicolour, TooManyRowsAreRefusedWithoutChangingAnything) {
    // 24 * 4999 + 1 is the smallest refused number, as it needs 5000 rows. The last one is far
    // larger, yet adding 23 to it still fits in 32 bits.
    for (int32_t placas : {24 * 4999 + 1, 24 * 5000, 2000000000}) {
        auto rug = MultiRug(&win, {100, 60, 40});
        rug->TotalPlacas(48);
        // A successful remix of two rows first puts real entries in the table and moves the
        // generator on, so the snapshot has something to lose.
        ASSERT_TRUE(rug->Remix());
        rug->TotalPlacas(placas);
        // Taken after the oversized count is set, because that count too must survive the refusal.
        const Snapshot before(*rug);
        EXPECT_FALSE(rug->CalculaMulticolor()) << placas;
        before.ExpectSame(*rug);
        EXPECT_FALSE(rug->Remix()) << placas;
        before.ExpectSame(*rug);
    }
    EXPECT_TRUE(win.messages.empty()) << "the caller shows the refusal, once the record is back";

    // A design whose layout leaves the 16-bit range is not even counted.
    auto rug = MultiRug(&win, {200});
    rug->Value().Rug.design = 3;
    rug->Value().Rug.width = 250.0f;
    const Snapshot before(*rug);
    EXPECT_FALSE(rug->Remix());
    before.ExpectSame(*rug);
}

// A fringed rug of 325 by 400 inches has 171,080 loops: 7,129 rows.
void MakeHuge(SRug& r) {
    // Leaves coloring alone, so the caller has to switch it on for the table limit to matter. The
    // 7,129 rows are well past the 4999 allowed.
    r.shape = 3;
    r.design = 0;
    r.width = 325.0f;
    r.height = 400.0f;
}

TEST_F(Multicolour, OversizeDesignIsRefusedAndTheRugKeptAsItWas) {
    struct Case {
        const char* name;
        bool multiBefore;  // the design was multicolour before the dialog
    };
    // For the solid rug a refusal must leave Multi null again; for the multicolour one it must
    // bring back the list, its shares and the table.
    for (const Case c : {Case{"solid before", false}, Case{"multicolour before", true}}) {
        TScriptedWindow w;
        auto rug = std::make_unique<TRug>();
        rug->Value().Rug.shape = 3;
        if (c.multiBefore) {
            rug->Value().Rug.coloring = 1;
            ASSERT_TRUE(rug->Asigna(1));
            rug->Value().Multi->Agrega()->color[0] = TColor(0, 200, 0);
            // 120 and 80 keep the total at 200, the full share, after a second colour is added.
            rug->Value().Multi->vueltas = 120;
            rug->Value().Multi->Siguiente()->vueltas = 80;
            ASSERT_TRUE(rug->Remix());
        }
        // The record must be copied before the edits below, since AsignaDiseno gets it as the
        // state to go back to.
        const SRug antes = rug->Value().Rug;
        const Snapshot before(*rug);
        MakeHuge(rug->Value().Rug);
        rug->Value().Rug.coloring = 1;
        EXPECT_FALSE(rug_warnings::AsignaDiseno(*rug, antes, 1, w)) << c.name;
        before.ExpectSame(*rug);
        EXPECT_EQ(rug->Value().Rug.width, antes.width);
        EXPECT_EQ(rug->Value().Rug.height, antes.height);
        EXPECT_EQ(rug->Value().Rug.coloring, antes.coloring);
        ASSERT_EQ(w.messages.size(), 1u) << c.name;
        EXPECT_EQ(w.messages[0].caption, "Warning");
        EXPECT_EQ(w.messages[0].icon, TMsgIcon::Question);
        EXPECT_EQ(w.messages[0].buttons, TMsgButtons::Ok);
        const std::string& text = w.messages[0].text;
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // text begins.
        EXPECT_EQ(text.rfind("Rug to Big! Maximun size allowed 200\"x300\"\n", 0), 0u) << text;
        EXPECT_NE(text.find("left as it was"), std::string::npos) << text;
    }
}

TEST_F(Multicolour, AsignaCreatesTheListAndRemixesOnlyWhenAsked) {
    TRug rug;
    rug.Value().Rug.coloring = 1;
    rug.Value().Rug.shape = 3;  // fringed, 31 by 50 inches: 12 pairs of braids of 41 periods
    ASSERT_TRUE(rug.Asigna(0));
    EXPECT_NE(rug.Value().Multi, nullptr);
    EXPECT_EQ(rug.TotalPlacas(), 0) << "Asigna(0) counts no loops";
    EXPECT_EQ(rug.Value().nMultiColor, 0);
    EXPECT_EQ(TRandom::Program().state, 1u) << "Asigna(0) draws no distribution";
    EXPECT_EQ(Counts(rug.Value().Color.get()), std::vector<int>{24}) << "the solid list is not touched";

    rug.Value().Multi->vueltas = 150;
    rug.Value().Multi->Agrega()->vueltas = 50;
    // Asigna(1) also counts the loops and fills the table: 4 * 12 * 41 = 1968 loops make exactly
    // 82 rows.
    ASSERT_TRUE(rug.Asigna(1));
    EXPECT_EQ(rug.TotalPlacas(), 4 * 12 * 41);
    EXPECT_EQ(rug.Value().nMultiColor, (4 * 12 * 41 + 23) / 24);
    EXPECT_NE(TRandom::Program().state, 1u);
    EXPECT_EQ(Counts(rug.Value().Multi.get()), (std::vector<int>{150, 50})) << "an existing list is kept";

    // A solid design leaves the multicolour list for a later switch back.
    rug.Value().Rug.coloring = 0;
    rug.Value().Rug.width = 20.0f;
    // The narrower rug changes the solid count from 24 to 16, while the multicolour shares of 150
    // and 50 stay as they were.
    ASSERT_TRUE(rug.Asigna(1));
    EXPECT_EQ(Counts(rug.Value().Color.get()), std::vector<int>{16});
    EXPECT_EQ(Counts(rug.Value().Multi.get()), (std::vector<int>{150, 50}));
}

// A loop count other than zero means the layout was counted. The 48 set here is not the rug's real
// 1968, so getting 2 rows rather than 82 proves that Remix used it as it stood.
TEST_F(Multicolour, RemixCountsOnlyUncountedLayoutsAndAlwaysDrawsAgain) {
    auto rug = MultiRug(&win, {200});
    rug->Value().Rug.shape = 3;
    rug->TotalPlacas(48);
    ASSERT_TRUE(rug->Remix());
    EXPECT_EQ(rug->TotalPlacas(), 48) << "a counted layout is not run again";
    EXPECT_EQ(rug->Value().nMultiColor, 2);

    // The counting pass: every shape code, also one that has no layout, numbers the table and
    // leaves the drawing counters alone.
    for (int shape : {0, 1, 2, 3, 9}) {
        auto r = MultiRug(&win, {200});
        r->Value().Rug.shape = static_cast<int16_t>(shape);
        TDrawCounters& k = r->Counters();
        // Values that a counting pass starting from zero would disturb; Remix has to put them
        // back, or the next drawing would begin with other colours.
        k.colMulti = 2;
        k.tira = 17;
        k.stira = 5;
        ASSERT_TRUE(r->Remix()) << shape;
        EXPECT_EQ(r->Value().nMultiColor, TDesign::FilasMulticolor(r->TotalPlacas())) << shape;
        EXPECT_EQ(k.colMulti, 2);
        EXPECT_EQ(k.tira, 17);
        EXPECT_EQ(k.stira, 5);
        if (shape == 3) {
            EXPECT_EQ(r->TotalPlacas(), 4 * 12 * 41);
        }
        // A shape without a layout numbers no loops, so Remix succeeds with an empty table instead
        // of refusing.
        if (shape == 9) {
            EXPECT_EQ(r->TotalPlacas(), 0);
        }
    }
}
TEST_F(Multicolour, SameDesignSameRemixesSameTables) {
    std::vector<std::vector<Row>> runs[2];
    for (auto& run : runs) {
        TRandom::Program().Reset();
        auto rug = MultiRug(&win, {80, 70, 50});
        // 965 loops make 41 rows, the last of them serving only 5 loops; that is enough entries
        // for two remixes to differ.
        rug->TotalPlacas(24 * 40 + 5);
        for (int remix = 0; remix < 2; ++remix) {
            ASSERT_TRUE(rug->Remix());
            run.push_back(Table(*rug));
        }
    }
    // Both runs start from a reset generator and make the same two remixes, so the tables must
    // match in order.
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0][0], runs[0][1]) << "the generator is not reseeded between remixes";
}

}  // namespace
