// Braid loops: the scale fitting, the loop drawing in the colour of its turn and strand or of the
// multicolour table, and the straight braid.
#include "geometry/draw_counters.h"
#include "geometry/layout_units.h"
#include "model/rug.h"
#include "platform/numbers.h"

TDrawCounters& TDrawCounters::Program() {
    static TDrawCounters counters;
    return counters;
}

float TRug::FitScale(int A, int B, int& ox, int& oy) {
    const TSize client = lay::Client(*this);
    const int cw = client.cx, ch = client.cy;
    double s = 0.3;
    float t = static_cast<float>(lay::S16(A * 50));
    if (cw < t) {
        const float z = static_cast<float>(static_cast<long double>(cw) / (static_cast<long double>(t) + 40));
        s = (z >= 0.3) ? 0.3 : z;
    }
    t = static_cast<float>(lay::S16(B * 50));
    if (ch < t) {
        const float z = static_cast<float>(static_cast<long double>(ch) / (static_cast<long double>(t) + 50));
        if (s > z) s = z;
    }
    zoom = static_cast<float>(s);
    const float zp = zoom;
    ox = oy = 0;
    if (zoomGrande != 0) {
        zoom = 0.8f;
        ViewOffset(zp, ox, oy);
    }
    return zp;
}

void TRug::ViewOffset(float zp, int& ox, int& oy) const {
    ox = oy = 0;
    if (zoomGrande == 0) return;
    ox = static_cast<int>(num::TruncLL(static_cast<long double>(ZoomP.x) / static_cast<long double>(zp) *
                                       static_cast<long double>(zoom)));
    oy = static_cast<int>(num::TruncLL(static_cast<long double>(ZoomP.y) / static_cast<long double>(zp) *
                                       static_cast<long double>(zoom)));
}

namespace {

void DrawOutline(TDC& dc, const TPunto* Poligono, float zoom, int ox, int oy, const TColor& col, const TBitmap* bmp) {
    dc.SelectPen(col);
    if (bmp)
        dc.SelectPatternBrush(*bmp);
    else
        dc.SelectBrush(col);
    TPoint Otro[5];
    for (int i = 0; i < 5; ++i)
        Otro[i] = TPoint(lay::Pixel(Poligono[i].x, zoom, ox), lay::Pixel(Poligono[i].y, zoom, oy));
    dc.Polygon(Otro, 5);
}

// Tells the rug's loop observer about a loop just drawn, with the same pixels the surface got.
void TellLoop(const std::function<void(const TLoopDrawn&)>& observer, const TPunto* Poligono, float zoom, int ox,
              int oy, int32_t placa, int vuelta, int strand, const TColor& col, int kind, int serie) {
    TLoopDrawn d;
    d.placa = placa;
    d.vuelta = vuelta;
    d.strand = strand;
    d.colour = col;
    d.kind = kind;
    d.serie = serie;
    for (int i = 0; i < 5; ++i)
        d.points[i] = TPoint(lay::Pixel(Poligono[i].x, zoom, ox), lay::Pixel(Poligono[i].y, zoom, oy));
    observer(d);
}

}  // namespace

void TRug::Dibuja(TDC* dc, TPunto* P, int32_t placa, int vuelta, int ox, int oy) {
    if (!dc) return;
    if (Rug.coloring == 1) {
        DibujaMulticolor(dc, P, placa, vuelta, ox, oy);
        return;
    }
    TDrawCounters& k = TDrawCounters::Program();
    if (placa == PrimeraPlaca()) k.colSolid = 0;

    // The series of the turn: the first whose running total of half-turns reaches 2 × vuelta.
    // A turn beyond the list takes the last series, so the drawing always has a colour.
    TObjetoColor* serie = Color.get();
    int32_t total = serie->vueltas;
    const int32_t target = 2 * static_cast<int32_t>(vuelta);
    while (target > total && serie->Siguiente()) {
        serie = serie->Siguiente();
        total += serie->vueltas;
    }
    const int strand = (k.colSolid >= 0 && k.colSolid <= 2) ? k.colSolid : 0;
    DrawOutline(*dc, P, zoom, ox, oy, *serie->color[strand], serie->Bmp[strand].get());
    if (loopObserver)
        TellLoop(loopObserver, P, zoom, ox, oy, placa, vuelta, strand, *serie->color[strand], serie->extra[strand][0],
                 serie->nColor);
    k.colSolid = static_cast<int16_t>(strand + 1 > 2 ? 0 : strand + 1);
}

void TRug::DibujaMulticolor(TDC* dc, TPunto* P, int32_t placa, int vuelta, int ox, int oy) {
    if (pinta == 0) return;
    if (!dc) return;
    TDrawCounters& k = TDrawCounters::Program();
    if (placa == PrimeraPlaca()) k.colMulti = k.tira = k.stira = 0;
    const int strand = (k.colMulti >= 0 && k.colMulti <= 2) ? k.colMulti : 0;

    // The colour named by the table; a row outside the table, or an entry that names no colour,
    // takes the first colour.
    TObjetoColor* serie = nullptr;
    if (Multi) {
        if (k.tira >= 0 && k.tira < nMultiColor && k.tira < kMultiRows) serie = Multi->Nodo(multiColor[k.tira][strand]);
        if (!serie) serie = Multi.get();
    }
    static const TColor kDefault(127, 0, 0);
    if (serie)
        DrawOutline(*dc, P, zoom, ox, oy, *serie->color[0], serie->Bmp[0].get());
    else
        DrawOutline(*dc, P, zoom, ox, oy, kDefault, nullptr);
    if (loopObserver)
        TellLoop(loopObserver, P, zoom, ox, oy, placa, vuelta, strand, serie ? *serie->color[0] : kDefault,
                 serie ? serie->extra[0][0] : 0, serie ? serie->nColor : 0);

    k.colMulti = static_cast<int16_t>(strand + 1 > 2 ? 0 : strand + 1);
    k.stira = static_cast<int16_t>(k.stira + 1);
    if (k.stira >= 24) {
        k.stira = 0;
        k.tira = num::Low16(k.tira + 1);
    }
}

void TRug::Trenza(TDC* dc, TPoint Origen, int ancho, int32_t& placa, int vuelta, int ox, int oy) {
    static const int kLower[5][2] = {{0, 50}, {50, 50}, {65, 30}, {40, 20}, {15, 30}};
    static const int kUpper[5][2] = {{25, 0}, {75, 0}, {90, 20}, {65, 30}, {40, 20}};
    TPunto L[5], U[5];
    // Period n lies 50 × n units on from the band's start.
    for (int n = 0; n < ancho; ++n) {
        const int step = lay::S16(50 * n);
        for (int i = 0; i < 5; ++i) {
            L[i] = lay::Plus(Origen, lay::S16(step + kLower[i][0]), kLower[i][1]);
            U[i] = lay::Plus(Origen, lay::S16(step + kUpper[i][0]), kUpper[i][1]);
        }
        Dibuja(dc, L, placa, vuelta, ox, oy);
        ++placa;
        Dibuja(dc, U, placa, vuelta, ox, oy);
        ++placa;
    }
}
