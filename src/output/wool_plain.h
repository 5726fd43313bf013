// The row writer of a plain strip where it covers the pixels wholly: four pixels at once where
// the processor has SSE2, one by one otherwise. Private to the strip writer's files.
#pragma once

#include <QRgb>
#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "output/wool_shade.h"

// Internal to each file that includes it, as when it was one file: the compiler weighs the same
// inlining for these as for any function of that file alone.
namespace {

// What shades a plain strip's pixels where it covers them wholly: its tables, and the light's
// weight on the lit side and on the shade side.
struct TPlainShade {
    const float* along;
    const float* across;
    const float* fibres;
    const QRgb* lut;
    float aLo, toA, lastA, W, toC, lastC, toLight, aboveLight;

    // The shade of the pixel at place (a, c, h) in the strip.
    QRgb At(float a, float c, float h) const {
        const int ia = int(std::min(std::max((a - aLo) * toA, 0.0f), lastA));
        const int ic = int(std::min(std::max((c + W) * toC, 0.0f), lastC));
        const float light = along[ia] + across[ic];
        float sh2 = light * (light < 0 ? toLight : aboveLight) + fibres[ic];
        if (h < kContactUnits) {
            const float k = 1 - std::max(h, 0.0f) * (1 / kContactUnits);
            sh2 -= kContactDepth * k * k;
        }
        return lut[int(std::min(std::max((sh2 - kLow) * kToStep + 0.5f, 0.0f), 255.0f))];
    }

#if defined(__SSE2__)
    // The shades of four pixels at once, as At gives them one by one.
    inline __attribute__((always_inline)) __m128i Four(__m128 a, __m128 c, __m128 h) const {
        const __m128 zero = _mm_setzero_ps();
        alignas(16) int ia[4], ic[4], shade[4];
        _mm_store_si128(
            reinterpret_cast<__m128i*>(ia),
            _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_sub_ps(a, _mm_set1_ps(aLo)), _mm_set1_ps(toA)), zero),
                                        _mm_set1_ps(lastA))));
        _mm_store_si128(
            reinterpret_cast<__m128i*>(ic),
            _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_add_ps(c, _mm_set1_ps(W)), _mm_set1_ps(toC)), zero),
                                        _mm_set1_ps(lastC))));
        const __m128 light = _mm_add_ps(_mm_setr_ps(along[ia[0]], along[ia[1]], along[ia[2]], along[ia[3]]),
                                        _mm_setr_ps(across[ic[0]], across[ic[1]], across[ic[2]], across[ic[3]]));
        const __m128 dark = _mm_cmplt_ps(light, zero);
        const __m128 weight =
            _mm_or_ps(_mm_and_ps(dark, _mm_set1_ps(toLight)), _mm_andnot_ps(dark, _mm_set1_ps(aboveLight)));
        __m128 sh2 = _mm_add_ps(_mm_mul_ps(light, weight),
                                _mm_setr_ps(fibres[ic[0]], fibres[ic[1]], fibres[ic[2]], fibres[ic[3]]));
        const __m128 contact = _mm_cmplt_ps(h, _mm_set1_ps(kContactUnits));
        if (_mm_movemask_ps(contact)) {
            const __m128 k =
                _mm_sub_ps(_mm_set1_ps(1), _mm_mul_ps(_mm_max_ps(h, zero), _mm_set1_ps(1 / kContactUnits)));
            sh2 = _mm_sub_ps(sh2, _mm_and_ps(contact, _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(kContactDepth), k), k)));
        }
        const __m128 step =
            _mm_add_ps(_mm_mul_ps(_mm_sub_ps(sh2, _mm_set1_ps(kLow)), _mm_set1_ps(kToStep)), _mm_set1_ps(0.5f));
        _mm_store_si128(reinterpret_cast<__m128i*>(shade),
                        _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(step, zero), _mm_set1_ps(255))));
        return _mm_setr_epi32(int(lut[shade[0]]), int(lut[shade[1]]), int(lut[shade[2]]), int(lut[shade[3]]));
    }
#endif

    // Columns from to to of a row whose place at column 0 is (a00, c00, h00) and which moves
    // (da, dc, dh) a column, but for the pixels a later strip covers (their owner above id).
    void Run(QRgb* line, const uint32_t* own, uint32_t id, int from, int to, float a00, float c00, float h00, float da,
             float dc, float dh) const {
        int x = from;
#if defined(__SSE2__)
        // Four pixels at once, as At does them one by one.
        const __m128 steps = _mm_setr_ps(0, 1, 2, 3);
        const __m128 va = _mm_set1_ps(a00), vc = _mm_set1_ps(c00), vh = _mm_set1_ps(h00);
        const __m128 vda = _mm_set1_ps(da), vdc = _mm_set1_ps(dc), vdh = _mm_set1_ps(dh);
        // The owners are compared as signed: no render numbers 2^31 strips.
        const __m128i vid = _mm_set1_epi32(int(id));
        auto four = [&](int at) __attribute__((always_inline)) {
            const __m128i owners = _mm_loadu_si128(reinterpret_cast<const __m128i*>(own + at));
            const __m128i hidden = _mm_cmpgt_epi32(owners, vid);
            if (_mm_movemask_epi8(hidden) == 0xffff) return;
            const __m128 xs = _mm_add_ps(_mm_set1_ps(float(at)), steps);
            const __m128 a = _mm_add_ps(va, _mm_mul_ps(vda, xs));
            const __m128 c = _mm_add_ps(vc, _mm_mul_ps(vdc, xs));
            const __m128 h = _mm_add_ps(vh, _mm_mul_ps(vdh, xs));
            const __m128i shaded = Four(a, c, h);
            __m128i* p = reinterpret_cast<__m128i*>(line + at);
            if (_mm_movemask_epi8(hidden) == 0) {
                _mm_storeu_si128(p, shaded);
            } else {
                const __m128i old = _mm_loadu_si128(p);
                _mm_storeu_si128(p, _mm_or_si128(_mm_and_si128(hidden, old), _mm_andnot_si128(hidden, shaded)));
            }
        };
        for (; x + 3 <= to; x += 4) four(x);
        // The last few as the last four again: a pixel drawn twice gets the same shade.
        if (x <= to && to - from >= 3) {
            four(to - 3);
            x = to + 1;
        }
#endif
        for (; x <= to; ++x)
            if (own[x] <= id) {
                const float fx = float(x);
                line[x] = At(a00 + da * fx, c00 + dc * fx, h00 + dh * fx);
            }
    }
};

}  // namespace
