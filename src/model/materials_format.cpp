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
using text_format::TUnits;
using text_format::UnitKey;
constexpr TUnits kCm = TUnits::Centimetres;

// The width of the name column: the longest fabric name and a gap.
size_t NameWidth(const TMaterials& m) {
    // Nine is the least width, so an empty fabric list still gives a usable column. A 12-character
    // name widens it to 14.
    size_t width = 9;
    for (const TMaterialLine& l : m.fabrics) width = std::max(width, RowName(l).size() + 2);
    return width;
}

// The strip and weight columns, as wide as their titles in the unit.
size_t StripColumn(TUnits u) { return u == TUnits::Centimetres ? 17 : 15; }
// "Kilograms" has nine letters, so 11 leaves two spare characters; a longer title needs a wider
// column here.
size_t WeightColumn(TUnits u) { return u == TUnits::Centimetres ? 11 : 9; }

// The widths 9, 8 and 8 for loops, strips and yards are repeated in the heading that MaterialsText
// builds, so change both together or the columns drift apart. The caller passes figures already in
// the unit u, since nothing is converted here.
std::string TextRow(const std::string& name, size_t width, const TMaterialLine& l, bool wool, TUnits u) {
    std::string row = Pad(name, width, false) + Pad(std::to_string(l.loops), 9, true) +
                      Pad(Fixed(l.feet, 1), StripColumn(u), true) + Pad(std::to_string(l.strips), 8, true) +
                      Pad(Fixed(l.yards, 2), 8, true);
    // The heading has a weight column under the same condition, a.wool, so rows and heading keep
    // the same number of columns.
    if (wool) row += Pad(Fixed(l.pounds, 2), WeightColumn(u), true);
    return row + "\n";
}

// Kind 0 has no second colour, which JSON tells as a bare null without quotes; other kinds give a
// quoted colour.
std::string JsonSecond(const TFabricIdentity& f) {
    return f.kind == 0 ? std::string("null") : "\"" + ColourHex(f.second) + "\"";
}

// A JSON key named for its unit.
std::string Key(const char* key, TUnits u) { return "\"" + UnitKey(key, u) + "\": "; }

// A row, its figures in the unit; a fabric's row of an estimate against the shelf gives its name,
// what is on hand and what is short, in yards as the shelf keeps them (shelf, worked out from the
// row in inches and yards).
std::string JsonLine(const TMaterialLine& l, bool fabric, TUnits u, const std::string& shelf = {}) {
    std::string out = "{";
    if (fabric)
        out += "\"fabric\": " + JsonString(FabricText(l.fabric)) + ", \"color\": \"" + ColourHex(l.fabric.colour) +
               "\", \"kind\": \"" + KindWord(l.fabric.kind) + "\", \"second_color\": " + JsonSecond(l.fabric) + ", ";
    // The fragment must end in a comma and a blank, as ShelfJson's does, because the loops key
    // follows directly. An empty one adds nothing.
    out += shelf;
    // The object closes with a single brace as its very last character. MaterialsJson relies on
    // that to insert more keys into the total row.
    return out + "\"loops\": " + std::to_string(l.loops) + ", " + Key("braid_inches", u) + Fixed(l.braidInches, 2) +
           ", " + Key("feet", u) + Fixed(l.feet, 2) + ", \"strips\": " + std::to_string(l.strips) + ", " +
           Key("yards", u) + Fixed(l.yards, 3) + ", " + Key("pounds", u) + Fixed(l.pounds, 3) + "}";
}

// The shelf keeps yards; in centimetres its figures are told in metres, as the rows are.
constexpr double kMetresPerYard = 0.9144;

