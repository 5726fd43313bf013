#include "color/multi_color.h"

void TMultiColor::Asigna(int) {}
int TMultiColor::Mostrar(int, int, TDC&, int, TWindow*) { return 0; }
