// Editing the turns and colours of a series, and the series box of the colouring panel.
#include <cctype>

#include "color/custom_colors.h"
#include "color/objeto_color.h"
#include "platform/numbers.h"

namespace {

constexpr const char* kCaption = "Coloring your Rug";

}  // namespace

std::optional<int> TObjetoColor::LeeNumero(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    // The dialog takes three characters; longer text is held at a bound so nothing overflows.
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        if (value < 1000000) value = value * 10 + (text[i] - '0');
    return static_cast<int>(negative ? -value : value);
}

std::string TObjetoColor::RechazoAsigna(std::optional<int> numero) const {
    if (numero && *numero >= 1) return {};
    return "The number of turns must be a whole number of 1 or more.";
}

void TObjetoColor::Asigna(int yo) {
    TObjetoColor* p = Nodo(yo);
    if (!p) return;
    TWindow* win = p->Window ? p->Window : Window;
    if (!win) return;
    std::string text = std::to_string(p->vueltas / 2);
    if (!win->InputDialog(kCaption, PromptAsigna(), text, 3)) return;
    const std::optional<int> numero = LeeNumero(text);
    const std::string rechazo = RechazoAsigna(numero);
    if (rechazo.empty())
        Asigna(yo, *numero);
    else
        win->MessageBox(rechazo, kCaption, TMsgButtons::Ok, TMsgIcon::Exclamation);
    win->Invalidate();
}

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

void TObjetoColor::CambiaColor(int yo, int n, TWindow* Window, int tw) {
    TObjetoColor* p = Nodo(yo);
    if (!p || !Window || n < 0 || n > 2) return;
    std::array<TColor, 16>& custom = TCustomColors::Program().Table();
    const bool second = tw != 0 && p->extra[n][0] != kPlain && p->tweed[n];
    TColor chosen = second ? *p->tweed[n] : *p->color[n];
    if (!Window->ColorDialog(chosen, custom)) return;
    (second ? p->tweed[n] : p->color[n]) = std::make_unique<TColor>(chosen);
    if (p->extra[n][0] != kPlain) p->ActualizaTweed(n);
    Window->Invalidate();
}

void TObjetoColor::MostrarMarco(TDC& dc, int x, int y, const std::string& title, int numero) {
    dc.SelectPen(TColor(0, 0, 0));
    dc.SelectBrush(TColor(255, 255, 255));
    dc.Rectangle(x, y, x + 80, y + 95);
    dc.SelectStockBrush(TStockBrush::Hollow);
    dc.SetBkTransparent();
    dc.SetTextAlign(TTextAlign::CenterTop);
    dc.TextOut(x + 40, y + 2, title);
    dc.Rectangle(x + 3, y + 20, x + 77, y + 35);
    dc.TextOut(x + 40, y + 20, std::to_string(numero));
}

void TObjetoColor::MostrarBanda(TDC& dc, const TObjetoColor& serie, int s, const TRect& band) {
    const TColor& own = *serie.color[s];
    const TColor* second = serie.extra[s][0] != kPlain ? serie.tweed[s].get() : nullptr;
    if (second && serie.Bmp[s]) {
        dc.SelectPen(*second);
        dc.SelectPatternBrush(*serie.Bmp[s]);
    } else {
        dc.SelectPen(second ? *second : own);
        dc.SelectBrush(own);
    }
    dc.Rectangle(band.left, band.top, band.right, band.bottom);
    if (second) {
        dc.SelectPen(*second);
        dc.SelectBrush(*second);
        dc.Rectangle(band.right - 15, band.bottom - 15, band.right, band.bottom);
    }
}

int TObjetoColor::Mostrar(int x, int y, TDC& dc, int nc, TWindow*) {
    TObjetoColor* p = Nodo(nc);
    if (!p) return 0;
    MostrarMarco(dc, x, y, p->nColor == 0 ? std::string("CENTER") : "SERIES " + std::to_string(p->nColor),
                 p->vueltas / 2);
    for (int s = 0; s < 3; ++s) {
        const int top = y + 40 + 17 * s;
        MostrarBanda(dc, *p, s, TRect(x + 3, top, x + 77, top + 15));
    }
    dc.SetTextAlign(TTextAlign::LeftTop);
    return p->siguiente ? 1 : 0;
}
