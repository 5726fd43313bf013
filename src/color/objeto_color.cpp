/*
 * Keeps a linked list of series in which each node owns the next, and changes its length and its
 * counts of half-turns. Most operations start from the node they are called on and find their
 * target by number through Nodo, so a series standing before that node isn't found. AsignaVueltas
 * and TotalColores count in the shared tempo, so a call on a series not numbered 0 needs tempo set
 * beforehand.
 */
#include "color/objeto_color.h"

#include "platform/numbers.h"

// Being local to the function, the walk is built at the first call, so the static reference tempo
// binds to a live object however early it is initialised.
TSeriesWalk& TSeriesWalk::Program() {
    static TSeriesWalk walk;
    return walk;
}

TObjetoColor::TObjetoColor(int nc) : nColor(static_cast<int16_t>(nc)) {
    color[0] = TColor(127, 0, 0);
    color[1] = TColor(191, 191, 191);
    color[2] = TColor(0, 0, 127);
    vueltas = nc == 0 ? 24 : 0;
}

// Releases the series after this one one by one, so that a long list never deepens the stack.
TObjetoColor::~TObjetoColor() { BorraSiguiente(); }

void TObjetoColor::BorraSiguiente() {
    std::unique_ptr<TObjetoColor> p = std::move(siguiente);
    while (p) {
        // The successor is detached before p is destroyed, so p's own destructor finds nothing
        // left to release.
        std::unique_ptr<TObjetoColor> next = std::move(p->siguiente);
        p.reset();
        p = std::move(next);
    }
}

TObjetoColor* TObjetoColor::Nodo(int yo) {
    return const_cast<TObjetoColor*>(static_cast<const TObjetoColor*>(this)->Nodo(yo));
}

const TObjetoColor* TObjetoColor::Nodo(int yo) const {
    for (const TObjetoColor* p = this; p; p = p->siguiente.get())
        if (p->nColor == yo) return p;
    return nullptr;
}

TObjetoColor* TObjetoColor::Ultimo() {
    TObjetoColor* p = this;
    while (p->siguiente) p = p->siguiente.get();
    return p;
}

std::unique_ptr<TObjetoColor> TObjetoColor::NuevaSerie(int nc) const { return std::make_unique<TObjetoColor>(nc); }

TObjetoColor* TObjetoColor::Agrega() {
    TObjetoColor* last = Ultimo();
    // The highest number given out is 32766, which still fits the 16-bit nColor.
    if (last->nColor >= kMaxSeries - 1 || last->nColor < 0) return nullptr;
    last->siguiente = last->NuevaSerie(last->nColor + 1);
    return last->siguiente.get();
}

int TObjetoColor::Vueltas(int yo) {
    TObjetoColor* p = Nodo(yo);
    return p ? p->vueltas : 0;
}

int TObjetoColor::VueltasRestantes() {
    int16_t sum = 0;
    for (TObjetoColor* p = this; p; p = p->siguiente.get()) sum = num::Low16(sum + p->vueltas);
    return sum;
}

void TObjetoColor::AsignaVueltas(int nuevaVueltas) {
    for (TObjetoColor* p = this; p;) {
        if (p->nColor == 0) tempo = 0;
        tempo = num::Low16(tempo + p->vueltas);
        // With counts 24, 10, 6 and a new total of 30, tempo reaches 34 at the second series,
        // which drops to 6, and the third is deleted. A total of 24 leaves the second in the list
        // with count 0.
        if (tempo > nuevaVueltas) {
            p->BorraSiguiente();
            p->vueltas = num::Low16(p->vueltas - (tempo - nuevaVueltas));
            return;
        }
        // The last series absorbs any shortfall: 24, 10 with a new total of 40 become 24, 16.
        if (!p->siguiente) {
            p->vueltas = num::Low16(p->vueltas + (nuevaVueltas - tempo));
            return;
        }
        p = p->siguiente.get();
    }
}

// Removes the trailing run of series with count 0 after this one. A series of count 0 that
// stands before a series with turns (only a file can bring one) stays where it is.
void TObjetoColor::BorraNulo() {
    TObjetoColor* keep = this;
    for (TObjetoColor* p = siguiente.get(); p; p = p->siguiente.get())
        if (p->vueltas != 0) keep = p;
    keep->BorraSiguiente();
}

TColor* TObjetoColor::Color(int yo, int c) {
    TObjetoColor* p = Nodo(yo);
    if (!p || c < 0 || c > 2) return nullptr;
    return &p->color[c];
}

TBitmap* TObjetoColor::Bitmap(int yo, int c) {
    TObjetoColor* p = Nodo(yo);
    if (!p || c < 0 || c > 2) return nullptr;
    return p->Bmp[c] ? &*p->Bmp[c] : nullptr;
}

int TObjetoColor::TotalColores() {
    if (nColor == 0) tempo = 0;
    for (TObjetoColor* p = this; p; p = p->siguiente.get()) tempo = num::Low16(tempo + 1);
    return tempo;
}

void TObjetoColor::Datos(int yo, int16_t* dat) const {
    const TObjetoColor* p = Nodo(yo);
    if (!p) return;
    for (int s = 0; s < 3; ++s) {
        const TColor& c = p->color[s];
        dat[3 * s] = c.r;
        dat[3 * s + 1] = c.g;
        dat[3 * s + 2] = c.b;
        if (p->tweed[s] && p->extra[s][0] != 0) {
            dat[9 + 3 * s] = p->tweed[s]->r;
            dat[10 + 3 * s] = p->tweed[s]->g;
            dat[11 + 3 * s] = p->tweed[s]->b;
        } else {
            dat[9 + 3 * s] = dat[10 + 3 * s] = dat[11 + 3 * s] = -1;
        }
        dat[18 + 2 * s] = p->extra[s][0];
        dat[19 + 2 * s] = 0;
    }
    // Halving drops an odd half-turn: 25 gives 12.
    dat[24] = static_cast<int16_t>(p->vueltas / 2);
}

void TObjetoColor::CambiaColor(int yo, int n, TColor c) {
    TObjetoColor* p = Nodo(yo);
    if (!p || n < 0 || n > 2) return;
    p->color[n] = c;
}
