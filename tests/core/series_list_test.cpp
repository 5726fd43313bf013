// The solid series list: defaults, turn bookkeeping, queries and long lists.
#include <gtest/gtest.h>

#include <vector>

#include "color/objeto_color.h"
#include "series_helpers.h"

namespace {

// Builds a list with the given counts; series numbers follow from the position.
void Fill(TObjetoColor& head, const std::vector<int>& counts) {
    // Counts are stored as given, in half turns, so 24 means twelve turns. The vector needs at
    // least one entry, for the head.
    head.vueltas = static_cast<int16_t>(counts[0]);
    for (size_t i = 1; i < counts.size(); ++i) head.Agrega()->vueltas = static_cast<int16_t>(counts[i]);
}

TEST(SeriesList, NewListIsOneDefaultSeries) {
    TObjetoColor head(0);
    EXPECT_EQ(head.TotalColores(), 1);
    int16_t d[25];
    head.Datos(0, d);
    // The first nine values are the red, green and blue of the three strands. The next nine are
    // their second colours, where -1 means that there is none.
    const int16_t expected[25] = {127, 0,  0,  191, 191, 191, 0, 0, 127, -1, -1, -1, -1,
                                  -1,  -1, -1, -1,  -1,  0,   0, 0, 0,   0,  0,  12};
    for (int i = 0; i < 25; ++i) EXPECT_EQ(d[i], expected[i]) << "index " << i;
    EXPECT_EQ(head.Vueltas(1), 0);
    EXPECT_EQ(head.Color(1, 0), nullptr);
    EXPECT_EQ(head.Bitmap(0, 0), nullptr);
    // Filled with a marker value to show that Datos writes nothing at all when the series does not
    // exist.
    int16_t untouched[25];
    for (auto& v : untouched) v = 77;
    head.Datos(1, untouched);
    for (auto v : untouched) EXPECT_EQ(v, 77);
}

TEST(SeriesList, AsignaVueltasTakesFromTheEndAndGivesToTheLast) {
    struct Case {
        std::vector<int> before;
        int total;
        std::vector<int> after;
        std::vector<int> afterBorraNulo;
    };
    // The first list adds up to 40. A total of 30 takes away 10: the last 6 go, then 4 of the 10
    // before them, leaving {24, 6}. A total of 50 adds the missing 10 to the last series, 6 + 10 =
    // 16. With a total of 0 the head stays, even after BorraNulo.
    const Case cases[] = {
        {{24, 10, 6}, 30, {24, 6}, {24, 6}},
        {{24, 10, 6}, 24, {24, 0}, {24}},
        {{24, 10, 6}, 50, {24, 10, 16}, {24, 10, 16}},
        {{24, 10, 6}, 40, {24, 10, 6}, {24, 10, 6}},
        {{24, 10, 6}, 0, {0}, {0}},
        {{24, 0, 0, 0}, 24, {24, 0, 0, 0}, {24}},
    };
    for (const Case& c : cases) {
        TObjetoColor head(0);
        Fill(head, c.before);
        head.AsignaVueltas(c.total);
        EXPECT_EQ(Counts(head), c.after) << "total " << c.total;
        head.BorraNulo();
        EXPECT_EQ(Counts(head), c.afterBorraNulo) << "total " << c.total;
    }
}

// Only empty series at the end are removed. The 0 between 24 and 16 stays, so the 16 keeps its
// place and series number.
TEST(SeriesList, BorraNuloKeepsAnEmptySeriesBeforeTurns) {
    TObjetoColor head(0);
    Fill(head, {24, 0, 16, 0});
    head.BorraNulo();
    EXPECT_EQ(Counts(head), (std::vector<int>{24, 0, 16}));
}

TEST(SeriesList, LongestListIsWalkedAndFreedWithoutRecursion) {
    // Held by pointer so that the whole chain can be freed at a chosen point, by the reset at the
    // end.
    auto head = std::make_unique<TObjetoColor>(0);
    TObjetoColor* last = head.get();
    for (int i = 1; i < TObjetoColor::kMaxSeries; ++i) {
        // Links each new series straight to the last one, so that building the list does not walk
        // it again at every step.
        last->siguiente = last->NuevaSerie(i);
        last = last->siguiente.get();
        last->vueltas = 1;
    }
    EXPECT_EQ(head->TotalColores(), TObjetoColor::kMaxSeries);
    EXPECT_EQ(head->Agrega(), nullptr) << "a 32,768th series must be refused";
    EXPECT_EQ(head->Vueltas(TObjetoColor::kMaxSeries - 1), 1);
    // Every series after the head holds 1, so the total is above 30000 and thousands of series at
    // the end must be emptied and removed.
    head->AsignaVueltas(30000);
    head->BorraNulo();
    EXPECT_EQ(head->VueltasRestantes(), 30000);
    head.reset();  // no stack overflow while freeing
}

// TotalColores adds to a running total shared by the whole program, and only a walk from the head
// sets it back first. The same call on the second series therefore returns 2, then 4, and 3 + 2 =
// 5 after a walk from the head.
TEST(SeriesList, CountingFromALaterSeriesGoesOnFromTheRunningTotal) {
    // The total outlives each test, so it is cleared here and again at the end; a count left by
    // another test would shift every expected number.
    TSeriesWalk::Program().Reset();
    TObjetoColor head(0);
    Fill(head, {4, 4, 4});
    TObjetoColor* second = head.Siguiente();
    struct Step {
        TObjetoColor* from;
        int total;  // what TotalColores returns, and tempo holds after it
    } steps[] = {
        {second, 2},  // from a later series: 0 + 2
        {second, 4},  // again: it goes on from the 2 the first walk left
        {&head, 3},   // the head starts the total afresh
        {second, 5},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.from->TotalColores(), s.total);
        EXPECT_EQ(TObjetoColor::tempo, s.total);
        EXPECT_EQ(TSeriesWalk::Program().tempo, s.total);
    }
    TSeriesWalk::Program().Reset();
    EXPECT_EQ(TObjetoColor::tempo, 0);
}

}  // namespace
