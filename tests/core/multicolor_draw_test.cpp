// The distribution of the colours over the table: shares, the third strand's re-draws, and the
// guard for used-up shares, checked against the plain rule on many designs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "color/draw_counters.h"
#include "color/random.h"
#include "model/rug.h"
#include "multi_rug.h"
#include "scripted_window.h"

namespace {

using namespace multi_rug;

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
class Distribution : public FromProgramStart {};

TEST_F(Distribution, TwoEqualSharesSplitTheTableWithinOnePick) {
    for (int rows : {1, 2, 7, 100, 1000, 3010, 4249, 4999}) {
        auto rug = MultiRug(&win, {100, 100});
        rug->TotalPlacas(24 * rows);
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
TEST_F(Distribution, ThirdStrandRedrawsTheSharedColourFiveTimes) {
    struct Case {
        const char* name;
        std::vector<int> counts;  // colours with a share of 0 are never taken
    };
    const Case cases[] = {
        {"one colour", {200}}, {"a second colour with no share", {199, 1}}, {"two colours with no share", {0, 200, 0}}};
    for (const Case& c : cases) {
        TRandom::Program().Reset();
        auto rug = MultiRug(&win, c.counts);
        rug->TotalPlacas(24 * 3);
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
    rug->TotalPlacas(24);
    ASSERT_TRUE(rug->CalculaMulticolor());
    EXPECT_EQ(Table(*rug), (std::vector<Row>{{0, 0, 1}}));
}

TEST_F(Distribution, GuardedDistributionMatchesThePlainOneWheneverThatEnds) {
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
        rug->TotalPlacas(placas);
        TRandom::Program().state = seed;
        ASSERT_TRUE(rug->CalculaMulticolor());
        ASSERT_TRUE(Table(*rug) == *plain.rows) << "design " << design << ": " << n << " colours, " << placas;
        ASSERT_EQ(TRandom::Program().state, plain.state) << "design " << design;
    }
    EXPECT_GT(compared, 200);
}

TEST_F(Distribution, UsedUpSharesNoLongerHangTheDistribution) {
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
        rug->TotalPlacas(24 * c.rows);
        ASSERT_TRUE(rug->CalculaMulticolor()) << c.name;
        ASSERT_EQ(rug->Value().nMultiColor, c.rows);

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

}  // namespace
