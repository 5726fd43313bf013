// The fabric library: strands find their fabric by what they are made of, and the library never
// holds two fabrics of one identity or one it cannot use.
#include "model/fabrics.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Exercises the identity of a fabric first and then the library built on it: equality and text,
// lookup by strand, and what Add, Replace, Merge and Check refuse. Those four answer with an empty
// string for success and a message otherwise, so the tests compare with "" and, where a clash must
// be explained, search the message for the fabrics' names. No library outlives its test.
const TColor kNavy(0, 0, 127), kWhite(255, 255, 255), kRed(127, 0, 0);

// Fills the name and identity only; the other fields keep their defaults, which the successful
// Adds below show to be acceptable.
TFabric Fabric(const std::string& name, TFabricIdentity id) {
    TFabric f;
    f.name = name;
    f.identity = id;
    return f;
}

TEST(FabricIdentity, OneFabricWhenCutFromTheSameCloth) {
    struct Case {
        TFabricIdentity a, b;
        bool same;
    } cases[] = {
        {{kNavy, 0, kWhite}, {kNavy, 0, kRed}, true},  // a plain fabric has no second colour
        {{kNavy, 1, kWhite}, {kNavy, 1, kRed}, false},  {{kNavy, 1, kWhite}, {kNavy, 2, kWhite}, false},
        {{kNavy, 2, kWhite}, {kNavy, 7, kWhite}, true},  // any kind beyond tweed is drawn as plaid
        {{kNavy, 0, kWhite}, {kRed, 0, kWhite}, false}, {{kNavy, 0, {}}, {kNavy, 1, {}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.same) << c.a.Text() << " / " << c.b.Text();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((TFabricIdentity{kNavy, 0, kWhite}.Text()), "#00007F plain");
    EXPECT_EQ((TFabricIdentity{kNavy, 9, kWhite}.Text()), "#00007F plaid with #FFFFFF");
}

TEST(FabricLibrary, StrandsFindTheirFabricOrAreNamedByColour) {
    TFabricLibrary lib;
    ASSERT_EQ(lib.Add(Fabric("Navy flannel", {kNavy, 0, {}})), "");
    ASSERT_EQ(lib.Add(Fabric("Navy tweed", {kNavy, 1, kWhite})), "");
    EXPECT_EQ(lib.NameOf({kNavy, 0, kRed}), "Navy flannel");
    EXPECT_EQ(lib.NameOf({kNavy, 1, kWhite}), "Navy tweed");
    // Tweed counts its second colour, so navy with red misses navy with white and the name falls
    // back to the first colour's hex.
    EXPECT_EQ(lib.NameOf({kNavy, 1, kRed}), "#00007F");
    EXPECT_EQ(lib.Find({kRed, 0, {}}), nullptr);
}

TEST(FabricLibrary, TwoFabricsOfOneIdentityAreRefusedNamingBoth) {
    TFabricLibrary lib;
    ASSERT_EQ(lib.Add(Fabric("Navy flannel", {kNavy, 0, {}})), "");
    ASSERT_EQ(lib.Add(Fabric("Red wool", {kRed, 0, {}})), "");
    const TFabricLibrary before = lib;

    const std::string added = lib.Add(Fabric("Navy remnant", {kNavy, 0, kWhite}));
    EXPECT_NE(added.find("\"Navy flannel\""), std::string::npos) << added;
    EXPECT_NE(added.find("\"Navy remnant\""), std::string::npos) << added;
    // Editing the red into a navy clashes too; editing a fabric in place does not clash with itself.
    EXPECT_NE(lib.Replace(1, Fabric("Red wool", {kNavy, 0, {}})), "");
    // A refused Replace must leave entry 1 as it was.
    EXPECT_EQ(lib.fabrics.size(), before.fabrics.size());
    EXPECT_EQ(lib.fabrics[1].name, "Red wool");
    EXPECT_EQ(lib.Replace(0, Fabric("Navy flannel, washed", {kNavy, 0, {}})), "");

    // Pushed straight into the vector, since Add would refuse it; this gives Check a clash to
    // find.
    lib.fabrics.push_back(Fabric("Navy again", {kNavy, 0, {}}));
    const std::string checked = lib.Check();
    EXPECT_NE(checked.find("\"Navy flannel, washed\" and \"Navy again\""), std::string::npos) << checked;
}

TEST(FabricLibrary, AMergeTakesEveryFabricOrNone) {
    TFabricLibrary lib, other;
    ASSERT_EQ(lib.Add(Fabric("Navy flannel", {kNavy, 0, {}})), "");
    ASSERT_EQ(other.Add(Fabric("Red wool", {kRed, 0, {}})), "");
    ASSERT_EQ(other.Add(Fabric("Navy blanket", {kNavy, 0, {}})), "");
    EXPECT_NE(lib.Merge(other), "");
    // Red wool came first in the other library and clashes with nothing, so a merge that stopped
    // only on reaching the navy blanket would leave two fabrics here.
    ASSERT_EQ(lib.fabrics.size(), 1u);

    other.Remove(1);
    EXPECT_EQ(lib.Merge(other), "");
    ASSERT_EQ(lib.fabrics.size(), 2u);
    EXPECT_EQ(lib.fabrics[1].name, "Red wool");
}

TEST(FabricLibrary, AFabricItCannotUseIsRefused) {
    struct Case {
        const char* what;
        void (*spoil)(TFabric&);
    } cases[] = {
        {"no name", [](TFabric& f) { f.name = "  "; }},
        {"negative weight", [](TFabric& f) { f.ouncesPerYard = -1; }},
        {"width not a number", [](TFabric& f) { f.widthInches = std::numeric_limits<double>::quiet_NaN(); }},
        {"infinite amount", [](TFabric& f) { f.onHandYards = std::numeric_limits<double>::infinity(); }},
        {"swatch up a folder", [](TFabric& f) { f.swatch = "../../.ssh/id_rsa"; }},
        {"swatch by full path", [](TFabric& f) { f.swatch = "/etc/passwd"; }},
        {"swatch the folder itself", [](TFabric& f) { f.swatch = ".."; }},
    };
    for (const Case& c : cases) {
        // A fresh, otherwise acceptable fabric each round, so the refusal can come only from the
        // one spoiled field.
        TFabric f = Fabric("Navy flannel", {kNavy, 0, {}});
        c.spoil(f);
        TFabricLibrary lib;
        EXPECT_NE(lib.Add(f), "") << c.what;
        EXPECT_TRUE(lib.fabrics.empty()) << c.what;
    }
    TFabric fine = Fabric("Navy flannel", {kNavy, 0, {}});
    // The accepted side of the limits: a bare file name, and an amount of exactly zero.
    fine.swatch = "navy.jpg";
    fine.onHandYards = 0;
    EXPECT_EQ(TFabricLibrary::CheckOne(fine), "");
}

}  // namespace
