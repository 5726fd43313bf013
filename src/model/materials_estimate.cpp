// The estimate of strip, fabric and weight from a census, and the rule of thumb to compare it with.
#include <algorithm>
#include <cmath>

#include "geometry/braid.h"
#include "model/design_names.h"
#include "model/fabrics.h"
#include "model/materials.h"

TMaterialAssumptions TMaterialAssumptions::For(int design, int material) {
    TMaterialAssumptions a;
    // Folded in four (raw edges to the middle, then in half), a strip makes a strand a quarter of
    // its cut width, and a braid lies about two strands across: so the cut width is about twice
    // the braid width. With the same proportions for every braid, a square foot takes the same
    // fabric whatever the product.
    a.stripWidth = 2 * braid::Width(design);
    a.wool = material == 0;
    // Wool and polyester by the yard for braiding come 54 to 60 inches wide, cotton 44 or 45.
    a.fabricWidth = material == 1 ? 44.0 : 54.0;
    return a;
}

namespace {

bool Positive(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

std::string TMaterialAssumptions::Check() const {
    if (!Positive(takeUp)) return "The take-up must be a number above 0.";
    if (!Positive(stripWidth)) return "The strip width must be a number above 0.";
    if (!Positive(fabricWidth)) return "The fabric width must be a number above 0.";
    if (stripWidth > fabricWidth) return "The strip width must not be more than the fabric width.";
    if (!Positive(stripLength)) return "The strip length must be a number above 0.";
    if (!std::isfinite(joinAllowance) || joinAllowance < 0) return "The joining allowance must be 0 or more.";
    if (joinAllowance >= stripLength) return "The joining allowance must be less than the strip length.";
    if (wool && (!std::isfinite(woolOunces) || woolOunces < 0)) return "The weight per yard must be 0 or more.";
    if (!std::isfinite(sparePercent) || sparePercent < 0) return "The spare must be 0 % or more.";
    if (!std::isfinite(taperInches) || taperInches < 0) return "The tapered end must be 0 inches or more.";
    return {};
}

int TMaterialAssumptions::StripsAcross() const {
    if (!Positive(stripWidth) || !Positive(fabricWidth)) return 0;
    // A strip that only just fits counts whole: 54 / 2.7 gives 20, not 19, despite rounding.
    return static_cast<int>(std::floor(fabricWidth / stripWidth + 1e-9));
}

namespace {

// Inches of strip as cut for loops that take so many inches of braid: every strip loses its
// joining allowance, so the strip cut is longer than the strip braided.
double CutInches(double braidInches, const TMaterialAssumptions& a) {
    const double braided = 3 * a.takeUp * braidInches;
    return braided * a.stripLength / (a.stripLength - a.joinAllowance);
}

}  // namespace

double StripFeet(double braidInches, const TMaterialAssumptions& a) { return CutInches(braidInches, a) / 12; }

namespace {

// Strip, fabric and weight for loops of one fabric.
TMaterialLine Line(const TFabricIdentity& fabric, long long loops, double braidInches, const TMaterialAssumptions& a) {
    TMaterialLine m;
    m.fabric = fabric;
    m.loops = loops;
    m.braidInches = braidInches;
    const double cut = CutInches(braidInches, a);
    m.feet = cut / 12;
    m.strips = static_cast<int>(std::ceil(cut / a.stripLength - 1e-9));
    // A yard of fabric, strips cut along it side by side, gives StripsAcross() yards of strip;
    // what is left at the selvedge is waste.
    m.yards = cut / 36 / a.StripsAcross();
    m.pounds = a.wool ? m.yards * a.woolOunces / 16 : 0;
    return m;
}

}  // namespace

TMaterials Estimate(const TCensus& census, const TMaterialAssumptions& a) { return Estimate(census, a, nullptr); }

double ToBuyYards(const TMaterials& m, const TMaterialLine& l) { return l.yards * (1 + m.sparePercent / 100); }

double ShortYards(const TMaterials& m, const TMaterialLine& l) {
    const double shortBy = ToBuyYards(m, l) - l.onHandYards;
    return shortBy > 0 ? shortBy : 0;
}

std::string RowName(const TMaterialLine& l) {
    return l.name.empty() ? FabricText(l.fabric) : l.name + " (" + FabricText(l.fabric) + ")";
}

namespace {

// The assumptions for one fabric: its own width, when strips fit across it, and its own weight.
TMaterialAssumptions ForFabric(const TMaterialAssumptions& a, const TFabric* f) {
    TMaterialAssumptions own = a;
    if (!f) return own;
    if (f->widthInches >= a.stripWidth) own.fabricWidth = f->widthInches;
    if (f->ouncesPerYard > 0) own.woolOunces = f->ouncesPerYard;
    return own;
}

}  // namespace

TMaterials Estimate(const TCensus& census, const TMaterialAssumptions& a, const TFabricLibrary* library) {
    TMaterials m;
    m.shelf = library != nullptr;
    m.finishedWidth = census.finishedWidth;
    m.finishedLength = census.finishedLength;
    m.braidInches = census.braidInches;
    m.area = census.area;
    m.ruleOfThumbYards = census.area / 144;
    m.error = census.error.empty() ? a.Check() : census.error;
    if (!m.error.empty()) return m;

    struct TSum {
        TFabricIdentity fabric;
        long long loops = 0;
        double inches = 0;
    };
    std::vector<TSum> byFabric;
    for (const TCensusLine& l : census.lines) {
        auto it = std::find_if(byFabric.begin(), byFabric.end(), [&l](const TSum& f) { return f.fabric == l.fabric; });
        if (it == byFabric.end()) it = byFabric.insert(byFabric.end(), TSum{l.fabric, 0, 0});
        it->loops += l.loops;
        it->inches += l.braidInches;
    }
    // Each strand runs on through the tapered end: a third of it in each strand's last fabric,
    // which three strands make three times over, as they make every loop.
    if (!census.endFabrics.empty() && a.taperInches > 0) {
        m.taperInches = a.taperInches;
        for (const TFabricIdentity& f : census.endFabrics) {
            auto it = std::find_if(byFabric.begin(), byFabric.end(), [&f](const TSum& s) { return s.fabric == f; });
            if (it != byFabric.end()) it->inches += a.taperInches / static_cast<double>(census.endFabrics.size());
        }
    }
    TMaterialLine& t = m.total;
    for (const TSum& f : byFabric) {
        const TFabric* own = library ? library->Find(f.fabric) : nullptr;
        m.fabrics.push_back(Line(f.fabric, f.loops, f.inches, ForFabric(a, own)));
        TMaterialLine& l = m.fabrics.back();
        if (own) {
            l.name = own->name;
            l.onHandYards = own->onHandYards;
        }
        t.loops += l.loops;
        t.braidInches += l.braidInches;
        t.feet += l.feet;
        t.strips += l.strips;
        t.yards += l.yards;
        t.pounds += l.pounds;
    }
    m.sparePercent = a.sparePercent;
    m.yardsToBuy = t.yards * (1 + a.sparePercent / 100);
    m.poundsToBuy = t.pounds * (1 + a.sparePercent / 100);
    return m;
}

double DesignArea(int shape, double width, double length) {
    if (!(width > 0) || !(length > 0)) return 0;
    const design_names::TShapeTraits* traits = design_names::Shape(shape);
    return traits ? traits->area(width, length) : 0;
}

double RuleOfThumbYards(int shape, double width, double length) { return DesignArea(shape, width, length) / 144; }
