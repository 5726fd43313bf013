#include "color/objeto_color.h"

void TObjetoColor::Asigna(int) {}
void TObjetoColor::Asigna(int, int) {}
void TObjetoColor::CambiaColor(int, int, TWindow*, int) {}
int TObjetoColor::Mostrar(int, int, TDC&, int, TWindow*) { return 0; }
