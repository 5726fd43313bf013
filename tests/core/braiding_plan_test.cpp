// The braiding plan: its runs against runs worked out again from the loop listing, its feet
// against the materials estimate, its changes against the series boundaries of the listing, the
// length of the braid's start, the checks it makes of itself, and its CSV.
#include "model/braiding_plan.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "color/multi_color.h"
#include "color/random.h"
#include "model/loop_sinks.h"
#include "model/rug.h"
#include "scripted_window.h"
#include "series_helpers.h"

namespace {

void Size(TRug& rug, int shape, float width, float length) {
    rug.Value().Rug.shape = static_cast<int16_t>(shape);
    rug.Value().Rug.width = width;
    rug.Value().Rug.height = shape == 1 ? width : length;
}

// Three series of the given half-turns and strand colours.
void Series(TRug& rug, const std::vector<std::pair<int, std::vector<TColor>>>& series) {
    TObjetoColor* s = rug.Value().Color.get();
    for (size_t i = 0; i < series.size(); ++i) {
        if (i > 0) s = rug.Value().Color->Agrega();
        s->vueltas = static_cast<int16_t>(series[i].first);
        for (int k = 0; k < 3; ++k) s->color[k] = series[i].second[static_cast<size_t>(k)];
    }
}

// Multicolour colours of the given percentages, remixed from the program's first state.
void Multicolour(TRug& rug, const std::vector<std::pair<int, TColor>>& colours) {
    rug.Value().Rug.coloring = 1;
    ASSERT_TRUE(rug.Asigna(1));
    // Each percentage but the last is given; the last colour takes what is left.
    for (size_t i = 0; i + 1 < colours.size(); ++i)
        rug.Value().Multi->TObjetoColor::Asigna(static_cast<int>(i), colours[i].first);
    ASSERT_EQ(rug.Value().Multi->TotalColores(), static_cast<int>(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i)
        rug.Value().Multi->CambiaColor(static_cast<int>(i), 0, colours[i].second);
    TRandom::Program().Reset();
    ASSERT_TRUE(rug.Remix());
}

const TColor kRed(127, 0, 0), kGrey(191, 191, 191), kBlue(0, 0, 127), kGreen(0, 128, 0), kGold(200, 160, 0),
    kBlack(0, 0, 0), kWhite(255, 255, 255);

struct DesignCase {
    const char* name;
    std::function<void(TRug&)> make;
    // Runs of strands A, B and C where the design fixes them; empty where only the listing does.
    std::vector<int> runs;
};

const DesignCase kDesigns[] = {
    {"default oval", [](TRug&) {}, {1, 1, 1}},
    {"round, three series, strand A in red throughout",
     [](TRug& r) {
         Size(r, 1, 40, 40);
         Series(r, {{10, {kRed, kGrey, kBlue}}, {8, {kRed, kGreen, kBlue}}, {14, {kRed, kGold, kBlack}}});
     },
     {1, 3, 2}},
    {"oval with tweed and plaid strands",
     [](TRug& r) {
         Size(r, 0, 30, 44);
         Series(r, {{8, {kRed, kGrey, kBlue}}, {8, {kRed, kGrey, kBlue}}, {10, {kRed, kGrey, kBlue}}});
         // The second series differs only by B's tweed, the third by C's plaid.
         Pattern(*r.Value().Color->Nodo(1), 1, kTweed, kBlack);
         Pattern(*r.Value().Color->Nodo(2), 2, kPlaid, kWhite);
     },
     {1, 3, 2}},
    {"rectangular",
     [](TRug& r) {
         Size(r, 2, 36, 60);
         Series(r, {{12, {kRed, kGrey, kBlue}}, {16, {kGreen, kGrey, kGold}}});
     },
     {2, 1, 2}},
    {"fringed",
     [](TRug& r) {
         Size(r, 3, 31, 50);
         Series(r, {{12, {kRed, kGrey, kBlue}}, {12, {kBlue, kGrey, kRed}}});
     },
     {}},
    {"multicolour, three colours",
     [](TRug& r) {
         Multicolour(r, {{50, kRed}, {30, kGrey}, {20, kBlue}});
     },
     {}},
    {"multicolour, one colour",
     [](TRug& r) {
         Multicolour(r, {{100, kGreen}});
     },
     {1, 1, 1}},
};

// A loop of the listing, with the fabric it lies in.
struct Listed {
    int32_t placa;
    int vuelta, strand, serie;
    TPlanFabric fabric;
};

std::vector<Listed> Listing(TRug& rug) {
    TObjetoColor* list =
        rug.Value().Rug.coloring == 1 ? static_cast<TObjetoColor*>(rug.Value().Multi.get()) : rug.Value().Color.get();
    std::vector<Listed> out;
    rug.ListLoops([&](const TLoopDrawn& d) {
        Listed l{d.placa, d.vuelta, d.strand, d.serie, {}};
        l.fabric.colour = d.colour;
        const TObjetoColor* node = list->Nodo(d.serie);
        const std::optional<TColor>* tweed =
            node ? &node->tweed[rug.Value().Rug.coloring == 1 ? 0 : d.strand] : nullptr;
        const TColor* second = tweed && *tweed ? &**tweed : nullptr;
        if (d.kind != 0 && second) {
            l.fabric.kind = d.kind;
            l.fabric.second = *second;
        }
        out.push_back(l);
    });
    return out;
}

class BraidingPlanTest : public ::testing::TestWithParam<DesignCase> {
protected:
    void SetUp() override {
        TRandom::Program().Reset();
        rug.Counters().Reset();
        GetParam().make(rug);
    }
    TScriptedWindow window;
    TRug rug;
};

TEST_P(BraidingPlanTest, RunsAreTheListingsStretchesOfOneFabricPerStrand) {
    const std::vector<Listed> listing = Listing(rug);
    ASSERT_FALSE(listing.empty());
    const TBraidingPlan plan =
        TakePlan(rug.Value(), rug.View(), TMaterialAssumptions::For(rug.Value().Rug.design, rug.Value().Rug.material));
    ASSERT_EQ(plan.error, "");
    EXPECT_EQ(plan.problems, std::vector<std::string>());

    // Each strand's loops in listing order, cut wherever the fabric differs from the loop before.
    std::vector<TPlanRun> expected[3];
    for (const Listed& l : listing) {
        std::vector<TPlanRun>& runs = expected[l.strand];
        if (runs.empty() || !(runs.back().fabric == l.fabric)) {
            TPlanRun r;
            r.fromLoop = l.placa;
            r.fromTurn = l.vuelta;
            r.fabric = l.fabric;
            runs.push_back(r);
        }
        runs.back().toLoop = l.placa;
        runs.back().toTurn = l.vuelta;
        ++runs.back().loops;
    }
    std::vector<const TPlanRun*> got[3];
    long long loops = 0;
    for (const TPlanRun& r : plan.runs) {
        got[r.strand].push_back(&r);
        loops += r.loops;
    }
    EXPECT_EQ(loops, static_cast<long long>(listing.size()));
    EXPECT_EQ(plan.loops, static_cast<long long>(listing.size()));
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE("strand " + StrandLetter(s));
        if (!GetParam().runs.empty()) {
            EXPECT_EQ(expected[s].size(), static_cast<size_t>(GetParam().runs[s]));
        }
        ASSERT_EQ(got[s].size(), expected[s].size());
        for (size_t i = 0; i < got[s].size(); ++i) {
            const TPlanRun& g = *got[s][i];
            const TPlanRun& e = expected[s][i];
            EXPECT_EQ(g.run, static_cast<int>(i) + 1);
            EXPECT_EQ(g.fromLoop, e.fromLoop) << "run " << i + 1;
            EXPECT_EQ(g.toLoop, e.toLoop) << "run " << i + 1;
            EXPECT_EQ(g.fromTurn, e.fromTurn) << "run " << i + 1;
            EXPECT_EQ(g.toTurn, e.toTurn) << "run " << i + 1;
            EXPECT_EQ(g.loops, e.loops) << "run " << i + 1;
            EXPECT_TRUE(g.fabric == e.fabric) << FabricText(g.fabric) << " vs " << FabricText(e.fabric);
            EXPECT_EQ(g.serie < 0, plan.multicolour);
        }
    }
}

TEST_P(BraidingPlanTest, FeetPerFabricAreTheMaterialsEstimates) {
    TMaterialAssumptions a = TMaterialAssumptions::For(rug.Value().Rug.design, rug.Value().Rug.material);
    a.joinAllowance = 3.5;
    a.takeUp = 2.25;
    const TBraidingPlan plan = TakePlan(rug.Value(), rug.View(), a);
    ASSERT_EQ(plan.error, "");
    const TMaterials m = Estimate(TakeCensus(rug.Value(), rug.View()), a);
    ASSERT_EQ(m.error, "");
    // Every run gives all its strip to its fabric, a tweed as much as a plain one.
    std::map<std::string, double> feet;
    double total = 0;
    for (const TPlanRun& r : plan.runs) {
        EXPECT_NEAR(r.feet, 3 * (r.braidInches + r.taperInches / 3) * a.takeUp * 36 / (36 - 3.5) / 12, 1e-9);
        feet[FabricText(r.fabric)] += r.feet;
        total += r.feet;
    }
    ASSERT_EQ(feet.size(), m.fabrics.size());
    for (const TMaterialLine& l : m.fabrics)
        EXPECT_NEAR(feet[FabricText(l.fabric)], l.feet, 1e-6) << FabricText(l.fabric);
    EXPECT_NEAR(total, m.total.feet, 1e-6);
    ASSERT_EQ(plan.fabrics.size(), m.fabrics.size());
    for (const TPlanFabricLine& c : plan.fabrics) EXPECT_NEAR(c.feet, feet[FabricText(c.fabric)], 1e-6);
}

// Each strand runs the whole braid and makes every third loop: its last run ends where the braid
// ends, at the length its feet imply, and its runs follow one another along the braid.
TEST_P(BraidingPlanTest, EachStrandsRunsCoverTheBraidItsFeetImply) {
    const TMaterialAssumptions a = TMaterialAssumptions::For(rug.Value().Rug.design, rug.Value().Rug.material);
    const TBraidingPlan plan = TakePlan(rug.Value(), rug.View(), a);
    ASSERT_EQ(plan.error, "");
    const double braid = plan.census.braidInches;
    ASSERT_GT(braid, 0);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE("strand " + StrandLetter(s));
        double feet = 0, end = 0;
        for (const TPlanRun& r : plan.runs) {
            if (r.strand != s) continue;
            // The first run starts with the braid, a later one where the one before it ended.
            if (r.run == 1)
                EXPECT_LT(r.fromInches, 2);
            else
                EXPECT_NEAR(r.fromInches, end, 2) << "run " << r.run;
            EXPECT_GT(r.toInches, r.fromInches) << "run " << r.run;
            end = r.toInches;
            feet += r.feet;
        }
        const double implied = feet * 12 * (a.stripLength - a.joinAllowance) / a.stripLength / a.takeUp;
        EXPECT_NEAR(end, implied, 0.01 * implied);
        // The braid goes on past its last loop through its tapered end (the fringed rug's braids
        // end in fringes).
        EXPECT_NEAR(end, braid + (rug.Value().Rug.shape == 3 ? 0 : a.taperInches), 0.01 * braid);
    }
}

