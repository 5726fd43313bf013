// A design's fabrics against the shelf: need, have and short per fabric, the shopping list of
// what is short, and the warning told once when a fabric's need passes what is on hand.
#include "model/shelf_check.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(ShoppingListText(AgainstShelf({{kRed, 1.0}}, Shelf()), false), "The shelf holds enough of every fabric.\n");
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

}  // namespace
