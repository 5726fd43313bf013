// The wool strips' shading: the light, fibre and shadow constants, the fibre shades' table, and
// a pixel's colour channels blended and darkened. Private to the strip writer's files.
#pragma once

#include <QPointF>
#include <QRgb>
#include <array>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "output/wool_strip.h"
#include "platform/types.h"

// Internal to each file that includes it, as when it was one file: the compiler weighs the same
// inlining for these as for any function of that file alone. Not every file uses them all.
namespace {

[[maybe_unused]] QPointF Unit(QPointF v) {
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(1, 0);
}
[[maybe_unused]] double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// The fibres: this many across a layout unit, each a run of this many units along the strip
// before its shade changes, this deep in the shading.
constexpr float kFibresPerUnit = 0.9f;
constexpr float kFibreRun = 5.0f;
constexpr float kFibreDepth = 0.075f;
// Where a strip meets the braid's edge it turns under the next turn: the last units before the
// edge lie in its shade. That soft shade, not a groove, is all that shows of the lacing.
constexpr float kContactUnits = 14.0f;
constexpr float kContactDepth = 0.24f;
// The strip reaches this far, and a pixel and a half, past the edge, under the turn beside it,
// so no crack shows there.
constexpr float kUnderEdge = 0.5f;
// How much darker a strip's sides are than its middle.
constexpr float kSideDepth = 0.40f;
// A plaid's lines: one every this many units, this share of it wide.
constexpr float kPlaidPeriod = 13.0f;
constexpr float kPlaidLine = 0.22f;
// A swatch photo shows this many layout units (four inches of fabric) across its width.
constexpr double kSwatchUnits = 160.0;
// Each strip's shadow: moved this far from the light, in units, softened over this many.
constexpr double kShadowX = 1.6, kShadowY = 2.1;
constexpr float kShadowSoft = 2.0f;
constexpr float kShadowStrength = 0.38f;

// The fibre shades: a fixed table, the same on every run.
[[maybe_unused]] const std::array<float, 1024>& Noise() {
    static const std::array<float, 1024> table = [] {
        std::array<float, 1024> t{};
        uint32_t s = 0x9e3779b9u;
        for (float& v : t) {
            s = s * 1664525u + 1013904223u;
            // The sum of two draws leans to the middle: most fibres near the strip's own shade.
            const float a = float(s >> 8) / float(1 << 24);
            s = s * 1664525u + 1013904223u;
            const float b = float(s >> 8) / float(1 << 24);
            v = a + b - 1.0f;
        }
        return t;
    }();
    return table;
}

inline uint32_t Hash(int i, int j) {
    uint32_t h = uint32_t(i) * 0x9e3779b1u ^ uint32_t(j) * 0x85ebca77u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

[[maybe_unused]] QRgb Shaded(TColor c, float share) {
    if (share >= 0)
        return qRgb(int(c.r + (255 - c.r) * share + 0.5f), int(c.g + (255 - c.g) * share + 0.5f),
                    int(c.b + (255 - c.b) * share + 0.5f));
    const float keep = 1 + share;
    return qRgb(int(c.r * keep + 0.5f), int(c.g * keep + 0.5f), int(c.b * keep + 0.5f));
}
#if defined(__SSE2__)
// A pixel's channels as four floats (blue, green, red, alpha), and back, as qRgb makes them.
inline __m128 Channels(QRgb c) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(c)), zero), zero));
}
inline QRgb Pixel(__m128 channels) {
    const __m128i v = _mm_cvttps_epi32(channels);
    return QRgb(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(v, v), v))) | 0xff000000u;
}
#endif

inline QRgb Blend(QRgb dst, QRgb src, float a) {
    if (a >= 1) return src | 0xff000000u;
    const float k = 1 - a;
#if defined(__SSE2__)
    return Pixel(
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(Channels(dst), _mm_set1_ps(k)), _mm_mul_ps(Channels(src), _mm_set1_ps(a))),
                   _mm_set1_ps(0.5f)));
#else
    return qRgb(int(qRed(dst) * k + qRed(src) * a + 0.5f), int(qGreen(dst) * k + qGreen(src) * a + 0.5f),
                int(qBlue(dst) * k + qBlue(src) * a + 0.5f));
#endif
}
inline QRgb Darken(QRgb dst, float keep) {
#if defined(__SSE2__)
    return Pixel(_mm_add_ps(_mm_mul_ps(Channels(dst), _mm_set1_ps(keep)), _mm_set1_ps(0.5f)));
#else
    return qRgb(int(qRed(dst) * keep + 0.5f), int(qGreen(dst) * keep + 0.5f), int(qBlue(dst) * keep + 0.5f));
#endif
}

constexpr float kLow = float(TWoolWriter::kDarkest - 1);
constexpr float kHigh = float(TWoolWriter::kLightest);
constexpr float kToStep = 255 / (kHigh - kLow);

}  // namespace
