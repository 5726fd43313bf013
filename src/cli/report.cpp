#include "cli/report.h"

#include <algorithm>
#include <cstdio>

#include "geometry/braid.h"
#include "model/materials.h"
#include "model/text_format.h"

namespace {

// A code outside the names comes only from a design file, which keeps it as read.
std::string Name(int value, std::initializer_list<const char*> names) {
    int i = 0;
    for (const char* n : names)
        if (i++ == value) return n;
    return "unknown (" + std::to_string(value) + ")";
}

void Line(std::string& out, const char* key, const std::string& value) {
    out += key;
    out += ": ";
    out += value;
    out += '\n';
}

std::string Format(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

std::string HexColour(TColor c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string StrandText(const TObjetoColor& series, int strand) {
    std::string s = HexColour(series.color[strand]);
    const int kind = series.extra[strand][0];
    if (kind == kPlain) return s;
    s += kind == kTweed ? "/tweed/" : "/plaid/";
    s += HexColour(series.tweed[strand] ? *series.tweed[strand] : TColor());
    return s;
}

// The counts are those the shape's layout uses: the round rug's length count has no 45/52 factor.
std::string InfoText(TCliDesign& design) {
    TRug& rug = design.Rug();
    const SRug& r = rug.Rug;
    const long loops = design.CountLoops();
    const int h = r.shape == 1 ? braid::CountHRound(r.height, r.design) : braid::CountH(r.height, r.design);

    std::string out;
    Line(out, "shape", Name(r.shape, {"oval", "round", "rect", "fringe"}));
    Line(out, "product", Name(r.design, {"rugs", "chairpads", "stairtreads", "placemats"}));
    Line(out, "material", Name(r.material, {"wool", "cotton", "polyester"}));
    Line(out, "coloring", Name(r.coloring, {"solid", "multicolor"}));
    Line(out, "width", Format("%.2f", r.width));
    Line(out, "length", Format("%.2f", r.height));
    Line(out, "w", std::to_string(braid::CountW(r.width, r.design)));
    Line(out, "h", std::to_string(h));
    const TFinishedSize finished = FinishedSize(r);
    Line(out, "finished", text_format::Trimmed(finished.width, 2) + " by " + text_format::Trimmed(finished.length, 2) +
                              " inches");
    Line(out, "zoom", Format("%.9g", rug.Zoom()));
    Line(out, "loops", std::to_string(loops));
    Line(out, "totalPlacas", std::to_string(rug.totalPlacas));
    int n = 0;
    for (const TObjetoColor* s = rug.Color.get(); s; s = s->Siguiente(), ++n) {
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
    std::string out = "rows: " + std::to_string(rug.nMultiColor) + "\n";
    int n = 0;
    for (const TObjetoColor* s = rug.Multi.get(); s; s = s->Siguiente(), ++n) {
        long entries = 0;
        for (int row = 0; row < rows; ++row)
            for (int e = 0; e < 3; ++e) entries += rug.multiColor[row][e] == n;
        out += "colour " + std::to_string(n) + ": " + std::to_string(s->vueltas / 2) + " " + StrandText(*s, 0) +
               " entries " + std::to_string(entries) + "\n";
    }
    return out;
}

int TableRows(const TRug& rug) { return rug.nMultiColor < 0 ? 0 : std::min<int>(rug.nMultiColor, TRug::kMultiRows); }

void WriteTable(const TRug& rug, std::FILE* out) {
    const int rows = TableRows(rug);
    for (int row = 0; row < rows; ++row)
        std::fprintf(out, "%d %d %d %d\n", row, rug.multiColor[row][0], rug.multiColor[row][1], rug.multiColor[row][2]);
}

std::string LoopLine(const TLoopDrawn& loop) {
    char buf[160];
    int n = std::snprintf(buf, sizeof buf, "%ld %d %d %s", static_cast<long>(loop.placa), loop.vuelta, loop.strand,
                          HexColour(loop.colour).c_str());
    for (const TPoint& p : loop.points) n += std::snprintf(buf + n, sizeof buf - size_t(n), " %d,%d", p.x, p.y);
    return std::string(buf, size_t(n));
}

void WriteLoops(TCliDesign& design, std::FILE* out) {
    design.Rug().ListLoops([out](const TLoopDrawn& loop) {
        const std::string line = LoopLine(loop);
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    });
}
