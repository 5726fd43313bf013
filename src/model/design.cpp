/*
 * Gives a design the behaviour of a value: deep copies, comparison by what is drawn and stored,
 * and a count of the memory a copy takes. The solid and the multicolour list share one series
 * class, so the same helpers walk both, in loops rather than by recursion. The row count decides
 * how much of the multicolour table belongs to the design, and copying, comparing and measuring
 * all go by it. A colourer gets only borrowed pointers into the design, which must outlive their
 * use.
 */
#include "model/design.h"

#include <algorithm>
#include <cmath>

#include "color/loop_colourer.h"
#include "model/design_names.h"

namespace {

// Everything a series holds but its link to the next one.
void CopySeries(TObjetoColor& to, const TObjetoColor& from) {
    // All three strands are copied, even those beyond Hebras() that SameSeries ignores. A field
    // added to the series must be added here too, or copies would lose it.
    for (int s = 0; s < 3; ++s) {
        to.color[s] = from.color[s];
        to.tweed[s] = from.tweed[s];
        to.Bmp[s] = from.Bmp[s];
        to.extra[s][0] = from.extra[s][0];
        to.extra[s][1] = from.extra[s][1];
    }
    to.vueltas = from.vueltas;
    to.nColor = from.nColor;
}

bool SameSeries(const TObjetoColor& a, const TObjetoColor& b) {
    // The strand counts are compared first, so the loop below can use a's count for both.
    if (a.Hebras() != b.Hebras() || a.nColor != b.nColor || a.vueltas != b.vueltas) return false;
    for (int s = 0; s < a.Hebras(); ++s) {
        if (a.color[s] != b.color[s] || a.extra[s][0] != b.extra[s][0] || a.Bmp[s] != b.Bmp[s]) return false;
        // A plain strand's second colour is neither drawn nor stored.
        if (a.extra[s][0] != kPlain && a.tweed[s] != b.tweed[s]) return false;
    }
    return true;
}

// The head is made of the list's own class; every further series of the head's (Agrega's rule).
template <typename T>
std::unique_ptr<T> Copy(const T* head) {
    if (!head) return nullptr;
    auto copy = std::make_unique<T>(head->nColor);
    CopySeries(*copy, *head);
    TObjetoColor* to = copy.get();
    for (const TObjetoColor* from = head->Siguiente(); from; from = from->Siguiente()) {
        // Each new series is owned by the one before it. The loop moves to the new tail before
        // filling it, so the order of the list is kept.
        to->siguiente = to->NuevaSerie(from->nColor);
        to = to->siguiente.get();
        CopySeries(*to, *from);
    }
    return copy;
}

// A multicolour colour holds nothing more than a series.
static_assert(sizeof(TMultiColor) == sizeof(TObjetoColor));

std::size_t ListBytes(const TObjetoColor* head) {
    std::size_t bytes = 0;
    for (const TObjetoColor* p = head; p; p = p->Siguiente()) bytes += sizeof(TObjetoColor);
    return bytes;
}

}  // namespace

TDesign::TDesign() : Color(std::make_unique<TObjetoColor>(0)) {}

TDesign::~TDesign() = default;

TDesign::TDesign(const TDesign& other)
    : Rug(other.Rug),
      Color(CopyList(other.Color.get())),
      Multi(CopyList(other.Multi.get())),
      nMultiColor(other.nMultiColor) {
    multiColor.Assign(other.multiColor, other.nMultiColor);
}

TDesign& TDesign::operator=(const TDesign& other) {
    // The copy is finished before anything here changes, and the move that follows cannot throw,
    // so a failed allocation leaves this design as it was.
    if (this != &other) *this = TDesign(other);
    return *this;
}

std::unique_ptr<TObjetoColor> TDesign::CopyList(const TObjetoColor* head) { return Copy(head); }
std::unique_ptr<TMultiColor> TDesign::CopyList(const TMultiColor* head) { return Copy(head); }

bool TDesign::SameList(const TObjetoColor* a, const TObjetoColor* b) {
    for (; a && b; a = a->Siguiente(), b = b->Siguiente())
        if (!SameSeries(*a, *b)) return false;
    // The loop ends when either list does; only lists of equal length are both null here. Two null
    // lists are equal.
    return !a && !b;
}

bool TDesign::operator==(const TDesign& other) const {
    if (!(Rug == other.Rug) || nMultiColor != other.nMultiColor) return false;
    if (!SameList(Color.get(), other.Color.get()) || !SameList(Multi.get(), other.Multi.get())) return false;
    // The count is held to the table's size before it is used as a row index. The raw counts were
    // already found equal above, so one clamp serves both designs.
    const int rows = std::clamp<int>(nMultiColor, 0, kMultiRows);
    for (int r = 0; r < rows; ++r)
        if (!std::equal(multiColor[r], multiColor[r] + 3, other.multiColor[r])) return false;
    return true;
}

std::size_t TDesign::MemoryBytes() const {
    // Charges no more rows than the table really holds, even if the count says more. Each row is
    // three 16-bit numbers, so 10 rows add 60 bytes.
    const int rows = std::min(std::clamp<int>(nMultiColor, 0, kMultiRows), multiColor.Held());
    return sizeof(TDesign) + ListBytes(Color.get()) + ListBytes(Multi.get()) +
           3 * static_cast<std::size_t>(rows) * sizeof(int16_t);
}

int TDesign::PrimeraPlaca() const {
    const design_names::TShapeTraits* shape = design_names::Shape(Rug.shape);
    // A shape without traits starts at loop 2.
    return shape ? shape->firstLoop : 2;
}

int TDesign::FilasMulticolor(int32_t placas) {
    if (placas <= 0) return 0;
    // Dividing by 2 and then by 12 gives rows of 24 loops: 48 loops need 2 rows, and 49 give about
    // 2.04, rounded up to 3.
    const float t = static_cast<float>(static_cast<double>(placas) / 2.0 / 12.0);
    return static_cast<int>(std::ceil(static_cast<double>(t)));
}

TColourSources TDesign::Sources() const {
    TColourSources s;
    s.coloring = Rug.coloring;
    s.primeraPlaca = PrimeraPlaca();
    s.color = Color.get();
    s.multi = Multi.get();
    // The table is passed by address, with both the rows in use and the rows it can have.
    s.table = &multiColor;
    s.nMultiColor = nMultiColor;
    s.tableRows = kMultiRows;
    return s;
}
