// The colouring panel: the boxes of the series (or of the multicolour colours) with their number
// boxes and strand bands, the two arrows that scroll them, the painting, the clicks, and the
// dialogs a click opens: turns or percentage, colour, and the strand's kind.
#pragma once

#include <optional>
#include <string>

#include "color/objeto_color.h"
#include "model/fabrics.h"
#include "model/rug.h"
#include "platform/tdc.h"
#include "platform/types.h"
#include "platform/window.h"

class TColorPanel {
public:
    // rug is the design shown, whose colorInicial is the first series shown; window asks the
    // dialogs, repaints after an edit and draws the panel at once after a scroll; fabrics, when
    // given, names the strands and offers its fabrics on a band's right click.
    TColorPanel(TRug& rug, TWindow* window, const TFabricLibrary* fabrics = nullptr)
        : rug_(rug), window_(window), fabrics_(fabrics) {}

    // The panel's layout in client pixels; every rectangle is half-open.
    // The area the panel covers: the magnifier outline keeps out of it while the panel shows.
    static constexpr TRect kArea{40, 25, 500, 180};
    // The two arrow buttons, each with its blue triangle.
    static constexpr TRect kBotonIzq{100, 150, 160, 174};
    static constexpr TRect kBotonDer{250, 150, 310, 174};
    static constexpr TPoint kFlechaIzq[3] = {TPoint(135, 155), TPoint(115, 162), TPoint(135, 169)};
    static constexpr TPoint kFlechaDer[3] = {TPoint(275, 155), TPoint(295, 162), TPoint(275, 169)};
    // Four boxes side by side; box k shows series colorInicial + k.
    static constexpr int kColumns = 4;
    // The origin (top-left corner of the frame) of box k.
    static constexpr TPoint Column(int k) { return TPoint(50 + 100 * k, 40); }
    // The parts of a box at origin o: its frame, the number box under the title, and the band of
    // strand s of a series of hebras strands (three bands of 15 pixels, or one of 49 for a
    // multicolour colour).
    static constexpr TRect Frame(TPoint o) { return TRect(o.x, o.y, o.x + 80, o.y + 95); }
    static constexpr TRect NumberBox(TPoint o) { return TRect(o.x + 3, o.y + 20, o.x + 77, o.y + 35); }
    static constexpr TRect Band(TPoint o, int s, int hebras) {
        return hebras == 1 ? TRect(o.x + 3, o.y + 40, o.x + 77, o.y + 89)
                           : TRect(o.x + 3, o.y + 40 + 17 * s, o.x + 77, o.y + 55 + 17 * s);
    }
    // The lower right 15 by 15 pixels of a band, where a tweed or plaid strand shows its second
    // colour alone; a click there edits the second colour.
    static constexpr TRect Swatch(const TRect& band) {
        return TRect(band.right - 15, band.bottom - 15, band.right, band.bottom);
    }

    // Painting: the heading, the arrows, then the boxes of the list the design uses.
    void PaintColor(TDC& dc, int estado, const TRect& rect);
    // The boxes of the multicolour colours.
    void PaintMulticolor(TDC& dc, int estado, const TRect& rect);
    // The box of series nc of lista with its origin at (x, y). Returns whether another series
    // follows it; a series that is not there draws nothing and answers 0.
    int Mostrar(TObjetoColor& lista, int x, int y, TDC& dc, int nc);

    // A click on the panel: an arrow scrolls, a number box edits the turns (the percentage), a
    // band edits a colour. After an edit of the turns the panel is repainted once the list is
    // final, without the empty series the edit left at its end.
    void EvLButtonDown(unsigned int uin, TPoint point);
    void EvLButtonDownMulti(unsigned int uin, TPoint point);
    // A right click on a strand band chooses plain, tweed or plaid. With fabrics in the library
    // it first offers a menu: "Special..." for that choice, then each fabric, whose colour, kind
    // and second colour the strand then takes. Returns whether the design changed (a cancelled
    // choice, or the kind the strand had with its colours, changes nothing).
    bool EvRButtonDown(unsigned int uin, TPoint point);
    bool EvRButtonDownMulti(unsigned int uin, TPoint point);
    // The status hint for the pointer at point: the box and strand under it and what the strand
    // is cut from, "CENTER, strand B: Navy flannel", or its colour when no fabric is it; a
    // multicolour colour has no strand letter. Empty away from the bands.
    std::string Hint(TPoint point);
    // What strand n of serie is made of.
    static TFabricIdentity StrandIdentity(const TObjetoColor& serie, int n);

    // The arrows: one series back or on while more lie beyond, the panel drawn at once.
    void BotonIzquierda();
    void BotonDerecha();

    // The dialogs. Asigna asks the turns of series yo of a solid list ("Number of Turns:") or the
    // percentage of colour yo of a multicolour list ("Persentage:") and moves the turns between
    // the series; CambiaColor asks strand n's colour, or with tw its second colour when it has
    // one; CambiaColorTweed asks the strand's kind. Each repaints through the window after an
    // edit; a cancelled dialog changes nothing.
    void Asigna(TObjetoColor& lista, int yo);
    void CambiaColor(TObjetoColor& lista, int yo, int n, int tw);
    void CambiaColorTweed(TObjetoColor& lista, int yo, int n);
    // Removes the empty series a turns or percentage edit left at the end of lista, and repaints
    // through window when that changed the list: the panel then shows the list as it stays.
    static void QuitaNulos(TObjetoColor& lista, TWindow* window);

    // Reads the text of the turns dialog as a whole number: leading blanks, a sign, then digits
    // up to the first other character. Nothing when the text holds no digit.
    static std::optional<int> LeeNumero(const std::string& text);
    // The percentage typed in the dialog: a whole number from 1 to 100, with blanks around it
    // allowed. Anything else is 0.
    static int LeePorcentaje(const std::string& text);

    // The title of a box: "CENTER" or "SERIES n" for a solid series, "% - n" for a multicolour
    // colour.
    static std::string Title(const TObjetoColor& serie, int hebras);
    // What the last click set out to edit, named as the Edit menu names the step: "Turns of
    // SERIES 2", "Percentage of % - 3", "Color of CENTER", "Special"; empty when the click edited
    // nothing (an arrow, or a click beside the boxes).
    const std::string& Step() const { return step_; }

private:
    // The clicks on the boxes of lista, solid or multicolour alike.
    void ClickBox(TObjetoColor& lista, TPoint point);
    bool RightClickBox(TObjetoColor& lista, TPoint point);
    // The strand takes the fabric's colour, kind and second colour.
    void GiveFabric(TObjetoColor& lista, int yo, int n, const TFabric& fabric);
    // The turns dialog of a solid list and the percentage dialog of a multicolour one.
    void AskTurns(TObjetoColor& lista, int yo);
    void AskPercentage(TObjetoColor& lista, int yo);
    void Repaint() {
        if (window_) window_->WithClientDC([this](TDC& dc) { PaintColor(dc, 1, TRect()); });
    }

    TRug& rug_;
    TWindow* window_;
    const TFabricLibrary* fabrics_;
    std::string step_;
};
