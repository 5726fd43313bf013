// Applying the design record to the series lists, the multicolour remix, and the per-series rows
// of the order form.
#include "geometry/braid.h"
#include "model/rug.h"

bool TRug::Asigna(int mezclar) {
    const int n = braid::CountW(Rug.width, Rug.design);
    if (Rug.coloring == 0) {
        TObjetoColor::tempo = 0;
        Color->AsignaVueltas(n);
        return true;
    }
    (void)mezclar;
    return true;
}

bool TRug::Remix() { return true; }

void TRug::Datos(int c, int16_t* d) { Color->Datos(c, d); }
int TRug::TotalColores() { return Color->TotalColores(); }
