// One colour of the multicolour list: strand 0 only, its count twice the colour's percentage.
#pragma once

#include "color/objeto_color.h"

class TMultiColor : public TObjetoColor {
public:
    TMultiColor(TWindow* Win, int nc) : TObjetoColor(Win, nc) {}

    void Asigna(int yo) override;
    int Mostrar(int x, int y, TDC& dc, int nc, TWindow* Window) override;
    std::unique_ptr<TObjetoColor> NuevaSerie(int nc) const override {
        return std::make_unique<TMultiColor>(Window, nc);
    }
    int Hebras() const override { return 1; }

protected:
    const char* PromptAsigna() const override { return "Persentage:"; }
};
