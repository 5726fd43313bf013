/*
 * Turns a design into the order form's comma-separated lines, and either returns them or draws
 * them. Both ways share DesignLine and Rows, so the text and the page agree. Rows walks the linked
 * series list in use, has each node fill an array, and lets SeriesRow choose the values to keep.
 */
#include "model/order_form.h"

#include "model/text_format.h"

namespace {

// Two decimals with a point whatever the user's locale: the form is read by the workshop, and a
// comma as decimal mark would run into the commas between the values.
std::string Size(float v) { return text_format::Fixed(v, 2, text_format::kOrderForm); }

void AppendInt(std::string& s, int v) {
    s += std::to_string(v);
    s += ',';
}

}  // namespace

// Dividing last keeps the precision: w = 800 gives 12000 / 640 = 18, while 15 / 640 alone would be
// 0 in whole numbers.
int TOrderForm::Step(int w) { return w * 15 / 640; }

std::string TOrderForm::DesignLine(const SRug& r) {
    std::string s = "  ";
    s += Size(r.width);
    s += ',';
    s += Size(r.height);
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
        // A multicolour row keeps these nine positions, in this order; otherwise all 25 values are
        // written.
        for (int k : kMultiPositions) AppendInt(s, d[k]);
    } else {
        for (int16_t v : d) AppendInt(s, v);
    }
    return s;
}

std::vector<std::string> TOrderForm::Rows(const TDesign& design) {
    const bool multi = design.Rug.coloring == 1;
    std::vector<std::string> rows;
    const TObjetoColor* head = multi ? static_cast<const TObjetoColor*>(design.Multi.get()) : design.Color.get();
    // A null head skips the loop, so a list that does not exist gives no rows.
    for (const TObjetoColor* p = head; p; p = p->Siguiente()) {
        int16_t d[kValues] = {};
        p->Datos(p->nColor, d);
        rows.push_back(SeriesRow(d, multi));
    }
    return rows;
}

std::vector<std::string> TOrderForm::Lines(const TDesign& design) {
    std::vector<std::string> lines{"RUG DATA", DesignLine(design.Rug)};
    for (std::string& row : Rows(design)) lines.push_back(std::move(row));
    return lines;
}

void TOrderForm::Paint(TDC& dc, const TDesign& design, int w, int h) {
    const int step = Step(w);
    dc.SetTextColor(TColor(0, 0, 0));
    dc.SetTextAlign(TTextAlign::LeftTop);
    dc.TextOut(0, h, "RUG DATA");
    dc.TextOut(0, h + step, DesignLine(design.Rug));
    const std::vector<std::string> rows = Rows(design);
    for (size_t i = 0; i < rows.size(); ++i) dc.TextOut(0, h + step * (static_cast<int>(i) + 2), rows[i]);
}
