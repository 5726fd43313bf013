#include "cli/design.h"

#include "platform/null_dc.h"

namespace {

// A surface that draws nothing and counts the polygons handed to it: the loops of a layout.
class TCountingDC : public TNullDC {
public:
    long polygons = 0;
    void Polygon(const TPoint*, int) override { ++polygons; }
};

}  // namespace

// The record takes the options as given: none of the design dialog's rules applies, except that
// the options already made a round design's length its width.
TCliDesign::TCliDesign(const TCliOptions& o) : window_(o.client), rug_(std::make_unique<TRug>(&window_)) {
    TRug& r = *rug_;
    *r.Shape() = o.design.shape;
    *r.Material() = o.design.material;
    *r.Design() = o.design.design;
    *r.Coloring() = 0;
    *r.Width() = o.design.width;
    *r.Height() = o.design.height;
    r.PrimerMulti(0);
    error_ = r.Unsupported();
    if (!error_.empty()) return;
    if (o.series)
        SetSeries(*o.series);
    else
        r.Asigna(0);
    if (o.magnify) r.Zoom(2, *o.magnify);
}

// The list exactly as written: the head series takes the first entry, each further entry a new
// series at the end. Strands without colours keep those a new series starts with.
void TCliDesign::SetSeries(const std::vector<TSeriesSpec>& series) {
    TObjetoColor* node = rug_->Color.get();
    for (size_t i = 0; i < series.size(); ++i) {
        if (i > 0) node = rug_->Color->Agrega();
        if (!node) {
            error_ = "the series list is full";
            return;
        }
        const TSeriesSpec& spec = series[i];
        node->vueltas = static_cast<int16_t>(spec.count);
        if (!spec.coloured) continue;
        for (int s = 0; s < 3; ++s) {
            const TStrandSpec& st = spec.strands[s];
            *node->color[s] = st.colour;
            node->extra[s][0] = st.kind;
            if (st.kind == kPlain) continue;
            node->tweed[s] = std::make_unique<TColor>(st.second);
            node->ActualizaTweed(s);
        }
    }
}

long TCliDesign::CountLoops() {
    TCountingDC counter;
    PaintView(counter);
    return counter.polygons;
}

void TCliDesign::PaintView(TDC& dc) {
    const TSize c = Client();
    dc.SelectStockPen(TStockPen::White);
    dc.SelectStockBrush(TStockBrush::White);
    dc.Rectangle(0, 0, c.cx, c.cy);
    rug_->Paint(&dc, 0, TRect(0, 0, c.cx, c.cy));
}
