// The round rug: the spiral frame with one centre, every end a half-circle of loops; and the
// half-circle itself, which the oval rug uses too.
#include <cmath>
#include <cstring>
#include <vector>

#include "geometry/braid.h"
#include "geometry/layout_units.h"
#include "geometry/spiral_frame.h"
#include "model/rug.h"

using lay::S16;

namespace {

constexpr double kPi = 3.14159265358979323846;

float Single(long double v) { return static_cast<float>(v); }

// The point at radius R and angle beta, as single-precision offsets (x, y) from the centre: x =
// s × √(R² / (tan²β + 1)) and y = x × tan β, each rounded to single precision; s picks the half of
// the circle (1 right, -1 left).
void CircleOffset(int s, float R, long double t, float& x, float& y) {
    const long double R2 = static_cast<long double>(R) * static_cast<long double>(R);
    x = Single(s * std::sqrt(R2 / (t * t + 1.0L)));
    y = Single(static_cast<long double>(x) * t);
}

// The offsets of the loop points of the half-circles, kept once computed. A half-circle's angles
// and radii are the same at every drawing (they follow from its number alone), and the
// extended-precision tangent and square root are the dearest steps of the layout. An entry, one
// per loop z of half-circle n, answers only for exactly the angle, side and radius it was
// computed for: anything else is computed afresh, so the layout gives the same points either way.
class TCircleOffsets {
public:
    // slot 0 is the loop's base point, 1 its tip.
    void Offset(int n, int z, float beta, int s, int slot, float R, float& x, float& y) {
        uint32_t bits;
        std::memcpy(&bits, &beta, sizeof bits);
        TEntry* e = Entry(n, z);
        if (!e) {
            CircleOffset(s, R, std::tan(static_cast<long double>(beta)), x, y);
            return;
        }
        if (!e->angle || e->bits != bits || e->s != s) {
            *e = TEntry{};
            e->angle = true;
            e->bits = bits;
            e->s = s;
            e->t = std::tan(static_cast<long double>(beta));
        }
        if (!e->has[slot] || e->R[slot] != R) {
            e->has[slot] = true;
            e->R[slot] = R;
            CircleOffset(s, R, e->t, e->x[slot], e->y[slot]);
        }
        x = e->x[slot];
        y = e->y[slot];
    }

private:
    static constexpr int kMaxCurves = 4096;
    static constexpr size_t kMaxEntries = size_t(1) << 21;
    struct TEntry {
        bool angle = false;
        uint32_t bits = 0;
        int s = 0;
        long double t = 0;
        bool has[2] = {false, false};
        float R[2] = {0, 0}, x[2] = {0, 0}, y[2] = {0, 0};
    };

    TEntry* Entry(int n, int z) {
        if (n < 0 || z < 0 || n >= kMaxCurves) return nullptr;
        if (rows_.size() <= static_cast<size_t>(n)) rows_.resize(static_cast<size_t>(n) + 1);
        std::vector<TEntry>& row = rows_[n];
        if (row.size() <= static_cast<size_t>(z)) {
            if (total_ + (static_cast<size_t>(z) + 1 - row.size()) > kMaxEntries) return nullptr;
            total_ += static_cast<size_t>(z) + 1 - row.size();
            row.resize(static_cast<size_t>(z) + 1);
        }
        return &row[z];
    }

    std::vector<std::vector<TEntry>> rows_;
    size_t total_ = 0;
};

TCircleOffsets& Offsets() {
    static TCircleOffsets offsets;
    return offsets;
}

// The loop point z of half-circle n at radius R and angle beta about (c, e), counted
// counter-clockwise on the screen.
TPunto OnCircle(int c, int e, int s, float R, int n, int z, int slot, float beta) {
    float x, y;
    Offsets().Offset(n, z, beta, s, slot, R, x, y);
    return TPunto(lay::T16(c + static_cast<long double>(x)), lay::T16(e - static_cast<long double>(y)));
}

// Radii of half-circle n: the loop bases on the outer (row 0) and inner (row 1) edges, and the
// tips, which the first loop of a half-circle has the other way round.
int BaseRadius(int row, int n) { return S16(row == 0 ? 50 + S16(25 * n) : S16(25 * n)); }
int TipRadius(int row, int n) { return S16(row == 0 ? 30 + S16(25 * n) : 20 + S16(25 * n)); }
int FirstTipRadius(int row, int n) { return S16(row == 0 ? 20 + S16(25 * n) : 30 + S16(25 * n)); }

}  // namespace

