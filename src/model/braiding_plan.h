// The braiding plan: for each of the three strands, its runs of one fabric in braiding order, with
// the loops, turns and feet of strip each takes and where the next fabric is joined on.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/materials.h"
#include "platform/types.h"

class TDesign;
struct TLayoutView;

// What a strand is made of.
using TPlanFabric = TFabricIdentity;

// Consecutive loops of one strand in one fabric. A strand that keeps its fabric across a series
// boundary or across rows of the multicolour table keeps its run.
struct TPlanRun {
    int strand = 0;                    // 0 to 2: strands A, B and C
    int run = 0;                       // 1, 2, ... along the strand
    int32_t fromLoop = 0, toLoop = 0;  // loop numbers (placa) of its first and last loop
    int fromTurn = 0, toTurn = 0;      // turns (vuelta) of its first and last loop
    int serie = -1;                    // series of its first loop; -1 for a multicolour design
    int toSerie = -1;                  // series of its last loop; -1 for a multicolour design
    TPlanFabric fabric;
    long long loops = 0;
    double braidInches = 0;  // of braid along its centre line that its loops take
    double fromInches = 0,
           toInches = 0;        // the braid's length from its start to the run's first loop, and past its last
    double loopsEndInches = 0;  // past its last loop, without the tapered end
    double taperInches = 0;     // the tapered end of the braid, on a strand's last run
    TStretch fromStretch;       // where on its turn the run's first loop lies
    double feet = 0;            // of strip as cut, joins included
};

// One fabric of the plan: its loops, the braid and feet of strip they take, and the runs it is
// braided in.
struct TPlanFabricLine {
    TPlanFabric fabric;
    long long loops = 0;
    double braidInches = 0;
    double feet = 0;
    int runs = 0;
};

class TFabricLibrary;

struct TBraidingPlan {
    std::string title;  // the design's data in one line, as the materials table names it
    int shape = 0;      // of the design record: 0 oval, 1 round, 2 rectangular, 3 fringed
    bool multicolour = false;
    long long loops = 0;                           // loops drawn
    std::vector<TPlanRun> runs;                    // strand A's runs, then B's, then C's, each in braiding order
    std::vector<TPlanFabricLine> fabrics;          // in the order the braid first takes them up
    int startUnits = 0;                            // the braid's first straight run in layout units
    double startInches = 0;                        // the same in inches
    double finishedWidth = 0, finishedLength = 0;  // inches, as the layout lays the design
    // Where a strand first takes a loop of a series that is not the series of its previous loop:
    // the only loops where a solid design may change a strand's fabric.
    std::vector<std::pair<int, int32_t>> seriesEntries;  // (strand, loop)

    TCensus census;  // taken on the same walk of the layout
    TMaterialAssumptions assumptions;
    TMaterials materials;               // the estimate of the same assumptions
    std::vector<std::string> problems;  // the checks the plan fails; empty when it passes them all
    std::string error;                  // why there is no plan (the design or the assumptions); empty when sound
    // The library the papers name the fabrics from, or none; not owned.
    const TFabricLibrary* library = nullptr;
};

// A fabric as the plan's papers name it: "Navy flannel (#00007F)" when the plan's library has
// it, else the fabric in words.
std::string PlanFabricName(const TBraidingPlan& plan, const TPlanFabric& fabric);

// Lays the design out once in the view on an engine of its own and takes its runs and census,
// which are the same in every view; nothing of the caller's is written. Then prices the plan with
// the assumptions.
TBraidingPlan TakePlan(const TDesign& design, const TLayoutView& view, const TMaterialAssumptions& a,
                       text_format::TUnits u = text_format::TUnits::Inches);

// Works the feet of every run and colour and the materials estimate out again for other
// assumptions, and checks the plan against them.
void Price(TBraidingPlan& plan, const TMaterialAssumptions& a);

// The runs in the order they start in the braid (by their first loop): the first three are the
// fabrics each strand starts with, every later one a change to be made.
std::vector<const TPlanRun*> ChangePoints(const TBraidingPlan& plan);

// The checks: the feet of the runs per fabric equal the estimate's, the loops of the runs add up
// to the loops drawn, and every change of a solid design falls on a strand's first loop of a
// series. Each failure is one sentence.
std::vector<std::string> CheckPlan(const TBraidingPlan& plan);

// "A", "B" or "C".
std::string StrandLetter(int strand);
// "plain", "tweed" or "plaid".
std::string KindName(int kind);
// Where on its turn a stretch lies, in a braider's words: "straight" or "curve", and for a
// rectangle "bottom side", "right end", "top side", "left end" or "corner".
std::string StretchText(int shape, const TStretch& stretch);
// A length of braid from its start as a braider measures it with a tape: "7 ft 6 in" to the
// nearest inch, or "229 cm".
std::string FeetAndInches(double inches, text_format::TUnits u = text_format::TUnits::Inches);
// What the plan says of the start of the braid, in one sentence.
std::string StartText(const TBraidingPlan& plan, text_format::TUnits u = text_format::TUnits::Inches);
// What it says of the end: where the last loop falls and the tapered end; empty without loops.
std::string EndText(const TBraidingPlan& plan, text_format::TUnits u = text_format::TUnits::Inches);
// The checks in one sentence: what was checked and that it holds, or the first failure.
std::string ChecksText(const TBraidingPlan& plan);

// The plan as text, as CSV (one row per run:
// strand,run,from_loop,to_loop,from_turn,to_turn,series,colour,kind,second_colour,loops,feet,
// from_inches,to_inches)
// and as JSON.
// In centimetres: lengths in cm, strip in metres, the columns and keys named by their unit.
std::string PlanText(const TBraidingPlan& plan, text_format::TUnits u = text_format::TUnits::Inches);
std::string PlanCsv(const TBraidingPlan& plan, text_format::TUnits u = text_format::TUnits::Inches);
std::string PlanJson(const TBraidingPlan& plan, text_format::TUnits u = text_format::TUnits::Inches);
// A number with a fixed count of decimals, the same in every locale.
std::string PlanFixed(double v, int digits);
