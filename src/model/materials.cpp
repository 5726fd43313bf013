// The census of a design: a layout pass whose every loop is coloured as the drawing colours it
// and counted by its series, strand and colour.
#include "model/materials.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "color/loop_colourer.h"
#include "color/tweed_masks.h"
#include "geometry/braid.h"
#include "geometry/layout_engine.h"
#include "geometry/loop_sink.h"
#include "model/design.h"
#include "model/design_names.h"
#include "model/rug_limits.h"

namespace {

// A loop coloured and waiting for its length along the braid, which its next loop settles.
struct TPending {
    int32_t placa = 0;
    int vuelta = 0;
    TLoopColour colour;
    TStretch stretch;
    double cx = 0, cy = 0;  // the middle of its outline, in layout units
};

// Follows the braid's centre line loop by loop. The loops alternate between its two edges, so the
// line between one loop's middle and the next zigzags across the braid; the centre line runs
// through the midpoints of those steps instead. A loop takes the centre line from the midpoint
// before it to the one after it: half the way from its previous loop to its next. The first and
// last loops of a braid have only one step, and take the length of their neighbour.
class TCentreLine {
public:
    // told(pending, units) receives every loop in order with its length in layout units.
    template <class Told>
    void Add(const TPending& loop, Told&& told) {
        if (count_ >= 2) {
            const double units = std::hypot(loop.cx - held_[0].cx, loop.cy - held_[0].cy) / 2;
            if (count_ == 2) told(held_[0], units);  // the braid's first loop
            told(held_[1], units);
            last_ = units;
            held_[0] = held_[1];
            held_[1] = loop;
        } else {
            held_[count_] = loop;
        }
        ++count_;
    }
    // The braid ends: its last loop, or both of a braid of two, take the last length known.
    template <class Told>
    void End(Told&& told) {
        if (count_ == 0) return;
        // A braid too short to have a centre line of its own: half a braid width a loop.
        const double units = count_ >= 3 ? last_ : 25;
        if (count_ <= 2) told(held_[0], units);
        told(held_[count_ == 1 ? 0 : 1], units);
        count_ = 0;
    }

private:
    TPending held_[2];
    int count_ = 0;
    double last_ = 25;
};

// The census: every loop coloured as the drawing colours it, and counted by its series and
// strand with the braid it takes; a multicolour colour is one strand, whatever strand of the braid
// it lies on.
class TCensusSink : public TLoopSink {
public:
    TCensusSink(const TColourSources& sources, TCensus& census, TColouredLoopSink* also, double inchesPerUnit)
        : sources_(sources), census_(census), also_(also), inchesPerUnit_(inchesPerUnit) {}
    void Stretch(const TStretch& stretch) override {
        if (stretch.newBraid) line_.End(Told{this});
        stretch_ = stretch;
    }
    void Loop(int32_t placa, int vuelta, const TPunto* p, const TLayoutScale&) override {
        TPending loop;
        loop.placa = placa;
        loop.vuelta = vuelta;
        loop.colour = colourer_.Colour(sources_, placa, vuelta);
        loop.stretch = stretch_;
        for (int i = 0; i < 5; ++i) {
            loop.cx += p[i].x / 5.0;
            loop.cy += p[i].y / 5.0;
        }
        line_.Add(loop, Told{this});
    }
    void Finish() { line_.End(Told{this}); }

    struct TTally {
        long long loops = 0;
        double inches = 0;
        TLoopColour colour;
    };
    std::map<std::pair<int, int>, TTally> tallies;
    std::pair<int, int> last[3];  // the tally of each braid strand's last loop
    bool ended[3] = {false, false, false};

private:
    struct Told {
        TCensusSink* sink;
        void operator()(const TPending& loop, double units) const { sink->Tell(loop, units); }
    };
    void Tell(const TPending& loop, double units) {
        const double inches = units * inchesPerUnit_;
        const TLoopColour& c = loop.colour;
        if (also_) also_->Loop(loop.placa, loop.vuelta, c, TLoopPlace{census_.braidInches, inches, loop.stretch});
        const std::pair<int, int> key{c.serie, census_.multicolour ? 0 : c.strand};
        if (c.strand >= 0 && c.strand <= 2) {
            last[c.strand] = key;
            ended[c.strand] = true;
        }
        TTally& t = tallies[key];
        if (t.loops == 0) t.colour = c;
        ++t.loops;
        t.inches += inches;
        ++census_.loops;
        census_.braidInches += inches;
    }

