// The braiding plan: a sink of the census's walk of the layout that follows each strand loop by
// loop and starts a new run only where its fabric changes.
#include "model/braiding_plan.h"

#include <algorithm>
#include <cmath>

#include "color/loop_colourer.h"
#include "geometry/braid.h"
#include "geometry/layout_engine.h"
#include "model/design.h"

namespace {

// Follows the three strands. A loop whose series and series strand are those of its strand's
// previous loop is in the same fabric, so the fabric is looked up only where they change.
class TPlanSink final : public TColouredLoopSink {
public:
    // The series nodes come from the multicolour table or the colour list, whichever the design is
    // drawn with. The sink keeps a bare pointer to them, so the design must outlive it.
    TPlanSink(const TDesign& design, TBraidingPlan& plan)
        : plan_(plan),
          list_(plan.multicolour ? static_cast<const TObjetoColor*>(design.Multi.get()) : design.Color.get()) {
        for (auto& runs : strands) runs.reserve(64);
    }

    // Takes the loops in laying order. The strand's open run is the last in its list; a loop
    // either extends it or, when its fabric differs, closes it by adding another behind it.
    void Loop(int32_t placa, int vuelta, const TLoopColour& c, const TLoopPlace& place) override {
        const int s = c.strand >= 0 && c.strand <= 2 ? c.strand : 0;
        TOpen& open = open_[s];
        std::vector<TPlanRun>& runs = strands[s];
        if (!open.any || c.serie != open.serie) {
            // Noted even where the new series brings the same fabric and no run starts. If series
            // 1 and 2 give a strand the same plain red, the entry is recorded and the run goes on.
            // CheckPlan later looks for run starts among these entries.
            if (!plan_.multicolour) plan_.seriesEntries.emplace_back(s, placa);
            const TPlanFabric f = Fabric(c, s);
            // The test of open.any comes first because runs is empty until the strand's first
            // loop, and back() needs an element.
            if (!open.any || !(f == runs.back().fabric)) {
                TPlanRun r;
                r.strand = s;
                r.run = static_cast<int>(runs.size()) + 1;
                r.fromLoop = placa;
                r.fromTurn = vuelta;
                r.fromInches = place.fromInches;
                r.fromStretch = place.stretch;
                r.serie = plan_.multicolour ? -1 : c.serie;
                r.fabric = f;
                runs.push_back(r);
            }
            open.any = true;
            open.serie = c.serie;
        }
        // Taken after the possible push_back, which may move the runs. There is a run by now,
        // since a strand's first loop starts one.
        TPlanRun& r = runs.back();
        r.toLoop = placa;
        r.toTurn = vuelta;
        if (!plan_.multicolour) r.toSerie = c.serie;
        ++r.loops;
        r.braidInches += place.inches;
        r.loopsEndInches = r.toInches = place.fromInches + place.inches;
    }

    std::vector<TPlanRun> strands[3];

private:
    struct TOpen {
        bool any = false;
        int serie = 0;
    };

    // A strand with a pattern but no second colour is drawn and counted as plain.
    TPlanFabric Fabric(const TLoopColour& c, int strand) {
        TPlanFabric f;
        f.colour = c.colour;
        if (c.kind == 0) return f;
        // A multicolour loop is drawn with colour 0 of its table entry, whichever strand it lies
        // on, so its second colour is looked up at 0 too.
        const TColor* second = Second(c.serie, plan_.multicolour ? 0 : strand);
        if (!second) return f;
        f.kind = c.kind == 1 ? 1 : 2;
        f.second = *second;
        return f;
    }

    // Returns a pointer into the node, or null when there is no list, no such node or no second
    // colour for the strand.
    const TColor* Second(int serie, int strand) {
        const TObjetoColor* node = list_ ? list_->Nodo(serie) : nullptr;
        return node && node->tweed[strand] ? &*node->tweed[strand] : nullptr;
    }

    TBraidingPlan& plan_;
    const TObjetoColor* list_;
    TOpen open_[3];
};

// The tolerance is relative above 1 and absolute below it: 2000 may differ by 2e-6, 0.5 by 1e-9.
bool Close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

std::string Loops(long long n) { return std::to_string(n) + (n == 1 ? " loop" : " loops"); }

}  // namespace

TBraidingPlan TakePlan(const TDesign& design, const TLayoutView& view, const TMaterialAssumptions& a,
                       text_format::TUnits u) {
    TBraidingPlan plan;
    plan.multicolour = design.Rug.coloring == 1;
    plan.shape = design.Rug.shape;
    TLayoutEngine engine;
    TPlanSink sink(design, plan);
    plan.census = TakeCensus(design, view, engine, &sink);
    plan.title = MaterialsTitle(design.Rug, plan.census, u);
    plan.finishedWidth = plan.census.finishedWidth;
    plan.finishedLength = plan.census.finishedLength;
    plan.loops = plan.census.loops;
    plan.error = plan.census.error;
    if (plan.error.empty()) {
        // The runs are joined strand by strand, 0 then 1 then 2. Price finds a strand's last run
        // by this grouping.
        for (auto& runs : sink.strands) plan.runs.insert(plan.runs.end(), runs.begin(), runs.end());
        plan.startUnits = plan.loops > 0 ? engine.FirstStraightRun() : 0;
        // A braid width is 50 layout units, so a start of 500 units is 10 widths.
        plan.startInches = plan.startUnits / 50.0 * braid::Width(design.Rug.design);
        // Sorted by strand, then loop, as the binary search in CheckPlan needs.
        std::sort(plan.seriesEntries.begin(), plan.seriesEntries.end());
    } else {
        plan.seriesEntries.clear();
    }
    Price(plan, a);
    return plan;
}

