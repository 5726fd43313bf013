#include "model/rug.h"

void TRug::PaintRedonda(TDC*) { totalPlacas = 2; }
void TRug::Curva(int, int, int& sentido, TDC*, int, int32_t&, float, int) { sentido = -sentido; }
