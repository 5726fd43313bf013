// The braiding plan written out as text, CSV and JSON. Numbers are written the same in every
// locale, with a point.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/braiding_plan.h"
#include "model/design_names.h"
#include "model/fabrics.h"
#include "model/text_format.h"

namespace {

using text_format::JsonString;
using text_format::Pad;
using text_format::TUnits;

// The files' colours are RRGGBB, without the hash of the colour names shown to the user.
using text_format::Colour;
constexpr text_format::THex kBare = text_format::THex::Bare;

// A run inside series 3 gives "3", one that goes on from series 3 into series 5 gives "3-5". A
// negative serie marks a multicolour design, which has no series to show, and gives "-".
std::string SeriesText(const TPlanRun& r) {
    if (r.serie < 0) return "-";
    return r.toSerie == r.serie ? std::to_string(r.serie) : std::to_string(r.serie) + "-" + std::to_string(r.toSerie);
}

}  // namespace

// Every fractional number this file writes itself goes through here, so the text, CSV and JSON
// keep the same decimal point whatever the locale.
std::string PlanFixed(double v, int digits) { return text_format::Fixed(v, digits); }

std::string StrandLetter(int strand) {
    // A strand outside 0 to 2 is written as "A", so the result is one letter for whatever number
    // comes in.
    return std::string(1, static_cast<char>('A' + (strand >= 0 && strand <= 2 ? strand : 0)));
}

std::string KindName(int kind) { return text_format::KindWord(kind); }

// Curves and corners are named from the part alone, whatever the shape. Only a straight part goes
// on to look at the shape, because sides are told apart just for shapes whose traits have them.
std::string StretchText(int shape, const TStretch& stretch) {
    switch (stretch.part) {
        case TBraidPart::Curve: return "curve";
        case TBraidPart::Corner: return "corner";
        case TBraidPart::Straight: break;
    }
    const design_names::TShapeTraits* traits = design_names::Shape(shape);
    // An unknown shape has no traits and is treated like one without sides: its straight parts are
    // simply "straight".
    if (!traits || !traits->sides) return "straight";
    static const char* const kSides[] = {"bottom side", "right end", "top side", "left end"};
    // The mask keeps the index inside the four names: side 1 is "right end", and a side of 5 would
    // wrap round to the same name. The order of kSides must follow the numbering of
    // TStretch::side.
    return kSides[stretch.side & 3];
}

std::string FeetAndInches(double inches, TUnits u) { return text_format::TLength{inches}.Tape(u); }

// The order of the tests matters: a design without loops is answered first, then the fringed
// shape, whose braids are all straight, and only then a start of zero layout units, which means
// that the braid turns at once.
std::string StartText(const TBraidingPlan& plan, TUnits u) {
    auto size = [u](double inches) { return text_format::TLength{inches}.Size(u); };
    // In inches the start is given to two decimals, so 24 reads "24.00". In centimetres it goes
    // through the same size formatting as the finished width and length quoted beside it.
    const std::string inches = (u == TUnits::Centimetres ? size(plan.startInches) : PlanFixed(plan.startInches, 2)) +
                               " " + text_format::SizeWord(u);
    if (plan.loops == 0) return "The start of the braid: the design has no loops.";
    const design_names::TShapeTraits* shape = design_names::Shape(plan.shape);
    if (shape && shape->fringed)
        return "The start of the braid: every braid is one straight run of " + inches + " (the finished length).";
    if (plan.startUnits == 0) return "The start of the braid: no straight run; the braid turns from its first loop.";
    // A braider checks the start against the rug's size: the layout lays whole braid widths, so
    // it is the finished size, not the size typed, that gives it.
    return "The start of the braid: a straight run of " + inches + " (the finished length, " +
           size(plan.finishedLength) + ", less the finished width, " + size(plan.finishedWidth) +
           "), then the first turn.";
}

// Relies on a priced plan: the taper comes from the materials estimate, not from the assumptions.
// The empty result for a plan without loops or with an error lets PlanText leave the line out.
std::string EndText(const TBraidingPlan& plan, TUnits u) {
    if (plan.loops == 0 || !plan.error.empty()) return {};
    const double last = plan.census.braidInches;
    std::string out = "The end of the braid: the last loop at " + FeetAndInches(last, u);
    const double taper = plan.materials.taperInches;
    // Without a taper the sentence stops at the last loop; the full stop is added below in both
    // cases.
    if (taper > 0)
        out += ", then " + text_format::TLength{taper}.Size(u) + " " + text_format::SizeWord(u) +
               " more, tapered to blend into the last turn";
    return out + ".";
}

