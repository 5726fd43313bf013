// The census of a design: a layout pass whose every loop is coloured as the drawing colours it
// and counted by its series, strand and colour.
#include "model/materials.h"

#include <algorithm>
#include <map>
#include <utility>

#include "color/loop_colourer.h"
#include "color/tweed_masks.h"
#include "geometry/layout_engine.h"
#include "geometry/loop_sink.h"
#include "model/rug.h"

namespace {

// The loops one series and strand received, with the colour and kind they were drawn in.
struct TTally {
    long long loops = 0;
    TColor colour;
    int kind = 0;
};

// The census: every loop coloured as the drawing colours it, and counted by its series and
// strand; a multicolour colour is one strand, whatever strand of the braid it lies on.
class TCensusSink : public TLoopSink {
public:
    TCensusSink(const TColourSources& sources, TCensus& census, TColouredLoopSink* also)
        : sources_(sources), census_(census), also_(also) {}
    void Loop(int32_t placa, int vuelta, const TPunto*, const TLayoutScale&) override {
        const TLoopColour c = colourer_.Colour(sources_, placa, vuelta);
        if (also_) also_->Loop(placa, vuelta, c);
        TTally& t = tallies[{c.serie, census_.multicolour ? 0 : c.strand}];
        if (t.loops == 0) {
            t.colour = c.colour;
            t.kind = c.kind;
        }
        ++t.loops;
        ++census_.loops;
    }
    std::map<std::pair<int, int>, TTally> tallies;

private:
    TLoopColourer colourer_;  // its own counters: the rug's next drawing is left as it was
    TColourSources sources_;
    TCensus& census_;
    TColouredLoopSink* also_;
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

TCensus TakeCensus(TRug& rug) {
    // A layout of its own, on an engine of its own: nothing of the rug's is touched.
    TLayoutEngine engine;
    return TakeCensus(rug, engine, nullptr);
}

TCensus TakeCensus(TRug& rug, TLayoutEngine& engine, TColouredLoopSink* also) {
    TCensus census;
    census.multicolour = rug.Rug.coloring == 1;
    census.area = DesignArea(rug.Rug.shape, rug.Rug.width, rug.Rug.height);
    if (rug.Rug.shape < 0 || rug.Rug.shape > 3) {
        census.error = "The design's shape is not one that can be laid out.";
        return census;
    }
    census.error = rug.Unsupported();
    if (!census.error.empty()) return census;

    engine.Prepare(rug.Rug, rug.View());
    TCensusSink sink(rug.Sources(), census, also);
    engine.Paint(sink);
    const std::map<std::pair<int, int>, TTally>& tallies = sink.tallies;

    TObjetoColor* list = census.multicolour ? static_cast<TObjetoColor*>(rug.Multi.get()) : rug.Color.get();
    for (const auto& [key, t] : tallies) {
        TCensusLine line;
        line.serie = key.first;
        line.strand = key.second;
        line.kind = t.kind;
        line.colour = t.colour;
        TObjetoColor* node = list ? list->Nodo(key.first) : nullptr;
        const TColor* second = node && t.kind != 0 && node->tweed[key.second] ? &*node->tweed[key.second] : nullptr;
        if (!second) {
            line.loops = static_cast<double>(t.loops);
            census.lines.push_back(line);
            continue;
        }
        const double share = SecondColourShare(t.kind);
        line.loops = static_cast<double>(t.loops) * (1 - share);
        census.lines.push_back(line);
        line.second = true;
        line.colour = *second;
        line.loops = static_cast<double>(t.loops) * share;
        census.lines.push_back(line);
    }
    return census;
}
