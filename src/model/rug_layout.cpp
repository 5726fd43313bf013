// The rug's layout: the whole layout of the design on the sink that draws, counts or lists.
#include "model/rug.h"

void TRug::LayOut(TDC* dc) {
    engine_.Prepare(design_.Rug, view_);
    engine_.Zoom(zoom_);
    if (dc) {
        TDrawingSink sink(*dc, colourer_, design_.Sources(), &observer_);
        engine_.Paint(sink);
    } else {
        TCountingSink sink;
        engine_.Paint(sink);
    }
    zoom_ = engine_.Zoom();
    totalPlacas_ = engine_.TotalPlacas();
}

void TRug::ListLoops(const TLoopObserver& tell) {
    if (!Unsupported().empty()) return;
    engine_.Prepare(design_.Rug, view_);
    TListingSink sink(colourer_, design_.Sources(), tell);
    if (!engine_.Paint(sink)) return;
    zoom_ = engine_.Zoom();
    totalPlacas_ = engine_.TotalPlacas();
}