    TLoopColourer colourer_;  // its own counters: the rug's next drawing is left as it was
    TColourSources sources_;
    TCensus& census_;
    TColouredLoopSink* also_;
    double inchesPerUnit_;
    TStretch stretch_;
    TCentreLine line_;
};

int MarkedPixels(int id) {
    const std::optional<TBitmap> mask = masks::Load(id);
    if (!mask) return 0;
    return static_cast<int>(std::count(mask->pixels.begin(), mask->pixels.end(), masks::kMark));
}

}  // namespace

double SecondColourShare(int kind) {
    if (kind == 0) return 0;
    // A strand of any kind but tweed is drawn with the plaid tile.
    static const int tweed = MarkedPixels(masks::kTweed);
    static const int plaid = MarkedPixels(masks::kPlaid);
    return (kind == 1 ? tweed : plaid) / 64.0;
}

TCensus TakeCensus(const TDesign& design, const TLayoutView& view) {
    TLayoutEngine engine;
    return TakeCensus(design, view, engine, nullptr);
}

TFinishedSize FinishedSize(const SRug& r) {
    TFinishedSize f;
    const design_names::TShapeTraits* shape = design_names::Shape(r.shape);
    if (!shape) return f;
    const double W = braid::Width(r.design);
    // Every turn of the spiral, and every pair of fringed braids, adds two braid widths across: an
    // odd braid width left over from the typed width is not laid.
    const int w = braid::CountW(r.width, r.design);
    const int across = w / 2 * 2;
    f.width = across * W;
    f.length = shape->laidLength(w, braid::CountH(r.height, r.design), across) * W;
    if (!(f.width > 0) || !(f.length > 0)) f.width = f.length = 0;
    return f;
}

TCensus TakeCensus(const TDesign& design, const TLayoutView& view, TLayoutEngine& engine, TColouredLoopSink* also) {
    const SRug& r = design.Rug;
    TCensus census;
    census.multicolour = r.coloring == 1;
    const TFinishedSize size = FinishedSize(r);
    census.finishedWidth = size.width;
    census.finishedLength = size.length;
    census.area = DesignArea(r.shape, size.width, size.length);
    const design_names::TShapeTraits* shape = design_names::Shape(r.shape);
    if (!shape) {
        census.error = "The design's shape is not one that can be laid out.";
        return census;
    }
    census.error = rug_limits::Unsupported(r);
    if (!census.error.empty()) return census;

    engine.Prepare(r, view);
    TCensusSink sink(design.Sources(), census, also, braid::Width(r.design) / 50);
    engine.Paint(sink);
    sink.Finish();

    const TObjetoColor* list =
        census.multicolour ? static_cast<const TObjetoColor*>(design.Multi.get()) : design.Color.get();
    for (const auto& [key, t] : sink.tallies) {
        TCensusLine line;
        line.serie = key.first;
        line.strand = key.second;
        line.fabric.colour = t.colour.colour;
        line.loops = t.loops;
        line.braidInches = t.inches;
        // A strand with a pattern but no second colour is drawn, and so counted, as plain.
        const TObjetoColor* node = list ? list->Nodo(key.first) : nullptr;
        if (node && t.colour.kind != 0 && node->tweed[key.second]) {
            line.fabric.kind = t.colour.kind == 1 ? 1 : 2;
            line.fabric.second = *node->tweed[key.second];
        }
        census.lines.push_back(line);
    }
    if (!shape->fringed) {
        for (int s = 0; s < 3; ++s) {
            if (!sink.ended[s]) continue;
            const auto at = std::distance(sink.tallies.begin(), sink.tallies.find(sink.last[s]));
            census.endFabrics.push_back(census.lines[static_cast<size_t>(at)].fabric);
        }
    }
    return census;
}
