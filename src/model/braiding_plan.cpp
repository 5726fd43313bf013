// The braiding plan: a sink of the census's walk of the layout that follows each strand loop by
// loop and starts a new run only where its fabric changes.
#include "model/braiding_plan.h"

#include <algorithm>
#include <cmath>

#include "color/loop_colourer.h"
#include "geometry/braid.h"
#include "geometry/layout_engine.h"
#include "model/rug.h"

namespace {

// Follows the three strands. A loop whose series and series strand are those of its strand's
// previous loop is in the same fabric, so the fabric is looked up only where they change.
class TPlanSink final : public TColouredLoopSink {
public:
    // Which colour list is searched depends on plan.multicolour, so that flag must be set before
    // the sink is built. The sink keeps a reference to the plan, which must outlive it.
    TPlanSink(TRug& rug, TBraidingPlan& plan)
        : plan_(plan),
          list_(plan.multicolour ? static_cast<TObjetoColor*>(rug.Multi.get()) : rug.Color.get()) {
        for (auto& runs : strands) runs.reserve(64);
    }

    void Loop(int32_t placa, int vuelta, const TLoopColour& c) override {
        const int s = c.strand >= 0 && c.strand <= 2 ? c.strand : 0;
        TOpen& open = open_[s];
        std::vector<TPlanRun>& runs = strands[s];
        if (!open.any || c.serie != open.serie) {
            // Recorded even when the fabric turns out the same, because this marks the start of a
            // series and not of a run; CheckPlan looks run starts up here.
            if (!plan_.multicolour) plan_.seriesEntries.emplace_back(s, placa);
            const TPlanFabric f = Fabric(c, s);
            // Two series with the same colour and pattern share one run: going from series 1 to an
            // equal series 2 pushes nothing, and the run ends with serie 1 and toSerie 2.
            // runs.back() exists here because open.any is set only after a first run has been
            // pushed.
            if (!open.any || !(f == runs.back().fabric)) {
                TPlanRun r;
                r.strand = s;
                r.run = static_cast<int>(runs.size()) + 1;
                r.fromLoop = placa;
                r.fromTurn = vuelta;
                r.serie = plan_.multicolour ? -1 : c.serie;
                r.fabric = f;
                runs.push_back(r);
            }
            open.any = true;
            open.serie = c.serie;
        }
        TPlanRun& r = runs.back();
        r.toLoop = placa;
        r.toTurn = vuelta;
        if (!plan_.multicolour) r.toSerie = c.serie;
        ++r.loops;
    }

    std::vector<TPlanRun> strands[3];

private:
    // The series of a strand's previous loop. The flag any is needed because serie starts at 0,
    // which alone would not tell a strand not yet begun from one in series 0.
    struct TOpen {
        bool any = false;
        int serie = 0;
    };

    // A strand with a pattern but no second colour is drawn and counted as plain.
    TPlanFabric Fabric(const TLoopColour& c, int strand) {
        TPlanFabric f;
        f.colour = c.colour;
        if (c.kind == 0) return f;
        // A multicolour loop takes its colour from entry 0 of its table colour whatever the
        // strand, so its second colour is looked up there too.
        const TColor* second = Second(c.serie, plan_.multicolour ? 0 : strand);
        if (!second) return f;
        f.kind = c.kind == 1 ? 1 : 2;
        f.second = *second;
        return f;
    }

    const TColor* Second(int serie, int strand) {
        TObjetoColor* node = list_ ? list_->Nodo(serie) : nullptr;
        return node && node->tweed[strand] ? &*node->tweed[strand] : nullptr;
    }

    TBraidingPlan& plan_;
    TObjetoColor* list_;
    TOpen open_[3];
};

// Relative tolerance, with a floor of 1e-9 for values below 1: at 2000 feet the two may differ by
// 0.000002. Sums built up in a different order need not agree to the last bit.
bool Close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

std::string Loops(long long n) { return std::to_string(n) + (n == 1 ? " loop" : " loops"); }

}  // namespace

TBraidingPlan TakePlan(TRug& rug, const TMaterialAssumptions& a) {
    TBraidingPlan plan;
    plan.multicolour = rug.Rug.coloring == 1;
    plan.shape = rug.Rug.shape;
    TLayoutEngine engine;
    TPlanSink sink(rug, plan);
    // This one walk fills both the census and, through the sink, the runs and series entries;
    // FirstStraightRun is read from the same engine afterwards.
    plan.census = TakeCensus(rug, engine, &sink);
    plan.title = MaterialsTitle(rug.Rug, plan.census);
    plan.loops = plan.census.loops;
    plan.error = plan.census.error;
    if (plan.error.empty()) {
        for (auto& runs : sink.strands) plan.runs.insert(plan.runs.end(), runs.begin(), runs.end());
        plan.startUnits = plan.loops > 0 ? engine.FirstStraightRun() : 0;
        // One braid width is 50 units, so 125 units are 2.5 widths; dividing by 50.0 keeps the
        // fraction.
        plan.startInches = plan.startUnits / 50.0 * braid::Width(rug.Rug.design);
        // Entries arrive in loop order with the strands mixed; the binary search in CheckPlan
        // needs them ordered by strand, then loop.
        std::sort(plan.seriesEntries.begin(), plan.seriesEntries.end());
    } else {
        // The sink writes entries straight into the plan, so a failed walk must drop them; its
        // runs were never copied over.
        plan.seriesEntries.clear();
    }
    Price(plan, a);
    return plan;
}