// The pointers lead into plan.runs and hold until that vector is changed.
std::vector<const TPlanRun*> ChangePoints(const TBraidingPlan& plan) {
    std::vector<const TPlanRun*> out;
    out.reserve(plan.runs.size());
    for (const TPlanRun& r : plan.runs) out.push_back(&r);
    std::stable_sort(out.begin(), out.end(),
                     [](const TPlanRun* x, const TPlanRun* y) { return x->fromLoop < y->fromLoop; });
    return out;
}

// Can be run again with other assumptions: it works from the census and the loop totals of the
// runs, which it leaves alone. A census error stays in plan.error, while an estimate's error is
// replaced by the result of the new estimate.
void Price(TBraidingPlan& plan, const TMaterialAssumptions& a) {
    plan.assumptions = a;
    plan.materials = Estimate(plan.census, a);
    plan.fabrics.clear();
    plan.problems.clear();
    if (!plan.census.error.empty()) return;
    plan.error = plan.materials.error;
    if (!plan.error.empty()) return;

    // The fabrics in the order the braid takes them up.
    auto fabric = [&plan](const TPlanFabric& f) -> TPlanFabricLine& {
        // The reference returned holds until the next new fabric is added, which may move the
        // lines.
        for (TPlanFabricLine& k : plan.fabrics)
            if (k.fabric == f) return k;
        plan.fabrics.push_back(TPlanFabricLine{f, 0, 0, 0, 0});
        return plan.fabrics.back();
    };
    // Each strand's last run goes on through the tapered end, as the estimate has it.
    const bool tapered = !plan.census.endFabrics.empty() && a.taperInches > 0;
    for (size_t i = 0; i < plan.runs.size(); ++i) {
        TPlanRun& r = plan.runs[i];
        // With runs of strands 0, 0, 1, 2, the second, third and fourth are last.
        const bool last = i + 1 == plan.runs.size() || plan.runs[i + 1].strand != r.strand;
        r.taperInches = tapered && last ? a.taperInches : 0;
        // Built from loopsEndInches, not from toInches itself, so pricing again does not add the
        // taper twice.
        r.toInches = r.loopsEndInches + r.taperInches;
        // The taper counts in full towards the run's length but by a third towards its strip: a
        // 6-inch taper moves the end by 6 inches and adds 2 inches of braid.
        r.feet = StripFeet(r.braidInches + r.taperInches / 3, a);
    }
    // plan.runs is grouped by strand, so the walk goes by first loop to list the fabrics in
    // braiding order.
    for (const TPlanRun* r : ChangePoints(plan)) {
        TPlanFabricLine& k = fabric(r->fabric);
        k.loops += r->loops;
        k.braidInches += r->braidInches + r->taperInches / 3;
        ++k.runs;
    }
    for (TPlanFabricLine& k : plan.fabrics) k.feet = StripFeet(k.braidInches, a);
    plan.problems = CheckPlan(plan);
}

std::vector<std::string> CheckPlan(const TBraidingPlan& plan) {
    std::vector<std::string> out;
    if (!plan.error.empty()) return out;
    for (const TMaterialLine& m : plan.materials.fabrics) {
        const auto it = std::find_if(plan.fabrics.begin(), plan.fabrics.end(),
                                     [&m](const TPlanFabricLine& k) { return k.fabric == m.fabric; });
        // A fabric that the estimate has and the runs lack counts as 0 feet, so it is reported
        // unless its estimate is practically zero.
        const double feet = it == plan.fabrics.end() ? 0 : it->feet;
        if (!Close(feet, m.feet))
            out.push_back("The runs in " + FabricText(m.fabric) + " take " + PlanFixed(feet, 2) +
                          " feet of strip, the materials estimate " + PlanFixed(m.feet, 2) + ".");
    }
    // The other direction: the loop above goes through the estimate's fabrics and cannot notice
    // one that is found in the runs alone.
    for (const TPlanFabricLine& k : plan.fabrics) {
        const bool estimated = std::any_of(plan.materials.fabrics.begin(), plan.materials.fabrics.end(),
                                           [&k](const TMaterialLine& m) { return m.fabric == k.fabric; });
        if (!estimated)
            out.push_back("The runs use " + FabricText(k.fabric) + ", which the materials estimate has not.");
    }
    long long loops = 0;
    for (const TPlanRun& r : plan.runs) loops += r.loops;
    if (loops != plan.loops)
        out.push_back("The runs hold " + Loops(loops) + "; the design has " + Loops(plan.loops) + " drawn.");
    if (!plan.multicolour) {
        for (const TPlanRun& r : plan.runs) {
            // A strand's first run is its start, not a change.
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
