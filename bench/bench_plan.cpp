// Speed of the braiding plan of the largest multicolour design: the oval of 250 by 413.8 inches,
// 119,972 loops in all 4,999 rows of the table. The goal is under 200 ms for the plan.
#include <memory>

#include "bench_designs.h"
#include "bench_main.h"
#include "color/multi_color.h"
#include "color/random.h"
#include "model/braiding_plan.h"
#include "model/rug.h"
#include "scripted_window.h"

namespace {

// The walk of the layout, the runs, the census and the estimate, priced and checked.
void BM_PlanOfLargestDesign(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    const TMaterialAssumptions a = TMaterialAssumptions::For(0, 0);
    size_t runs = 0;
    for (auto _ : state) {
        const TBraidingPlan plan = TakePlan(rug->Value(), rug->View(), a);
        runs = plan.runs.size();
        benchmark::DoNotOptimize(plan.runs.data());
    }
    state.counters["runs"] = static_cast<double>(runs);
    state.SetItemsProcessed(state.iterations() * (rug->TotalPlacas() - 2));
    state.SetLabel("loops");
}
BENCHMARK(BM_PlanOfLargestDesign)->Unit(benchmark::kMillisecond);

// Pricing again for edited assumptions, as the dialog does at every keystroke.
void BM_PriceLargestPlan(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    TBraidingPlan plan = TakePlan(rug->Value(), rug->View(), TMaterialAssumptions::For(0, 0));
    TMaterialAssumptions a = plan.assumptions;
    for (auto _ : state) {
        a.takeUp = a.takeUp == 2.0 ? 2.1 : 2.0;
        Price(plan, a);
        benchmark::DoNotOptimize(plan.fabrics.data());
    }
}
BENCHMARK(BM_PriceLargestPlan)->Unit(benchmark::kMillisecond);

// The CSV of that plan, one row per run.
void BM_CsvOfLargestPlan(benchmark::State& state) {
    TScriptedWindow win;
    auto rug = LargestMulticolour(win, state);
    if (!rug) return;
    const TBraidingPlan plan = TakePlan(rug->Value(), rug->View(), TMaterialAssumptions::For(0, 0));
    for (auto _ : state) benchmark::DoNotOptimize(PlanCsv(plan).size());
}
BENCHMARK(BM_CsvOfLargestPlan)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
