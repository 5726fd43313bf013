// Editing the turns and colours of a series.
#include "color/objeto_color.h"
#include "platform/numbers.h"

// Moves turns between series without changing the list's total: a series that grows takes its
// turns from the end of the list; one that shrinks hands them to the last series, or to a new one
// appended when it is the last itself.
void TObjetoColor::Asigna(int yo, int nvuel) {
    TObjetoColor* p = Nodo(yo);
    if (!p || nvuel < 1) return;
    long long v = 2LL * nvuel;
    if (v > p->vueltas) {
        const int total = p->VueltasRestantes();
        if (v > total) v = total;
        p->vueltas = num::Low16(v);
        if (p->siguiente) {
            tempo = 0;
            p->siguiente->AsignaVueltas(static_cast<int>(total - v));
        }
        return;
    }
    const int amount = (p->siguiente ? p->siguiente->VueltasRestantes() : 0) + (p->vueltas - static_cast<int>(v));
    // A list that cannot take one more series keeps every count as it was.
    if (!p->siguiente && !p->Agrega()) return;
    p->vueltas = num::Low16(v);
    tempo = 0;
    p->siguiente->AsignaVueltas(amount);
}

void TObjetoColor::SetStrandColour(int yo, int n, TColor c, bool second) {
    TObjetoColor* p = Nodo(yo);
    if (!p || n < 0 || n > 2) return;
    if (second)
        p->tweed[n] = c;
    else
        p->color[n] = c;
    if (p->extra[n][0] != kPlain) p->ActualizaTweed(n);
}