void HalfCircleEnd(TRug& rug, TDC* dc, TSpiralState& s) {
    rug.Curva(s.sentido == 1 ? s.borde : s.otroBorde, s.eje, s.sentido, dc, s.nCurva, s.placa, s.zp, s.w);
    ++s.nCurva;
}

void TRug::PaintRedonda(TDC* dc) {
    TSpiralFrame(*this, dc, {.h = braid::CountHRound(Rug.height, Rug.design), .curvesPerTurn = 2, .End = HalfCircleEnd})
        .Run();
}

// Lays the half-circle that turns the braid about (borde, ej) going up on the right (sentido 1),
// or about (borde, ej + 25) going down on the left (sentido -1), then leads it out into the other
// direction with a closing loop and a turn loop.
void TRug::Curva(int borde, int ej, int& sentido, TDC* dc, int nCurva, int32_t& placa, float zp, int) {
    int ox = 0, oy = 0;
    ViewOffset(zp, ox, oy);
    const int c = borde;
    const int s = sentido;
    const int n = nCurva;
    const int vuelta = n / 2 + 1;
    const float start = s == 1 ? Single(3 * kPi / 2) : Single(kPi / 2);
    const double end = s == 1 ? 5 * kPi / 2 : 3 * kPi / 2;
    const int e = s == 1 ? ej : S16(ej + 25);
    const int deltaBeta = S16(2 * num::TruncLL(static_cast<long double>(S16(25 * n + 50)) * kPi / 50));
    float beta = start;

    // The arc: the first loop as the frame stepped it, pulled onto the centre's vertical, then one
    // loop every step of angle while the angle lies inside the half-circle.
    int r = 0;
    for (int z = 0;; ++z) {
        r = static_cast<int>(placa % 2);
        TPunto* P = Poligono[r];
        if (z == 0) {
            for (int k = 1; k <= 2; ++k) {
                if (P[k].x < c) continue;
                if (P[k].x == c || P[k].x == c + 1) {
                    P[k].x = static_cast<int16_t>(c);
                    beta = start;
                    if (k == 1) P[2].x = static_cast<int16_t>(c);
                } else {
                    if (k == 1) P[1] = OnCircle(c, e, s, static_cast<float>(BaseRadius(r, n)), n, z, 0, beta);
                    P[2] = OnCircle(c, e, s, static_cast<float>(FirstTipRadius(r, n)), n, z, 1, beta);
                }
                break;
            }
        } else {
            TSpiralFrame::StepBack(P, Poligono[1 - r]);
            if (static_cast<double>(beta) > end) break;
            P[1] = OnCircle(c, e, s, static_cast<float>(BaseRadius(r, n)), n, z, 0, beta);
            P[2] = OnCircle(c, e, s, static_cast<float>(TipRadius(r, n)), n, z, 1, beta);
        }
        Dibuja(dc, P, placa, vuelta, ox, oy);
        beta = Single(static_cast<long double>(beta) + static_cast<long double>(kPi) / deltaBeta);
        ++placa;
    }

    // The closing loop lies on the tangent at the end of the half-circle, the previous loop of its
    // row unrolled onto that line and one loop length further on.
    beta = Single(static_cast<long double>(beta) - 2 * static_cast<long double>(kPi) / deltaBeta);
    beta = Single(static_cast<long double>(end) - beta);
    const float R = static_cast<float>(BaseRadius(r, n));
    const float x = Single(-s * static_cast<long double>(beta) * R);
    TPunto* P = Poligono[r];
    const int k = r == 0 ? 50 : 40;
    P[1] = TPunto(lay::T16(c - static_cast<long double>(x) - k * s), lay::T16(e - s * static_cast<long double>(R)));
    P[2] = lay::Plus(P[1], -15 * s, (r == 0 ? s : -s) * 20);
    Dibuja(dc, P, placa, vuelta, ox, oy);

    // The turn loop sets the braid off in the new direction.
    sentido = -sentido;
    const int d = sentido;
    ++placa;
    const int t = static_cast<int>(placa % 2);
    TPunto* T = Poligono[t];
    const TPunto* C = Poligono[1 - t];
    const int m = t == 0 ? 1 : -1;
    TSpiralFrame::StepBack(T, C);
    T[2] = lay::Plus(C[2], 25 * d, m * 10 * d);
    T[1] = lay::Plus(T[2], -15 * d, m * 20 * d);
    Dibuja(dc, T, placa, vuelta, ox, oy);
}
