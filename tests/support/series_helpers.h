// Small helpers of the tests that build and read series lists.
#pragma once

#include <vector>

#include "color/objeto_color.h"
#include "platform/types.h"

// The turn counts of a list, from its head on.
inline std::vector<int> Counts(TObjetoColor* head) {
    std::vector<int> out;
    for (TObjetoColor* p = head; p; p = p->Siguiente()) out.push_back(p->vueltas);
    return out;
}
inline std::vector<int> Counts(TObjetoColor& head) { return Counts(&head); }

// Makes strand s of a series tweed or plaid with the given second colour.
inline void Pattern(TObjetoColor& series, int s, signed char kind, TColor second) {
    series.extra[s][0] = kind;
    series.tweed[s] = second;
    series.ActualizaTweed(s);
}
