// One series of the solid colour list, and the entry point of every operation on the list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/tdc.h"
#include "platform/types.h"
#include "platform/window.h"

// The running total of the walks over the series lists: one for the whole run of the program,
// which every list shares. A walk from a list's head starts it at 0; a walk from a later series
// goes on from what the previous walk left.
struct TSeriesWalk {
    int16_t tempo = 0;

    static TSeriesWalk& Program();
    // Back to the state at program start.
    void Reset() { tempo = 0; }
};

class TObjetoColor {
public:
    // Series numbers, counts and the running total are 16-bit, so a list holds at most this many.
    static constexpr int kMaxSeries = 32767;

    TObjetoColor(TWindow* Win, int nc);
    virtual ~TObjetoColor();
    TObjetoColor(const TObjetoColor&) = delete;
    TObjetoColor& operator=(const TObjetoColor&) = delete;

    // The running total of a walk over a list, shared by every list of the program: the name of
    // TSeriesWalk::Program().tempo, where it lives.
    static inline int16_t& tempo = TSeriesWalk::Program().tempo;

    // Turn bookkeeping. Every walk is a loop, so a list of any length is safe.
    int Vueltas(int yo);
    int VueltasRestantes();
    void AsignaVueltas(int nuevaVueltas);
    void BorraSiguiente();
    void BorraNulo();

    // Queries.
    TColor* Color(int yo, int c);
    TBitmap* Bitmap(int yo, int c);
    // The number of series from this one to the end of the list, added to tempo: beware, it
    // changes tempo (it starts it at 0 only when called on the head of the list) and returns it.
    int TotalColores();
    // Fills 25 slots of dat for series yo: the three strand colours (9), the three second colours
    // (9, -1 for a plain strand), kind and 0 for each strand (6), and the turns (vueltas / 2).
    void Datos(int yo, int16_t* dat);

    // Editing of turns and colours, and the series box of the colouring panel.
    virtual void Asigna(int yo);
    void Asigna(int yo, int nvuel);
    void CambiaColor(int yo, int n, TWindow* Window, int tw);
    void CambiaColor(int yo, int n, TColor Color);
    virtual int Mostrar(int x, int y, TDC& dc, int nc, TWindow* Window);

    // Tweed and plaid strands.
    void CambiaColorTweed(int yo, int n, TWindow* Win);
    void ActualizaTweed(int n);

    // List structure.
    TObjetoColor* Nodo(int yo);            // the series numbered yo after this one, or null
    TObjetoColor* Ultimo();                // the last series of the list
    TObjetoColor* Siguiente() const { return siguiente.get(); }
    // Appends a new series of this node's class, numbered after the last one, with count 0.
    // Refused (null) when the list already holds kMaxSeries series.
    TObjetoColor* Agrega();
    virtual std::unique_ptr<TObjetoColor> NuevaSerie(int nc) const;
    // Number of strands a series of this class shows and stores: 3, or 1 for a multicolour colour.
    virtual int Hebras() const { return 3; }

    // Fields of the series.
    std::unique_ptr<TColor> color[3];
    std::unique_ptr<TColor> tweed[3];
    std::unique_ptr<TBitmap> Bmp[3];
    TWindow* Window = nullptr;
    int16_t vueltas = 0;
    signed char extra[3][2] = {{0, 0}, {0, 0}, {0, 0}};
    int16_t nColor = 0;
    std::unique_ptr<TObjetoColor> siguiente;

    // Reads the text of the turns dialog as a whole number: leading blanks, a sign, then digits
    // up to the first other character. Nothing when the text holds no digit.
    static std::optional<int> LeeNumero(const std::string& text);

protected:
    // The parts of a series box of the colouring panel: the frame at (x, y) with its title and
    // number, drawn with the text centred; and the band of strand s of serie, with the swatch of
    // the second colour over the band's right end for a tweed or plaid strand.
    static void MostrarMarco(TDC& dc, int x, int y, const std::string& title, int numero);
    static void MostrarBanda(TDC& dc, const TObjetoColor& serie, int s, const TRect& band);

    // The prompt of the turns dialog.
    virtual const char* PromptAsigna() const { return "Number of Turns:"; }
    // Why the number read from the turns dialog is refused (nothing read: no digit was typed),
    // or empty when it is accepted.
    virtual std::string RechazoAsigna(std::optional<int> numero) const;
};

// The strand kinds of extra[s][0].
enum : signed char { kPlain = 0, kTweed = 1, kPlaid = 2 };