// The pointers lead into plan.runs and hold only while that vector is neither resized nor
// destroyed.
std::vector<const TPlanRun*> ChangePoints(const TBraidingPlan& plan) {
    std::vector<const TPlanRun*> out;
    out.reserve(plan.runs.size());
    for (const TPlanRun& r : plan.runs) out.push_back(&r);
    std::stable_sort(out.begin(), out.end(),
                     [](const TPlanRun* x, const TPlanRun* y) { return x->fromLoop < y->fromLoop; });
    return out;
}

void Price(TBraidingPlan& plan, const TMaterialAssumptions& a) {
    plan.assumptions = a;
    plan.materials = Estimate(plan.census, a);
    // Pricing can be repeated on one plan, so the totals start empty; otherwise a second call
    // would add to the first.
    plan.colours.clear();
    plan.problems.clear();
    // A census error stays in plan.error, while an error from the assumptions is replaced below,
    // so pricing again with good ones clears it.
    if (!plan.census.error.empty()) return;
    plan.error = plan.materials.error;
    if (!plan.error.empty()) return;

    // The colours in the order the braid takes them up, each with its share of every run.
    auto colour = [&plan](TColor c) -> TPlanColour& {
        for (TPlanColour& k : plan.colours)
            if (k.colour == c) return k;
        plan.colours.push_back(TPlanColour{c, 0, 0, 0});
        return plan.colours.back();
    };
    for (TPlanRun& r : plan.runs) r.feet = StripFeet(static_cast<double>(r.loops), a);
    for (const TPlanRun* r : ChangePoints(plan)) {
        const double share = SecondColourShare(r->fabric.kind);
        const double loops = static_cast<double>(r->loops);
        TPlanColour& first = colour(r->fabric.colour);
        // A run's loops are split between its two colours: with a share of 0.25, 40 loops count as
        // 30 and 10.
        first.loops += loops * (1 - share);
        first.feet += StripFeet(loops * (1 - share), a);
        ++first.runs;
        if (r->fabric.kind != 0) {
            // This call may grow plan.colours and leave the reference first dangling, so first
            // must be finished with before it.
            TPlanColour& second = colour(r->fabric.second);
            second.loops += loops * share;
            second.feet += StripFeet(loops * share, a);
            // A pattern of one colour twice adds both shares to the same entry but counts as a
            // single run.
            if (!(r->fabric.second == r->fabric.colour)) ++second.runs;
        }
    }
    plan.problems = CheckPlan(plan);
}

std::vector<std::string> CheckPlan(const TBraidingPlan& plan) {
    std::vector<std::string> out;
    if (!plan.error.empty()) return out;
    for (const TMaterialLine& m : plan.materials.colours) {
        const auto it = std::find_if(plan.colours.begin(), plan.colours.end(),
                                     [&m](const TPlanColour& k) { return k.colour == m.colour; });
        // A colour the runs lack counts as 0 feet, so it is reported unless its estimate is
        // practically 0 as well.
        const double feet = it == plan.colours.end() ? 0 : it->feet;
        if (!Close(feet, m.feet))
            out.push_back("The runs in " + ColourHex(m.colour) + " take " + PlanFixed(feet, 2) +
                          " feet of strip, the materials estimate " + PlanFixed(m.feet, 2) + ".");
    }
    // The loop above goes through the estimate's colours only, so a colour found only in the runs
    // has to be looked for from this side.
    for (const TPlanColour& k : plan.colours) {
        const bool estimated = std::any_of(plan.materials.colours.begin(), plan.materials.colours.end(),
                                           [&k](const TMaterialLine& m) { return m.colour == k.colour; });
        if (!estimated) out.push_back("The runs use " + ColourHex(k.colour) + ", which the materials estimate has not.");
    }
    long long loops = 0;
    for (const TPlanRun& r : plan.runs) loops += r.loops;
    if (loops != plan.loops)
        out.push_back("The runs hold " + Loops(loops) + "; the design has " + Loops(plan.loops) + " drawn.");
    if (!plan.multicolour) {
        for (const TPlanRun& r : plan.runs) {
            // A strand's first run is its start, not a change of fabric.
            if (r.run == 1) continue;
            const bool entry = std::binary_search(plan.seriesEntries.begin(), plan.seriesEntries.end(),
                                                  std::make_pair(r.strand, r.fromLoop));
            if (!entry)
                out.push_back("Strand " + StrandLetter(r.strand) + " changes at loop " + std::to_string(r.fromLoop) +
                              ", which does not start a series.");
        }
    }
    return out;
}
