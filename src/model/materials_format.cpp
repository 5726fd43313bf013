// The materials table written out as text, CSV and JSON. Numbers are written the same in every
// locale, with a point, so that the files read back anywhere.
#include <algorithm>
#include <cmath>

#include "model/design_names.h"
#include "model/materials.h"
#include "model/rug.h"
#include "model/shelf_check.h"
#include "model/text_format.h"

namespace {

using text_format::Fixed;
using text_format::JsonString;
using text_format::KindWord;
using text_format::Pad;
using text_format::Trimmed;

// The width of the name column: the longest fabric name and a gap.
size_t NameWidth(const TMaterials& m) {
    size_t width = 9;
    for (const TMaterialLine& l : m.fabrics) width = std::max(width, RowName(l).size() + 2);
    return width;
}

std::string TextRow(const std::string& name, size_t width, const TMaterialLine& l, bool wool) {
    std::string row = Pad(name, width, false) + Pad(std::to_string(l.loops), 9, true) + Pad(Fixed(l.feet, 1), 15, true) +
                      Pad(std::to_string(l.strips), 8, true) + Pad(Fixed(l.yards, 2), 8, true);
    if (wool) row += Pad(Fixed(l.pounds, 2), 9, true);
    return row + "\n";
}

std::string JsonSecond(const TFabricIdentity& f) { return f.kind == 0 ? std::string("null") : "\"" + ColourHex(f.second) + "\""; }

// A row; a fabric's row of an estimate against the shelf gives its name, what is on hand and what
// is short.
std::string JsonLine(const TMaterialLine& l, bool fabric, const TMaterials* shelf = nullptr) {
    std::string out = "{";
    if (fabric)
        out += "\"fabric\": " + JsonString(FabricText(l.fabric)) + ", \"color\": \"" + ColourHex(l.fabric.colour) +
               "\", \"kind\": \"" + KindWord(l.fabric.kind) + "\", \"second_color\": " + JsonSecond(l.fabric) + ", ";
    if (fabric && shelf)
        out += "\"name\": " + JsonString(l.name.empty() ? FabricText(l.fabric) : l.name) +
               ", \"on_hand_yards\": " + Fixed(l.onHandYards, 3) + ", \"short_yards\": " + Fixed(ShortYards(*shelf, l), 3) +
               ", ";
    return out + "\"loops\": " + std::to_string(l.loops) + ", \"braid_inches\": " + Fixed(l.braidInches, 2) +
           ", \"feet\": " + Fixed(l.feet, 2) + ", \"strips\": " + std::to_string(l.strips) +
           ", \"yards\": " + Fixed(l.yards, 3) + ", \"pounds\": " + Fixed(l.pounds, 3) + "}";
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

double Rounded(double v, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(v * scale) / scale;
}

}  // namespace

std::string FabricText(const TFabricIdentity& f) {
    if (f.kind == 0) return ColourHex(f.colour);
    return ColourHex(f.colour) + " " + KindWord(f.kind) + " with " + ColourHex(f.second);
}

TMaterialLine ShownTotal(const TMaterials& m, int feetDigits, int yardDigits, int poundDigits) {
    TMaterialLine t = m.total;
    t.feet = t.yards = t.pounds = 0;
    for (const TMaterialLine& l : m.fabrics) {
        t.feet += Rounded(l.feet, feetDigits);
        t.yards += Rounded(l.yards, yardDigits);
        t.pounds += Rounded(l.pounds, poundDigits);
    }
    return t;
}

std::string ColourHex(TColor c) { return text_format::Colour(c, text_format::THex::Hash); }

std::string MaterialsTitle(const SRug& r, const TCensus& census) {
    const design_names::TShapeTraits* shape = design_names::Shape(r.shape);
    const design_names::TMaterialTraits* material = design_names::Material(r.material);
    const design_names::TProductTraits* product = design_names::Product(r.design);
    std::string out = shape ? shape->title : "Unknown";
    out += " ";
    out += material ? material->option : "unknown";
    out += " ";
    out += product ? product->singular : "product";
    out += ", " + Fixed(r.width, r.width == std::floor(r.width) ? 0 : 2) + " by " +
           Fixed(r.height, r.height == std::floor(r.height) ? 0 : 2) + " inches, ";
    out += r.coloring == 1 ? "multicolor" : "solid turns";
    return out + ": " + std::to_string(census.loops) + " loops";
}

std::string AssumptionsText(const TMaterialAssumptions& a) {
    std::string out;
    out += "  take-up " + Fixed(a.takeUp, 2) + ": each strand is " + Fixed(a.takeUp, 2) +
           " times as long as the braid, and makes every third loop\n";
    out += "  strips " + Fixed(a.stripWidth, 3) + " in wide and " + Fixed(a.stripLength, 1) + " in long, " +
           Fixed(a.joinAllowance, 2) + " in of each for its join\n";
    out += "  fabric " + Fixed(a.fabricWidth, 1) + " in wide: " + std::to_string(a.StripsAcross()) +
           " strips side by side\n";
    if (a.wool) out += "  wool " + Fixed(a.woolOunces, 1) + " oz per yard\n";
    out += "  tapered end " + Trimmed(a.taperInches, 2) + " in of braid; " + Trimmed(a.sparePercent, 2) +
           " % spare to buy\n";
    return out;
}

std::string BraidText(const TMaterials& m, const TMaterialAssumptions& a) {
    const double perLoop = m.InchesPerLoop();
    std::string out = "The braid is " + Fixed(m.braidInches, 1) + " in long along its centre line, " +
                      Fixed(perLoop, 3) + " in a loop on average: a loop takes " + Fixed(3 * a.takeUp * perLoop, 2) +
                      " in of strip.";
    if (m.taperInches > 0)
        out += " Its tapered end takes " + Trimmed(m.taperInches, 2) + " in more, in each strand's last fabric.";
    return out;
}

std::string FinishedText(double width, double length) {
    return "Finished size: " + Trimmed(width, 2) + " by " + Trimmed(length, 2) + " inches.";
}

std::string FinishedJson(double width, double length) {
    return "\"finished_inches\": {\"width\": " + Trimmed(width, 4, 1) + ", \"length\": " + Trimmed(length, 4, 1) + "}";
}

std::string ToBuyText(const TMaterials& m, const TMaterialAssumptions& a) {
    std::string out = "To buy, with " + Trimmed(m.sparePercent, 2) + " % spare: " + Fixed(m.yardsToBuy, 2) + " yards";
    if (a.wool) out += ", " + Fixed(m.poundsToBuy, 2) + " pounds";
    return out + ".";
}

std::string MaterialsText(const TMaterials& m, const TMaterialAssumptions& a) {
    if (!m.error.empty()) return m.error + "\n";
    const size_t width = NameWidth(m);
    std::string out = FinishedText(m.finishedWidth, m.finishedLength) + "\n\n";
    out += Pad("Fabric", width, false) + Pad("Loops", 9, true) + Pad("Feet of strip", 15, true) +
                      Pad("Strips", 8, true) + Pad("Yards", 8, true) + (a.wool ? Pad("Pounds", 9, true) : "") + "\n";
    for (const TMaterialLine& l : m.fabrics) out += TextRow(RowName(l), width, l, a.wool);
    const TMaterialLine total = ShownTotal(m, 1, 2, 2);
    out += TextRow("Total", width, total, a.wool);
    out += ToBuyText(m, a) + "\n";
    if (m.shelf) {
        out += "\nAgainst the shelf, with " + Trimmed(m.sparePercent, 2) + " % spare:\n";
        for (const TShelfLine& l : ShelfLines(m)) out += "  " + ShelfText(l, false) + "\n";
    }
    out += "\n" + BraidText(m, a) + "\n";
    out += "\nAssumptions:\n" + AssumptionsText(a);
    out += "\nRule of thumb, 1 yard per square foot: " + Fixed(m.area / 144, 2) + " sq ft, about " +
           Fixed(m.ruleOfThumbYards, 2) + " yards; this estimate " + Fixed(total.yards, 2) + " yards.\n";
    return out;
}

std::string MaterialsCsv(const TMaterials& m) {
    std::string out = "color,red,green,blue,loops,feet,strips,yards,pounds,kind,second_color";
    out += m.shelf ? ",name,on_hand_yards,short_yards\n" : "\n";
    auto row = [&out, &m](const std::string& name, const TMaterialLine& l, bool fabric) {
        const TColor c = l.fabric.colour;
        out += name + ",";
        out += fabric ? std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) : std::string(",,");
        out += "," + std::to_string(l.loops) + "," + Fixed(l.feet, 2) + "," + std::to_string(l.strips) + "," +
               Fixed(l.yards, 3) + "," + Fixed(l.pounds, 3) + ",";
        if (fabric) out += std::string(KindWord(l.fabric.kind)) + "," + (l.fabric.kind ? ColourHex(l.fabric.second) : "");
        else out += ",";
        if (m.shelf)
            out += fabric ? "," + CsvField(l.name.empty() ? FabricText(l.fabric) : l.name) + "," + Fixed(l.onHandYards, 3) +
                                "," + Fixed(ShortYards(m, l), 3)
                          : std::string(",,,");
        out += "\n";
    };
    for (const TMaterialLine& l : m.fabrics) row(FabricText(l.fabric), l, true);
    row("Total", ShownTotal(m, 2, 3, 3), false);
    out += "To buy with " + Trimmed(m.sparePercent, 2) + " % spare,,,,,,," + Fixed(m.yardsToBuy, 3) + "," +
           Fixed(m.poundsToBuy, 3) + ",," + (m.shelf ? ",,," : "") + "\n";
    return out;
}

