// The materials table written out as text, CSV and JSON. Numbers are written the same in every
// locale, with a point, so that the files read back anywhere.
#include <cmath>

#include "model/design_names.h"
#include "model/materials.h"
#include "model/rug.h"
#include "model/text_format.h"

namespace {

using text_format::Fixed;
using text_format::JsonString;
using text_format::KindWord;
using text_format::Pad;

std::string TextRow(const std::string& name, const TMaterialLine& l, bool wool) {
    std::string row = Pad(name, 9, false) + Pad(Fixed(l.loops, 0), 9, true) + Pad(Fixed(l.feet, 1), 15, true) +
                      Pad(std::to_string(l.strips), 8, true) + Pad(Fixed(l.yards, 2), 8, true);
    if (wool) row += Pad(Fixed(l.pounds, 2), 9, true);
    return row + "\n";
}

std::string JsonLine(const TMaterialLine& l, bool colour) {
    return std::string("{") + (colour ? "\"color\": \"" + ColourHex(l.colour) + "\", " : "") +
           "\"loops\": " + Fixed(l.loops, 2) + ", \"feet\": " + Fixed(l.feet, 2) +
           ", \"strips\": " + std::to_string(l.strips) + ", \"yards\": " + Fixed(l.yards, 3) +
           ", \"pounds\": " + Fixed(l.pounds, 3) + "}";
}

}  // namespace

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
    out += "  loop pitch " + Fixed(a.pitch, 3) + " in, take-up " + Fixed(a.takeUp, 2) + ": " +
           Fixed(a.StripPerLoop(), 3) + " in of strip per loop\n";
    out += "  strips " + Fixed(a.stripWidth, 3) + " in wide and " + Fixed(a.stripLength, 1) + " in long, " +
           Fixed(a.joinAllowance, 2) + " in of each for its join\n";
    out += "  fabric " + Fixed(a.fabricWidth, 1) + " in wide: " + std::to_string(a.StripsAcross()) +
           " strips side by side\n";
    if (a.wool) out += "  wool " + Fixed(a.woolOunces, 1) + " oz per yard\n";
    return out;
}

std::string MaterialsText(const TMaterials& m, const TMaterialAssumptions& a) {
    if (!m.error.empty()) return m.error + "\n";
    std::string out = Pad("Color", 9, false) + Pad("Loops", 9, true) + Pad("Feet of strip", 15, true) +
                      Pad("Strips", 8, true) + Pad("Yards", 8, true) + (a.wool ? Pad("Pounds", 9, true) : "") + "\n";
    for (const TMaterialLine& l : m.colours) out += TextRow(ColourHex(l.colour), l, a.wool);
    out += TextRow("Total", m.total, a.wool);
    out += "\nAssumptions:\n" + AssumptionsText(a);
    out += "\nRule of thumb, 1 yard per square foot: " + Fixed(m.area / 144, 2) + " sq ft, about " +
           Fixed(m.ruleOfThumbYards, 2) + " yards; this estimate " + Fixed(m.total.yards, 2) + " yards.\n";
    return out;
}

std::string MaterialsCsv(const TMaterials& m) {
    std::string out = "color,red,green,blue,loops,feet,strips,yards,pounds\n";
    auto row = [&out](const std::string& name, const TMaterialLine& l, bool rgb) {
        out += name + ",";
        out += rgb ? std::to_string(l.colour.r) + "," + std::to_string(l.colour.g) + "," + std::to_string(l.colour.b)
                   : std::string(",,");
        out += "," + Fixed(l.loops, 1) + "," + Fixed(l.feet, 2) + "," + std::to_string(l.strips) + "," +
               Fixed(l.yards, 3) + "," + Fixed(l.pounds, 3) + "\n";
    };
    for (const TMaterialLine& l : m.colours) row(ColourHex(l.colour), l, true);
    row("Total", m.total, false);
    return out;
}

std::string MaterialsJson(const TMaterials& m, const TMaterialAssumptions& a, const TCensus& census) {
    std::string out = "{\n";
    if (!m.error.empty()) out += "  \"error\": " + JsonString(m.error) + ",\n";
    out += "  \"multicolor\": " + std::string(census.multicolour ? "true" : "false") + ",\n";
    out += "  \"loops\": " + std::to_string(census.loops) + ",\n";
    out += "  \"area_square_inches\": " + Fixed(m.area, 2) + ",\n";
    out += "  \"rule_of_thumb_yards\": " + Fixed(m.ruleOfThumbYards, 3) + ",\n";
    out += "  \"assumptions\": {\"pitch\": " + Fixed(a.pitch, 4) + ", \"take_up\": " + Fixed(a.takeUp, 4) +
           ", \"strip_width\": " + Fixed(a.stripWidth, 4) + ", \"fabric_width\": " + Fixed(a.fabricWidth, 4) +
           ", \"strip_length\": " + Fixed(a.stripLength, 4) + ", \"join_allowance\": " + Fixed(a.joinAllowance, 4) +
           ", \"wool\": " + (a.wool ? "true" : "false") + ", \"wool_ounces_per_yard\": " + Fixed(a.woolOunces, 4) +
           "},\n";
    out += "  \"colors\": [";
    for (size_t i = 0; i < m.colours.size(); ++i)
        out += std::string(i ? ",\n    " : "\n    ") + JsonLine(m.colours[i], true);
    out += m.colours.empty() ? "],\n" : "\n  ],\n";
    out += "  \"total\": " + JsonLine(m.total, false) + ",\n";
    out += "  \"census\": [";
    for (size_t i = 0; i < census.lines.size(); ++i) {
        const TCensusLine& l = census.lines[i];
        out += std::string(i ? ",\n    " : "\n    ") + "{\"series\": " + std::to_string(l.serie) +
               ", \"strand\": " + std::to_string(l.strand) + ", \"kind\": \"" + KindWord(l.kind) +
               "\", \"second\": " + (l.second ? "true" : "false") + ", \"color\": \"" + ColourHex(l.colour) +
               "\", \"loops\": " + Fixed(l.loops, 2) + "}";
    }
    out += census.lines.empty() ? "]\n" : "\n  ]\n";
    return out + "}\n";
}
