// The rug's side of the colouring view: the panel, its clicks and scrolling, and the operations
// through which the design record reaches the series lists.
#include "geometry/braid.h"
#include "model/rug.h"

void TRug::PaintColor(TDC&, int, const TRect&) {}
void TRug::EvLButtonDown(unsigned int, TPoint) {}
void TRug::EvRButtonDown(unsigned int, TPoint) {}
void TRug::BotonIzquierda() {}
void TRug::BotonDerecha() {}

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