std::string MaterialsJson(const TMaterials& m, const TMaterialAssumptions& a, const TCensus& census) {
    std::string out = "{\n";
    if (!m.error.empty()) out += "  \"error\": " + JsonString(m.error) + ",\n";
    out += "  \"multicolor\": " + std::string(census.multicolour ? "true" : "false") + ",\n";
    out += "  \"loops\": " + std::to_string(census.loops) + ",\n";
    out += "  \"braid_inches\": " + Fixed(census.braidInches, 2) + ",\n";
    out += "  \"braid_inches_per_loop\": " + Fixed(m.InchesPerLoop(), 4) + ",\n";
    out += "  " + FinishedJson(census.finishedWidth, census.finishedLength) + ",\n";
    out += "  \"area_square_inches\": " + Fixed(m.area, 2) + ",\n";
    out += "  \"rule_of_thumb_yards\": " + Fixed(m.ruleOfThumbYards, 3) + ",\n";
    out += "  \"assumptions\": {\"take_up\": " + Fixed(a.takeUp, 4) + ", \"strip_width\": " + Fixed(a.stripWidth, 4) +
           ", \"fabric_width\": " + Fixed(a.fabricWidth, 4) + ", \"strip_length\": " + Fixed(a.stripLength, 4) +
           ", \"join_allowance\": " + Fixed(a.joinAllowance, 4) + ", \"wool\": " + (a.wool ? "true" : "false") +
           ", \"wool_ounces_per_yard\": " + Fixed(a.woolOunces, 4) + ", \"spare_percent\": " + Fixed(a.sparePercent, 4) +
           ", \"taper_inches\": " + Fixed(a.taperInches, 4) + "},\n";
    out += "  \"fabrics\": [";
    for (size_t i = 0; i < m.fabrics.size(); ++i)
        out += std::string(i ? ",\n    " : "\n    ") + JsonLine(m.fabrics[i], true, m.shelf ? &m : nullptr);
    out += m.fabrics.empty() ? "],\n" : "\n  ],\n";
    std::string total = JsonLine(m.total, false);
    total.insert(total.size() - 1, ", \"yards_to_buy\": " + Fixed(m.yardsToBuy, 3) +
                                       ", \"pounds_to_buy\": " + Fixed(m.poundsToBuy, 3));
    out += "  \"total\": " + total + ",\n";
    out += "  \"census\": [";
    for (size_t i = 0; i < census.lines.size(); ++i) {
        const TCensusLine& l = census.lines[i];
        out += std::string(i ? ",\n    " : "\n    ") + "{\"series\": " + std::to_string(l.serie) +
               ", \"strand\": " + std::to_string(l.strand) + ", \"kind\": \"" + KindWord(l.fabric.kind) +
               "\", \"color\": \"" + ColourHex(l.fabric.colour) + "\", \"second_color\": " + JsonSecond(l.fabric) +
               ", \"loops\": " + std::to_string(l.loops) + ", \"braid_inches\": " + Fixed(l.braidInches, 2) + "}";
    }
    out += census.lines.empty() ? "]\n" : "\n  ]\n";
    return out + "}\n";
}
