// The multicolour design: the program's generator, the distribution of the colours over the
// table, applying and remixing (also refused for oversize designs), the panel and its clicks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "color/random.h"
#include "geometry/draw_counters.h"
#include "model/rug.h"
#include "scripted_window.h"

namespace {

using Row = std::array<int16_t, 3>;

// The generator's rule, written out once more so that the tests do not trust the one they test.
struct Lcg {
    uint32_t state = 1;
    int Next() {
        state = state * 22695477u + 1u;
        return static_cast<int>((state >> 16) & 0x7fffu);
    }
};

std::vector<Row> Table(TRug& rug) {
    std::vector<Row> rows;
    for (int j = 0; j < rug.nMultiColor; ++j)
        rows.push_back({rug.multiColor[j][0], rug.multiColor[j][1], rug.multiColor[j][2]});
    return rows;
}

// A multicolour rug whose colours have the given counts (twice their percentages).
std::unique_ptr<TRug> MultiRug(TScriptedWindow* win, const std::vector<int>& counts) {
    auto rug = std::make_unique<TRug>(win);
    rug->Rug.coloring = 1;
    rug->Multi = std::make_unique<TMultiColor>(win, 0);
    rug->Multi->vueltas = static_cast<int16_t>(counts[0]);
    for (size_t i = 1; i < counts.size(); ++i) rug->Multi->Agrega()->vueltas = static_cast<int16_t>(counts[i]);
    return rug;
}

std::vector<int> Counts(TObjetoColor* head) {
    std::vector<int> out;
    for (TObjetoColor* p = head; p; p = p->Siguiente()) out.push_back(p->vueltas);
    return out;
}

// Everything a refused operation must leave as it found it.
struct Snapshot {
    std::vector<int> solid, multi;
    std::vector<TColor> multiColours;
    bool hasMulti;
    int16_t nMultiColor;
    std::vector<Row> fullTable;
    int32_t totalPlacas;
    int16_t pinta;
    uint32_t generator;

