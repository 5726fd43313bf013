// The dialogs of the colouring panel: turns, percentage, colour and the kind of a strand.
#include <array>
#include <cctype>

#include "color/custom_colors.h"
#include "color/multi_color.h"
#include "ui/color_panel.h"

namespace {

constexpr const char* kCaption = "Coloring your Rug";

void Refuse(TWindow* w, const std::string& text) {
    w->MessageBox(text, kCaption, TMsgButtons::Ok, TMsgIcon::Exclamation);
}

}  // namespace

std::optional<int> TColorPanel::LeeNumero(const std::string& text) {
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

int TColorPanel::LeePorcentaje(const std::string& text) {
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

void TColorPanel::QuitaNulos(TObjetoColor& lista, TWindow* window) {
    const int antes = lista.TotalColores();
    lista.BorraNulo();
    if (window && lista.TotalColores() != antes) window->Invalidate();
}

void TColorPanel::Asigna(TObjetoColor& lista, int yo) {
    if (lista.Hebras() == 1)
        AskPercentage(lista, yo);
    else
        AskTurns(lista, yo);
}

void TColorPanel::AskTurns(TObjetoColor& lista, int yo) {
    TObjetoColor* p = lista.Nodo(yo);
    if (!p || !window_) return;
    std::string text = std::to_string(p->vueltas / 2);
    if (!window_->InputDialog(kCaption, "Number of Turns:", text, 3)) return;
    const std::optional<int> numero = LeeNumero(text);
    if (numero && *numero >= 1)
        lista.Asigna(yo, *numero);
    else
        Refuse(window_, "The number of turns must be a whole number of 1 or more.");
    window_->Invalidate();
}

// The percentage edit moves shares between colours as the turn edit moves turns between series
// (Asigna(yo, n) of the list): a colour that grows takes from the end of the list, one that
// shrinks gives to the last colour, or to a new dark red colour when it is the last itself.
void TColorPanel::AskPercentage(TObjetoColor& lista, int yo) {
    TObjetoColor* serie = lista.Nodo(yo);
    if (!serie || !window_) return;
    std::string text = std::to_string(serie->vueltas / 2);
    if (!window_->InputDialog(kCaption, "Persentage:", text, 3)) return;

    const int porcentaje = LeePorcentaje(text);
    if (porcentaje == 0) {
        Refuse(window_, "Type a whole percentage from 1 to 100.");
        return;
    }
    // Confirming the percentage shown changes nothing; the list edit would append an empty
    // colour for the panel to remove again, which could take the list past its bound.
    const int v = 2 * porcentaje;
    if (v != serie->vueltas) {
        if (!serie->Siguiente() && v < serie->vueltas && lista.TotalColores() >= TMultiColor::kMaxColores) {
            Refuse(window_, "A design holds at most 100 colors.");
            return;
        }
        lista.Asigna(yo, porcentaje);
    }
    window_->Invalidate();
}

void TColorPanel::CambiaColor(TObjetoColor& lista, int yo, int n, int tw) {
    TObjetoColor* p = lista.Nodo(yo);
    if (!p || !window_ || n < 0 || n > 2) return;
    std::array<TColor, 16>& custom = TCustomColors::Program().Table();
    const bool second = tw != 0 && p->extra[n][0] != kPlain && p->tweed[n];
    TColor chosen = second ? *p->tweed[n] : p->color[n];
    if (!window_->ColorDialog(chosen, custom)) return;
    lista.SetStrandColour(yo, n, chosen, second);
    window_->Invalidate();
}

void TColorPanel::CambiaColorTweed(TObjetoColor& lista, int yo, int n) {
    TObjetoColor* p = lista.Nodo(yo);
    if (!p || !window_ || n < 0 || n > 2) return;
    signed char kind = p->extra[n][0];
    if (!window_->TweedDialog(kind)) return;
    lista.SetStrandKind(yo, n, kind);
    window_->Invalidate();
}

void TColorPanel::GiveFabric(TObjetoColor& lista, int yo, int n, const TFabric& fabric) {
    TObjetoColor* p = lista.Nodo(yo);
    if (!p || !window_ || n < 0 || n > 2) return;
    const TFabricIdentity id = fabric.identity.Normal();
    if (StrandIdentity(*p, n).kind != id.kind) lista.SetStrandKind(yo, n, static_cast<signed char>(id.kind));
    lista.SetStrandColour(yo, n, id.colour, false);
    if (id.kind != 0) lista.SetStrandColour(yo, n, id.second, true);
    window_->Invalidate();
}
