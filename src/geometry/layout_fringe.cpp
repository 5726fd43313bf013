// The rectangular rug with fringes: straight braids of the full length, paired from the centre
// line outward.
#include "geometry/braid.h"
#include "model/rug.h"
#include "platform/numbers.h"

void TRug::PaintRectang(TDC* dc) {
    const int w = braid::CountW(Rug.width, Rug.design);
    const int h = braid::CountH(Rug.height, Rug.design);
    int ox = 0, oy = 0;
    FitScale(h, w, ox, oy);

    int vuelta = 1;
    int32_t placa = 0;
    const int mitad = num::Low16((w / 2) * 50);
    for (int tempo = 0; tempo < w / 2; ++tempo) {
        Trenza(dc, TPoint(5, mitad + 50 * tempo + 5), h, placa, vuelta, ox, oy);
        Trenza(dc, TPoint(5, mitad + 5 - 50 * tempo - 50), h, placa, vuelta, ox, oy);
        ++vuelta;
    }
    totalPlacas = placa;
}
