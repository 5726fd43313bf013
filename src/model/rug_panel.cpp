// The rug's side of the colouring view: the panel, its clicks and scrolling, and the operations
// through which the design record reaches the series lists.
#include "model/rug.h"

void TRug::PaintColor(TDC&, int, const TRect&) {}
void TRug::EvLButtonDown(unsigned int, TPoint) {}
void TRug::EvRButtonDown(unsigned int, TPoint) {}
void TRug::BotonIzquierda() {}
void TRug::BotonDerecha() {}

