// The materials estimate: strip, strips, fabric and weight from the loops of each colour, the
// checks of the assumptions, the table's forms, and its agreement with the rule of thumb.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/materials.h"
#include "model/rug.h"
#include "scripted_window.h"

namespace {

const TColor kRed(127, 0, 0), kGrey(191, 191, 191), kBlue(0, 0, 127);

TCensus OneColour(double loops, TColor c = kRed) {
    TCensus census;
    census.lines.push_back({0, 0, 0, false, c, loops});
    census.loops = static_cast<long long>(loops);
    return census;
}

TEST(Estimate, FollowsTheStripOfALoopToFeetStripsYardsAndPounds) {
    struct Case {
        const char* name;
        TMaterialAssumptions a;
        double loops;
        double feet;
        int strips;
        double yards, pounds;
    };
    TMaterialAssumptions fit = TMaterialAssumptions::For(0, 0);
    fit.stripWidth = 2.7;  // 20 strips fill the 54 inches exactly
    fit.joinAllowance = 0;
    const Case cases[] = {
        // 1000 × 1.5 × 1.05 × 2 = 3150 in braided, cut 3150 × 36 / 34; 21 strips of 2.5 in across.
        {"rug wool", TMaterialAssumptions::For(0, 0), 1000, 277.941176, 93, 4.411765, 3.308824},
        // 2000 × 1.5 × 0.315 × 2 = 1890 in braided; 72 strips of 0.75 in across; no weight.
        {"placemat cotton", TMaterialAssumptions::For(3, 1), 2000, 166.764706, 56, 0.772059, 0},
        // 3 × 1.5 × 0.84 × 2 in = 7.56 in braided: less than one strip is still one strip to cut.
        {"stair tread polyester", TMaterialAssumptions::For(2, 2), 3, 0.667059, 1, 0.008235, 0},
        // 80 × 3.15 = 252 in: exactly seven strips without joins.
        {"strips that fit exactly", fit, 80, 21, 7, 0.35, 0.2625},
        {"no loops", TMaterialAssumptions::For(1, 0), 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.a.Check(), "") << c.name;
        const TMaterials m = Estimate(OneColour(c.loops), c.a);
        ASSERT_EQ(m.error, "") << c.name;
        ASSERT_EQ(m.colours.size(), 1u) << c.name;
        const TMaterialLine& l = m.colours[0];
        EXPECT_EQ(l.colour, kRed) << c.name;
        EXPECT_DOUBLE_EQ(l.loops, c.loops) << c.name;
        EXPECT_NEAR(l.feet, c.feet, 1e-6) << c.name;
        EXPECT_EQ(l.strips, c.strips) << c.name;
        EXPECT_NEAR(l.yards, c.yards, 1e-6) << c.name;
        EXPECT_NEAR(l.pounds, c.pounds, 1e-6) << c.name;
    }
}

TEST(Estimate, DefaultsFollowTheProductAndTheMaterial) {
    struct Case {
        int design, material;
        double pitch, stripWidth;
        int across;
        bool wool;
    };
    const Case cases[] = {
        {0, 0, 1.05, 2.5, 21, true},   {1, 1, 0.42, 1.0, 54, false}, {2, 2, 0.84, 2.0, 27, false},
        {3, 0, 0.315, 0.75, 72, true}, {9, 0, 1.05, 2.5, 21, true},
    };
    for (const Case& c : cases) {
        const TMaterialAssumptions a = TMaterialAssumptions::For(c.design, c.material);
        EXPECT_DOUBLE_EQ(a.pitch, c.pitch) << c.design;
        EXPECT_DOUBLE_EQ(a.stripWidth, c.stripWidth) << c.design;
        EXPECT_EQ(a.StripsAcross(), c.across) << c.design;
        EXPECT_EQ(a.wool, c.wool) << c.design;
        EXPECT_DOUBLE_EQ(a.takeUp, 2.0);
        EXPECT_DOUBLE_EQ(a.fabricWidth, 54.0);
        EXPECT_DOUBLE_EQ(a.joinAllowance, 2.0);
        EXPECT_DOUBLE_EQ(a.stripLength, 36.0);
    }
}

TEST(Estimate, GathersEachColourInTheOrderItFirstAppearsAndAddsTheTotals) {
    TCensus census;
    census.lines = {{0, 0, 0, false, kRed, 300},  {0, 1, 1, false, kGrey, 150}, {0, 1, 1, true, kBlue, 150},
                    {0, 2, 0, false, kBlue, 300}, {1, 0, 0, false, kGrey, 200}, {1, 1, 0, false, kRed, 100}};
    census.loops = 1200;
    const TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
    const TMaterials m = Estimate(census, a);
    ASSERT_EQ(m.colours.size(), 3u);
    const TColor order[] = {kRed, kGrey, kBlue};
    const double loops[] = {400, 350, 450};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.colours[i].colour, order[i]) << i;
        EXPECT_DOUBLE_EQ(m.colours[i].loops, loops[i]) << i;
        EXPECT_NEAR(m.colours[i].yards, Estimate(OneColour(loops[i]), a).colours[0].yards, 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(m.total.loops, 1200);
    EXPECT_NEAR(m.total.feet, m.colours[0].feet + m.colours[1].feet + m.colours[2].feet, 1e-9);
    EXPECT_EQ(m.total.strips, m.colours[0].strips + m.colours[1].strips + m.colours[2].strips);
    EXPECT_NEAR(m.total.yards, Estimate(OneColour(1200), a).colours[0].yards, 1e-9);
    EXPECT_NEAR(m.total.pounds, m.total.yards * 12 / 16, 1e-9);
}

TEST(Estimate, AssumptionsThatCannotGiveAnEstimateSayWhichOne) {
    struct Case {
        const char* name;
        double TMaterialAssumptions::*field;
        double value;
        const char* names;
    };
    const Case cases[] = {
        {"no pitch", &TMaterialAssumptions::pitch, 0, "pitch"},
        {"negative take-up", &TMaterialAssumptions::takeUp, -2, "take-up"},
        {"take-up not a number", &TMaterialAssumptions::takeUp, std::nan(""), "take-up"},
        {"no strip width", &TMaterialAssumptions::stripWidth, 0, "strip width"},
        {"strip wider than the fabric", &TMaterialAssumptions::stripWidth, 60, "strip width"},
        {"endless fabric", &TMaterialAssumptions::fabricWidth, INFINITY, "fabric width"},
        {"no strip length", &TMaterialAssumptions::stripLength, 0, "strip length"},
        {"join as long as the strip", &TMaterialAssumptions::joinAllowance, 36, "joining allowance"},
        {"negative join", &TMaterialAssumptions::joinAllowance, -1, "joining allowance"},
        {"negative weight", &TMaterialAssumptions::woolOunces, -1, "weight"},
    };
    for (const Case& c : cases) {
        TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
        a.*c.field = c.value;
        EXPECT_NE(a.Check().find(c.names), std::string::npos) << c.name << ": " << a.Check();
        const TMaterials m = Estimate(OneColour(100), a);
        EXPECT_EQ(m.error, a.Check()) << c.name;
        EXPECT_TRUE(m.colours.empty()) << c.name;
        EXPECT_EQ(MaterialsText(m, a), a.Check() + "\n") << c.name;
    }
    // The weight is no assumption of a fabric other than wool.
    TMaterialAssumptions cotton = TMaterialAssumptions::For(0, 1);
    cotton.woolOunces = -1;
    EXPECT_EQ(cotton.Check(), "");
}

TEST(RuleOfThumb, TakesTheAreaOfEachShape) {
    struct Case {
        const char* name;
        int shape;
        double width, length, area;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {"oval", 0, 31, 50, 19 * 31 + pi * 31 * 31 / 4},
        {"oval wider than long", 0, 50, 31, 19 * 31 + pi * 31 * 31 / 4},
        {"round", 1, 48, 48, pi * 24 * 24},
        {"rectangular", 2, 36, 60, 2160},
        {"fringed, fringes apart", 3, 24, 36, 864},
        {"no shape", 7, 31, 50, 0},
        {"no width", 0, 0, 50, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DesignArea(c.shape, c.width, c.length), c.area, 1e-9) << c.name;
        EXPECT_NEAR(RuleOfThumbYards(c.shape, c.width, c.length), c.area / 144, 1e-9) << c.name;
    }
}

// The estimate from the design's own loops and the rule of thumb from its size: the yards agree
// within a factor of 1.5, and so do the pounds with 2/3 lb per square foot.
TEST(RuleOfThumb, AgreesWithTheEstimateForOrdinaryDesigns) {
    struct Case {
        const char* name;
        int shape, design;
        float width, length;
    };
    const Case cases[] = {
        {"default oval rug", 0, 0, 31, 50}, {"large oval rug", 0, 0, 60, 96},
        {"round rug", 1, 0, 48, 48},        {"rectangular rug", 2, 0, 36, 60},
        {"fringed rug", 3, 0, 36, 60},      {"round chair pad", 1, 1, 15, 15},
        {"oval placemat", 0, 3, 12, 18},    {"rectangular stair tread", 2, 2, 9, 28},
    };
    for (const Case& c : cases) {
        TScriptedWindow window;
        TRug rug(&window);
        rug.Rug.shape = static_cast<int16_t>(c.shape);
        rug.Rug.design = static_cast<int16_t>(c.design);
        rug.Rug.width = c.width;
        rug.Rug.height = c.length;
        EXPECT_TRUE(rug.Asigna(0));
        const TMaterials m = Estimate(TakeCensus(rug), TMaterialAssumptions::For(c.design, 0));
        ASSERT_EQ(m.error, "") << c.name;
        const double ratio = m.total.yards / m.ruleOfThumbYards;
        EXPECT_GT(ratio, 1 / 1.5) << c.name << ": " << m.total.yards << " yd against " << m.ruleOfThumbYards;
        EXPECT_LT(ratio, 1.5) << c.name << ": " << m.total.yards << " yd against " << m.ruleOfThumbYards;
        const double pounds = m.area / 144 * 2 / 3;
        EXPECT_GT(m.total.pounds / pounds, 1 / 1.5) << c.name;
        EXPECT_LT(m.total.pounds / pounds, 1.5) << c.name;
    }
}

TEST(MaterialsTable, TextCsvAndJsonCarryTheSameFigures) {
    TCensus census = OneColour(1000);
    census.lines.push_back({1, 2, 2, true, TColor(1, 2, 3), 500});
    census.loops = 1500;
    census.area = 1440;
    const TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
    const TMaterials m = Estimate(census, a);

    EXPECT_EQ(MaterialsCsv(m),
              "color,red,green,blue,loops,feet,strips,yards,pounds\n"
              "#7F0000,127,0,0,1000.0,277.94,93,4.412,3.309\n"
              "#010203,1,2,3,500.0,138.97,47,2.206,1.654\n"
              "Total,,,,1500.0,416.91,140,6.618,4.963\n");

    const std::string text = MaterialsText(m, a);
    for (const char* part : {"Color", "Pounds", "#7F0000", "1000", "277.9", "4.41", "Total", "1500",
                             "3.150 in of strip per loop", "2.500 in wide", "21 strips side by side",
                             "12.0 oz per yard", "10.00 sq ft, about 10.00 yards; this estimate 6.62 yards"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;

    const std::string json = MaterialsJson(m, a, census);
    for (const char* part : {"\"loops\": 1500,", "\"rule_of_thumb_yards\": 10.000,", "\"take_up\": 2.0000",
                             "{\"color\": \"#7F0000\", \"loops\": 1000.00, \"feet\": 277.94, \"strips\": 93, "
                             "\"yards\": 4.412, \"pounds\": 3.309}",
                             "\"total\": {\"loops\": 1500.00, \"feet\": 416.91,",
                             "{\"series\": 1, \"strand\": 2, \"kind\": \"plaid\", \"second\": true, "
                             "\"color\": \"#010203\", \"loops\": 500.00}"})
        EXPECT_NE(json.find(part), std::string::npos) << part << " in\n" << json;

    // Cotton has no weight column.
    const TMaterialAssumptions cotton = TMaterialAssumptions::For(0, 1);
    const std::string plain = MaterialsText(Estimate(census, cotton), cotton);
    EXPECT_EQ(plain.find("Pounds"), std::string::npos);
    EXPECT_EQ(plain.find(" oz "), std::string::npos);
}

TEST(MaterialsTable, TitleNamesTheDesign) {
    struct Case {
        SRug r;
        long long loops;
        const char* title;
    };
    const Case cases[] = {
        {SRug{}, 1808, "Oval wool rug, 31 by 50 inches, solid turns: 1808 loops"},
        {SRug{0, 1, 1, 1, 1, 15.5f, 15.5f}, 90, "Round cotton chair pad, 15.50 by 15.50 inches, multicolor: 90 loops"},
        {SRug{0, 3, 2, 0, 3, 12, 18}, 7,
         "Fringed rectangular polyester placemat, 12 by 18 inches, solid turns: 7 loops"},
        {SRug{0, 8, 5, 0, 6, 12, 18}, 0, "Unknown unknown product, 12 by 18 inches, solid turns: 0 loops"},
    };
    for (const Case& c : cases) {
        TCensus census;
        census.loops = c.loops;
        EXPECT_EQ(MaterialsTitle(c.r, census), c.title);
    }
}

TEST(MaterialsTable, JsonTellsAnErrorAsAString) {
    TCensus census;
    census.error = "Say \"why\"\\\n";
    const std::string json = MaterialsJson(Estimate(census, TMaterialAssumptions()), TMaterialAssumptions(), census);
    EXPECT_NE(json.find("\"error\": \"Say \\\"why\\\"\\\\\\u000a\","), std::string::npos) << json;
}

}  // namespace
