/*
 * Sets the new count, then lets AsignaVueltas fit the later series to the remainder, with the
 * shared tempo put back to 0 first.
 */
#include "color/turn_edit.h"

#include "platform/numbers.h"

namespace turns {

bool NeedsNewSeries(const TObjetoColor& serie, int v) { return !serie.Siguiente() && v != 0 && v <= serie.vueltas; }

// With counts 24, 10 and 6, setting the head to 30 gives 30, 10, 0; setting it to 20 gives 20, 10,
// 10.
bool Apply(TObjetoColor& serie, int v) {
    if (v == 0) return true;
    if (v > serie.vueltas) {
        const int total = serie.VueltasRestantes();
        if (v > total) v = total;
        serie.vueltas = num::Low16(v);
        if (serie.siguiente) {
            TObjetoColor::tempo = 0;
            serie.siguiente->AsignaVueltas(total - v);
        }
        return true;
    }
    const int after = serie.siguiente ? serie.siguiente->VueltasRestantes() : 0;
    const int amount = after + (serie.vueltas - v);
    if (!serie.siguiente && !serie.Agrega()) return false;
    serie.vueltas = num::Low16(v);
    TObjetoColor::tempo = 0;
    serie.siguiente->AsignaVueltas(amount);
    return true;
}

}  // namespace turns