// l must be the row as it was before InUnits: ShortYards compares in yards, and the factor k is
// applied only to its result. With 2.5 yards on hand the metric figure is 2.5 × 0.9144 = 2.286.
std::string ShelfJson(const TMaterials& m, const TMaterialLine& l, TUnits u) {
    const bool cm = u == kCm;
    const double k = cm ? kMetresPerYard : 1;
    return "\"name\": " + JsonString(l.name.empty() ? FabricText(l.fabric) : l.name) + ", \"on_hand_" +
           (cm ? "metres" : "yards") + "\": " + Fixed(l.onHandYards * k, 3) + ", \"short_" + (cm ? "metres" : "yards") +
           "\": " + Fixed(ShortYards(m, l) * k, 3) + ", ";
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (const char c : s) {
        // A quote inside the field is doubled, so that it is not read as the end of the field: a"b
        // becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Scales, rounds to a whole number and scales back: 1.26 to one digit goes 12.6, 13, 1.3. Halves
// round away from zero.
double Rounded(double v, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(v * scale) / scale;
}

}  // namespace

// For kind 0 the text is the colour alone. The result holds no comma or quote of its own beyond
// the kind word, and MaterialsCsv puts it in its first column without CsvField.
std::string FabricText(const TFabricIdentity& f) {
    if (f.kind == 0) return ColourHex(f.colour);
    return ColourHex(f.colour) + " " + KindWord(f.kind) + " with " + ColourHex(f.second);
}

TMaterialLine ShownTotal(const TMaterials& m, int feetDigits, int yardDigits, int poundDigits) {
    TMaterialLine t = m.total;
    // Loops and strips are whole numbers and keep their values from m.total; only the three
    // rounded figures are summed again.
    t.feet = t.yards = t.pounds = 0;
    for (const TMaterialLine& l : m.fabrics) {
        t.feet += Rounded(l.feet, feetDigits);
        t.yards += Rounded(l.yards, yardDigits);
        t.pounds += Rounded(l.pounds, poundDigits);
    }
    return t;
}

std::string ColourHex(TColor c) { return text_format::Colour(c, text_format::THex::Hash); }

std::string MaterialsTitle(const SRug& r, const TCensus& census, TUnits u) {
    // Each lookup can give null for a number it does not know, and the title then uses a neutral
    // word instead, so a strange record still gets a title.
    const design_names::TShapeTraits* shape = design_names::Shape(r.shape);
    const design_names::TMaterialTraits* material = design_names::Material(r.material);
    const design_names::TProductTraits* product = design_names::Product(r.design);
    std::string out = shape ? shape->title : "Unknown";
    out += " ";
    out += material ? material->option : "unknown";
    out += " ";
    out += product ? product->singular : "product";
    // The rug's sizes are in inches. TLength converts them for centimetres; in inches a whole
    // number is written without decimals, so 36 stays 36 and 36.5 becomes 36.50.
    if (u == kCm)
        out += ", " + text_format::TLength{r.width}.Size(u) + " by " + text_format::TLength{r.height}.Size(u) + " cm, ";
    else
        out += ", " + Fixed(r.width, r.width == std::floor(r.width) ? 0 : 2) + " by " +
               Fixed(r.height, r.height == std::floor(r.height) ? 0 : 2) + " inches, ";
    out += r.coloring == 1 ? "multicolor" : "solid turns";
    return out + ": " + std::to_string(census.loops) + " loops";
}

// Takes no unit: the assumptions are printed in inches, ounces and yards even when the rest of the
// table is metric.
std::string AssumptionsText(const TMaterialAssumptions& a) {
    std::string out;
    out += "  take-up " + Fixed(a.takeUp, 2) + ": each strand is " + Fixed(a.takeUp, 2) +
           " times as long as the braid, and makes every third loop\n";
    out += "  strips " + Fixed(a.stripWidth, 3) + " in wide and " + Fixed(a.stripLength, 1) + " in long, " +
           Fixed(a.joinAllowance, 2) + " in of each for its join\n";
    // The number of strips side by side comes from StripsAcross, not from a stored figure, so it
    // follows the fabric width held in a.
    out += "  fabric " + Fixed(a.fabricWidth, 1) + " in wide: " + std::to_string(a.StripsAcross()) +
           " strips side by side\n";
    if (a.wool) out += "  wool " + Fixed(a.woolOunces, 1) + " oz per yard\n";
    out += "  tapered end " + Trimmed(a.taperInches, 2) + " in of braid; " + Trimmed(a.sparePercent, 2) +
           " % spare to buy\n";
    return out;
}

// The fields keep their names but change their unit: after a metric conversion yards holds metres
// and pounds holds kilograms. The area, the finished size and each row's onHandYards are copied
// unchanged. Call it only on a table in inches and yards, since a second pass would scale the
// figures again.
TMaterials InUnits(const TMaterials& m, TUnits u) {
    if (u == TUnits::Inches) return m;
    TMaterials c = m;
    auto line = [u](TMaterialLine& l) {
        l.braidInches = text_format::TLength{l.braidInches}.In(u);
        l.feet = text_format::StripIn(l.feet, u);
        l.yards = text_format::FabricIn(l.yards, u);
        l.pounds = text_format::WeightIn(l.pounds, u);
    };
    for (TMaterialLine& l : c.fabrics) line(l);
    line(c.total);
    c.braidInches = text_format::TLength{m.braidInches}.In(u);
    c.taperInches = text_format::TLength{m.taperInches}.In(u);
    c.yardsToBuy = text_format::FabricIn(m.yardsToBuy, u);
    c.poundsToBuy = text_format::WeightIn(m.poundsToBuy, u);
    c.ruleOfThumbYards = text_format::FabricIn(m.ruleOfThumbYards, u);
    return c;
}

// The text of the figures of c, which InUnits has put in the unit u already.
std::string BraidText(const TMaterials& m, const TMaterialAssumptions& a, TUnits u) {
    const TMaterials c = InUnits(m, u);
    const char* unit = text_format::ShortWord(u);
    const double perLoop = c.InchesPerLoop();
    // A braid of many metres reads best in metres; its loops in centimetres.
    const std::string length = u == kCm ? Fixed(c.braidInches / 100, 2) + " m" : Fixed(c.braidInches, 1) + " in";
    // A strand makes every third loop, so its strip covers three loops' length of braid for each
    // loop it shows, times the take-up. With 0.5 in per loop and a take-up of 1.3 that is 3 × 1.3
    // × 0.5 = 1.95 in.
    std::string out = "The braid is " + length + " long along its centre line, " + Fixed(perLoop, 3) + " " + unit +
                      " a loop on average: a loop takes " + Fixed(3 * a.takeUp * perLoop, 2) + " " + unit +
                      " of strip.";
    // Without a taper the sentence is left out. The figure is told apart from the braid's length
    // above.
    if (c.taperInches > 0)
        out += " Its tapered end takes " + Trimmed(c.taperInches, u == kCm ? 1 : 2) + " " + unit +
               " more, in each strand's last fabric.";
    return out;
}

// Both sizes come in inches. MaterialsText can pass them from its converted table because InUnits
// leaves the finished size alone.
std::string FinishedText(double width, double length, TUnits u) {
    return "Finished size: " + text_format::TLength{width}.Size(u) + " by " + text_format::TLength{length}.Size(u) +
           " " + text_format::SizeWord(u) + ".";
}

std::string FinishedJson(double width, double length, TUnits u) {
    const int digits = u == kCm ? 2 : 4;
    return Key("finished_inches", u) + "{\"width\": " + Trimmed(text_format::TLength{width}.In(u), digits, 1) +
           ", \"length\": " + Trimmed(text_format::TLength{length}.In(u), digits, 1) + "}";
}

// Like BraidText, this converts m itself and needs the table in inches and yards. The weight is
// added only for wool.
std::string ToBuyText(const TMaterials& m, const TMaterialAssumptions& a, TUnits u) {
    const TMaterials c = InUnits(m, u);
    std::string out = "To buy, with " + Trimmed(m.sparePercent, 2) + " % spare: " + Fixed(c.yardsToBuy, 2) + " " +
                      (u == kCm ? "metres of fabric" : "yards");
    if (a.wool) out += ", " + Fixed(c.poundsToBuy, 2) + " " + text_format::WeightWord(u);
    return out + ".";
}

std::string MaterialsText(const TMaterials& materials, const TMaterialAssumptions& a, TUnits u) {
    // An error replaces the whole table: the message is the only text returned.
    if (!materials.error.empty()) return materials.error + "\n";
    // From here two tables are in use: m has the figures to print, while materials stays in inches
    // and yards for the shelf and for the helpers that convert on their own. Swapping them would
    // convert twice or not at all.
    const TMaterials m = InUnits(materials, u);
    const size_t width = NameWidth(m);
    std::string out = FinishedText(m.finishedWidth, m.finishedLength, u) + "\n\n";
    out += Pad("Fabric", width, false) + Pad("Loops", 9, true) +
           Pad(u == kCm ? "Metres of strip" : "Feet of strip", StripColumn(u), true) + Pad("Strips", 8, true) +
           Pad(u == kCm ? "Metres" : "Yards", 8, true) +
           (a.wool ? Pad(u == kCm ? "Kilograms" : "Pounds", WeightColumn(u), true) : "") + "\n";
    for (const TMaterialLine& l : m.fabrics) out += TextRow(RowName(l), width, l, a.wool, u);
    // One digit for strip length and two for yards and weight, as TextRow prints them.
    const TMaterialLine total = ShownTotal(m, 1, 2, 2);
    out += TextRow("Total", width, total, a.wool, u);
    out += ToBuyText(materials, a, u) + "\n";
    if (materials.shelf) {
        // The shelf keeps yards: it is set against in yards, and told in the unit.
        out += "\nAgainst the shelf, with " + Trimmed(materials.sparePercent, 2) + " % spare:\n";
        for (const TShelfLine& l : ShelfLines(materials)) out += "  " + ShelfText(l, u == kCm) + "\n";
    }
    out += "\n" + BraidText(materials, a, u) + "\n";
    out += "\nAssumptions:\n" + AssumptionsText(a);
    // The area is in square inches in both units. 1440 of them are 1440 × 0.00064516 = 0.93 square
    // metres, or 1440 / 144 = 10 square feet. The estimate is the rounded total from the table, so
    // both places show the same figure.
    if (u == kCm)
        out += "\nRule of thumb, 1 yard per square foot (0.98 metres per 0.1 square metre): " +
               Fixed(m.area * 0.00064516, 2) + " square metres, about " + Fixed(m.ruleOfThumbYards, 2) +
               " metres; this estimate " + Fixed(total.yards, 2) + " metres.\n";
    else
        out += "\nRule of thumb, 1 yard per square foot: " + Fixed(m.area / 144, 2) + " sq ft, about " +
               Fixed(m.ruleOfThumbYards, 2) + " yards; this estimate " + Fixed(total.yards, 2) + " yards.\n";
    return out;
}

// Eleven columns, or fourteen when a shelf is given. The heading, the fabric rows, the total and
// the last row must each keep that count, with empty cells where a row has nothing to say.
std::string MaterialsCsv(const TMaterials& materials, TUnits u) {
    const TMaterials m = InUnits(materials, u);
    std::string out = "color,red,green,blue,loops," + UnitKey("feet", u) + ",strips," + UnitKey("yards", u) + "," +
                      UnitKey("pounds", u) + ",kind,second_color";
    out += m.shelf ? (u == kCm ? ",name,on_hand_metres,short_metres\n" : ",name,on_hand_yards,short_yards\n") : "\n";
    const double k = u == kCm ? kMetresPerYard : 1;
    // original: the row in inches and yards, which the shelf is set against.
    auto row = [&out, &materials, k](const std::string& name, const TMaterialLine& l, const TMaterialLine* original) {
        const bool fabric = original != nullptr;
        const TColor c = l.fabric.colour;
        out += name + ",";
        // For the total, these two commas with the one before and the one after leave red, green
        // and blue empty, so loops stays in the fifth column.
        out += fabric ? std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) : std::string(",,");
        out += "," + std::to_string(l.loops) + "," + Fixed(l.feet, 2) + "," + std::to_string(l.strips) + "," +
               Fixed(l.yards, 3) + "," + Fixed(l.pounds, 3) + ",";
        if (fabric)
            out += std::string(KindWord(l.fabric.kind)) + "," + (l.fabric.kind ? ColourHex(l.fabric.second) : "");
        else
            out += ",";
        // What is on hand and short is taken from the original row in yards and multiplied by k.
        // The name may be free text, so it goes through CsvField. The total leaves the three cells
        // empty.
        if (materials.shelf)
            out += fabric
                       ? "," + CsvField(l.name.empty() ? FabricText(l.fabric) : l.name) + "," +
                             Fixed(original->onHandYards * k, 3) + "," + Fixed(ShortYards(materials, *original) * k, 3)
                       : std::string(",,,");
        out += "\n";
    };
    // InUnits keeps the number and order of the fabrics, so index i names the same fabric in both
    // tables.
    for (size_t i = 0; i < m.fabrics.size(); ++i)
        row(FabricText(m.fabrics[i].fabric), m.fabrics[i], &materials.fabrics[i]);
    // The digits 2, 3 and 3 are those the rows are written with, so the column sums agree with the
    // total.
    row("Total", ShownTotal(m, 2, 3, 3), nullptr);
    // Seven commas after the label put the yards in the eighth column, under the yards of the
    // rows, and the weight in the ninth.
    out += "To buy with " + Trimmed(m.sparePercent, 2) + " % spare,,,,,,," + Fixed(m.yardsToBuy, 3) + "," +
           Fixed(m.poundsToBuy, 3) + ",," + (m.shelf ? ",,," : "") + "\n";
    return out;
}