TEST_P(BraidingPlanTest, ChangesFallOnTheSeriesBoundariesOfTheListing) {
    if (rug.Value().Rug.coloring == 1) {
        // A multicolour design has no series: nothing to fall on, nothing named.
        const TBraidingPlan plan = TakePlan(rug.Value(), rug.View(), TMaterialAssumptions::For(0, 0));
        EXPECT_TRUE(plan.seriesEntries.empty());
        for (const TPlanRun& r : plan.runs) EXPECT_EQ(r.serie, -1);
        return;
    }
    const std::vector<Listed> listing = Listing(rug);
    // The first loop of each series in the listing; a strand enters it within its first three loops.
    std::vector<int32_t> starts;
    for (size_t i = 0; i < listing.size(); ++i)
        if (i == 0 || listing[i].serie != listing[i - 1].serie) starts.push_back(listing[i].placa);
    const TBraidingPlan plan = TakePlan(rug.Value(), rug.View(), TMaterialAssumptions::For(0, 0));
    for (const TPlanRun& r : plan.runs) {
        if (r.run == 1) continue;
        bool onBoundary = false;
        for (int32_t b : starts) onBoundary = onBoundary || (r.fromLoop >= b && r.fromLoop < b + 3);
        EXPECT_TRUE(onBoundary) << "strand " << StrandLetter(r.strand) << " changes at loop " << r.fromLoop;
    }
}

