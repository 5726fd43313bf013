// Applying the design record to the series lists, the multicolour remix, and the per-series rows
// of the order form.
#include "geometry/braid.h"
#include "model/design_names.h"
#include "model/rug.h"

bool TRug::Asigna(int mezclar) {
    if (Rug.coloring == 0) {
        TObjetoColor::tempo = 0;
        Color->AsignaVueltas(braid::CountW(Rug.width, Rug.design));
        return true;
    }
    // What this changes is kept, so that a refused distribution leaves the rug as it was.
    const bool creada = !Multi;
    if (creada) {
        Multi = std::make_unique<TMultiColor>(0);
        TObjetoColor::tempo = 0;
        Multi->AsignaVueltas(200);
    }
    if (mezclar) {
        const int32_t placasAntes = totalPlacas;
        totalPlacas = 0;
        if (!Remix()) {
            totalPlacas = placasAntes;
            if (creada) Multi.reset();
            return false;
        }
    }
    return true;
}

bool TRug::Remix() {
    // A design whose layout the drawing refuses is far beyond the table as well.
    if (!Unsupported().empty()) return false;
    const int32_t placasAntes = totalPlacas;
    if (totalPlacas == 0) {
        // The counting pass: without a surface the layout only numbers its loops.
        if (design_names::Shape(Rug.shape)) LayOut(nullptr);
    }
    if (!CalculaMulticolor()) {
        totalPlacas = placasAntes;
        return false;
    }
    return true;
}

void TRug::Datos(int c, int16_t* d) { Color->Datos(c, d); }
int TRug::TotalColores() { return Color->TotalColores(); }
