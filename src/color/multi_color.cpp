#include "color/multi_color.h"

#include <cstdio>

namespace {

const char kCaption[] = "Coloring your Rug";

void Refuse(TWindow* w, const char* text) {
    if (w) w->MessageBox(text, kCaption, TMsgButtons::Ok, TMsgIcon::Exclamation);
}

}  // namespace

int TMultiColor::LeePorcentaje(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '+') ++i;
    int value = 0, digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        if (value > 100) return 0;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (digits == 0 || i != text.size()) return 0;
    return value;
}

// The percentage edit moves shares between colours as the turn edit moves turns between series
// (Asigna(yo, n) of the list): a colour that grows takes from the end of the list, one that
// shrinks gives to the last colour, or to a new dark red colour when it is the last itself.
void TMultiColor::Asigna(int yo) {
    TObjetoColor* serie = Nodo(yo);
    if (!serie) return;
    TWindow* w = serie->Window;
    if (!w) return;
    std::string text = std::to_string(serie->vueltas / 2);
    if (!w->InputDialog(kCaption, PromptAsigna(), text, 3)) return;

    const int porcentaje = LeePorcentaje(text);
    if (porcentaje == 0) {
        Refuse(w, "Type a whole percentage from 1 to 100.");
        return;
    }
    // Confirming the percentage shown changes nothing; the list edit would append an empty
    // colour for the panel to remove again, which could take the list past its bound.
    const int v = 2 * porcentaje;
    if (v != serie->vueltas) {
        if (!serie->Siguiente() && v < serie->vueltas && TotalColores() >= kMaxColores) {
            Refuse(w, "A design holds at most 100 colors.");
            return;
        }
        TObjetoColor::Asigna(yo, porcentaje);
    }
    w->Invalidate();
}

int TMultiColor::Mostrar(int x, int y, TDC& dc, int nc, TWindow*) {
    TObjetoColor* serie = Nodo(nc);
    if (!serie) return 0;
    char title[16];
    std::snprintf(title, sizeof title, "%c - %d", '%', serie->nColor + 1);
    MostrarMarco(dc, x, y, title, serie->vueltas / 2);
    MostrarBanda(dc, *serie, 0, TRect(x + 3, y + 40, x + 77, y + 89));
    dc.SetTextAlign(TTextAlign::LeftTop);
    return serie->Siguiente() ? 1 : 0;
}
