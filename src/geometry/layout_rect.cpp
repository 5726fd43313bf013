#include "model/rug.h"

void TRug::PaintRectangular(TDC*) { totalPlacas = 2; }
void TRug::CurvaCuadrada(int, int, int&, TDC*, int&, int32_t&, float, int) {}
void TRug::CurvaCuaVer(int, int, int&, TDC*, int&, int32_t&, float, int) {}
void TRug::CurvaCuaCerrada(int, int, int&, TDC*, int&, int32_t&, float, int) {}
void TRug::CurvaCuaCerrada2(int, int, int&, TDC*, int&, int32_t&, float, int) {}