// The plan and its census are taken in a view, and must be the same in every one: the window's
// size, a magnified view (one whose offset passes 16 bits among them) and the braid's free end
// left uncovered change what the user sees, never what the design takes.
TEST_P(BraidingPlanTest, IsTheSameInEveryView) {
    const TDesign& design = rug.Value();
    const TMaterialAssumptions a = TMaterialAssumptions::For(design.Rug.design, design.Rug.material);
    const TBraidingPlan fitted = TakePlan(design, TLayoutView{}, a);
    ASSERT_EQ(fitted.error, "");
    ASSERT_GT(fitted.loops, 0);
    struct View {
        const char* name;
        TLayoutView view;
    };
    const View views[] = {
        {"magnified", {{640, 480}, 2, {100, 60}, 0}},
        {"a small window", {{20, 20}, 0, {0, 0}, 0}},
        {"magnified past 16 bits", {{1600, 20}, 1, {1333, 0}, 0}},
        {"the free end uncovered", {{640, 480}, 0, {0, 0}, 1}},
    };
    for (const View& v : views) {
        const TBraidingPlan plan = TakePlan(design, v.view, a);
        const TCensus census = TakeCensus(design, v.view);
        for (const TCensus* c : {&plan.census, &census}) {
            EXPECT_EQ(c->loops, fitted.census.loops) << v.name;
            EXPECT_EQ(c->braidInches, fitted.census.braidInches) << v.name;
            ASSERT_EQ(c->lines.size(), fitted.census.lines.size()) << v.name;
            for (size_t i = 0; i < c->lines.size(); ++i) {
                const TCensusLine &x = c->lines[i], &y = fitted.census.lines[i];
                EXPECT_EQ(x.serie, y.serie) << v.name << " line " << i;
                EXPECT_EQ(x.strand, y.strand) << v.name << " line " << i;
                EXPECT_TRUE(x.fabric == y.fabric) << v.name << " line " << i;
                EXPECT_EQ(x.loops, y.loops) << v.name << " line " << i;
                EXPECT_EQ(x.braidInches, y.braidInches) << v.name << " line " << i;
            }
            EXPECT_EQ(c->endFabrics.size(), fitted.census.endFabrics.size()) << v.name;
        }
        EXPECT_EQ(plan.startUnits, fitted.startUnits) << v.name;
        EXPECT_EQ(plan.seriesEntries, fitted.seriesEntries) << v.name;
        ASSERT_EQ(plan.runs.size(), fitted.runs.size()) << v.name;
        for (size_t i = 0; i < plan.runs.size(); ++i) {
            const TPlanRun &x = plan.runs[i], &y = fitted.runs[i];
            EXPECT_EQ(x.strand, y.strand) << v.name << " run " << i;
            EXPECT_EQ(x.fromLoop, y.fromLoop) << v.name << " run " << i;
            EXPECT_EQ(x.toLoop, y.toLoop) << v.name << " run " << i;
            EXPECT_TRUE(x.fabric == y.fabric) << v.name << " run " << i;
            EXPECT_EQ(x.fromInches, y.fromInches) << v.name << " run " << i;
            EXPECT_EQ(x.toInches, y.toInches) << v.name << " run " << i;
            EXPECT_TRUE(x.fromStretch == y.fromStretch) << v.name << " run " << i;
            EXPECT_EQ(x.feet, y.feet) << v.name << " run " << i;
        }
        EXPECT_EQ(PlanJson(plan), PlanJson(fitted)) << v.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, BraidingPlanTest, ::testing::ValuesIn(kDesigns),
                         [](const ::testing::TestParamInfo<DesignCase>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

// The first straight run: the layout's curve centres lie (h - w) braid widths apart, w the braid
// widths across and h the length count trunc(length / pitch / 52 × 45); a fringed braid is h braid
// widths long, and a round rug turns at once.
struct StartCase {
    int shape, product;
    float width, length;
    double inches;
};
const StartCase kStarts[] = {
    {0, 0, 31, 50, 21.25},  // w 24, h trunc(41.2) = 41: 17 × 1.25
    {0, 1, 14, 20, 6.5},    // w 28, h trunc(41.2) = 41: 13 × 0.5
    {2, 0, 36, 60, 26.25},  // w 28, h trunc(49.5) = 49: 21 × 1.25
    {2, 2, 20, 30, 10.0},   // w 20, h trunc(30.9) = 30: 10 × 1.0
    {1, 0, 40, 40, 0},      // no straight run
    {0, 0, 50, 40, 0},      // wider than long: w 40, h 32, the centres crossed
    {3, 0, 31, 50, 51.25},  // 41 × 1.25
};

TEST(BraidingPlanStart, SaysWhereItComesFrom) {
    TScriptedWindow window;
    TRug rug;
    const TBraidingPlan plan = TakePlan(rug.Value(), rug.View(), TMaterialAssumptions::For(0, 0));
    EXPECT_EQ(StartText(plan),
              "The start of the braid: a straight run of 21.25 inches (the finished length, 51.25, less the finished "
              "width, 30), then the first turn.");
    EXPECT_NE(PlanText(plan).find("\nFinished size: 30 by 51.25 inches.\n"), std::string::npos);
    EXPECT_NE(PlanJson(plan).find("\"finished_inches\": {\"width\": 30.0, \"length\": 51.25},"), std::string::npos);
    EXPECT_NE(EndText(plan).find("then 10 inches more, tapered"), std::string::npos) << EndText(plan);
}

TEST(BraidingPlanStart, IsTheCentreLineOfTheLayout) {
    for (const StartCase& c : kStarts) {
        TScriptedWindow window;
        TRug rug;
        rug.Value().Rug.design = static_cast<int16_t>(c.product);
        Size(rug, c.shape, c.width, c.length);
        const TBraidingPlan plan = TakePlan(rug.Value(), rug.View(), TMaterialAssumptions::For(c.product, 0));
        ASSERT_EQ(plan.error, "");
        EXPECT_NEAR(plan.startInches, c.inches, 1e-9) << c.shape << " " << c.width << " by " << c.length;
        EXPECT_NE(StartText(plan).find(c.inches > 0 ? PlanFixed(c.inches, 2) + " inches" : "no straight run"),
                  std::string::npos)
            << StartText(plan);
        // The start is the finished length less the finished width, which a braider can check.
        if (c.inches > 0 && c.shape != 3) {
            EXPECT_NEAR(plan.finishedLength - plan.finishedWidth, c.inches, 1e-9) << StartText(plan);
        }
    }
}

// What the plan calls a stretch and the braid's start, by the shape: only the rectangle names
// the side a straight runs along, and only the fringed rug's braids are each one straight run.
TEST(BraidingPlanWords, EachShapeNamesItsStretchesAndItsStart) {
    struct Case {
        int shape;
        const char* straightOnTheRight;
        const char* start;
    };
    const Case cases[] = {
        {0, "straight", "The start of the braid: a straight run of 21.25 inches"},
        {1, "straight", "The start of the braid: no straight run; the braid turns from its first loop."},
        {2, "right end", "The start of the braid: a straight run of 21.25 inches"},
        {3, "straight",
         "The start of the braid: every braid is one straight run of 51.25 inches (the finished length)."},
        {9, "straight", nullptr},  // a shape from a damaged file
    };
    for (const Case& c : cases) {
        TStretch right;
        right.side = 1;
        EXPECT_EQ(StretchText(c.shape, right), c.straightOnTheRight) << c.shape;
        right.part = TBraidPart::Curve;
        EXPECT_EQ(StretchText(c.shape, right), "curve") << c.shape;
        right.part = TBraidPart::Corner;
        EXPECT_EQ(StretchText(c.shape, right), "corner") << c.shape;
        if (!c.start) continue;
        TRug rug;
        Size(rug, c.shape, 31, 50);
        const TBraidingPlan plan = TakePlan(rug.Value(), rug.View(), TMaterialAssumptions::For(0, 0));
        EXPECT_EQ(StartText(plan).substr(0, std::string(c.start).size()), c.start) << c.shape;
    }
}

// The checks catch a plan whose runs lose loops, change off a series boundary, or miss a colour.
TEST(BraidingPlanChecks, NameWhatIsWrong) {
    TScriptedWindow window;
    TRug rug;
    Size(rug, 1, 40, 40);
    Series(rug, {{10, {kRed, kGrey, kBlue}}, {8, {kRed, kGreen, kBlue}}});
    const TBraidingPlan sound = TakePlan(rug.Value(), rug.View(), TMaterialAssumptions::For(0, 0));
    ASSERT_TRUE(sound.problems.empty());
    ASSERT_EQ(sound.runs.size(), 4u);  // B changes once
    struct Case {
        const char* named;
        std::function<void(TBraidingPlan&)> spoil;
    } cases[] = {
        {"loops drawn", [](TBraidingPlan& p) { p.runs[0].loops -= 1; }},
        {"does not start a series", [](TBraidingPlan& p) { p.runs[2].fromLoop += 3; }},
        {"feet of strip", [](TBraidingPlan& p) { p.runs[1].fabric.colour = kBlue; }},
    };
    for (const Case& c : cases) {
        TBraidingPlan p = sound;
        c.spoil(p);
        Price(p, p.assumptions);
        ASSERT_FALSE(p.problems.empty()) << c.named;
        bool named = false;
        for (const std::string& s : p.problems) named = named || s.find(c.named) != std::string::npos;
        EXPECT_TRUE(named) << c.named << ": " << p.problems.front();
        EXPECT_EQ(ChecksText(p).rfind("Checks failed: ", 0), 0u);
    }
}

TEST(BraidingPlanFormats, CsvHasOneRowPerRunInTheNamedColumns) {
    TScriptedWindow window;
    TRug rug;
    Size(rug, 0, 30, 44);
    Series(rug, {{8, {kRed, kGrey, kBlue}}, {18, {kRed, kGrey, kBlue}}});
    Pattern(*rug.Value().Color->Nodo(1), 1, kTweed, kBlack);
    const TBraidingPlan plan = TakePlan(rug.Value(), rug.View(), TMaterialAssumptions::For(0, 0));
    ASSERT_EQ(plan.error, "");
    const std::string csv = PlanCsv(plan);
    std::vector<std::string> rows;
    for (size_t at = 0, nl; (nl = csv.find('\n', at)) != std::string::npos; at = nl + 1)
        rows.push_back(csv.substr(at, nl - at));
    ASSERT_EQ(rows.size(), plan.runs.size() + 1);
    EXPECT_EQ(rows[0],
              "strand,run,from_loop,to_loop,from_turn,to_turn,series,colour,kind,second_colour,loops,feet,from_inches,"
              "to_inches");
    // B: plain grey for the centre's four turns, then grey tweed with black.
    const TPlanRun& b2 = plan.runs[2];
    ASSERT_EQ(b2.strand, 1);
    ASSERT_EQ(b2.run, 2);
    EXPECT_EQ(rows[2].substr(0, 4), "B,1,");
    EXPECT_NE(rows[2].find(",0,BFBFBF,plain,,"), std::string::npos) << rows[2];
    EXPECT_EQ(rows[3], "B,2," + std::to_string(b2.fromLoop) + "," + std::to_string(b2.toLoop) + "," +
                           std::to_string(b2.fromTurn) + "," + std::to_string(b2.toTurn) + ",1,BFBFBF,tweed,000000," +
                           std::to_string(b2.loops) + "," + PlanFixed(b2.feet, 2) + "," + PlanFixed(b2.fromInches, 2) +
                           "," + PlanFixed(b2.toInches, 2));
    EXPECT_EQ(b2.fromTurn, 5);
}

}  // namespace