// Builds the object by hand, in a fixed order of keys. Figures of the materials come from the
// converted m; the shelf's and the census's are converted where they are written.
std::string MaterialsJson(const TMaterials& materials, const TMaterialAssumptions& a, const TCensus& census, TUnits u) {
    const TMaterials m = InUnits(materials, u);
    std::string out = "{\n";
    // Unlike in MaterialsText, an error is one more key and the other keys still follow.
    if (!m.error.empty()) out += "  \"error\": " + JsonString(m.error) + ",\n";
    out += "  \"multicolor\": " + std::string(census.multicolour ? "true" : "false") + ",\n";
    out += "  \"loops\": " + std::to_string(census.loops) + ",\n";
    out += "  " + Key("braid_inches", u) + Fixed(m.braidInches, 2) + ",\n";
    out += "  " + Key("braid_inches_per_loop", u) + Fixed(m.InchesPerLoop(), 4) + ",\n";
    out += "  " + FinishedJson(census.finishedWidth, census.finishedLength, u) + ",\n";
    out += "  \"area_square_inches\": " + Fixed(m.area, 2) + ",\n";
    out += "  " + Key("rule_of_thumb_yards", u) + Fixed(m.ruleOfThumbYards, 3) + ",\n";
    out += "  \"assumptions\": {\"take_up\": " + Fixed(a.takeUp, 4) + ", \"strip_width\": " + Fixed(a.stripWidth, 4) +
           ", \"fabric_width\": " + Fixed(a.fabricWidth, 4) + ", \"strip_length\": " + Fixed(a.stripLength, 4) +
           ", \"join_allowance\": " + Fixed(a.joinAllowance, 4) + ", \"wool\": " + (a.wool ? "true" : "false") +
           ", \"wool_ounces_per_yard\": " + Fixed(a.woolOunces, 4) +
           ", \"spare_percent\": " + Fixed(a.sparePercent, 4) + ", \"taper_inches\": " + Fixed(a.taperInches, 4) +
           "},\n";
    out += "  \"fabrics\": [";
    // The separator goes before each row but the first, so no comma trails the last one. An empty
    // list closes on the same line as [].
    for (size_t i = 0; i < m.fabrics.size(); ++i)
        out += std::string(i ? ",\n    " : "\n    ") +
               JsonLine(m.fabrics[i], true, u, m.shelf ? ShelfJson(materials, materials.fabrics[i], u) : std::string());
    out += m.fabrics.empty() ? "],\n" : "\n  ],\n";
    // This is the exact total, not ShownTotal's, so its last digit can differ from the sum of the
    // printed rows.
    std::string total = JsonLine(m.total, false, u);
    // Inserted just before the closing brace, which makes the amounts to buy part of the total
    // object.
    total.insert(total.size() - 1, ", " + Key("yards_to_buy", u) + Fixed(m.yardsToBuy, 3) + ", " +
                                       Key("pounds_to_buy", u) + Fixed(m.poundsToBuy, 3));
    out += "  \"total\": " + total + ",\n";
    out += "  \"census\": [";
    for (size_t i = 0; i < census.lines.size(); ++i) {
        const TCensusLine& l = census.lines[i];
        // The census is not part of TMaterials and so has not been through InUnits; its braid
        // length is converted here.
        out += std::string(i ? ",\n    " : "\n    ") + "{\"series\": " + std::to_string(l.serie) +
               ", \"strand\": " + std::to_string(l.strand) + ", \"kind\": \"" + KindWord(l.fabric.kind) +
               "\", \"color\": \"" + ColourHex(l.fabric.colour) + "\", \"second_color\": " + JsonSecond(l.fabric) +
               ", \"loops\": " + std::to_string(l.loops) + ", " + Key("braid_inches", u) +
               Fixed(text_format::TLength{l.braidInches}.In(u), 2) + "}";
    }
    out += census.lines.empty() ? "]\n" : "\n  ]\n";
    return out + "}\n";
}
