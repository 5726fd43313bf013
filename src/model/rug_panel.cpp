// The rug's side of the colouring view: the panel, its clicks and scrolling.
#include "model/rug.h"

namespace {

// The panel's fixed layout in client pixels; every rectangle is half-open.
constexpr TRect kBotonIzq(100, 150, 160, 174);
constexpr TRect kBotonDer(250, 150, 310, 174);
constexpr int kColumns = 4;

constexpr int ColumnX(int k) { return 50 + 100 * k; }
constexpr TRect RectT(int k) { return TRect(53 + 100 * k, 60, 127 + 100 * k, 75); }
// Bands are 15 pixels high at a pitch of 17, so a click in the 2-pixel gap between them hits
// nothing. Column 1, strand 2 covers x 153 to 226 and y 114 to 128.
constexpr TRect Rect(int k, int s) { return TRect(53 + 100 * k, 80 + 17 * s, 127 + 100 * k, 95 + 17 * s); }
// The right-most 15 pixels of a band, where a tweed or plaid strand shows its second colour.
constexpr TRect R2(int k, int s) { return TRect(112 + 100 * k, 80 + 17 * s, 127 + 100 * k, 95 + 17 * s); }

}  // namespace

void TRug::PaintColor(TDC& dc, int estado, const TRect& rect) {
    dc.SelectFont("Fixedsys", 700);
    dc.SetTextColor(TColor(255, 0, 0));
    dc.TextOut(200, 5, "COLORING YOUR RUG");
    dc.RestoreFont();
    dc.SetTextColor(TColor(0, 0, 0));
    dc.TextOut(175, 17, "Click the Number or Color Band");

    dc.SelectStockPen(TStockPen::Black);
    dc.SelectBrush(TColor(192, 192, 192));
    dc.Rectangle(kBotonIzq.left, kBotonIzq.top, kBotonIzq.right, kBotonIzq.bottom);
    dc.Rectangle(kBotonDer.left, kBotonDer.top, kBotonDer.right, kBotonDer.bottom);
    dc.SelectBrush(TColor(0, 0, 255));
    TPoint trian[3] = {TPoint(135, 155), TPoint(115, 162), TPoint(135, 169)};
    dc.Polygon(trian, 3);
    trian[0] = TPoint(275, 155);
    trian[1] = TPoint(295, 162);
    trian[2] = TPoint(275, 169);
    dc.Polygon(trian, 3);

    if (Rug.coloring == 1) {
        PaintMulticolor(dc, estado, rect);
        return;
    }
    // Stops at the first column for which Mostrar returns false, so fewer than four may be shown.
    for (int k = 0; k < kColumns; ++k)
        if (!Color->Mostrar(ColumnX(k), 40, dc, colorInicial + k, Window)) break;
}

// The scroll buttons are tested before the colouring mode, so they work for both lists. After
// them, a multicolour design goes to its own handler; otherwise the number boxes are tried first,
// then the colour bands.
void TRug::EvLButtonDown(unsigned int uin, TPoint point) {
    if (kBotonDer.Contains(point)) {
        BotonDerecha();
        return;
    }
    if (kBotonIzq.Contains(point)) {
        BotonIzquierda();
        return;
    }
    if (Rug.coloring == 1) {
        EvLButtonDownMulti(uin, point);
        return;
    }
    // The series count is taken again before every column: an edit may have changed the list.
    for (int k = 0; k < kColumns && colorInicial + k < Color->TotalColores(); ++k) {
        if (RectT(k).Contains(point)) {
            Color->Asigna(colorInicial + k);
            // Can shorten the list, so the handler returns at once instead of testing further
            // columns against it.
            QuitaNulos(*Color, Window);
            return;
        }
    }
    for (int k = 0; k < kColumns && colorInicial + k < Color->TotalColores(); ++k) {
        for (int s = 0; s < 3; ++s) {
            if (Rect(k, s).Contains(point)) {
                // The last argument is 1 for a click in the band's right-most 15 pixels, where the
                // second colour shows. In column 0 that is x 112 to 126; x 53 to 111 gives 0.
                Color->CambiaColor(colorInicial + k, s, Window, R2(k, s).Contains(point) ? 1 : 0);
                return;
            }
        }
    }
}

// Returns true only if the design really changed: its file bytes are compared before and after the
// edit, so an edit that leaves them the same gives false, as does a click outside the bands.
bool TRug::EvRButtonDown(unsigned int, TPoint point) {
    for (int k = 0; k < kColumns && colorInicial + k < Color->TotalColores(); ++k) {
        for (int s = 0; s < 3; ++s) {
            if (Rect(k, s).Contains(point)) {
                const std::vector<uint8_t> antes = Bytes();
                Color->CambiaColorTweed(colorInicial + k, s, Window);
                return Bytes() != antes;
            }
        }
    }
    return false;
}

void TRug::QuitaNulos(TObjetoColor& lista, TWindow* window) {
    const int antes = lista.TotalColores();
    lista.BorraNulo();
    // A repaint is requested only when series were removed, since the columns after them then
    // move.
    if (window && lista.TotalColores() != antes) window->Invalidate();
}

void TRug::BotonIzquierda() {
    // Keeps colorInicial from going below 0.
    if (colorInicial == 0) return;
    --colorInicial;
    if (Window) Window->WithClientDC([this](TDC& dc) { PaintColor(dc, 1, TRect()); });
}

void TRug::BotonDerecha() {
    const int count = Rug.coloring == 0 ? Color->TotalColores() : (Multi ? Multi->TotalColores() : 0);
    // Scrolls only while a series lies beyond the fourth column. With 6 series the first one shown
    // can reach 2, giving series 2 to 5; there 6 <= 2 + 4 stops it.
    if (count <= colorInicial + 4) return;
    ++colorInicial;
    if (Window) Window->WithClientDC([this](TDC& dc) { PaintColor(dc, 1, TRect()); });
}
