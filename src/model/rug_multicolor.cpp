#include "model/rug.h"

void TRug::PaintMulticolor(TDC&, int, const TRect&) {}
bool TRug::CalculaMulticolor() { return true; }
void TRug::EvLButtonDownMulti(unsigned int, TPoint) {}
void TRug::EvRButtonDownMulti(unsigned int, TPoint) {}
void TRug::DatosMulti(int c, int16_t* d) {
    if (Multi) Multi->Datos(c, d);
}
int TRug::TotalColoresMulti() { return Multi ? Multi->TotalColores() : 0; }
