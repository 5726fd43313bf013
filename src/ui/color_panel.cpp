// The colouring panel's painting and clicks, for the solid series and the multicolour colours.
#include "ui/color_panel.h"

#include <memory>
#include <vector>

#include "color/multi_color.h"
#include "model/materials.h"

namespace {

// A name as a menu item shows it: an ampersand is itself, not an access key.
std::string MenuText(const std::string& name) {
    std::string out;
    for (const char c : name) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

// The frame of a box with its title and number, drawn with the text centred.
void MostrarMarco(TDC& dc, TPoint o, const std::string& title, int numero) {
    const TRect frame = TColorPanel::Frame(o);
    const TRect number = TColorPanel::NumberBox(o);
    const int centre = (frame.left + frame.right) / 2;
    dc.SelectPen(TColor(0, 0, 0));
    dc.SelectBrush(TColor(255, 255, 255));
    dc.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
    // The hollow brush keeps the number's rectangle to an outline, so it adds no second fill over
    // the frame.
    dc.SelectStockBrush(TStockBrush::Hollow);
    dc.SetBkTransparent();
    // The centred alignment outlasts this call; Mostrar sets it back to the left once the bands
    // are drawn.
    dc.SetTextAlign(TTextAlign::CenterTop);
    dc.TextOut(centre, frame.top + 2, title);
    dc.Rectangle(number.left, number.top, number.right, number.bottom);
    dc.TextOut(centre, number.top, std::to_string(numero));
}

// The band of strand s of serie, with the swatch of the second colour over the band's lower
// right end for a tweed or plaid strand.
void MostrarBanda(TDC& dc, const TObjetoColor& serie, int s, const TRect& band) {
    const TColor& own = serie.color[s];
    // Both conditions must hold: a second colour still stored on a plain strand is ignored, and a
    // strand of another kind without one is drawn as plain.
    const TColor* second = serie.extra[s][0] != kPlain && serie.tweed[s] ? &*serie.tweed[s] : nullptr;
    // Without a tile the strand falls back to a solid band in its own colour, with the second
    // colour, if there is one, showing in the border and the swatch.
    if (second && serie.Bmp[s]) {
        dc.SelectPen(*second);
        dc.SelectPatternBrush(*serie.Bmp[s]);
    } else {
        dc.SelectPen(second ? *second : own);
        dc.SelectBrush(own);
    }
    dc.Rectangle(band.left, band.top, band.right, band.bottom);
    if (second) {
        const TRect swatch = TColorPanel::Swatch(band);
        dc.SelectPen(*second);
        dc.SelectBrush(*second);
        dc.Rectangle(swatch.left, swatch.top, swatch.right, swatch.bottom);
    }
}

}  // namespace

// Draws the heading and the two scroll buttons, which both colourings share, and then one box per
// column from the series at ColorInicial on. The paint state and rectangle are only handed to
// PaintMulticolor, which ignores them.
void TColorPanel::PaintColor(TDC& dc, int estado, const TRect& rect) {
    dc.SelectFont("Fixedsys", 700);
    dc.SetTextColor(TColor(255, 0, 0));
    dc.TextOut(200, 5, "COLORING YOUR RUG");
    dc.RestoreFont();
    dc.SetTextColor(TColor(0, 0, 0));
    dc.TextOut(175, 17, "Click the Number or Color Band");

    // This pen stays selected for the arrows too; only the brush changes between the buttons and
    // their triangles.
    dc.SelectStockPen(TStockPen::Black);
    dc.SelectBrush(TColor(192, 192, 192));
    dc.Rectangle(kBotonIzq.left, kBotonIzq.top, kBotonIzq.right, kBotonIzq.bottom);
    dc.Rectangle(kBotonDer.left, kBotonDer.top, kBotonDer.right, kBotonDer.bottom);
    dc.SelectBrush(TColor(0, 0, 255));
    TPoint trian[3] = {kFlechaIzq[0], kFlechaIzq[1], kFlechaIzq[2]};
    dc.Polygon(trian, 3);
    trian[0] = kFlechaDer[0];
    trian[1] = kFlechaDer[1];
    trian[2] = kFlechaDer[2];
    dc.Polygon(trian, 3);

    if (rug_.Value().Rug.coloring == 1) {
        PaintMulticolor(dc, estado, rect);
        return;
    }
    for (int k = 0; k < kColumns; ++k) {
        const TPoint o = Column(k);
        // Mostrar returns 0 for the last series as well as for a missing one, so the columns to
        // the right of the last box stay empty.
        if (!Mostrar(*rug_.Value().Color, o.x, o.y, dc, rug_.ColorInicial() + k)) break;
    }
}

void TColorPanel::PaintMulticolor(TDC& dc, int, const TRect&) {
    // The multicolour list may not exist yet; then only the heading and the buttons are shown.
    if (!rug_.Value().Multi) return;
    for (int k = 0; k < kColumns; ++k) {
        const TPoint o = Column(k);
        if (!Mostrar(*rug_.Value().Multi, o.x, o.y, dc, rug_.ColorInicial() + k)) break;
    }
}

// Draws series nc of the list with its corner at (x, y). The result tells the caller whether to go
// on: 1 while another series follows, 0 at the end of the list or when nc is past it, in which
// case nothing is drawn.
int TColorPanel::Mostrar(TObjetoColor& lista, int x, int y, TDC& dc, int nc) {
    TObjetoColor* p = lista.Nodo(nc);
    if (!p) return 0;
    const TPoint o(x, y);
    const int hebras = lista.Hebras();
    // The number shown is half of vueltas in integer division, so 8 and 9 both show 4.
    MostrarMarco(dc, o, Title(*p, hebras), p->vueltas / 2);
    for (int s = 0; s < hebras; ++s) MostrarBanda(dc, *p, s, Band(o, s, hebras));
    dc.SetTextAlign(TTextAlign::LeftTop);
    return p->Siguiente() ? 1 : 0;
}

// With one strand the titles count from 1, so nColor 0 gives "% - 1". With more strands nColor 0
// is the centre and the others keep their number, so nColor 3 gives "SERIES 3".
std::string TColorPanel::Title(const TObjetoColor& serie, int hebras) {
    if (hebras == 1) return "% - " + std::to_string(serie.nColor + 1);
    return serie.nColor == 0 ? std::string("CENTER") : "SERIES " + std::to_string(serie.nColor);
}

// The scroll buttons are tried before the boxes and work for both colourings; a click that hits
// one goes no further.
void TColorPanel::EvLButtonDown(unsigned int uin, TPoint point) {
    if (kBotonDer.Contains(point)) {
        BotonDerecha();
        return;
    }
    if (kBotonIzq.Contains(point)) {
        BotonIzquierda();
        return;
    }
    if (rug_.Value().Rug.coloring == 1) {
        EvLButtonDownMulti(uin, point);
        return;
    }
    ClickBox(*rug_.Value().Color, point);
}

void TColorPanel::EvLButtonDownMulti(unsigned int, TPoint point) {
    if (rug_.Value().Multi) ClickBox(*rug_.Value().Multi, point);
}

bool TColorPanel::EvRButtonDown(unsigned int uin, TPoint point) {
    if (rug_.Value().Rug.coloring == 1) return EvRButtonDownMulti(uin, point);
    // Only colourings 0 and 1 take a right click here, unlike the left click, which treats every
    // value but 1 as the solid series.
    if (rug_.Value().Rug.coloring != 0) return false;
    return RightClickBox(*rug_.Value().Color, point);
}

bool TColorPanel::EvRButtonDownMulti(unsigned int, TPoint point) {
    return rug_.Value().Multi ? RightClickBox(*rug_.Value().Multi, point) : false;
}

// The series count is taken again before every box: an edit may have changed the list.
void TColorPanel::ClickBox(TObjetoColor& lista, TPoint point) {
    const int first = rug_.ColorInicial();
    // The number boxes of all columns are tried before any band. The bound on first + k also keeps
    // Nodo from being asked for a series past the end, since its result is dereferenced.
    for (int k = 0; k < kColumns && first + k < lista.TotalColores(); ++k) {
        if (NumberBox(Column(k)).Contains(point)) {
            // The step's name is composed before the edit, while the series at first + k is still
            // the one clicked.
            step_ =
                (lista.Hebras() == 1 ? "Percentage of " : "Turns of ") + Title(*lista.Nodo(first + k), lista.Hebras());
            Asigna(lista, first + k);
            // This runs after Asigna and may alter the list, so the method returns at once instead
            // of going on with the old positions.
            QuitaNulos(lista, window_);
            return;
        }
    }
    const int hebras = lista.Hebras();
    for (int k = 0; k < kColumns && first + k < lista.TotalColores(); ++k) {
        for (int s = 0; s < hebras; ++s) {
            const TRect band = Band(Column(k), s, hebras);
            if (band.Contains(point)) {
                step_ = "Color of " + Title(*lista.Nodo(first + k), hebras);
                // The swatch is tested only within a band already hit. The last argument is 1 for
                // a click on its area and 0 for the rest of the band, whatever the strand's kind.
                CambiaColor(lista, first + k, s, Swatch(band).Contains(point) ? 1 : 0);
                return;
            }
        }
    }
}

bool TColorPanel::RightClickBox(TObjetoColor& lista, TPoint point) {
    const int first = rug_.ColorInicial();
    const int hebras = lista.Hebras();
    for (int k = 0; k < kColumns && first + k < lista.TotalColores(); ++k) {
        for (int s = 0; s < hebras; ++s) {
            if (!Band(Column(k), s, hebras).Contains(point)) continue;
            // The design is serialised before the edit and compared with its bytes afterwards, so
            // a dialog that was cancelled or confirmed without a change returns false.
            const std::vector<uint8_t> antes = TDesignFile::Write(rug_.Value());
            // Without fabrics the click goes straight to the strand's kind, as it always did.
            int chosen = 0;
            if (fabrics_ && !fabrics_->fabrics.empty() && window_) {
                // The fixed entry takes index 0, so the fabric at index i is menu item i + 1; a
                // choice of 3 therefore gives fabrics[2].
                std::vector<std::string> items = {"&Special..."};
                for (const TFabric& f : fabrics_->fabrics) items.push_back(MenuText(f.name));
                chosen = window_->PopupMenu(items, point);
                // A dismissed menu returns -1 and leaves both the design and step_ as they were.
                // The upper bound protects the fabric index below.
                if (chosen < 0 || chosen >= static_cast<int>(items.size())) return false;
            }
            if (chosen == 0) {
                step_ = "Special";
                CambiaColorTweed(lista, first + k, s);
            } else {
                step_ = "Fabric of " + Title(*lista.Nodo(first + k), hebras);
                GiveFabric(lista, first + k, s, fabrics_->fabrics[static_cast<size_t>(chosen - 1)]);
            }
            return TDesignFile::Write(rug_.Value()) != antes;
        }
    }
    return false;
}

// Gathers a strand's colour, kind and second colour into the key that Hint looks up among the
// fabrics. A strand without a second colour keeps the default one, and Normal() is applied before
// the key is returned.
TFabricIdentity TColorPanel::StrandIdentity(const TObjetoColor& serie, int n) {
    TFabricIdentity id;
    id.colour = serie.color[n];
    id.kind = serie.extra[n][0];
    if (serie.tweed[n]) id.second = *serie.tweed[n];
    return id.Normal();
}

// Describes the strand under the point, for example "SERIES 2, strand B: " followed by the
// fabric's name. Without a matching fabric, kind 0 shows the colour's hex text and other kinds the
// identity's own text. The result is empty when there is no list or no band is hit.
std::string TColorPanel::Hint(TPoint point) {
    TObjetoColor* lista = rug_.Value().Rug.coloring == 1 ? static_cast<TObjetoColor*>(rug_.Value().Multi.get())
                                                         : rug_.Value().Color.get();
    if (!lista) return "";
    const int first = rug_.ColorInicial();
    const int hebras = lista->Hebras();
    for (int k = 0; k < kColumns && first + k < lista->TotalColores(); ++k) {
        for (int s = 0; s < hebras; ++s) {
            if (!Band(Column(k), s, hebras).Contains(point)) continue;
            const TObjetoColor& serie = *lista->Nodo(first + k);
            const TFabricIdentity id = StrandIdentity(serie, s);
            const TFabric* fabric = fabrics_ ? fabrics_->Find(id) : nullptr;
            std::string out = Title(serie, hebras);
            // Strands are lettered from A by index; a single-strand list leaves the letter out.
            if (hebras > 1) out += std::string(", strand ") + static_cast<char>('A' + s);
            out += ": ";
            if (fabric) return out + fabric->name;
            return out + (id.kind == 0 ? ColourHex(id.colour) : id.Text());
        }
    }
    return "";
}

// Scrolls back by one series and stops at 0, so ColorInicial never becomes negative here.
void TColorPanel::BotonIzquierda() {
    if (rug_.ColorInicial() == 0) return;
    rug_.ColorInicial(rug_.ColorInicial() - 1);
    Repaint();
}

void TColorPanel::BotonDerecha() {
    // A missing multicolour list counts as 0 series, so the test below then refuses to scroll.
    const int count = rug_.Value().Rug.coloring == 0 ? rug_.Value().Color->TotalColores()
                                                     : (rug_.Value().Multi ? rug_.Value().Multi->TotalColores() : 0);
    // Scrolling stops once the last series is in view. With kColumns + 3 series and the first at
    // 2, one more step is allowed; at 3 the count equals first + kColumns and nothing moves.
    if (count <= rug_.ColorInicial() + kColumns) return;
    rug_.ColorInicial(rug_.ColorInicial() + 1);
    Repaint();
}
