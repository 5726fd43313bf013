// One colour of the multicolour list: strand 0 only, its count twice the colour's percentage.
#pragma once

#include "color/objeto_color.h"

class TMultiColor : public TObjetoColor {
public:
    // The remix keeps one open share per colour in a table of this size; the percentage dialog
    // never lets the list grow beyond it.
    static constexpr int kMaxColores = 100;

    explicit TMultiColor(int nc) : TObjetoColor(nc) {}

    std::unique_ptr<TObjetoColor> NuevaSerie(int nc) const override { return std::make_unique<TMultiColor>(nc); }
    int Hebras() const override { return 1; }
};
