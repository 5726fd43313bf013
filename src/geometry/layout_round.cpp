// The round rug: the spiral frame with one centre, every end a half-circle of loops; and the
// half-circle itself, which the oval rug uses too.
#include <cmath>

#include "geometry/braid.h"
#include "geometry/half_circle.h"
#include "geometry/layout_engine.h"
#include "geometry/layout_units.h"
#include "geometry/spiral_frame.h"

namespace {

using half_circle::Single;

// The loop points of a half-circle at radius R and angle beta about (c, e), counted
// counter-clockwise on the screen; slot 0 is the loop's base point, 1 its tip. t is the tangent
// of beta, computed once for the loop when it is first needed. Every half-circle of a supported
// design is worked out in double precision, checked angle by angle and point by point to give
// what the extended precision gives (tools/check_trig).
class TOnCircle {
public:
    TOnCircle(TLayoutRange& range, int c, int e, int s, int n, int deltaBeta)
        : range_(range),
          c_(c),
          e_(e),
          s_(s),
          fast_(n >= 0 && n <= half_circle::kLastCheckedCurve),
          deltaBeta_(deltaBeta),
          step_(fast_ ? half_circle::kPi / deltaBeta : 0) {}

    // The angle after beta.
    float Next(float beta) const {
        return fast_ ? half_circle::NextDouble(beta, step_) : half_circle::Next(beta, deltaBeta_);
    }

    void Loop(float beta) {
        beta_ = beta;
        haveT_ = false;
    }

    TPunto Point(int R) {
        float x, y;
        if (fast_) {
            // c + x and e - y are exact in double, so truncating them is too.
            if (!haveT_) tDouble_ = std::tan(static_cast<double>(beta_)), haveT_ = true;
            half_circle::OffsetDouble(s_, static_cast<float>(R), tDouble_, x, y);
            return TPunto(range_.S16(static_cast<long long>(c_ + static_cast<double>(x))),
                          range_.S16(static_cast<long long>(e_ - static_cast<double>(y))));
        }
        if (!haveT_) t_ = half_circle::TangentExtended(beta_), haveT_ = true;
        half_circle::Offset(s_, static_cast<float>(R), t_, x, y);
        return TPunto(range_.T16(c_ + static_cast<long double>(x)), range_.T16(e_ - static_cast<long double>(y)));
    }

private:
    TLayoutRange& range_;
    int c_, e_, s_;
    bool fast_;
    int deltaBeta_;
    double step_;
    float beta_ = 0;
    bool haveT_ = false;
    long double t_ = 0;
    double tDouble_ = 0;
};

// Radii of half-circle n: the loop bases on the outer (row 0) and inner (row 1) edges, and the
// tips, which the first loop of a half-circle has the other way round.
int BaseRadius(TLayoutRange& u, int row, int n) { return u.S16(row == 0 ? 50 + u.S16(25 * n) : u.S16(25 * n)); }
int TipRadius(TLayoutRange& u, int row, int n) { return u.S16(row == 0 ? 30 + u.S16(25 * n) : 20 + u.S16(25 * n)); }
int FirstTipRadius(TLayoutRange& u, int row, int n) {
    return u.S16(row == 0 ? 20 + u.S16(25 * n) : 30 + u.S16(25 * n));
}

// Where the loops of an arc after its first go, and the row and points of the latest: what the
// two ways of laying them share with the half-circle around them.
struct TArcLoops {
    TLoopSink& sink;
    int32_t& placa;
    int vuelta, ox, oy;
    int& r;
    TPunto*& P;
};

// The row of the next loop, stepped back from the one before.
void NextLoop(TLayoutEngine& engine, const TArcLoops& a) {
    a.r = static_cast<int>(a.placa % 2);
    a.P = engine.Poligono()[a.r];
    TSpiralFrame::StepBack(a.P, engine.Poligono()[1 - a.r]);
}

// The loops after the first from the points kept of an arc laid before, which hold the whole arc.
// Returns the angle past its end, as the computed arc leaves it.
float KeptArc(TLayoutEngine& engine, const TCircleOffsets::TArc& arc, const TArcLoops& a) {
    const int loops = arc.Loops();
    for (int z = 1; z < loops; ++z) {
        NextLoop(engine, a);
        const TCircleOffsets::TLoopPoints& kept = arc.At(z);
        a.P[1] = kept.base;
        a.P[2] = kept.tip;
        engine.Emit(a.sink, a.P, a.placa, a.vuelta, a.ox, a.oy);
        ++a.placa;
    }
    NextLoop(engine, a);
    return arc.EndBeta();
}

// The loops after the first computed on the circle, one every step of angle from beta while
// the angle lies inside the half-circle, and kept in laying, when there is one, unless a value leaves
// the range. Returns the angle past its end.
float ComputedArc(TLayoutEngine& engine, TOnCircle& circle, TCircleOffsets::TArc* laying, int n, double end, float beta,
                  const TArcLoops& a) {
    TLayoutRange& u = engine.Range();
    const int32_t wraps = u.wraps;
    for (int z = 1;; ++z) {
        a.r = static_cast<int>(a.placa % 2);
        a.P = engine.Poligono()[a.r];
        circle.Loop(beta);
        TSpiralFrame::StepBack(a.P, engine.Poligono()[1 - a.r]);
        if (static_cast<double>(beta) > end) {
            if (laying) laying->End(z, beta);
            break;
        }
        // Kept from the values themselves, not read back from the loop just written.
        const TPunto base = circle.Point(BaseRadius(u, a.r, n));
        const TPunto tip = circle.Point(TipRadius(u, a.r, n));
        a.P[1] = base;
        a.P[2] = tip;
        if (laying && !laying->Keep(z, base, tip)) laying->Refuse();
        engine.Emit(a.sink, a.P, a.placa, a.vuelta, a.ox, a.oy);
        beta = circle.Next(beta);
        ++a.placa;
    }
    if (laying && u.wraps != wraps) laying->Refuse();
    return beta;
}

}  // namespace

