// The round rug: the spiral frame with one centre, every end a half-circle of loops; and the
// half-circle itself, which the oval rug uses too.
#include <cmath>

#include "geometry/braid.h"
#include "geometry/layout_units.h"
#include "geometry/spiral_frame.h"
#include "geometry/layout_engine.h"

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

// The loop point z of half-circle n at radius R and angle beta about (c, e), counted
// counter-clockwise on the screen; slot 0 is the loop's base point, 1 its tip. A kept point is
// taken from row, and a point computed afresh is kept there; t is the tangent of beta, computed
// once for the loop when it is first needed.
class TOnCircle {
public:
    TOnCircle(TLayoutRange& range, TCircleOffsets::TRow* row, int c, int e, int s)
        : range_(range), row_(row), c_(c), e_(e), s_(s) {}

    void Loop(int z, float beta) {
        z_ = z;
        beta_ = beta;
        haveT_ = false;
    }

    TPunto Point(int R, int slot) {
        TCircleOffsets::TEntry* kept = row_ ? row_->At(z_) : nullptr;
        if (kept && kept->Kept(slot))
            return TPunto(range_.S16(kept->Trunc(2 * slot, c_)), range_.S16(kept->Trunc(2 * slot + 1, e_)));
        if (!haveT_) {
            t_ = std::tan(static_cast<long double>(beta_));
            haveT_ = true;
        }
        float x, y;
        CircleOffset(s_, static_cast<float>(R), t_, x, y);
        if (kept) kept->Keep(slot, x, -y);
        return TPunto(range_.T16(c_ + static_cast<long double>(x)), range_.T16(e_ - static_cast<long double>(y)));
    }

private:
    TLayoutRange& range_;
    TCircleOffsets::TRow* row_;
    int c_, e_, s_;
    int z_ = 0;
    float beta_ = 0;
    bool haveT_ = false;
    long double t_ = 0;
};

// Radii of half-circle n: the loop bases on the outer (row 0) and inner (row 1) edges, and the
// tips, which the first loop of a half-circle has the other way round.
int BaseRadius(TLayoutRange& u, int row, int n) { return u.S16(row == 0 ? 50 + u.S16(25 * n) : u.S16(25 * n)); }
int TipRadius(TLayoutRange& u, int row, int n) { return u.S16(row == 0 ? 30 + u.S16(25 * n) : 20 + u.S16(25 * n)); }
int FirstTipRadius(TLayoutRange& u, int row, int n) {
    return u.S16(row == 0 ? 20 + u.S16(25 * n) : 30 + u.S16(25 * n));
}

}  // namespace

void HalfCircleEnd(TLayoutEngine& engine, TLoopSink& sink, TSpiralState& s) {
    engine.Curva(s.sentido == 1 ? s.borde : s.otroBorde, s.eje, s.sentido, sink, s.nCurva, s.placa, s.zp, s.w);
    ++s.nCurva;
}

void TLayoutEngine::PaintRedonda(TLoopSink& sink) {
    TSpiralFrame(*this, sink,
                 {.h = braid::CountHRound(rug_.height, rug_.design), .curvesPerTurn = 2, .End = HalfCircleEnd})
        .Run();
}

// Lays the half-circle that turns the braid about (borde, ej) going up on the right (sentido 1),
// or about (borde, ej + 25) going down on the left (sentido -1), then leads it out into the other
// direction with a closing loop and a turn loop.
void TLayoutEngine::Curva(int borde, int ej, int& sentido, TLoopSink& sink, int nCurva, int32_t& placa, float zp,
                          int) {
    int ox = 0, oy = 0;
    ViewOffset(zp, ox, oy);
    const int c = borde;
    const int s = sentido;
    const int n = nCurva;
    const int vuelta = n / 2 + 1;
    const float start = s == 1 ? Single(3 * kPi / 2) : Single(kPi / 2);
    const double end = s == 1 ? 5 * kPi / 2 : 3 * kPi / 2;
    TLayoutRange& u = range_;
    const int e = s == 1 ? ej : u.S16(ej + 25);
    const int deltaBeta = u.S16(2 * num::TruncLL(static_cast<long double>(u.S16(25 * n + 50)) * kPi / 50));
    float beta = start;
    // The arc has at most deltaBeta + 1 loops past its first; its angles follow from n and the
    // side, its radii from n and the row of its first loop.
    TOnCircle circle(u, offsets_.Row(n, s, static_cast<int>(placa % 2), deltaBeta + 2), c, e, s);

    // The arc: the first loop as the frame stepped it, pulled onto the centre's vertical, then one
    // loop every step of angle while the angle lies inside the half-circle.
    int r = 0;
    for (int z = 0;; ++z) {
        r = static_cast<int>(placa % 2);
        TPunto* P = poligono_[r];
        circle.Loop(z, beta);
        if (z == 0) {
            for (int k = 1; k <= 2; ++k) {
                if (P[k].x < c) continue;
                if (P[k].x == c || P[k].x == c + 1) {
                    P[k].x = static_cast<int16_t>(c);
                    beta = start;
                    if (k == 1) P[2].x = static_cast<int16_t>(c);
                } else {
                    if (k == 1) P[1] = circle.Point(BaseRadius(u, r, n), 0);
                    P[2] = circle.Point(FirstTipRadius(u, r, n), 1);
                }
                break;
            }
        } else {
            TSpiralFrame::StepBack(P, poligono_[1 - r]);
            if (static_cast<double>(beta) > end) break;
            P[1] = circle.Point(BaseRadius(u, r, n), 0);
            P[2] = circle.Point(TipRadius(u, r, n), 1);
        }
        Emit(sink, P, placa, vuelta, ox, oy);
        beta = Single(static_cast<long double>(beta) + static_cast<long double>(kPi) / deltaBeta);
        ++placa;
    }

    // The closing loop lies on the tangent at the end of the half-circle, the previous loop of its
    // row unrolled onto that line and one loop length further on.
    beta = Single(static_cast<long double>(beta) - 2 * static_cast<long double>(kPi) / deltaBeta);
    beta = Single(static_cast<long double>(end) - beta);
    const float R = static_cast<float>(BaseRadius(u, r, n));
    const float x = Single(-s * static_cast<long double>(beta) * R);
    TPunto* P = poligono_[r];
    const int k = r == 0 ? 50 : 40;
    P[1] = TPunto(u.T16(c - static_cast<long double>(x) - k * s), u.T16(e - s * static_cast<long double>(R)));
    P[2] = u.Plus(P[1], -15 * s, (r == 0 ? s : -s) * 20);
    Emit(sink, P, placa, vuelta, ox, oy);

    // The turn loop sets the braid off in the new direction.
    sentido = -sentido;
    const int d = sentido;
    ++placa;
    const int t = static_cast<int>(placa % 2);
    TPunto* T = poligono_[t];
    const TPunto* C = poligono_[1 - t];
    const int m = t == 0 ? 1 : -1;
    TSpiralFrame::StepBack(T, C);
    T[2] = u.Plus(C[2], 25 * d, m * 10 * d);
    T[1] = u.Plus(T[2], -15 * d, m * 20 * d);
    Emit(sink, T, placa, vuelta, ox, oy);
}
