// The materials estimate: strip, strips, fabric and weight from the loops of each colour, the
// checks of the assumptions, the table's forms, and its agreement with the rule of thumb.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geometry/braid.h"
#include "model/materials.h"
#include "model/rug.h"
#include "model/text_format.h"
#include "scripted_window.h"

namespace {

// Checks the arithmetic that turns a census of braid, with its loops and inches for each fabric,
// into strip, yards and pounds, and the text, CSV and JSON written from it. Tests of the sums fill
// a TCensus by hand, give it to Estimate with a TMaterialAssumptions, and read the TMaterials that
// comes back. The test against the rule of thumb instead lays out a real TRug and takes its
// census, so it exercises the layout as well. Figures stay in inches, feet, yards and pounds until
// they are converted for output in centimetres. Each test builds its own data, and they share only
// the constant colours and OneColour.
const TColor kRed(127, 0, 0), kGrey(191, 191, 191), kBlue(0, 0, 127), kBlack(0, 0, 0);

// Loops of one plain fabric that take so many inches of braid.
TCensus OneColour(long long loops, double braidInches, TColor c = kRed) {
    // The end fabrics stay empty, so no tapered end is added even though the default assumptions
    // have a taper of 10 inches. That is why the tests can expect the row's braid to equal the
    // inches passed in.
    TCensus census;
    // The first two values are the series and the strand, the 0 after the colour marks a plain
    // fabric, and the empty braces leave the second colour at its default.
    census.lines.push_back({0, 0, TFabricIdentity{c, 0, {}}, loops, braidInches});
    census.loops = loops;
    census.braidInches = braidInches;
    return census;
}

// The chain for each row is braid × 3 strands × take-up, then × strip length / (strip length −
// join). Feet are that over 12. Strips round it up to whole lengths, but yards divide the
// unrounded number of strips by those lying side by side: 3335.29 / 36 = 92.65, so 93 strips, yet
// 92.65 / 21 = 4.41 yards.
TEST(Estimate, FollowsTheBraidToFeetStripsYardsAndPounds) {
    struct Case {
        const char* name;
        TMaterialAssumptions a;
        long long loops;
        double braid;
        double feet;
        int strips;
        double yards, pounds;
    };
    // This case sits on two exact boundaries. 54 / 2.7 has to count as 20 strips across, since 19
    // would give 7 / 19 = 0.368 yards in place of 0.35, and 252 / 36 has to stay 7 strips and not
    // round up to 8.
    TMaterialAssumptions fit = TMaterialAssumptions::For(0, 0);
    fit.stripWidth = 2.7;  // 20 strips fill the 54 inches exactly
    fit.joinAllowance = 0;
    const Case cases[] = {
        // 3 strands × 2 × 525 in = 3150 in braided, cut 3150 × 36 / 34; 21 strips of 2.5 in across.
        {"rug wool", TMaterialAssumptions::For(0, 0), 1000, 525, 277.941176, 93, 4.411765, 3.308824},
        // 3 × 2 × 315 = 1890 in braided; 58 strips of 0.75 in across 44-inch cotton; no weight.
        {"placemat cotton", TMaterialAssumptions::For(3, 1), 2000, 315, 166.764706, 56, 0.958418, 0},
        // 3 × 2 × 1.26 in = 7.56 in braided: less than one strip is still one strip to cut.
        {"stair tread polyester", TMaterialAssumptions::For(2, 2), 3, 1.26, 0.667059, 1, 0.008235, 0},
        // 3 × 2 × 42 = 252 in: exactly seven strips without joins.
        {"strips that fit exactly", fit, 80, 42, 21, 7, 0.35, 0.2625},
        {"no loops", TMaterialAssumptions::For(1, 0), 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.a.Check(), "") << c.name;
        const TMaterials m = Estimate(OneColour(c.loops, c.braid), c.a);
        ASSERT_EQ(m.error, "") << c.name;
        // A fabric with no loops still gets its row, as the last case shows. The assertion must
        // come before the first row is read, because indexing an empty vector is undefined.
        ASSERT_EQ(m.fabrics.size(), 1u) << c.name;
        const TMaterialLine& l = m.fabrics[0];
        EXPECT_EQ(l.fabric.colour, kRed) << c.name;
        EXPECT_EQ(l.loops, c.loops) << c.name;
        EXPECT_DOUBLE_EQ(l.braidInches, c.braid) << c.name;
        // The expected figures are written to six decimals, so the comparison allows 1e-6. The
        // braid above is compared as an exact double because it passes through unchanged.
        EXPECT_NEAR(l.feet, c.feet, 1e-6) << c.name;
        EXPECT_EQ(l.strips, c.strips) << c.name;
        EXPECT_NEAR(l.yards, c.yards, 1e-6) << c.name;
        EXPECT_NEAR(l.pounds, c.pounds, 1e-6) << c.name;
    }
}

// Design picks the strip width and material picks the fabric width, independently of each other.
// Design 9 is not a known product and gets the 2.5 inches of design 0. Strips across round down,
// since a part strip is of no use: 44 / 2.5 = 17.6 gives 17.
TEST(Estimate, DefaultsFollowTheProductAndTheMaterial) {
    struct Case {
        int design, material;
        double stripWidth, fabricWidth;
        int across;
        bool wool;
    };
    // Wool and polyester come 54 inches wide, cotton 44.
    const Case cases[] = {
        {0, 0, 2.5, 54, 21, true},  {1, 1, 1.0, 44, 44, false}, {2, 2, 2.0, 54, 27, false},
        {3, 0, 0.75, 54, 72, true}, {9, 0, 2.5, 54, 21, true},  {0, 1, 2.5, 44, 17, false},
    };
    for (const Case& c : cases) {
        const TMaterialAssumptions a = TMaterialAssumptions::For(c.design, c.material);
        EXPECT_DOUBLE_EQ(a.stripWidth, c.stripWidth) << c.design;
        EXPECT_EQ(a.StripsAcross(), c.across) << c.design;
        EXPECT_EQ(a.wool, c.wool) << c.design;
        EXPECT_DOUBLE_EQ(a.takeUp, 2.0);
        EXPECT_DOUBLE_EQ(a.fabricWidth, c.fabricWidth) << c.design;
        EXPECT_DOUBLE_EQ(a.sparePercent, 10.0);
        EXPECT_DOUBLE_EQ(a.taperInches, 10.0);
        EXPECT_DOUBLE_EQ(a.joinAllowance, 2.0);
        EXPECT_DOUBLE_EQ(a.stripLength, 36.0);
    }
}

// A fabric is one row however many strands and series it lies in; a tweed is one fabric, and its
// second colour makes no row of its own.
TEST(Estimate, GathersEachFabricInTheOrderItFirstAppearsAndAddsTheTotals) {
    // Three of these share the same grey and differ only in kind or second colour, so they show
    // that rows are told apart by the whole identity and not by the main colour.
    const TFabricIdentity red{kRed, 0, {}}, greyTweed{kGrey, 1, kBlack}, blue{kBlue, 0, {}}, grey{kGrey, 0, {}},
        greyPlaid{kGrey, 2, kBlack};
    TCensus census;
    // Red lies in both series, so its row must gather 300 + 100 = 400 loops and 180 + 62.5 = 242.5
    // inches. The loops of the six lines add up to 1207 and their braid to 734.5, the totals set
    // below; keep them in step when changing a line.
    census.lines = {{0, 0, red, 300, 180},  {0, 1, greyTweed, 301, 182}, {0, 2, blue, 299, 181},
                    {1, 0, grey, 200, 125}, {1, 1, red, 100, 62.5},      {1, 2, greyPlaid, 7, 4}};
    census.loops = 1207;
    census.braidInches = 734.5;
    const TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
    const TMaterials m = Estimate(census, a);
    struct Row {
        const char* name;
        long long loops;
        double braid;
    };
    const Row rows[] = {{"#7F0000", 400, 242.5},
                        {"#BFBFBF tweed with #000000", 301, 182},
                        {"#00007F", 299, 181},
                        {"#BFBFBF", 200, 125},
                        {"#BFBFBF plaid with #000000", 7, 4}};
    ASSERT_EQ(m.fabrics.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(FabricText(m.fabrics[i].fabric), rows[i].name) << i;
        EXPECT_EQ(m.fabrics[i].loops, rows[i].loops) << i;
        // The yards depend on the length of braid and not on the number of loops, so a single loop
        // with the same inches serves as the reference.
        EXPECT_NEAR(m.fabrics[i].yards, Estimate(OneColour(1, rows[i].braid), a).fabrics[0].yards, 1e-12) << i;
    }
    // The rows add up to the total: every loop in one row, none shared between two.
    EXPECT_EQ(m.total.loops, 1207);
    double feet = 0, yards = 0;
    int strips = 0;
    for (const TMaterialLine& l : m.fabrics) {
        feet += l.feet;
        yards += l.yards;
        strips += l.strips;
    }
    EXPECT_NEAR(m.total.feet, feet, 1e-9);
    // Strips are rounded up for each fabric and then added, because a strip cannot be shared
    // between fabrics. The rows here need 43 + 33 + 32 + 23 + 1 = 132 strips, while rounding the
    // whole braid once would give 130.
    EXPECT_EQ(m.total.strips, strips);
    EXPECT_NEAR(m.total.yards, Estimate(OneColour(1207, 734.5), a).fabrics[0].yards, 1e-9);
    // Wool at 12 ounces a yard, with 16 ounces to the pound, makes each yard weigh 0.75 pounds.
    EXPECT_NEAR(m.total.pounds, m.total.yards * 12 / 16, 1e-9);
    EXPECT_NEAR(m.InchesPerLoop(), 734.5 / 1207, 1e-12);

    // Shown with two decimals, the total is what the rows shown add up to.
    const std::string text = MaterialsText(m, a);
    // The rows are rounded before they are added, as a reader of the table would add them: 2.04 +
    // 1.53 + 1.52 + 1.05 + 0.03 = 6.17.
    double shown = 0;
    for (const TMaterialLine& l : m.fabrics) shown += std::stod(text_format::Fixed(l.yards, 2));
    // The newline in front ties the match to the start of a line, so the word elsewhere in the
    // text cannot be taken for the total row.
    const size_t at = text.find("\nTotal ");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string total = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    // The spaces on both sides make the number match as a whole column and not as part of a longer
    // figure.
    EXPECT_NE(total.find(" 1207 "), std::string::npos) << total;
    EXPECT_NE(total.find(" " + text_format::Fixed(shown, 2) + " "), std::string::npos) << total;
}

// The tapered end is braid past the last loop: a third of it in each strand's last fabric. The
// spare is bought over what the rug takes, and kept apart from it.
TEST(Estimate, AllowancesTaperEachStrandsLastFabricAndAddTheSpareToWhatIsBought) {
    const TFabricIdentity red{kRed, 0, {}}, blue{kBlue, 0, {}};
    TCensus census;
    census.lines = {{0, 0, red, 600, 360}, {0, 1, blue, 600, 360}};
    census.loops = 1200;
    census.braidInches = 720;
    census.endFabrics = {red, blue, blue};  // strand A ends in red, B and C in blue
    TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
    // A third of 12 inches is 4 for each strand. Red ends one strand and gets 360 + 4 = 364; blue
    // ends two and gets 360 + 8 = 368.
    a.taperInches = 12;
    a.sparePercent = 25;
    const TMaterials m = Estimate(census, a);
    ASSERT_EQ(m.error, "");
    EXPECT_DOUBLE_EQ(m.fabrics[0].braidInches, 364);
    EXPECT_DOUBLE_EQ(m.fabrics[1].braidInches, 368);
    EXPECT_NEAR(m.fabrics[0].feet, StripFeet(364, a), 1e-12);
    // The taper is counted in the rows and so in the yards, but not in this length or in the
    // inches per loop, which stay 720 and 720 / 1200 = 0.6. Mixing the two would make the loop
    // look longer than it is drawn.
    EXPECT_DOUBLE_EQ(m.braidInches, 720);  // the braid itself, as drawn
    EXPECT_NEAR(m.InchesPerLoop(), 0.6, 1e-12);
    // The spare is taken on the total with the taper already in it: 732 inches of braid come to
    // 6.151 yards, and 25 percent more to 7.689.
    EXPECT_NEAR(m.yardsToBuy, m.total.yards * 1.25, 1e-12);
    EXPECT_NEAR(m.poundsToBuy, m.total.pounds * 1.25, 1e-12);
    EXPECT_NE(MaterialsText(m, a).find("To buy, with 25 % spare: " + text_format::Fixed(m.yardsToBuy, 2) + " yards"),
              std::string::npos);
    const std::string json = MaterialsJson(m, a, census);
    // One long search string also fixes the order of the three keys, so adding a key between them
    // fails here.
    EXPECT_NE(json.find("\"yards\": " + text_format::Fixed(m.total.yards, 3) +
                        ", \"pounds\": " + text_format::Fixed(m.total.pounds, 3) +
                        ", \"yards_to_buy\": " + text_format::Fixed(m.yardsToBuy, 3)),
              std::string::npos)
        << json;

    // A braid that ends in fringes has no tapered end; nor has one of no taper.
    census.endFabrics.clear();
    // The taper is still set to 12 inches, so the missing end fabrics alone bring the row back to
    // its plain 360.
    EXPECT_DOUBLE_EQ(Estimate(census, a).fabrics[0].braidInches, 360);
}

// Each case spoils one field of otherwise good defaults through a pointer to member, so the
// message can only come from that field. Values that are not numbers need their own cases because
// every ordered comparison with them is false, and a plain test for below zero would let them
// pass.
TEST(Estimate, AssumptionsThatCannotGiveAnEstimateSayWhichOne) {
    struct Case {
        const char* name;
        double TMaterialAssumptions::*field;
        double value;
        const char* names;
    };
    const Case cases[] = {
        {"negative take-up", &TMaterialAssumptions::takeUp, -2, "take-up"},
        {"take-up not a number", &TMaterialAssumptions::takeUp, std::nan(""), "take-up"},
        {"no strip width", &TMaterialAssumptions::stripWidth, 0, "strip width"},
        {"strip wider than the fabric", &TMaterialAssumptions::stripWidth, 60, "strip width"},
        {"endless fabric", &TMaterialAssumptions::fabricWidth, INFINITY, "fabric width"},
        {"no strip length", &TMaterialAssumptions::stripLength, 0, "strip length"},
        {"join as long as the strip", &TMaterialAssumptions::joinAllowance, 36, "joining allowance"},
        {"negative join", &TMaterialAssumptions::joinAllowance, -1, "joining allowance"},
        {"negative weight", &TMaterialAssumptions::woolOunces, -1, "weight"},
        {"negative spare", &TMaterialAssumptions::sparePercent, -5, "spare"},
        {"taper not a number", &TMaterialAssumptions::taperInches, std::nan(""), "tapered end"},
    };
    for (const Case& c : cases) {
        TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
        a.*c.field = c.value;
        EXPECT_NE(a.Check().find(c.names), std::string::npos) << c.name << ": " << a.Check();
        const TMaterials m = Estimate(OneColour(100, 60), a);
        // Estimate hands on the message from Check and returns no rows, and the text output is
        // then the message alone. A caller therefore has to look at the error before reading any
        // fabric.
        EXPECT_EQ(m.error, a.Check()) << c.name;
        EXPECT_TRUE(m.fabrics.empty()) << c.name;
        EXPECT_EQ(MaterialsText(m, a), a.Check() + "\n") << c.name;
    }
    // The weight is no assumption of a fabric other than wool.
    TMaterialAssumptions cotton = TMaterialAssumptions::For(0, 1);
    // Check ignores the ounces when the fabric is not wool, although the same value is refused for
    // wool above.
    cotton.woolOunces = -1;
    EXPECT_EQ(cotton.Check(), "");
}

// An oval is a rectangle with half a circle at each end: 31 by 50 has a straight part of 50 − 31 =
// 19, and the shorter side is the diameter whichever way round the sides are given. The rule of
// thumb is one yard for each 144 square inches, so 2160 gives 15 yards. An unknown shape or a zero
// width gives 0.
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

// The braid as drawn against the braider's rules of thumb on the finished size: a braid of width W
// covers its area, so it is about area / W long and takes 3 × take-up times that of strip; and a
// square foot takes about a yard of fabric. Ordinary rugs, mats and pads come within 5 % of both;
// a small round rug, whose centre turns are tight, and a narrow stair tread within 10 %.
TEST(RuleOfThumb, AgreesWithTheEstimateOnTheFinishedSize) {
    struct Case {
        const char* name;
        int shape, design;
        float width, length;
        double within;
    };
    const Case cases[] = {
        {"default oval rug", 0, 0, 31, 50, 0.05},
        {"36 by 60 oval rug", 0, 0, 36, 60, 0.05},
        {"60 by 96 oval rug", 0, 0, 60, 96, 0.05},
        {"rectangular rug", 2, 0, 36, 60, 0.05},
        {"oval placemat", 0, 3, 12, 18, 0.05},
        {"48 inch round rug", 1, 0, 48, 48, 0.05},
        {"72 inch round rug", 1, 0, 72, 72, 0.05},
        {"round chair pad", 1, 1, 15, 15, 0.05},
        {"fringed rug", 3, 0, 36, 60, 0.05},
        {"24 inch round rug", 1, 0, 24, 24, 0.10},
        {"rectangular stair tread", 2, 2, 9, 28, 0.10},
    };
    for (const Case& c : cases) {
        TScriptedWindow window;
        TRug rug;
        // Shape, design and size are set before Asigna is called, and the census is taken from the
        // value and the view only after it.
        rug.Value().Rug.shape = static_cast<int16_t>(c.shape);
        rug.Value().Rug.design = static_cast<int16_t>(c.design);
        rug.Value().Rug.width = c.width;
        rug.Value().Rug.height = c.length;
        EXPECT_TRUE(rug.Asigna(0));
        // The braid as drawn, its tapered end, an allowance, apart.
        TMaterialAssumptions a = TMaterialAssumptions::For(c.design, 0);
        a.taperInches = 0;
        const TCensus census = TakeCensus(rug.Value(), rug.View());
        const TMaterials m = Estimate(census, a);
        ASSERT_EQ(m.error, "") << c.name;
        // The rule is applied to the size as laid out, not as asked for. A rug asked for at 31 by
        // 50 is laid at 30 by 51.25, and comparing with the wrong area would use up part of the
        // narrow tolerance.
        const TFinishedSize size = FinishedSize(rug.Value().Rug);
        EXPECT_NEAR(m.area, DesignArea(c.shape, size.width, size.length), 1e-9) << c.name;
        // The feet include what the joins use up, while the rule counts only strip that lies in
        // the braid. Multiplying by 34 / 36 with the default lengths takes the joins out again.
        const double braided = m.total.feet * 12 * (a.stripLength - a.joinAllowance) / a.stripLength;
        // For the default oval, laid at 30 by 51.25, the area is about 1344 square inches. With a
        // braid 1.25 inches wide the rule gives 3 × 2 × 1344 / 1.25, about 6453 inches of strip.
        const double rule = 3 * a.takeUp * m.area / braid::Width(c.design);
        EXPECT_NEAR(braided / rule, 1, c.within) << c.name << ": " << braided << " in of strip against " << rule;
        EXPECT_NEAR(m.total.yards / m.ruleOfThumbYards, 1, c.within)
            << c.name << ": " << m.total.yards << " yd against " << m.ruleOfThumbYards;
        // The weight rule is two thirds of a pound for a square foot. As the ratio already starts
        // at 1.125, the limit of 1.2 below allows the yards at most 1.067 of their rule, which is
        // tighter than the 10 percent rows allow on the high side.
        const double pounds = m.area / 144 * 2 / 3;
        EXPECT_NEAR(m.total.pounds / pounds, 1, 0.2) << c.name;  // 12 oz a yard is 1.125 of 2/3 lb a yard
    }
}

// The size the layout lays: whole turns of whole braid widths.
TEST(RuleOfThumb, FinishedSizeIsTheLaidOutOne) {
    // Sizes move to a whole number of braids and may go either way: with a braid of 1.25 inches,
    // 31 becomes 24 × 1.25 = 30, while 50 becomes 41 × 1.25 = 51.25. The round rug has nine turns
    // on both sides of its centre, 18 × 1.25 = 22.5. A plain SRug is enough here; no layout has to
    // be run.
    struct Case {
        int shape, design;
        float width, length;
        double finishedWidth, finishedLength;
    };
    const Case cases[] = {
        {0, 0, 31, 50, 30, 51.25},   // w 24, h 41
        {2, 0, 36, 60, 35, 61.25},   // w 28, h 49
        {1, 0, 24, 24, 22.5, 22.5},  // w 19: nine turns
        {3, 0, 36, 60, 35, 61.25},   // 28 braids of 49 braid widths
        {2, 2, 9, 28, 8, 27},        // w 9: four turns; h 30
        {0, 0, 0, 50, 0, 0},         // no width, no rug
        {7, 0, 31, 50, 0, 0},        // no shape
    };
    for (const Case& c : cases) {
        SRug r;
        r.shape = static_cast<int16_t>(c.shape);
        r.design = static_cast<int16_t>(c.design);
        r.width = c.width;
        r.height = c.length;
        const TFinishedSize f = FinishedSize(r);
        EXPECT_DOUBLE_EQ(f.width, c.finishedWidth) << c.shape << " " << c.width << " by " << c.length;
        EXPECT_DOUBLE_EQ(f.length, c.finishedLength) << c.shape << " " << c.width << " by " << c.length;
    }
}

TEST(MaterialsTable, TextCsvAndJsonCarryTheSameFigures) {
    TCensus census = OneColour(1000, 525);
    census.lines.push_back({1, 2, TFabricIdentity{TColor(1, 2, 3), 2, TColor(4, 5, 6)}, 500, 262.5});
    census.loops = 1500;
    census.braidInches = 787.5;
    // Estimate takes the area from the census and does not work it out from the sides below. 1440
    // is chosen for round figures: 10 square feet and 10 yards by the rule of thumb.
    census.area = 1440;
    census.finishedWidth = 30;
    census.finishedLength = 51.25;
    const TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
    const TMaterials m = Estimate(census, a);

    // What to buy comes from the unrounded totals: 6.617647 × 1.1 = 7.279, whereas the printed
    // 6.618 × 1.1 would give 7.280. Rows that have no value for a column keep its commas, so each
    // line has eleven fields.
    EXPECT_EQ(MaterialsCsv(m),
              "color,red,green,blue,loops,feet,strips,yards,pounds,kind,second_color\n"
              "#7F0000,127,0,0,1000,277.94,93,4.412,3.309,plain,\n"
              "#010203 plaid with #040506,1,2,3,500,138.97,47,2.206,1.654,plaid,#040506\n"
              "Total,,,,1500,416.91,140,6.618,4.963,,\n"
              "To buy with 10 % spare,,,,,,,7.279,5.460,,\n");

    const std::string text = MaterialsText(m, a);
    // The strip in a loop leaves the joins out: 787.5 / 1500 = 0.525 inches of braid, times 3
    // strands and a take-up of 2, is 3.15.
    for (const char* part :
         {"Fabric", "Pounds", "#7F0000", "1000", "277.9", "4.41", "#010203 plaid with #040506", "Total", "1500",
          "787.5 in long along its centre line, 0.525 in a loop", "a loop takes 3.15 in of strip", "2.500 in wide",
          "21 strips side by side", "12.0 oz per yard", "Finished size: 30 by 51.25 inches.\n",
          "10.00 sq ft, about 10.00 yards; this estimate 6.62 yards"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;

    const std::string json = MaterialsJson(m, a, census);
    // A plain fabric has a null second colour here, where the CSV leaves the field empty. The last
    // string checks the census lines, which keep series and strand apart, while the fabric rows
    // have them gathered.
    for (const char* part :
         {"\"loops\": 1500,", "\"finished_inches\": {\"width\": 30.0, \"length\": 51.25},", "\"braid_inches\": 787.50,",
          "\"braid_inches_per_loop\": 0.5250,", "\"rule_of_thumb_yards\": 10.000,", "\"take_up\": 2.0000",
          "{\"fabric\": \"#7F0000\", \"color\": \"#7F0000\", \"kind\": \"plain\", "
          "\"second_color\": null, \"loops\": 1000, \"braid_inches\": 525.00, \"feet\": 277.94, "
          "\"strips\": 93, \"yards\": 4.412, \"pounds\": 3.309}",
          "\"fabric\": \"#010203 plaid with #040506\", \"color\": \"#010203\", \"kind\": "
          "\"plaid\", \"second_color\": \"#040506\"",
          "\"total\": {\"loops\": 1500, \"braid_inches\": 787.50, \"feet\": 416.91,",
          "{\"series\": 1, \"strand\": 2, \"kind\": \"plaid\", \"color\": \"#010203\", "
          "\"second_color\": \"#040506\", \"loops\": 500, \"braid_inches\": 262.50}"})
        EXPECT_NE(json.find(part), std::string::npos) << part << " in\n" << json;
    // The word may not appear anywhere in the output, whether as a key or inside a longer one.
    EXPECT_EQ(json.find("pitch"), std::string::npos) << json;

    // Cotton has no weight column.
    const TMaterialAssumptions cotton = TMaterialAssumptions::For(0, 1);
    const std::string plain = MaterialsText(Estimate(census, cotton), cotton);
    EXPECT_EQ(plain.find("Pounds"), std::string::npos);
    EXPECT_EQ(plain.find(" oz "), std::string::npos);
}

// A length kept in inches, written in the braider's unit.
TEST(Units, LengthsSizesAndKeysFollowTheUnit) {
    using text_format::TLength;
    using text_format::TUnits;
    struct Case {
        double inches;
        const char *sizeIn, *sizeCm, *tapeIn, *tapeCm;
    };
    // Sizes in centimetres have one decimal and drop a trailing zero, so 1.016 is written as 1.
    // Tape lengths round to the nearest whole unit and leave out feet when there are none: 1097.5
    // rounds to 1098 inches, which is 91 × 12 + 6. Only the tape form stops at zero; a size keeps
    // its sign.
    const Case cases[] = {
        {30, "30", "76.2", "2 ft 6 in", "76 cm"},
        {51.25, "51.25", "130.2", "4 ft 3 in", "130 cm"},
        {1097.5, "1097.5", "2787.7", "91 ft 6 in", "2788 cm"},
        {0.4, "0.4", "1", "0 in", "1 cm"},
        {-1, "-1", "-2.5", "0 in", "0 cm"},  // a length along the braid is never negative
    };
    for (const Case& c : cases) {
        const TLength l{c.inches};
        EXPECT_EQ(l.Size(TUnits::Inches), c.sizeIn) << c.inches;
        EXPECT_EQ(l.Size(TUnits::Centimetres), c.sizeCm) << c.inches;
        EXPECT_EQ(l.Tape(TUnits::Inches), c.tapeIn) << c.inches;
        EXPECT_EQ(l.Tape(TUnits::Centimetres), c.tapeCm) << c.inches;
    }
    // Feet of strip and yards of fabric would both turn into metres, so the yards get a longer
    // name; with the same key twice in one object, one figure could hide the other. A key without
    // a unit, such as loops, comes back unchanged.
    const std::pair<const char*, const char*> keys[] = {
        {"feet", "metres"},         {"yards", "fabric_metres"},
        {"pounds", "kilograms"},    {"finished_inches", "finished_cm"},
        {"from_inches", "from_cm"}, {"yards_to_buy", "fabric_metres_to_buy"},
        {"loops", "loops"}};
    for (const auto& [in, cm] : keys) {
        EXPECT_EQ(text_format::UnitKey(in, TUnits::Inches), in);
        EXPECT_EQ(text_format::UnitKey(in, TUnits::Centimetres), cm);
    }
}

TEST(MaterialsTable, InCentimetresGivesMetresAndKilograms) {
    TCensus census = OneColour(1000, 525);
    census.finishedWidth = 30;
    census.finishedLength = 51.25;
    const TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
    const TMaterials m = Estimate(census, a);
    // The fields keep their names after conversion: feet and yards now hold metres, pounds hold
    // kilograms and braidInches holds centimetres. Strips are a count and do not change.
    const TMaterials cm = InUnits(m, text_format::TUnits::Centimetres);
    EXPECT_NEAR(cm.fabrics[0].feet, m.fabrics[0].feet * 0.3048, 1e-9);
    EXPECT_NEAR(cm.total.yards, m.total.yards * 0.9144, 1e-9);
    EXPECT_NEAR(cm.total.pounds, m.total.pounds * 0.45359237, 1e-9);
    EXPECT_NEAR(cm.braidInches, 525 * 2.54, 1e-9);
    EXPECT_EQ(cm.total.strips, m.total.strips);
    // The writers take the estimate in its own units together with the unit wanted, and convert it
    // themselves. Passing the converted one would convert it twice.
    const std::string text = MaterialsText(m, a, text_format::TUnits::Centimetres);
    for (const char* part : {"Finished size: 76.2 by 130.2 cm.", "Metres of strip", "Kilograms", "metres of fabric"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    EXPECT_EQ(text.find("yards"), std::string::npos) << text;
    const std::string json = MaterialsJson(m, a, census, text_format::TUnits::Centimetres);
    // The JSON keeps two decimals where the text has one: 51.25 × 2.54 = 130.175 appears as 130.18
    // here and as 130.2 above.
    EXPECT_NE(json.find("\"finished_cm\": {\"width\": 76.2, \"length\": 130.18}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"fabric_metres\": " + text_format::Fixed(cm.fabrics[0].yards, 3)), std::string::npos) << json;
    EXPECT_EQ(json.find("\"feet\""), std::string::npos) << json;
}

TEST(MaterialsTable, TitleNamesTheDesign) {
    // The title gives the size asked for, not the laid-out one, and takes only the loops from the
    // census. Whole inches are written without decimals and others with two. A default SRug is
    // already a 31 by 50 oval wool rug. Codes outside the known ones fall back separately for
    // shape, material and product, which gives the three words of the last title.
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
    // The message holds the three kinds of character that must be escaped inside a JSON string: a
    // quote, a backslash and a control character. The newline comes out as a four-digit code, and
    // the hex digits are expected in lower case.
    census.error = "Say \"why\"\\\n";
    const std::string json = MaterialsJson(Estimate(census, TMaterialAssumptions()), TMaterialAssumptions(), census);
    EXPECT_NE(json.find("\"error\": \"Say \\\"why\\\"\\\\\\u000a\","), std::string::npos) << json;
}

}  // namespace
