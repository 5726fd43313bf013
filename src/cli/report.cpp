/*
 * Writes the figures of a design as lines of plain text: the info report, the multicolour table
 * and the list of loops. The info report adds the multicolour part when the design's colouring
 * code is not 0. Both that part and the table output take their row count from one function, which
 * limits the stored count before the table is read. Colours and strands are spelled by shared
 * helpers, so they look the same throughout.
 */
#include "cli/report.h"

#include <algorithm>
#include <cstdio>

#include "geometry/braid.h"
#include "model/design_names.h"
#include "model/materials.h"
#include "model/text_format.h"

namespace {

// A code outside the names comes only from a design file, which keeps it as read.
template <typename T>
std::string Name(int value, const T* traits) {
    // The traits are null for a code without a name, and the number is then shown: "unknown (7)".
    return traits ? traits->option : "unknown (" + std::to_string(value) + ")";
}

std::string ColouringName(int value) {
    return value == 0 ? "solid" : value == 1 ? "multicolor" : "unknown (" + std::to_string(value) + ")";
}

void Line(std::string& out, const char* key, const std::string& value) {
    out += key;
    out += ": ";
    out += value;
    out += '\n';
}

std::string Hex(TColor c) { return text_format::Colour(c, text_format::THex::Bare); }

}  // namespace

// A plain strand is its colour alone; another kind adds its name and second colour, as in
// "BFBFBF/tweed/00007F". Any kind that is neither plain nor tweed is written as plaid, and a
// missing second colour as the default TColor.
std::string StrandText(const TObjetoColor& series, int strand) {
    std::string s = Hex(series.color[strand]);
    const int kind = series.extra[strand][0];
    if (kind == kPlain) return s;
    s += kind == kTweed ? "/tweed/" : "/plaid/";
    s += Hex(series.tweed[strand] ? *series.tweed[strand] : TColor());
    return s;
}

// The counts are those the shape's layout uses: the round rug's length count has no 45/52 factor.
std::string InfoText(TCliDesign& design, text_format::TUnits units) {
    TRug& rug = design.Rug();
    const SRug& r = rug.Value().Rug;
    const long loops = design.CountLoops();
    const design_names::TShapeTraits* shape = design_names::Shape(r.shape);
    const int h = shape && shape->circular ? braid::CountHRound(r.height, r.design) : braid::CountH(r.height, r.design);

    std::string out;
    Line(out, "shape", Name(r.shape, design_names::Shape(r.shape)));
    Line(out, "product", Name(r.design, design_names::Product(r.design)));
    Line(out, "material", Name(r.material, design_names::Material(r.material)));
    Line(out, "coloring", ColouringName(r.coloring));
    // The sizes in the unit they were typed in; the design keeps inches.
    const double perInch = units == text_format::TUnits::Centimetres ? text_format::kCmPerInch : 1.0;
    // A width of 40 inches is written as 40.00, or as 101.60 in centimetres.
    Line(out, "width", text_format::Fixed(r.width * perInch, 2, text_format::kPrintf));
    Line(out, "length", text_format::Fixed(r.height * perInch, 2, text_format::kPrintf));
    // The counts take the stored inches, never the converted sizes, so they do not change with the
    // unit.
    Line(out, "w", std::to_string(braid::CountW(r.width, r.design)));
    Line(out, "h", std::to_string(h));
    const TFinishedSize finished = FinishedSize(r);
    Line(out, "finished",
         text_format::TLength{finished.width}.Size(units) + " by " + text_format::TLength{finished.length}.Size(units) +
             " " + text_format::SizeWord(units));
    Line(out, "zoom", text_format::General(rug.Zoom(), 9));
    Line(out, "loops", std::to_string(loops));
    Line(out, "totalPlacas", std::to_string(rug.TotalPlacas()));
    int n = 0;
    // The series are numbered from 0 in list order, each with its turns and its three strands.
    for (const TObjetoColor* s = rug.Value().Color.get(); s; s = s->Siguiente(), ++n) {
        out += "series " + std::to_string(n) + ": " + std::to_string(s->vueltas);
        for (int c = 0; c < 3; ++c) out += " " + StrandText(*s, c);
        out += '\n';
    }
    // A multicolour design adds its table and its colours after the series of the solid list
    // (which it keeps for a later return to solid turns).
    if (r.coloring != 0) out += MulticolorText(rug);
    return out;
}

std::string MulticolorText(const TRug& rug) {
    const int rows = TableRows(rug);
    // The stored count is written as it is, even when it is negative or above the limit, while the
    // counting below uses the limited one.
    std::string out = "rows: " + std::to_string(rug.Value().nMultiColor) + "\n";
    int n = 0;
    for (const TObjetoColor* s = rug.Value().Multi.get(); s; s = s->Siguiente(), ++n) {
        // Counts the table cells that hold this colour's number. With the rows 0 1 0 and 1 1 0,
        // colours 0 and 1 have 3 entries each. A cell whose number is not in the list is counted
        // for no colour.
        long entries = 0;
        for (int row = 0; row < rows; ++row)
            for (int e = 0; e < 3; ++e) entries += rug.Value().multiColor[row][e] == n;
        // The stored vueltas is halved in whole numbers, so 80 is written as 40 and an odd value
        // loses its half. Only strand 0 describes a colour here.
        out += "colour " + std::to_string(n) + ": " + std::to_string(s->vueltas / 2) + " " + StrandText(*s, 0) +
               " entries " + std::to_string(entries) + "\n";
    }
    return out;
}

// Keeps the result between 0 and kMultiRows, so a negative count gives no rows and one that is too
// large stops at the last row. Code that walks the table should take its limit from here.
int TableRows(const TRug& rug) {
    return rug.Value().nMultiColor < 0 ? 0 : std::min<int>(rug.Value().nMultiColor, TRug::kMultiRows);
}

// Writes the row number from 0 and then the colour numbers of its three strands; an empty table
// writes nothing.
void WriteTable(const TRug& rug, std::FILE* out) {
    const int rows = TableRows(rug);
    for (int row = 0; row < rows; ++row)
        std::fprintf(out, "%d %d %d %d\n", row, rug.Value().multiColor[row][0], rug.Value().multiColor[row][1],
                     rug.Value().multiColor[row][2]);
}

// Returns the line without its line end, which WriteLoops adds. The points follow as "x,y" pairs
// in the order the loop holds them.
std::string LoopLine(const TLoopDrawn& loop) {
    std::string line = std::to_string(loop.placa) + " " + std::to_string(loop.vuelta) + " " +
                       std::to_string(loop.strand) + " " + Hex(loop.colour);
    for (const TPoint& p : loop.points) line += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    return line;
}

void WriteLoops(TCliDesign& design, std::FILE* out) {
    // Each loop is written as the callback receives it, so the lines keep the order of ListLoops
    // and the whole list is not gathered in memory here.
    design.Rug().ListLoops([out](const TLoopDrawn& loop) {
        const std::string line = LoopLine(loop);
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    });
}
