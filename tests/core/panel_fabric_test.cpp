// The colouring panel with a fabric library: a band's right click offers the fabrics beside the
// strand's kind, a fabric chosen gives the strand its colour, kind and second colour, and the
// hint names the fabric under the pointer.
#include <gtest/gtest.h>

#include "model/materials.h"
#include "panel_fixture.h"

namespace {

using panel::TColoring;
using panel::TPanelDesign;

const TColor kNavy(0, 0, 127), kOat(216, 204, 176), kBrown(58, 42, 26);

TFabricLibrary Shelf() {
    TFabricLibrary lib;
    TFabric f;
    f.name = "Navy flannel";
    f.identity = {kNavy, 0, {}};
    lib.fabrics.push_back(f);
    f.name = "Oat & brown tweed";
    f.identity = {kOat, 1, kBrown};
    lib.fabrics.push_back(f);
    return lib;
}

// The centre of strand s of the first box.
TPoint BandPoint(int s, int hebras) {
    const TRect b = TColorPanel::Band(TColorPanel::Column(0), s, hebras);
    return TPoint((b.left + b.right) / 2 - 10, (b.top + b.bottom) / 2);
}

TEST(PanelFabrics, ARightClickOffersTheFabricsAndTheStrandTakesTheOneChosen) {
    const TFabricLibrary lib = Shelf();
    for (TColoring coloring : {TColoring::Solid, TColoring::Multi}) {
        TPanelDesign<> d(coloring, {24});
        const int hebras = d.List().Hebras();
        const int s = hebras - 1;
        TColorPanel p(d.rug, &d.win, &lib);

        d.win.menuAnswers = {2};  // the tweed
        EXPECT_TRUE(p.EvRButtonDown(0, BandPoint(s, hebras))) << panel::Name(coloring);
        ASSERT_EQ(d.win.menuCalls.size(), 1u);
        EXPECT_EQ(d.win.menuCalls[0].items,
                  (std::vector<std::string>{"&Special...", "Navy flannel", "Oat && brown tweed"}));
        EXPECT_TRUE(d.win.tweedCalls.empty());
        EXPECT_EQ(p.Step(), "Fabric of " + TColorPanel::Title(d.List(), hebras));
        const TObjetoColor& serie = d.List();
        EXPECT_EQ(TColorPanel::StrandIdentity(serie, s), (TFabricIdentity{kOat, 1, kBrown}));
        ASSERT_TRUE(serie.Bmp[s]);  // drawn as a tweed of the two colours
        EXPECT_EQ(p.Hint(BandPoint(s, hebras)),
                  TColorPanel::Title(serie, hebras) + (hebras > 1 ? ", strand C" : "") + ": Oat & brown tweed");

        // Back to a plain fabric: the pattern goes with the second colour.
        d.win.menuAnswers = {1};
        EXPECT_TRUE(p.EvRButtonDown(0, BandPoint(s, hebras)));
        EXPECT_EQ(TColorPanel::StrandIdentity(serie, s), (TFabricIdentity{kNavy, 0, {}}));
        EXPECT_FALSE(serie.Bmp[s]);
        EXPECT_FALSE(serie.tweed[s]);
        // The same fabric again, or no choice at all, changes nothing.
        d.win.menuAnswers = {1};
        EXPECT_FALSE(p.EvRButtonDown(0, BandPoint(s, hebras)));
        EXPECT_FALSE(p.EvRButtonDown(0, BandPoint(s, hebras)));
        // "Special..." is the kind dialog, as a right click is without fabrics.
        d.win.menuAnswers = {0};
        d.win.tweedAnswers = {kPlaid};
        EXPECT_TRUE(p.EvRButtonDown(0, BandPoint(s, hebras)));
        EXPECT_EQ(p.Step(), "Special");
        EXPECT_EQ(serie.extra[s][0], kPlaid);
    }
}

TEST(PanelFabrics, WithoutFabricsARightClickIsTheKindDialogAndStrandsAreNamedByColour) {
    const TFabricLibrary empty;
    for (const TFabricLibrary* lib : {static_cast<const TFabricLibrary*>(nullptr), &empty}) {
        TPanelDesign<> d(TColoring::Solid, {24});
        TColorPanel p(d.rug, &d.win, lib);
        d.win.tweedAnswers = {kTweed};
        EXPECT_TRUE(p.EvRButtonDown(0, BandPoint(1, 3)));
        EXPECT_TRUE(d.win.menuCalls.empty());
        EXPECT_EQ(d.win.tweedCalls.size(), 1u);
        EXPECT_EQ(p.Hint(BandPoint(0, 3)), "CENTER, strand A: " + ColourHex(d.List().color[0]));
        EXPECT_EQ(p.Hint(BandPoint(1, 3)), "CENTER, strand B: " + ColourHex(d.List().color[1]) + " tweed with #000000");
    }
}

TEST(PanelFabrics, TheHintNamesOnlyWhatLiesUnderThePointer) {
    const TFabricLibrary lib = Shelf();
    TPanelDesign<> d(TColoring::Solid, {4, 4});
    d.List().Nodo(1)->color[1] = kNavy;
    TColorPanel p(d.rug, &d.win, &lib);
    const TRect b = TColorPanel::Band(TColorPanel::Column(1), 1, 3);
    EXPECT_EQ(p.Hint(TPoint(b.left, b.top)), "SERIES 1, strand B: Navy flannel");
    EXPECT_EQ(p.Hint(TPoint(b.right - 1, b.bottom - 1)), "SERIES 1, strand B: Navy flannel");
    EXPECT_EQ(p.Hint(TPoint(b.right, b.top)), "");     // between the boxes
    EXPECT_EQ(p.Hint(TPoint(b.left, b.top - 1)), "");  // between the bands
    const TRect third = TColorPanel::Band(TColorPanel::Column(2), 0, 3);
    EXPECT_EQ(p.Hint(TPoint(third.left + 1, third.top + 1)), "");  // a box with no series
    // The panel scrolled on: the first box shows SERIES 1.
    d.rug.ColorInicial(1);
    const TRect first = TColorPanel::Band(TColorPanel::Column(0), 1, 3);
    EXPECT_EQ(p.Hint(TPoint(first.left, first.top)), "SERIES 1, strand B: Navy flannel");
}

}  // namespace