void HalfCircleEnd(TLayoutEngine& engine, TLoopSink& sink, TSpiralState& s) {
    engine.EnterStretch(sink, {TBraidPart::Curve, s.sentido == 1 ? 1 : 3});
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
void TLayoutEngine::Curva(int borde, int ej, int& sentido, TLoopSink& sink, int nCurva, int32_t& placa, float zp, int) {
    int ox = 0, oy = 0;
    ViewOffset(zp, ox, oy);
    const int c = borde;
    const int s = sentido;
    const int n = nCurva;
    const int vuelta = n / 2 + 1;
    const float start = half_circle::Start(s);
    const double end = half_circle::End(s);
    TLayoutRange& u = range_;
    const int e = s == 1 ? ej : u.S16(ej + 25);
    const int deltaBeta = half_circle::DeltaBeta(u, n);
    float beta = start;
    const int r0 = static_cast<int>(placa % 2);
    TOnCircle circle(u, c, e, s, n, deltaBeta);
    // The arc has at most deltaBeta + 1 loops past its first. Kept whole, by this engine or
    // another, it is laid from the kept points; otherwise it is computed and, where no value
    // leaves the range, kept.
    const TArcKey key{n, s, r0, c, e};
    const TCircleOffsets::TArc* kept = offsets_.Kept(key);
    TCircleOffsets::TArc* laying = kept ? nullptr : offsets_.Lay(key, deltaBeta + 2);

    // The first loop as the frame stepped it, pulled onto the centre's vertical, or with the
    // points off it on the circle. Its radii are worked out as it goes, so that the range watch
    // sees what it always sees; each point on the circle is kept on its own.
    int r = r0;
    TPunto* P = poligono_[r];
    circle.Loop(beta);
    auto first = [&](int slot, int R) {
        if (kept && kept->FirstKept(slot)) return kept->First(slot);
        const int32_t wraps = u.wraps;
        const TPunto p = circle.Point(R);
        if (laying && u.wraps == wraps) laying->KeepFirst(slot, p);
        return p;
    };
    for (int k = 1; k <= 2; ++k) {
        if (P[k].x < c) continue;
        if (P[k].x == c || P[k].x == c + 1) {
            P[k].x = static_cast<int16_t>(c);
            beta = start;
            if (k == 1) P[2].x = static_cast<int16_t>(c);
        } else {
            if (k == 1) P[1] = first(0, BaseRadius(u, r, n));
            P[2] = first(1, FirstTipRadius(u, r, n));
        }
        break;
    }
    Emit(sink, P, placa, vuelta, ox, oy);
    beta = circle.Next(beta);
    ++placa;

    // Then one loop every step of angle while the angle lies inside the half-circle.
    const TArcLoops arc{sink, placa, vuelta, ox, oy, r, P};
    if (kept)
        beta = KeptArc(*this, *kept, arc);
    else {
        beta = ComputedArc(*this, circle, laying, n, end, beta, arc);
        if (laying) offsets_.Laid(key);
    }

    // The closing loop lies on the tangent at the end of the half-circle, the previous loop of its
    // row unrolled onto that line and one loop length further on.
    beta = Single(static_cast<long double>(beta) - 2 * static_cast<long double>(half_circle::kPi) / deltaBeta);
    beta = Single(static_cast<long double>(end) - beta);
    const float R = static_cast<float>(BaseRadius(u, r, n));
    const float x = Single(-s * static_cast<long double>(beta) * R);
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
