#include "model/rug.h"

void TRug::PaintOvalada(TDC*) { totalPlacas = 2; }
