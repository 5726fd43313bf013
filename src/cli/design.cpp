#include "cli/design.h"

#include "model/rug_limits.h"
#include "platform/null_dc.h"

namespace {

// A surface that draws nothing and counts the polygons handed to it: the loops of a layout.
class TCountingDC : public TNullDC {
public:
    long polygons = 0;
    void Polygon(const TPoint*, int) override { ++polygons; }
};

}  // namespace

TCliDesign::TCliDesign(const TCliOptions& o) : client_(o.client), rug_(std::make_unique<TRug>()) {
    rug_->ClientSize(client_);
    if (o.file.empty())
        SetUp(o);
    else
        ReadFile(o.file);
    if (!error_.empty()) return;
    if (o.RemixCount() > 0) Remix(o.RemixCount(), o.file);
    if (o.magnify) rug_->Zoom(2, *o.magnify);
}

// The design is built from the options, then handed to the rug. The record takes the options as
// given: none of the design dialog's rules applies, except that the options already made a round
// design's length its width. A multicolour design is left as the design dialog leaves it: its
// braid's free end shows, and the remixes come after.
void TCliDesign::SetUp(const TCliOptions& o) {
    TRug& r = *rug_;
    TDesign design;
    design.Rug.shape = o.design.shape;
    design.Rug.material = o.design.material;
    design.Rug.design = o.design.design;
    design.Rug.coloring = o.multicolor ? 1 : 0;
    design.Rug.width = o.design.width;
    design.Rug.height = o.design.height;
    r.PrimerMulti(o.multicolor ? 1 : 0);
    error_ = rug_limits::Unsupported(design.Rug);
    if (!error_.empty()) {
        r.Value() = std::move(design);
        return;
    }
    if (o.multicolor && o.mixer) {
        // As the program gets there: the dialog's spread of its one colour at 100 %, then the
        // colours as the user sets them; the presses of Color Mixer follow.
        r.Value() = std::move(design);
        if (!r.Asigna(1)) {
            TooLarge();
            return;
        }
        SetMulticolor(r.Value(), *o.multicolor);
    } else if (o.multicolor) {
        SetMulticolor(design, *o.multicolor);
        r.Value() = std::move(design);
        if (!r.Asigna(0)) TooLarge();
    } else if (o.series) {
        error_ = SetSeries(design, *o.series);
        r.Value() = std::move(design);
    } else {
        r.Value() = std::move(design);
        if (!r.Asigna(0)) TooLarge();
    }
}

// Opening a design takes it as the file holds it: nothing is applied or remixed.
void TCliDesign::ReadFile(const std::string& path) {
    const TFileStatus status = TDesignFile::Load(rug_->Value(), path);
    switch (status.code) {
        case TFileStatus::TCode::Ok: break;
        case TFileStatus::TCode::CutShort: warning_ = path + ": " + status.message; break;
        case TFileStatus::TCode::Damaged: error_ = path + ": " + status.message; return;
        case TFileStatus::TCode::Failed: error_ = "cannot read " + path + ": " + status.message; return;
    }
    const std::string unsupported = rug_->Unsupported();
    if (!unsupported.empty()) error_ = path + ": " + unsupported;
}

// Each remix is a press of Color Mixer, which only a multicolour design offers.
void TCliDesign::Remix(int times, const std::string& file) {
    TRug& r = *rug_;
    if (r.Value().Rug.coloring != 1) {
        error_ = "--remixes: " + file + " holds no multicolour design";
        return;
    }
    for (int i = 0; i < times; ++i) {
        if (r.Remix()) continue;
        TooLarge();
        return;
    }
}

void TCliDesign::TooLarge() {
    CountLoops();
    error_ = "the design is too large for a multicolour distribution: its table would need " +
             std::to_string(TDesign::FilasMulticolor(rug_->TotalPlacas())) + " rows and holds at most " +
             std::to_string(TRug::kMultiRows - 1);
}

// The colours exactly as written, the head colour first; each count is twice the percentage.
void TCliDesign::SetMulticolor(TDesign& design, const std::vector<TColourSpec>& colours) {
    design.Multi = std::make_unique<TMultiColor>(0);
    TObjetoColor* node = design.Multi.get();
    for (size_t i = 0; i < colours.size(); ++i) {
        if (i > 0) node = design.Multi->Agrega();
        const TColourSpec& c = colours[i];
        node->vueltas = static_cast<int16_t>(2 * c.percent);
        node->color[0] = c.strand.colour;
        node->extra[0][0] = c.strand.kind;
        if (c.strand.kind == kPlain) continue;
        node->tweed[0] = c.strand.second;
        node->ActualizaTweed(0);
    }
}

// The list exactly as written: the head series takes the first entry, each further entry a new
// series at the end. Strands without colours keep those a new series starts with.
std::string TCliDesign::SetSeries(TDesign& design, const std::vector<TSeriesSpec>& series) {
    TObjetoColor* node = design.Color.get();
    for (size_t i = 0; i < series.size(); ++i) {
        if (i > 0) node = design.Color->Agrega();
        if (!node) return "the series list is full";
        const TSeriesSpec& entry = series[i];
        node->vueltas = static_cast<int16_t>(entry.count);
        if (!entry.coloured) continue;
        for (int s = 0; s < 3; ++s) {
            const TStrandSpec& st = entry.strands[s];
            node->color[s] = st.colour;
            node->extra[s][0] = st.kind;
            if (st.kind == kPlain) continue;
            node->tweed[s] = st.second;
            node->ActualizaTweed(s);
        }
    }
    return {};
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
