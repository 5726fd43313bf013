// A design's fabrics against the shelf: need, have and short per fabric, the shopping list of
// what is short, and the warning told once when a fabric's need passes what is on hand.
#include "model/shelf_check.h"

#include <gtest/gtest.h>

#include "model/materials.h"
#include "model/rug.h"
#include "platform/fixed_window.h"

namespace {

const TFabricIdentity kNavy{TColor(0, 0, 127), 0, {}}, kRed{TColor(127, 0, 0), 0, {}},
    kTweed{TColor(216, 204, 176), 1, TColor(58, 42, 26)}, kGrey{TColor(191, 191, 191), 0, {}};

TFabricLibrary Shelf() {
    TFabricLibrary lib;
    for (auto [name, id, have] : {std::tuple{"Navy flannel", kNavy, 2.0}, std::tuple{"Red, \"best\" wool", kRed, 5.0},
                                  std::tuple{"Oat tweed", kTweed, 0.25}}) {
        TFabric f;
        f.name = name;
        f.identity = id;
        f.onHandYards = have;
        lib.fabrics.push_back(f);
    }
    return lib;
}

TEST(ShelfCheck, EachFabricsNeedAgainstWhatIsOnHand) {
    const std::vector<TShelfLine> lines = AgainstShelf({{kNavy, 3.0}, {kRed, 1.25}, {kGrey, 0.5}}, Shelf());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(ShelfText(lines[0], false), "Navy flannel: need 3.0 yd, have 2.0 yd, short 1.0 yd");
    EXPECT_EQ(ShelfText(lines[1], false), "Red, \"best\" wool: need 1.2 yd, have 5.0 yd, enough");
    // A fabric the library does not have is named by its colour, and none of it is on hand.
    EXPECT_FALSE(lines[2].known);
    EXPECT_EQ(ShelfText(lines[2], false), "#BFBFBF: need 0.5 yd, have 0.0 yd, short 0.5 yd");
    EXPECT_EQ(ShelfText(lines[0], true), "Navy flannel: need 2.7 m, have 1.8 m, short 0.9 m");
    EXPECT_DOUBLE_EQ(lines[1].ShortYards(), 0);
}

TEST(ShelfCheck, TheShoppingListHoldsWhatIsShort) {
    const std::vector<TShelfLine> lines = AgainstShelf({{kNavy, 3.0}, {kRed, 6.5}, {kTweed, 0.25}}, Shelf());
    EXPECT_EQ(ShoppingListText(lines, false),
              "Navy flannel: need 3.0 yd, have 2.0 yd, short 1.0 yd\n"
              "Red, \"best\" wool: need 6.5 yd, have 5.0 yd, short 1.5 yd\n");
    EXPECT_EQ(ShoppingListCsv(lines, false),
              "name,color,kind,second_color,need_yards,have_yards,short_yards\n"
              "Navy flannel,00007F,plain,,3.00,2.00,1.00\n"
              "\"Red, \"\"best\"\" wool\",7F0000,plain,,6.50,5.00,1.50\n");
    const std::vector<TShelfLine> tweed = AgainstShelf({{kTweed, 1.25}}, Shelf());
    EXPECT_EQ(ShoppingListCsv(tweed, true),
              "name,color,kind,second_color,need_metres,have_metres,short_metres\n"
              "Oat tweed,D8CCB0,tweed,3A2A1A,1.14,0.23,0.91\n");
    EXPECT_EQ(ShoppingListText(AgainstShelf({{kRed, 1.0}}, Shelf()), false),
              "The shelf holds enough of every fabric.\n");
}

TEST(ShelfCheck, AShortFabricIsToldOnceUntilItIsEnoughAgain) {
    const TFabricLibrary lib = Shelf();
    TShelfWatch watch;
    struct Step {
        double navy, red;
        const char* told;
    } steps[] = {
        {1.0, 1.0, ""},
        {3.0, 1.0, "Navy flannel"},  // the navy passes what is on hand
        {3.5, 1.0, ""},              // still short: told already
        {3.5, 6.0, "Red"},           // the red passes too: only it is told
        {1.0, 6.0, ""},              // the navy is enough again...
        {2.5, 6.0, "Navy flannel"},  // ...so passing it again is told again
    };
    for (const Step& s : steps) {
        // The grey is not on the shelf at all: never told of.
        const std::string told = watch.Check(AgainstShelf({{kNavy, s.navy}, {kRed, s.red}, {kGrey, 9}}, lib));
        if (*s.told == 0) {
            EXPECT_EQ(told, "") << s.navy << " " << s.red;
            continue;
        }
        EXPECT_NE(told.find(s.told), std::string::npos) << told;
        EXPECT_EQ(told.find("#BFBFBF"), std::string::npos) << told;
        EXPECT_EQ(told.find(std::string(s.told) == "Red" ? "Navy" : "Red"), std::string::npos) << told;
    }
}

// The default design's three fabrics against a library that has two of them: the rows named, a
// fabric's own width and weight in place of the assumptions', the spare in what is short.
TEST(ShelfCheck, AnEstimateAgainstALibrary) {
    TFixedWindow window;
    TRug rug;
    const TCensus census = TakeCensus(rug.Value(), rug.View());
    const TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
    const TMaterials plain = Estimate(census, a);
    ASSERT_EQ(plain.fabrics.size(), 3u);

    TFabricLibrary lib;
    TFabric red;
    red.name = "Red wool";
    red.identity = kRed;
    red.onHandYards = 1.0;
    red.widthInches = 2 * a.fabricWidth;  // twice as many strips across: half the yards
    red.ouncesPerYard = 3 * a.woolOunces;
    lib.fabrics.push_back(red);
    TFabric narrow = red;
    narrow.name = "Grey ribbon";
    narrow.identity = kGrey;
    narrow.widthInches = a.stripWidth / 2;  // no strip fits across: the assumed width stands
    narrow.ouncesPerYard = 0;               // not known: the assumed weight stands
    narrow.onHandYards = 100;
    lib.fabrics.push_back(narrow);

    const TMaterials m = Estimate(census, a, &lib);
    ASSERT_TRUE(m.shelf);
    ASSERT_EQ(m.fabrics.size(), 3u);
    EXPECT_EQ(RowName(m.fabrics[0]), "Red wool (#7F0000)");
    EXPECT_EQ(RowName(m.fabrics[2]), "#00007F");
    EXPECT_NEAR(m.fabrics[0].yards, plain.fabrics[0].yards / 2, 0.05);
    EXPECT_NEAR(m.fabrics[0].pounds, 3 * m.fabrics[0].yards * a.woolOunces / 16, 1e-9);
    EXPECT_DOUBLE_EQ(m.fabrics[1].yards, plain.fabrics[1].yards);
    EXPECT_DOUBLE_EQ(m.fabrics[1].pounds, plain.fabrics[1].pounds);
    EXPECT_DOUBLE_EQ(ShortYards(m, m.fabrics[0]), m.fabrics[0].yards * (1 + a.sparePercent / 100) - 1.0);
    EXPECT_DOUBLE_EQ(ShortYards(m, m.fabrics[1]), 0);
    // A fabric the library lacks: none on hand, all of it short.
    EXPECT_DOUBLE_EQ(ShortYards(m, m.fabrics[2]), ToBuyYards(m, m.fabrics[2]));

    const std::vector<TShelfLine> lines = ShelfLines(m);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].known);
    EXPECT_FALSE(lines[2].known);
    EXPECT_EQ(lines[2].name, "#00007F");
}

}  // namespace
