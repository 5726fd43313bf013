// The arithmetic of a half-circle of loops: the angle of each loop, its tangent, and the
// single-precision offsets of a point on the circle. The round and oval layouts use it, and so
// does the check that the double-precision tangent gives the same points as the extended one.
#pragma once

#include <cmath>

#include "geometry/layout_units.h"

namespace half_circle {

constexpr double kPi = 3.14159265358979323846;

// The last half-circle whose every point the double-precision arithmetic was checked to give
// exactly as the extended one does (tools/check_trig walks them all). Its radii, 25 × n + 50 at
// most, are the largest that 16 bits hold, so no supported design has a later one.
constexpr int kLastCheckedCurve = 1308;

inline float Single(long double v) { return static_cast<float>(v); }

// The first angle of a half-circle on side s (1 right, -1 left), and the angle past its end.
inline float Start(int s) { return s == 1 ? Single(3 * kPi / 2) : Single(kPi / 2); }
inline double End(int s) { return s == 1 ? 5 * kPi / 2 : 3 * kPi / 2; }

// The number of angle steps of half-circle n, and the angle after beta.
inline int DeltaBeta(TLayoutRange& u, int n) {
    return u.S16(2 * num::TruncLL(static_cast<long double>(u.S16(25 * n + 50)) * kPi / 50));
}
inline float Next(float beta, int deltaBeta) {
    return Single(static_cast<long double>(beta) + static_cast<long double>(kPi) / deltaBeta);
}
// The same in double precision, step being kPi / deltaBeta in double: over the whole walk of
// every half-circle 0 to kLastCheckedCurve, from its first angle to the one past its end, it gives
// every angle Next gives (CompareSteps walks them all).
inline float NextDouble(float beta, double step) { return static_cast<float>(static_cast<double>(beta) + step); }

// The tangent of beta in extended precision, the way the layouts were first written: half-circles
// past kLastCheckedCurve still take it.
inline long double TangentExtended(float beta) { return std::tan(static_cast<long double>(beta)); }

// The point at radius R and angle beta (t its tangent), as single-precision offsets (x, y) from
// the centre: x = s × √(R² / (tan²β + 1)) and y = x × tan β, each rounded to single precision; s
// picks the half of the circle (1 right, -1 left).
inline void Offset(int s, float R, long double t, float& x, float& y) {
    const long double R2 = static_cast<long double>(R) * static_cast<long double>(R);
    x = Single(s * std::sqrt(R2 / (t * t + 1.0L)));
    y = Single(static_cast<long double>(x) * t);
}

// The same in double precision from the double-precision tangent, an order of magnitude cheaper:
// for every angle and radius of half-circles 0 to kLastCheckedCurve it gives what Offset gives
// from the extended tangent.
inline void OffsetDouble(int s, float R, double t, float& x, float& y) {
    const double R2 = static_cast<double>(R) * static_cast<double>(R);
    x = static_cast<float>(s * std::sqrt(R2 / (t * t + 1.0)));
    y = static_cast<float>(static_cast<double>(x) * t);
}

// The radii that half-circle n's loops put their points on: the bases of the outer (25n + 50)
// and inner (25n) rows and the tips between (25n + 20, 25n + 30).
inline void Radii(int n, int out[4]) {
    out[0] = 25 * n;
    out[1] = 25 * n + 20;
    out[2] = 25 * n + 30;
    out[3] = 25 * n + 50;
}

// The extended and the double-precision arithmetic over every loop angle of half-circle n on
// side s and every radius it puts points on: the pairs compared and those whose offsets differ.
struct TTangentCheck {
    long long pairs = 0, differ = 0;
};
inline TTangentCheck CompareTangents(int n, int s) {
    TTangentCheck check;
    TLayoutRange u;
    const int deltaBeta = DeltaBeta(u, n);
    if (!u.Ok() || deltaBeta <= 0) return check;
    int radii[4];
    Radii(n, radii);
    for (float beta = Start(s); static_cast<double>(beta) <= End(s); beta = Next(beta, deltaBeta)) {
        const long double extended = TangentExtended(beta);
        const double fast = std::tan(static_cast<double>(beta));
        for (int R : radii) {
            float x0, y0, x1, y1;
            Offset(s, static_cast<float>(R), extended, x0, y0);
            OffsetDouble(s, static_cast<float>(R), fast, x1, y1);
            ++check.pairs;
            if (x0 != x1 || y0 != y1) ++check.differ;
        }
    }
    return check;
}

// The walk of half-circle n's angles on side s, from its first angle to the one past its end,
// stepped in extended and in double precision: the angles compared and those that differ.
struct TStepCheck {
    long long steps = 0, differ = 0;
};
inline TStepCheck CompareSteps(int n, int s) {
    TStepCheck check;
    TLayoutRange u;
    const int deltaBeta = DeltaBeta(u, n);
    if (!u.Ok() || deltaBeta <= 0) return check;
    const double step = kPi / deltaBeta;
    for (float beta = Start(s);;) {
        const float extended = Next(beta, deltaBeta);
        ++check.steps;
        if (NextDouble(beta, step) != extended) ++check.differ;
        const bool past = static_cast<double>(beta) > End(s);
        beta = extended;
        if (past) break;
    }
    return check;
}

}  // namespace half_circle