    explicit Snapshot(TRug& rug)
        : solid(Counts(rug.Color.get())),
          multi(Counts(rug.Multi.get())),
          hasMulti(rug.Multi != nullptr),
          nMultiColor(rug.nMultiColor),
          totalPlacas(rug.totalPlacas),
          pinta(rug.pinta),
          generator(TRandom::Program().state) {
        for (TObjetoColor* p = rug.Multi.get(); p; p = p->Siguiente()) multiColours.push_back(*p->color[0]);
        for (int j = 0; j < TRug::kMultiRows; ++j)
            fullTable.push_back({rug.multiColor[j][0], rug.multiColor[j][1], rug.multiColor[j][2]});
    }
    void ExpectSame(TRug& rug) const {
        Snapshot now(rug);
        EXPECT_EQ(now.solid, solid);
        EXPECT_EQ(now.hasMulti, hasMulti);
        EXPECT_EQ(now.multi, multi);
        EXPECT_EQ(now.multiColours, multiColours);
        EXPECT_EQ(now.nMultiColor, nMultiColor);
        EXPECT_TRUE(now.fullTable == fullTable) << "the table changed";
        EXPECT_EQ(now.totalPlacas, totalPlacas);
        EXPECT_EQ(now.pinta, pinta);
        EXPECT_EQ(now.generator, generator) << "a refused remix must draw nothing";
    }
};

// The distribution without any guard, straight from its definition, on its own generator. It
// gives up on a pick after a million draws: with at most 100 colours and one share open, the
// draws reach that share long before, so giving up means the plain rule would never end.
struct PlainResult {
    std::optional<std::vector<Row>> rows;  // empty when a pick never ends
    uint32_t state = 0;                    // after the last draw, or before the pick that never ends
    int stuckPick = -1;
    std::vector<float> sharesWhenStuck;
    std::vector<Row> partial;  // the rows as far as the stuck pick
};

PlainResult PlainRemix(const std::vector<int>& counts, int32_t placas, uint32_t seed) {
    PlainResult out;
    Lcg lcg{seed};
    const int ncolores = static_cast<int>(counts.size());
    std::vector<float> colores;
    for (int c : counts) colores.push_back(static_cast<float>(c / 2));
    const int combinaciones = placas <= 0 ? 0 : (placas + 23) / 24;
    std::vector<Row> rows(static_cast<size_t>(combinaciones));
    const float delta = static_cast<float>(100.0 / combinaciones / 3.0);
    int colSel[3] = {};
    for (int j = 0; j < combinaciones; ++j) {
        for (int col = 0; col < 3; ++col) {
            int intento = 0, draws = 0, z = 0;
            const uint32_t atPick = lcg.state;
            for (;;) {
                if (++draws > 1000000) {
                    out.stuckPick = 3 * j + col;
                    out.sharesWhenStuck = colores;
                    out.partial = rows;
                    out.state = atPick;
                    return out;
                }
                z = lcg.Next() * ncolores / 32768;
                if (colores[static_cast<size_t>(z)] <= 0) continue;
                if (col == 2 && intento < 5 && colSel[0] == z && colSel[1] == z) {
                    ++intento;
                    continue;
                }
                break;
            }
            colores[static_cast<size_t>(z)] -= delta;
            colSel[col] = z;
            rows[static_cast<size_t>(j)][static_cast<size_t>(col)] = static_cast<int16_t>(z);
        }
    }
    out.rows = rows;
    out.state = lcg.state;
    return out;
}

class Multicolour : public ::testing::Test {
protected:
    void SetUp() override {
        TRandom::Program().Reset();
        TDrawCounters::Program().Reset();
    }
    TScriptedWindow win;
};

TEST(Random, FirstDrawsFromAProgramStart) {
    TRandom::Program().Reset();
    const int expected[] = {346, 130, 10982, 1090, 11656, 7117, 17595, 6415};
    for (int e : expected) EXPECT_EQ(TRandom::Program().Next(), e);
    // The high bit of the state never shows: values stay below 32768 over a long run.
    Lcg lcg;
    for (int i = 0; i < 8; ++i) lcg.Next();
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(TRandom::Program().Next(), lcg.Next()) << "draw " << i + 8;
    TRandom::Program().Reset();
    EXPECT_EQ(TRandom::Program().Next(), 346);
}

TEST_F(Multicolour, NewDesignIsOneColourAtFullShareAndAZeroTable) {
    TRug rug(&win);
    rug.Rug.coloring = 1;
    ASSERT_TRUE(rug.Asigna(0));
    ASSERT_NE(rug.Multi, nullptr);
    EXPECT_EQ(rug.TotalColoresMulti(), 1);
    EXPECT_EQ(rug.Multi->Vueltas(0), 200);
    int16_t d[25];
    rug.DatosMulti(0, d);
    EXPECT_EQ((std::vector<int>{d[0], d[1], d[2], d[9], d[10], d[11], d[18], d[24]}),
              (std::vector<int>{127, 0, 0, -1, -1, -1, 0, 100}));
    EXPECT_EQ(*rug.MultiDatos(), 0);
    for (int j = 0; j < TRug::kMultiRows; ++j)
        for (int s = 0; s < 3; ++s) ASSERT_EQ(rug.MultiDatos2()[j][s], 0);
}

TEST_F(Multicolour, RowsCoverEveryLoopAndOnlyThose) {
    struct Case {
        int32_t placas;
        int rows;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {24, 1}, {25, 2}, {48, 2}, {49, 3}, {24 * 4999, 4999}};
    for (const Case& c : cases) {
        auto rug = MultiRug(&win, {100, 100});
        for (auto& row : rug->multiColor) row[0] = row[1] = row[2] = -7;
        rug->totalPlacas = c.placas;
        ASSERT_TRUE(rug->CalculaMulticolor()) << c.placas;
        EXPECT_EQ(rug->nMultiColor, c.rows) << c.placas;
        for (int j = 0; j < c.rows; ++j)
            for (int s = 0; s < 3; ++s) ASSERT_TRUE(rug->multiColor[j][s] == 0 || rug->multiColor[j][s] == 1);
        EXPECT_EQ(rug->multiColor[c.rows][0], -7) << "a row beyond the loops was written";
    }
}

TEST_F(Multicolour, TooManyRowsAreRefusedWithoutChangingAnything) {
    for (int32_t placas : {24 * 4999 + 1, 24 * 5000, 2000000000}) {
        auto rug = MultiRug(&win, {100, 60, 40});
        rug->totalPlacas = 48;
        ASSERT_TRUE(rug->Remix());
        rug->totalPlacas = placas;
        const Snapshot before(*rug);
        EXPECT_FALSE(rug->CalculaMulticolor()) << placas;
        before.ExpectSame(*rug);
        EXPECT_FALSE(rug->Remix()) << placas;
        before.ExpectSame(*rug);
    }
    EXPECT_TRUE(win.messages.empty()) << "the caller shows the refusal, once the record is back";

    // A design whose layout leaves the 16-bit range is not even counted.
    auto rug = MultiRug(&win, {200});
    rug->Rug.design = 3;
    rug->Rug.width = 250.0f;
    const Snapshot before(*rug);
    EXPECT_FALSE(rug->Remix());
    before.ExpectSame(*rug);
}

// A fringed rug of 325 by 400 inches has 171,080 loops: 7,129 rows.
void MakeHuge(SRug& r) {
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
    for (const Case c : {Case{"solid before", false}, Case{"multicolour before", true}}) {
        TScriptedWindow w;
        auto rug = std::make_unique<TRug>(&w);
        rug->Rug.shape = 3;
        if (c.multiBefore) {
            rug->Rug.coloring = 1;
            ASSERT_TRUE(rug->Asigna(1));
            rug->Multi->Agrega()->color[0] = std::make_unique<TColor>(0, 200, 0);
            rug->Multi->vueltas = 120;
            rug->Multi->Siguiente()->vueltas = 80;
            ASSERT_TRUE(rug->Remix());
        }
        const SRug antes = rug->Rug;
        const Snapshot before(*rug);
        MakeHuge(rug->Rug);
        rug->Rug.coloring = 1;
        EXPECT_FALSE(rug->AsignaDiseno(antes, 1)) << c.name;
        before.ExpectSame(*rug);
        EXPECT_EQ(rug->Rug.width, antes.width);
        EXPECT_EQ(rug->Rug.height, antes.height);
        EXPECT_EQ(rug->Rug.coloring, antes.coloring);
        ASSERT_EQ(w.messages.size(), 1u) << c.name;
        EXPECT_EQ(w.messages[0].caption, "Warning");
        EXPECT_EQ(w.messages[0].icon, TMsgIcon::Question);
        EXPECT_EQ(w.messages[0].buttons, TMsgButtons::Ok);
        const std::string& text = w.messages[0].text;
        EXPECT_EQ(text.rfind("Rug to Big! Maximun size allowed 200\"x300\"\n", 0), 0u) << text;
        EXPECT_NE(text.find("left as it was"), std::string::npos) << text;
    }
}

TEST_F(Multicolour, AsignaCreatesTheListAndRemixesOnlyWhenAsked) {
    TRug rug(&win);
    rug.Rug.coloring = 1;
    rug.Rug.shape = 3;  // fringed, 31 by 50 inches: 12 pairs of braids of 41 periods
    ASSERT_TRUE(rug.Asigna(0));
    EXPECT_NE(rug.Multi, nullptr);
    EXPECT_EQ(rug.totalPlacas, 0) << "Asigna(0) counts no loops";
    EXPECT_EQ(rug.nMultiColor, 0);
    EXPECT_EQ(TRandom::Program().state, 1u) << "Asigna(0) draws no distribution";
    EXPECT_EQ(Counts(rug.Color.get()), std::vector<int>{24}) << "the solid list is not touched";

    rug.Multi->vueltas = 150;
    rug.Multi->Agrega()->vueltas = 50;
    ASSERT_TRUE(rug.Asigna(1));
    EXPECT_EQ(rug.totalPlacas, 4 * 12 * 41);
    EXPECT_EQ(rug.nMultiColor, (4 * 12 * 41 + 23) / 24);
    EXPECT_NE(TRandom::Program().state, 1u);
    EXPECT_EQ(Counts(rug.Multi.get()), (std::vector<int>{150, 50})) << "an existing list is kept";
    EXPECT_EQ(rug.pinta, 1);

    // A solid design leaves the multicolour list for a later switch back.
    rug.Rug.coloring = 0;
    rug.Rug.width = 20.0f;
    ASSERT_TRUE(rug.Asigna(1));
    EXPECT_EQ(Counts(rug.Color.get()), std::vector<int>{16});
    EXPECT_EQ(Counts(rug.Multi.get()), (std::vector<int>{150, 50}));
}

TEST_F(Multicolour, RemixCountsOnlyUncountedLayoutsAndAlwaysDrawsAgain) {
    auto rug = MultiRug(&win, {200});
    rug->Rug.shape = 3;
    rug->totalPlacas = 48;
    ASSERT_TRUE(rug->Remix());
    EXPECT_EQ(rug->totalPlacas, 48) << "a counted layout is not run again";
    EXPECT_EQ(rug->nMultiColor, 2);

    // The counting pass: every shape code, also one that has no layout, ends with pinta 1 and
    // leaves the drawing counters alone.
    for (int shape : {0, 1, 2, 3, 9}) {
        auto r = MultiRug(&win, {200});
        r->Rug.shape = static_cast<int16_t>(shape);
        TDrawCounters& k = TDrawCounters::Program();
        k.colMulti = 2;
        k.tira = 17;
        k.stira = 5;
        ASSERT_TRUE(r->Remix()) << shape;
        EXPECT_EQ(r->pinta, 1) << shape;
        EXPECT_EQ(r->nMultiColor, TRug::FilasMulticolor(r->totalPlacas)) << shape;
        EXPECT_EQ(k.colMulti, 2);
        EXPECT_EQ(k.tira, 17);
        EXPECT_EQ(k.stira, 5);
        if (shape == 3) {
            EXPECT_EQ(r->totalPlacas, 4 * 12 * 41);
        }
        if (shape == 9) {
            EXPECT_EQ(r->totalPlacas, 0);
        }
    }
}

TEST_F(Multicolour, TwoEqualSharesSplitTheTableWithinOnePick) {
    for (int rows : {1, 2, 7, 100, 1000, 3010, 4249, 4999}) {
        auto rug = MultiRug(&win, {100, 100});
        rug->totalPlacas = 24 * rows;
        ASSERT_TRUE(rug->CalculaMulticolor());
        int first = 0;
        for (const Row& r : Table(*rug))
            for (int16_t e : r) first += e == 0;
        const int second = 3 * rows - first;
        EXPECT_LE(std::abs(2 * first - 3 * rows), 2) << rows << " rows: " << first << " and " << second;
    }
}

// The third strand takes the colour its row's first two strands share only when the sixth draw
// in a row produces it; draws of a used-up colour in between are drawn again without counting.
TEST_F(Multicolour, ThirdStrandRedrawsTheSharedColourFiveTimes) {
    struct Case {
        const char* name;
        std::vector<int> counts;  // colours with a share of 0 are never taken
    };
    const Case cases[] = {
        {"one colour", {200}}, {"a second colour with no share", {199, 1}}, {"two colours with no share", {0, 200, 0}}};
    for (const Case& c : cases) {
        TRandom::Program().Reset();
        auto rug = MultiRug(&win, c.counts);
        rug->totalPlacas = 24 * 3;
        ASSERT_TRUE(rug->CalculaMulticolor());
        const int16_t open = c.counts.size() == 3 ? 1 : 0;
        for (const Row& r : Table(*rug)) EXPECT_EQ(r, (Row{open, open, open})) << c.name;
        // Each row takes 1 + 1 + 6 draws of the open colour, whatever falls between them.
        Lcg lcg;
        const int n = static_cast<int>(c.counts.size());
        for (int hits = 0; hits < 3 * 8;)
            if (lcg.Next() * n / 32768 == open) ++hits;
        EXPECT_EQ(TRandom::Program().state, lcg.state) << c.name;
    }

    // Two equal shares from a program start: 346 and 130 give colour 0 to strands 0 and 1; the
    // third strand draws colour 0 four more times (10982, 1090, 11656, 7117) and then 17595,
    // colour 1, which it takes.
    TRandom::Program().Reset();
    auto rug = MultiRug(&win, {100, 100});
    rug->totalPlacas = 24;
    ASSERT_TRUE(rug->CalculaMulticolor());
    EXPECT_EQ(Table(*rug), (std::vector<Row>{{0, 0, 1}}));
}

TEST_F(Multicolour, GuardedDistributionMatchesThePlainOneWheneverThatEnds) {
    std::mt19937 pick(20240607);
    int compared = 0;
    for (int design = 0; design < 300; ++design) {
        // Counts adding up to 200 over 1 to 100 colours: mostly whole percentages of at least
        // one, as the dialog makes them; now and then any counts, as a file may bring them (odd
        // counts lose half a percent each, zero counts leave shares that are never open).
        const int n = 1 + static_cast<int>(pick() % 100);
        const bool anyCounts = pick() % 5 == 0;
        std::vector<int> counts(static_cast<size_t>(n), anyCounts ? 0 : 2);
        const int step = anyCounts ? 1 : 2;
        for (int unit = anyCounts ? 0 : 2 * n; unit < 200; unit += step)
            counts[pick() % static_cast<unsigned>(n)] += step;
        const int32_t placas = 1 + static_cast<int32_t>(pick() % (24 * 4999));
        const uint32_t seed = static_cast<uint32_t>(pick());

        const PlainResult plain = PlainRemix(counts, placas, seed);
        if (!plain.rows) continue;
        ++compared;
        auto rug = MultiRug(&win, counts);
        rug->totalPlacas = placas;
        TRandom::Program().state = seed;
        ASSERT_TRUE(rug->CalculaMulticolor());
        ASSERT_TRUE(Table(*rug) == *plain.rows) << "design " << design << ": " << n << " colours, " << placas;
        ASSERT_EQ(TRandom::Program().state, plain.state) << "design " << design;
    }
    EXPECT_GT(compared, 200);
}

TEST_F(Multicolour, UsedUpSharesNoLongerHangTheDistribution) {
    struct Case {
        const char* name;
        std::vector<int> counts;
        int rows;
    };
    // Rounding in single precision uses up the only share before the last pick of 3010 rows, and
    // both equal shares before the last pick of 4249 rows; a list whose shares are all below one
    // percent has nothing open from the start.
    const Case cases[] = {
        {"one colour", {200}, 3010}, {"two equal colours", {100, 100}, 4249}, {"no open share", {1, 1, 0}, 10}};
    for (const Case& c : cases) {
        const PlainResult plain = PlainRemix(c.counts, 24 * c.rows, 1);
        ASSERT_FALSE(plain.rows) << c.name << ": the plain rule must be stuck here for the case to mean anything";

        TRandom::Program().Reset();
        auto rug = MultiRug(&win, c.counts);
        rug->totalPlacas = 24 * c.rows;
        ASSERT_TRUE(rug->CalculaMulticolor()) << c.name;
        ASSERT_EQ(rug->nMultiColor, c.rows);

        // Up to the stuck pick the table is the plain one; that pick goes to the largest share
        // left, and from there on nothing is open, so nothing more is drawn.
        const PlainResult& upTo = plain;
        const int stuck = upTo.stuckPick;
        const std::vector<Row> table = Table(*rug);
        for (int k = 0; k < stuck; ++k)
            ASSERT_EQ(table[static_cast<size_t>(k / 3)][static_cast<size_t>(k % 3)],
                      upTo.partial[static_cast<size_t>(k / 3)][static_cast<size_t>(k % 3)])
                << c.name << ", pick " << k;
        size_t largest = 0;
        for (size_t i = 1; i < upTo.sharesWhenStuck.size(); ++i)
            if (upTo.sharesWhenStuck[i] > upTo.sharesWhenStuck[largest]) largest = i;
        EXPECT_EQ(table[static_cast<size_t>(stuck / 3)][static_cast<size_t>(stuck % 3)], static_cast<int16_t>(largest))
            << c.name;
        for (const Row& r : table)
            for (int16_t e : r) ASSERT_TRUE(e >= 0 && e < static_cast<int>(c.counts.size())) << c.name;
        EXPECT_EQ(TRandom::Program().state, upTo.state) << c.name << ": a pick with nothing open draws nothing";
    }
}

TEST_F(Multicolour, SameDesignSameRemixesSameTables) {
    std::vector<std::vector<Row>> runs[2];
    for (auto& run : runs) {
        TRandom::Program().Reset();
        auto rug = MultiRug(&win, {80, 70, 50});
        rug->totalPlacas = 24 * 40 + 5;
        for (int remix = 0; remix < 2; ++remix) {
            ASSERT_TRUE(rug->Remix());
            run.push_back(Table(*rug));
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0][0], runs[0][1]) << "the generator is not reseeded between remixes";
}

}  // namespace