// Runs no check itself but reports what the plan already holds, so the plan must have been priced
// first. An error outranks the problems, since there is then no plan to check. Only the first
// problem is told here; PlanText lists the others.
std::string ChecksText(const TBraidingPlan& plan) {
    if (!plan.error.empty()) return plan.error;
    if (!plan.problems.empty()) return "Checks failed: " + plan.problems.front();
    std::string out =
        "Checks passed: the feet of the runs per fabric equal the materials estimate; the loops of "
        "the runs add up to the " +
        std::to_string(plan.loops) + " loops drawn";
    // The rule about series applies to solid designs only, so a multicolour plan does not claim
    // it.
    if (!plan.multicolour) out += "; every change falls on a strand's first loop of a series";
    return out + ".";
}

namespace {

// The library's name of a fabric alone, or the fabric in words.
std::string ShortName(const TBraidingPlan& plan, const TPlanFabric& fabric) {
    // The library is optional, and a library may lack the fabric. Both cases leave own null and
    // fall back to the fabric in words.
    const TFabric* own = plan.library ? plan.library->Find(fabric) : nullptr;
    return own ? own->name : FabricText(fabric);
}

// A name with a comma, a quote or a line break would split its row, so it is wrapped in quotes and
// each quote inside is doubled: Navy, 2" becomes "Navy, 2""". Other names are written bare.
std::string CsvName(const TBraidingPlan& plan, const TPlanFabric& fabric) {
    const std::string s = ShortName(plan, fabric);
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string PlanFabricName(const TBraidingPlan& plan, const TPlanFabric& fabric) {
    const TFabric* own = plan.library ? plan.library->Find(fabric) : nullptr;
    // The words stay in brackets after the library's name, so the paper still tells which fabric
    // is meant when the reader does not have the library.
    return own ? own->name + " (" + FabricText(fabric) + ")" : FabricText(fabric);
}

std::string PlanText(const TBraidingPlan& plan, TUnits u) {
    std::string out = "Braiding plan: " + plan.title + "\n";
    // A plan with an error has no runs or figures worth printing, so the text ends after the title
    // and the reason.
    if (!plan.error.empty()) return out + plan.error + "\n";
    out += FinishedText(plan.finishedWidth, plan.finishedLength, u) + "\n";
    out += StartText(plan, u) + "\n";
    const std::string end = EndText(plan, u);
    const char* feetTitle = u == TUnits::Centimetres ? "Metres" : "Feet";
    auto strip = [u](double feet) { return text_format::StripIn(feet, u); };
    out += (end.empty() ? "" : end + "\n") + "\n";

    // The fabric column is at least 9 wide and grows to the longest name plus two spaces: a name
    // of 30 characters makes it 32. The heading, the rows and the total all use this width, so it
    // must be known before the first of them is written.
    size_t width = 9;
    for (const TPlanFabricLine& c : plan.fabrics) width = std::max(width, PlanFabricName(plan, c.fabric).size() + 2);
    out +=
        Pad("Fabric", width, false) + Pad("Loops", 10, true) + Pad(feetTitle, 10, true) + Pad("Runs", 7, true) + "\n";
    long long loops = 0;
    double feet = 0;
    for (const TPlanFabricLine& c : plan.fabrics) {
        out += Pad(PlanFabricName(plan, c.fabric), width, false) + Pad(std::to_string(c.loops), 10, true) +
               Pad(PlanFixed(strip(c.feet), 1), 10, true) + Pad(std::to_string(c.runs), 7, true) + "\n";
        loops += c.loops;
        // The total is what the rows shown add up to.
        feet += std::round(strip(c.feet) * 10) / 10;
    }
    // Counted from the runs themselves, while the loops and feet of the total are summed from the
    // fabric lines.
    const int runs = static_cast<int>(plan.runs.size());
    out += Pad("Total", width, false) + Pad(std::to_string(loops), 10, true) + Pad(PlanFixed(feet, 1), 10, true) +
           Pad(std::to_string(runs), 7, true) + "\n\n";

    out += "Changes, in braiding order (the first run of each strand is the fabric it starts with):\n";
    // The widths and the order here must match those of the rows in the loop below; a column
    // changed in one place has to be changed in the other. The series column is dropped from both
    // for a multicolour design.
    out += Pad("Loop", 7, true) + Pad("Turn", 6, true) + Pad("Braid", 12, true) + "  " + Pad("On", 12, false) +
           Pad("Strand", 7, false) + Pad("Run", 5, true) + "  " + Pad("Fabric", 32, false) +
           (plan.multicolour ? "" : Pad("Series", 7, false)) + Pad("To loop", 8, true) + Pad("Turn", 6, true) +
           Pad("Loops", 8, true) + Pad(feetTitle, 9, true) + "\n";
    // The runs are stored strand by strand, but a braider meets them by first loop, so the table
    // follows ChangePoints and not plan.runs.
    for (const TPlanRun* r : ChangePoints(plan)) {
        out += Pad(std::to_string(r->fromLoop), 7, true) + Pad(std::to_string(r->fromTurn), 6, true) +
               Pad(FeetAndInches(r->fromInches, u), 12, true) + "  " +
               Pad(StretchText(plan.shape, r->fromStretch), 12, false) + Pad(StrandLetter(r->strand), 7, false) +
               Pad(std::to_string(r->run), 5, true) + "  " + Pad(PlanFabricName(plan, r->fabric), 32, false) +
               (plan.multicolour ? "" : Pad(SeriesText(*r), 7, false)) + Pad(std::to_string(r->toLoop), 8, true) +
               Pad(std::to_string(r->toTurn), 6, true) + Pad(std::to_string(r->loops), 8, true) +
               Pad(PlanFixed(strip(r->feet), 1), 9, true) + "\n";
    }
    out += "\nAssumptions:\n" + AssumptionsText(plan.assumptions);
    out += "\n" + ChecksText(plan) + "\n";
    // Starts at 1 because ChecksText has already given problem 0 in its sentence.
    for (size_t i = 1; i < plan.problems.size(); ++i) out += "  " + plan.problems[i] + "\n";
    return out;
}

std::string PlanCsv(const TBraidingPlan& plan, TUnits u) {
    using text_format::UnitKey;
    auto strip = [u](double feet) { return text_format::StripIn(feet, u); };
    auto along = [u](double inches) { return text_format::TLength{inches}.In(u); };
    std::string out = "strand,run,from_loop,to_loop,from_turn,to_turn,series,colour,kind,second_colour,loops," +
                      UnitKey("feet", u) + "," + UnitKey("from_inches", u) + "," + UnitKey("to_inches", u);
    // The name column exists only with a library. The test is repeated for each row below, and
    // both must agree or the rows and the header would differ in length.
    out += plan.library ? ",name\n" : "\n";
    // With an error the result is the header line alone, still a valid table with no rows. The
    // reason itself is not in the CSV.
    if (!plan.error.empty()) return out;
    // The 64 characters a row are only an estimate to spare reallocations; longer rows still fit.
    out.reserve(out.size() + plan.runs.size() * 64);
    for (const TPlanRun& r : plan.runs) {
        // The series column holds the series of the run's first loop only, -1 for a multicolour
        // design; the JSON also gives that of the last loop. A plain fabric, kind 0, leaves
        // second_colour empty but keeps its comma, so the columns stay in place.
        out += StrandLetter(r.strand) + "," + std::to_string(r.run) + "," + std::to_string(r.fromLoop) + "," +
               std::to_string(r.toLoop) + "," + std::to_string(r.fromTurn) + "," + std::to_string(r.toTurn) + "," +
               std::to_string(r.serie) + "," + Colour(r.fabric.colour, kBare) + "," + KindName(r.fabric.kind) + "," +
               (r.fabric.kind == 0 ? std::string() : Colour(r.fabric.second, kBare)) + "," + std::to_string(r.loops) +
               "," + PlanFixed(strip(r.feet), 2) + "," + PlanFixed(along(r.fromInches), 2) + "," +
               PlanFixed(along(r.toInches), 2);
        if (plan.library) out += "," + CsvName(plan, r.fabric);
        out += "\n";
    }
    return out;
}

// Unlike the text and the CSV, an error does not cut the output short: it is added as a key and
// all the other keys follow. A reader should look at "error" or at "passed" before using the
// figures.
std::string PlanJson(const TBraidingPlan& plan, TUnits u) {
    const TMaterialAssumptions& a = plan.assumptions;
    // Gives the quoted key with its colon and space, renamed for the unit. Each value written
    // after it must be converted with the same u, through strip for feet of strip or along for
    // inches of braid.
    auto key = [u](const char* k) { return "\"" + text_format::UnitKey(k, u) + "\": "; };
    auto strip = [u](double feet) { return text_format::StripIn(feet, u); };
    auto along = [u](double inches) { return text_format::TLength{inches}.In(u); };
    std::string out = "{\n";
    out += "  \"title\": " + JsonString(plan.title) + ",\n";
    if (!plan.error.empty()) out += "  \"error\": " + JsonString(plan.error) + ",\n";
    out += "  \"multicolour\": " + std::string(plan.multicolour ? "true" : "false") + ",\n";
    out += "  \"loops\": " + std::to_string(plan.loops) + ",\n";
    out += "  " + FinishedJson(plan.finishedWidth, plan.finishedLength, u) + ",\n";
    out += "  " + key("start_inches") + PlanFixed(along(plan.startInches), 4) + ",\n";
    out += "  " + key("braid_inches") + PlanFixed(along(plan.census.braidInches), 2) + ",\n";
    // The assumptions are written as they stand under fixed names, so taper_inches stays in inches
    // even when the rest of the document is in centimetres.
    out += "  \"assumptions\": {\"take_up\": " + PlanFixed(a.takeUp, 4) +
           ", \"strip_length\": " + PlanFixed(a.stripLength, 4) +
           ", \"join_allowance\": " + PlanFixed(a.joinAllowance, 4) +
           ", \"taper_inches\": " + PlanFixed(a.taperInches, 4) + "},\n";
    out += "  \"fabrics\": [";
    for (size_t i = 0; i < plan.fabrics.size(); ++i) {
        const TPlanFabricLine& c = plan.fabrics[i];
        out += std::string(i ? ",\n    " : "\n    ") + "{\"fabric\": " + JsonString(FabricText(c.fabric)) +
               (plan.library ? ", \"name\": " + JsonString(ShortName(plan, c.fabric)) : std::string()) +
               ", \"colour\": \"" + Colour(c.fabric.colour, kBare) + "\", \"kind\": \"" + KindName(c.fabric.kind) +
               "\", \"second_colour\": " +
               (c.fabric.kind == 0 ? std::string("null") : "\"" + Colour(c.fabric.second, kBare) + "\"") +
               ", \"loops\": " + std::to_string(c.loops) + ", " + key("braid_inches") +
               PlanFixed(along(c.braidInches), 2) + ", " + key("feet") + PlanFixed(strip(c.feet), 3) +
               ", \"runs\": " + std::to_string(c.runs) + "}";
    }
    // Without fabrics the bracket closes on the same line, giving an empty array.
    out += plan.fabrics.empty() ? "],\n" : "\n  ],\n";
    out += "  \"strands\": [";
    // All three strands are written, even one without runs, so a reader can count on three
    // entries. Each pass picks its own strand's runs out of the whole list.
    for (int s = 0; s < 3; ++s) {
        out += std::string(s ? ",\n    " : "\n    ") + "{\"strand\": \"" + StrandLetter(s) + "\", \"runs\": [";
        // The separator cannot be chosen by index, since runs of other strands are skipped; the
        // flag marks the first run really written for this strand.
        bool first = true;
        for (const TPlanRun& r : plan.runs) {
            if (r.strand != s) continue;
            out += std::string(first ? "\n      " : ",\n      ") + "{\"run\": " + std::to_string(r.run) +
                   ", \"from_loop\": " + std::to_string(r.fromLoop) + ", \"to_loop\": " + std::to_string(r.toLoop) +
                   ", \"from_turn\": " + std::to_string(r.fromTurn) + ", \"to_turn\": " + std::to_string(r.toTurn) +
                   ", \"series\": " + std::to_string(r.serie) + ", \"to_series\": " + std::to_string(r.toSerie) +
                   ", \"colour\": \"" + Colour(r.fabric.colour, kBare) + "\", \"kind\": \"" + KindName(r.fabric.kind) +
                   "\", \"second_colour\": " +
                   (r.fabric.kind == 0 ? std::string("null") : "\"" + Colour(r.fabric.second, kBare) + "\"") +
                   ", \"loops\": " + std::to_string(r.loops) + ", " + key("feet") + PlanFixed(strip(r.feet), 3) +
                   ", \"on\": " + JsonString(StretchText(plan.shape, r.fromStretch)) + ", " + key("from_inches") +
                   PlanFixed(along(r.fromInches), 2) + ", " + key("to_inches") + PlanFixed(along(r.toInches), 2) + "}";
            first = false;
        }
        out += first ? "]}" : "\n    ]}";
    }
    out += "\n  ],\n";
    // An error counts as not passed even when the list of problems is empty, as it may be when the
    // plan was never checked.
    out += "  \"checks\": {\"passed\": " + std::string(plan.error.empty() && plan.problems.empty() ? "true" : "false") +
           ", \"problems\": [";
    for (size_t i = 0; i < plan.problems.size(); ++i) out += (i ? ", " : "") + JsonString(plan.problems[i]);
    out += "]}\n}\n";
    return out;
}
