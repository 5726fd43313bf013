// The rug's layout: the view the engine lays out in, what the colourer colours from, and the
// runs of the whole layout on the sink that draws, counts or lists.
#include "model/rug.h"

TLayoutView TRug::View() const {
    TLayoutView v;
    v.client = client_;
    v.zoomGrande = zoomGrande;
    v.ZoomP = ZoomP;
    v.primerMulti = primerMulti;
    return v;
}

TColourSources TRug::Sources() const { return design_.Sources(); }

void TRug::LayOut(TDC* dc) {
    engine_.Prepare(Rug, View());
    engine_.Zoom(zoom);
    if (dc && pinta != 0) {
        TDrawingSink sink(*dc, colourer_, Sources(), &loopObserver);
        engine_.Paint(sink);
    } else {
        TCountingSink sink;
        engine_.Paint(sink);
    }
    zoom = engine_.Zoom();
    totalPlacas = engine_.TotalPlacas();
}

void TRug::ListLoops(const TLoopObserver& tell) {
    if (!Unsupported().empty()) return;
    engine_.Prepare(Rug, View());
    TListingSink sink(colourer_, Sources(), tell);
    if (!engine_.Paint(sink)) return;
    zoom = engine_.Zoom();
    totalPlacas = engine_.TotalPlacas();
}
