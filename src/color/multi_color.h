// One colour of the multicolour list: strand 0 only, its count twice the colour's percentage.
#pragma once

#include <string>

#include "color/objeto_color.h"

class TMultiColor : public TObjetoColor {
public:
    // The remix keeps one open share per colour in a table of this size; the percentage dialog
    // never lets the list grow beyond it.
    static constexpr int kMaxColores = 100;

    TMultiColor(TWindow* Win, int nc) : TObjetoColor(Win, nc) {}

    void Asigna(int yo) override;
    int Mostrar(int x, int y, TDC& dc, int nc, TWindow* Window) override;
    std::unique_ptr<TObjetoColor> NuevaSerie(int nc) const override {
        return std::make_unique<TMultiColor>(Window, nc);
    }
    int Hebras() const override { return 1; }

    // The percentage typed in the dialog: a whole number from 1 to 100, with blanks around it
    // allowed. Anything else is 0.
    static int LeePorcentaje(const std::string& text);

protected:
    const char* PromptAsigna() const override { return "Persentage:"; }
};
