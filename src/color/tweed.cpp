#include "color/objeto_color.h"

void TObjetoColor::CambiaColorTweed(int, int, TWindow*) {}
void TObjetoColor::ActualizaTweed(int) {}
