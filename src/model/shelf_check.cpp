/*
 * Turns fabric needs into rows of need against stock, from a finished estimate, a design or a
 * plain list, and then writes those rows as sentences, a shopping list or CSV. Rows stay in yards;
 * metres appear only while text is written, so whether a fabric is short is decided before any
 * rounding. TShelfWatch alone keeps state between calls: it compares the fabrics short now with
 * those short at the call before.
 */
#include "model/shelf_check.h"

#include <algorithm>

#include "model/design.h"
#include "model/materials.h"
#include "model/text_format.h"

namespace {

constexpr double kMetresPerYard = 0.9144;

double InUnit(double yards, bool metric) { return metric ? yards * kMetresPerYard : yards; }

// A field with a comma, quote or line break is wrapped in quotes and its own quotes doubled: 5"
// plaid becomes "5"" plaid".
std::string Csv(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string Hex(TColor c) { return ColourHex(c).substr(1); }

}  // namespace

std::vector<TShelfLine> ShelfLines(const TMaterials& m) {
    std::vector<TShelfLine> out;
    for (const TMaterialLine& l : m.fabrics) {
        TShelfLine s;
        s.identity = l.fabric.Normal();
        // An estimate row without a name counts as a fabric the library lacks, which also keeps
        // TShelfWatch from telling of it.
        s.known = !l.name.empty();
        s.name = s.known ? l.name : FabricText(l.fabric);
        s.needYards = ToBuyYards(m, l);
        s.haveYards = l.onHandYards;
        out.push_back(s);
    }
    return out;
}

std::vector<TShelfLine> DesignAgainstShelf(const TDesign& design, const TLayoutView& view,
                                           const TFabricLibrary& library) {
    if (library.fabrics.empty()) return {};
    const TMaterials m =
        Estimate(TakeCensus(design, view), TMaterialAssumptions::For(design.Rug.design, design.Rug.material), &library);
    // A failed estimate gives no rows, the same answer as an empty library.
    if (!m.error.empty()) return {};
    return ShelfLines(m);
}

// Needs are not added up: each entry is set against the whole stock, so a fabric should come once,
// with its total.
std::vector<TShelfLine> AgainstShelf(const std::vector<std::pair<TFabricIdentity, double>>& needs,
                                     const TFabricLibrary& library) {
    std::vector<TShelfLine> out;
    for (const auto& [identity, yards] : needs) {
        TShelfLine l;
        l.identity = identity.Normal();
        const TFabric* f = library.Find(identity);
        l.known = f != nullptr;
        l.name = f ? f->name : ColourHex(identity.colour);
        l.needYards = yards;
        l.haveYards = f ? f->onHandYards : 0;
        out.push_back(l);
    }
    return out;
}

std::string LengthText(double yards, bool metric) {
    return text_format::Fixed(InUnit(yards, metric), 1) + (metric ? " m" : " yd");
}

std::string ShelfText(const TShelfLine& l, bool metric) {
    std::string out =
        l.name + ": need " + LengthText(l.needYards, metric) + ", have " + LengthText(l.haveYards, metric);
    return out + (l.ShortYards() > 0 ? ", short " + LengthText(l.ShortYards(), metric) : ", enough");
}

std::string ShoppingListText(const std::vector<TShelfLine>& lines, bool metric) {
    std::string out;
    for (const TShelfLine& l : lines)
        if (l.ShortYards() > 0) out += ShelfText(l, metric) + "\n";
    return out.empty() ? "The shelf holds enough of every fabric.\n" : out;
}

std::string ShoppingListCsv(const std::vector<TShelfLine>& lines, bool metric) {
    const std::string unit = metric ? "metres" : "yards";
    std::string out = "name,color,kind,second_color,need_" + unit + ",have_" + unit + ",short_" + unit + "\n";
    for (const TShelfLine& l : lines) {
        if (l.ShortYards() <= 0) continue;
        // A plain fabric leaves second_color empty, yet its comma stays, so the row keeps the
        // header's seven columns.
        out += Csv(l.name) + "," + Hex(l.identity.colour) + "," + text_format::KindWord(l.identity.kind) + "," +
               (l.identity.kind ? Hex(l.identity.second) : "") + "," +
               text_format::Fixed(InUnit(l.needYards, metric), 2) + "," +
               text_format::Fixed(InUnit(l.haveYards, metric), 2) + "," +
               text_format::Fixed(InUnit(l.ShortYards(), metric), 2) + "\n";
    }
    return out;
}

std::string TShelfWatch::Check(const std::vector<TShelfLine>& lines, bool metric) {
    std::string out;
    std::vector<TFabricIdentity> now;
    for (const TShelfLine& l : lines) {
        if (!l.known || l.ShortYards() <= 0) continue;
        now.push_back(l.identity);
        if (std::find(told_.begin(), told_.end(), l.identity) == told_.end()) out += ShelfText(l, metric) + "\n";
    }
    // Replacing the list, not adding to it, lets a fabric be told of again: short, short, enough,
    // short over four calls gives a warning, nothing, nothing, a warning.
    told_ = std::move(now);
    return out.empty() ? out : "The design needs more than the shelf holds:\n" + out;
}
