// The census of a design: a drawing pass on a surface that draws nothing, with every loop
// counted by its series, strand and colour.
#include "model/materials.h"

#include <algorithm>
#include <map>
#include <utility>

#include "color/tweed_masks.h"
#include "geometry/draw_counters.h"
#include "geometry/layout_units.h"
#include "model/rug.h"
#include "platform/null_dc.h"

namespace {

// A surface that keeps nothing: the loop drawing runs in full, the observer hears every loop,
// and no pixel is touched.
using TNothingDC = TNullDC;

// Everything a layout pass writes, taken when the census starts and put back when it ends, so
// that the census leaves no trace on the next drawing.
class TLayoutState {
public:
    explicit TLayoutState(TRug& rug)
        : rug_(rug),
          counters_(TDrawCounters::Program()),
          wraps_(TLayoutRange::Program().wraps),
          zoom_(rug.zoom),
          totalPlacas_(rug.totalPlacas),
          pinta_(rug.pinta),
          observer_(std::move(rug.loopObserver)) {
        std::copy(&rug.Poligono[0][0], &rug.Poligono[0][0] + 10, &poligono_[0][0]);
    }
    ~TLayoutState() {
        TDrawCounters::Program() = counters_;
        TLayoutRange::Program().wraps = wraps_;
        rug_.zoom = zoom_;
        rug_.totalPlacas = totalPlacas_;
        rug_.pinta = pinta_;
        rug_.loopObserver = std::move(observer_);
        std::copy(&poligono_[0][0], &poligono_[0][0] + 10, &rug_.Poligono[0][0]);
    }
    TLayoutState(const TLayoutState&) = delete;
    TLayoutState& operator=(const TLayoutState&) = delete;

private:
    TRug& rug_;
    TDrawCounters counters_;
    int32_t wraps_;
    float zoom_;
    int32_t totalPlacas_;
    int16_t pinta_;
    std::function<void(const TLoopDrawn&)> observer_;
    TPunto poligono_[2][5];
};

// The loops one series and strand received, with the colour and kind they were drawn in.
struct TTally {
    long long loops = 0;
    TColor colour;
    int kind = 0;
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
    TCensus census;
    census.multicolour = rug.Rug.coloring == 1;
    census.area = DesignArea(rug.Rug.shape, rug.Rug.width, rug.Rug.height);
    if (rug.Rug.shape < 0 || rug.Rug.shape > 3) {
        census.error = "The design's shape is not one that can be laid out.";
        return census;
    }
    census.error = rug.Unsupported();
    if (!census.error.empty()) return census;

    std::map<std::pair<int, int>, TTally> tallies;
    {
        TLayoutState saved(rug);
        rug.pinta = 1;  // the rectangular layout only hands loops on while it draws
        rug.loopObserver = [&tallies, &census](const TLoopDrawn& d) {
            // A multicolour colour is one strand, whatever strand of the braid it lies on.
            TTally& t = tallies[{d.serie, census.multicolour ? 0 : d.strand}];
            if (t.loops == 0) {
                t.colour = d.colour;
                t.kind = d.kind;
            }
            ++t.loops;
            ++census.loops;
        };
        TNothingDC nothing;
        rug.Paint(&nothing, 0, TRect());
    }

    TObjetoColor* list = census.multicolour ? static_cast<TObjetoColor*>(rug.Multi.get()) : rug.Color.get();
    for (const auto& [key, t] : tallies) {
        TCensusLine line;
        line.serie = key.first;
        line.strand = key.second;
        line.kind = t.kind;
        line.colour = t.colour;
        TObjetoColor* node = list ? list->Nodo(key.first) : nullptr;
        const TColor* second = node && t.kind != 0 ? node->tweed[key.second].get() : nullptr;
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
