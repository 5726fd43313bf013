// Applying the design record to the series lists, and the multicolour remix.
#include "geometry/braid.h"
#include "model/design_names.h"
#include "model/rug.h"

bool TRug::Asigna(int mezclar) {
    if (design_.Rug.coloring == 0) {
        TObjetoColor::tempo = 0;
        design_.Color->AsignaVueltas(braid::CountW(design_.Rug.width, design_.Rug.design));
        return true;
    }
    // What this changes is kept, so that a refused distribution leaves the rug as it was.
    const bool creada = !design_.Multi;
    if (creada) {
        design_.Multi = std::make_unique<TMultiColor>(0);
        TObjetoColor::tempo = 0;
        design_.Multi->AsignaVueltas(200);
    }
    if (mezclar) {
        const int32_t placasAntes = totalPlacas_;
        totalPlacas_ = 0;
        if (!Remix()) {
            totalPlacas_ = placasAntes;
            if (creada) design_.Multi.reset();
            return false;
        }
    }
    return true;
}

bool TRug::Remix() {
    // A design whose layout the drawing refuses is far beyond the table as well.
    if (!Unsupported().empty()) return false;
    const int32_t placasAntes = totalPlacas_;
    if (totalPlacas_ == 0) {
        // The counting pass: without a surface the layout only numbers its loops.
        if (design_names::Shape(design_.Rug.shape)) LayOut(nullptr);
    }
    if (!CalculaMulticolor()) {
        totalPlacas_ = placasAntes;
        return false;
    }
    return true;
}
