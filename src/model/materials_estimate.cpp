// The estimate of strip, fabric and weight from a census, and the rule of thumb to compare it with.
#include <cmath>

#include "geometry/braid.h"
#include "model/design_names.h"
#include "model/materials.h"

TMaterialAssumptions TMaterialAssumptions::For(int design, int material) {
    TMaterialAssumptions a;
    a.pitch = braid::Pitch(design);
    // Folded in four (raw edges to the middle, then in half), a strip makes a strand a quarter of
    // its cut width, and a braid lies about two strands across: so the cut width is about twice
    // the braid width. With the same proportions for every braid, a square foot takes the same
    // fabric whatever the product.
    a.stripWidth = 2 * braid::Width(design);
    a.wool = material == 0;
    return a;
}

namespace {

bool Positive(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

std::string TMaterialAssumptions::Check() const {
    if (!Positive(pitch)) return "The loop pitch must be a number above 0.";
    if (!Positive(takeUp)) return "The take-up must be a number above 0.";
    if (!Positive(stripWidth)) return "The strip width must be a number above 0.";
    if (!Positive(fabricWidth)) return "The fabric width must be a number above 0.";
    if (stripWidth > fabricWidth) return "The strip width must not be more than the fabric width.";
    if (!Positive(stripLength)) return "The strip length must be a number above 0.";
    if (!std::isfinite(joinAllowance) || joinAllowance < 0) return "The joining allowance must be 0 or more.";
    if (joinAllowance >= stripLength) return "The joining allowance must be less than the strip length.";
    if (wool && (!std::isfinite(woolOunces) || woolOunces < 0)) return "The weight per yard must be 0 or more.";
    return {};
}

int TMaterialAssumptions::StripsAcross() const {
    if (!Positive(stripWidth) || !Positive(fabricWidth)) return 0;
    // A strip that only just fits counts whole: 54 / 2.7 gives 20, not 19, despite rounding.
    return static_cast<int>(std::floor(fabricWidth / stripWidth + 1e-9));
}

namespace {

// Inches of strip as cut for a number of loops: every strip loses its joining allowance, so the
// strip cut is longer than the strip braided.
double CutInches(double loops, const TMaterialAssumptions& a) {
    const double braided = loops * a.StripPerLoop();
    return braided * a.stripLength / (a.stripLength - a.joinAllowance);
}

}  // namespace

double StripFeet(double loops, const TMaterialAssumptions& a) { return CutInches(loops, a) / 12; }

namespace {

// Strip, fabric and weight for a number of loops.
TMaterialLine Line(TColor colour, double loops, const TMaterialAssumptions& a) {
    TMaterialLine m;
    m.colour = colour;
    m.loops = loops;
    const double cut = CutInches(loops, a);
    m.feet = cut / 12;
    m.strips = static_cast<int>(std::ceil(cut / a.stripLength - 1e-9));
    // A yard of fabric, strips cut along it side by side, gives StripsAcross() yards of strip;
    // what is left at the selvedge is waste.
    m.yards = cut / 36 / a.StripsAcross();
    m.pounds = a.wool ? m.yards * a.woolOunces / 16 : 0;
    return m;
}

}  // namespace

TMaterials Estimate(const TCensus& census, const TMaterialAssumptions& a) {
    TMaterials m;
    m.area = census.area;
    m.ruleOfThumbYards = census.area / 144;
    m.error = census.error.empty() ? a.Check() : census.error;
    if (!m.error.empty()) return m;

    std::vector<std::pair<TColor, double>> byColour;
    for (const TCensusLine& l : census.lines) {
        auto it = byColour.begin();
        while (it != byColour.end() && !(it->first == l.colour)) ++it;
        if (it == byColour.end())
            byColour.emplace_back(l.colour, l.loops);
        else
            it->second += l.loops;
    }
    for (const auto& [colour, loops] : byColour) {
        m.colours.push_back(Line(colour, loops, a));
        TMaterialLine& t = m.total;
        t.loops += m.colours.back().loops;
        t.feet += m.colours.back().feet;
        t.strips += m.colours.back().strips;
        t.yards += m.colours.back().yards;
        t.pounds += m.colours.back().pounds;
    }
    return m;
}

double DesignArea(int shape, double width, double length) {
    if (!(width > 0) || !(length > 0)) return 0;
    const design_names::TShapeTraits* traits = design_names::Shape(shape);
    return traits ? traits->area(width, length) : 0;
}

double RuleOfThumbYards(int shape, double width, double length) { return DesignArea(shape, width, length) / 144; }
