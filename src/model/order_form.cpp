#include "model/order_form.h"

#include <charconv>

namespace {

// Two decimals with a point whatever the user's locale: the form is read by the workshop, and a
// comma as decimal mark would run into the commas between the values.
void AppendFixed2(std::string& s, float v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 2);
    if (r.ec == std::errc())
        s.append(buf, r.ptr);
    else
        s += "0.00";
}

void AppendInt(std::string& s, int v) {
    s += std::to_string(v);
    s += ',';
}

}  // namespace

int TOrderForm::Step(int w) { return w * 15 / 640; }

std::string TOrderForm::DesignLine(const SRug& r) {
    std::string s = "  ";
    AppendFixed2(s, r.width);
    s += ',';
    AppendFixed2(s, r.height);
    for (int v : {int(r.shape), int(r.material), int(r.coloring), int(r.design)}) {
        s += ',';
        s += std::to_string(v);
    }
    return s;
}

std::string TOrderForm::SeriesRow(const int16_t (&d)[kValues], bool multi) {
    static constexpr int kMultiPositions[] = {0, 1, 2, 9, 10, 11, 18, 21, 24};
    std::string s;
    if (multi) {
        for (int k : kMultiPositions) AppendInt(s, d[k]);
    } else {
        for (int16_t v : d) AppendInt(s, v);
    }
    return s;
}

int TOrderForm::SeriesCount(TRug& rug) { return rug.Rug.coloring == 1 ? rug.TotalColoresMulti() : rug.TotalColores(); }

std::string TOrderForm::Row(TRug& rug, int i) {
    int16_t d[kValues] = {};
    const bool multi = rug.Rug.coloring == 1;
    if (multi)
        rug.DatosMulti(i, d);
    else
        rug.Datos(i, d);
    return SeriesRow(d, multi);
}

std::vector<std::string> TOrderForm::Lines(TRug& rug) {
    std::vector<std::string> lines{"RUG DATA", DesignLine(rug.Rug)};
    for (int i = 0; i < SeriesCount(rug); ++i) lines.push_back(Row(rug, i));
    return lines;
}

void TOrderForm::Paint(TDC& dc, TRug& rug, int w, int h) {
    const int step = Step(w);
    dc.SetTextColor(TColor(0, 0, 0));
    dc.SetTextAlign(TTextAlign::LeftTop);
    dc.TextOut(0, h, "RUG DATA");
    dc.TextOut(0, h + step, DesignLine(rug.Rug));
    // The count is asked again before each row, as the list walk shares its running total.
    for (int i = 0; i < SeriesCount(rug); ++i) dc.TextOut(0, h + step * (i + 2), Row(rug, i));
}
