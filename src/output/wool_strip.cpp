#include "output/wool_strip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "output/wool_place.h"
#include "output/wool_plain.h"
#include "output/wool_shade.h"

// The narrowest strip drawn, in units across its half.
constexpr double kThinnest = 3.0;
// A braid is this many layout units across; on a straight a base is as long.
constexpr double kBraid = 50.0;

bool TWoolStrip::Make(const QPointF* p) {
    middle = QPointF();
    for (int i = 0; i < 5; ++i) middle += p[i] / 5.0;
    const QPointF base = p[1] - p[0];
    const double b = std::hypot(base.x(), base.y());
    if (b < 1e-6) return false;
    const QPointF t = base / b;
    const QPointF mid = (p[0] + p[1]) / 2.0;
    inward = QPointF(-t.y(), t.x());
    if (Dot(p[3] - mid, inward) < 0) inward = -inward;
    const double depth = Dot(p[3] - mid, inward);
    if (depth < 0.5) return false;
    // The tip reaches three fifths of the way across.
    braid = depth / 0.6;
    // The strip runs forward, the way the tip leans, from behind the base's middle to a little
    // beyond the tip: on a straight that lies at the braid's angle, about 45 degrees, and the
    // strips of the two edges meet in the braid's chevron.
    const QPointF forward = Dot(p[3] - mid, t) >= 0 ? t : -t;
    origin = mid - forward * (0.16 * b);
    const QPointF end = p[3] + forward * (0.1 * b) - inward * (0.05 * depth);
    const QPointF run = end - origin;
    const double length = std::hypot(run.x(), run.y());
    along = Unit(run);
    across = QPointF(-along.y(), along.x());
    // Wide enough that the strips of one edge, a base apart, touch across their slant.
    const double sine = Dot(along, inward);
    // On a curve the outer bases are long and the inner short: the strips stay nearer the braid's
    // own width than the bases would make them, so the turns still read as braids.
    halfWidth = 0.53 * std::sqrt(b * kBraid) * sine;
    // A sliver, where the layout squeezes a loop at a rug's very middle or the braid's end, would
    // show as a hair across its neighbours; the bed under it fills its place.
    if (halfWidth < kThinnest) return false;
    capCentre = std::max(0.0, length - 0.5 * halfWidth);
    return true;
}

TWoolWriter::TWoolWriter(QImage& image, const QRect& clip, const uint8_t* outside, const QRect& box)
    : bits_(image.bits()),
      stride_(image.bytesPerLine()),
      clip_(clip),
      outside_(outside),
      outsideStride_(box.width()),
      outsideBox_(box) {}

const QRgb* TWoolWriter::Lut(TColor c) {
    ++tick_;
    TLut* oldest = &luts_[0];
    for (TLut& l : luts_) {
        if (l.ready && l.colour == c) {
            l.used = tick_;
            return l.shade;
        }
        if (!l.ready || l.used < oldest->used) oldest = &l;
    }
    oldest->colour = c;
    oldest->used = tick_;
    oldest->ready = true;
    for (int i = 0; i < 256; ++i) oldest->shade[i] = Shaded(c, kLow + (kHigh - kLow) * float(i) / 255);
    return oldest->shade;
}

bool TWoolWriter::Rows(const TWoolStrip& s, double scale, QPointF offset, int& top, int& bottom) {
    if (scale <= 0) return false;
    const TBounds b(s, scale);
    // The rows of the corners of the band across and in from the edge, which holds it all.
    const double det = s.across.x() * s.inward.y() - s.across.y() * s.inward.x();
    if (std::abs(det) < 1e-9) return false;
    double y0 = 1e30, y1 = -1e30;
    for (const float cc : {b.cLo, b.cHi})
        for (const float hh : {b.hLo, b.hHi}) {
            // The offset u from the origin with across·u = cc and inward·u = hh.
            const double y = (s.origin.y() + (hh * s.across.x() - cc * s.inward.x()) / det) * scale + offset.y();
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    top = int(std::floor(y0));
    bottom = int(std::ceil(y1));
    return true;
}

void TWoolWriter::Strip(const TWoolStrip& s, const TWoolFabric& fabric, double scale, QPointF offset) {
    // Pixels marked by a strip after this one are its alone: it paints them over whatever this
    // one would leave there.
    const uint32_t id = base_ + ++drawn_;
    if (scale <= 0) return;
    const TPlace place(s, scale, offset, clip_, drawn_ > covered_);
    // The rows found when it was marked, or found now.
    std::size_t first = 0, end = 0;
    if (drawn_ <= covered_) {
        first = starts_[drawn_ - 1];
        end = drawn_ < covered_ ? starts_[drawn_] : rowCount_;
    } else {
        first = rowCount_;
        if (place.y0 <= place.y1 && rows_.size() < rowCount_ + std::size_t(place.y1 - place.y0 + 1))
            rows_.resize(std::max(2 * rows_.size(), rowCount_ + std::size_t(place.y1 - place.y0 + 1)));
        for (int y = place.y0; y <= place.y1; ++y) {
            TRow& r = rows_[rowCount_];
            r.y = y;
            if (place.Row(y, clip_.left(), clip_.right(), r.a, r.c, r.h, r.x0, r.x1, r.i0, r.i1)) ++rowCount_;
        }
        end = rowCount_;
    }
    if (first == end) return;
    const uint32_t* owners = Owners();
    const float W = float(s.halfWidth), cap = float(s.capCentre);
    const float ppu = float(scale);
    // The shadow's place in the strip's own axes.
    const float sa = float(kShadowX * s.along.x() + kShadowY * s.along.y());
    const float sc = float(kShadowX * s.across.x() + kShadowY * s.across.y());
    const float sh = float(kShadowX * s.inward.x() + kShadowY * s.inward.y());
    const float hLo = place.hLo, aHi = place.aHi;
    const float under = place.under, far = place.far;

    // Light from the top left and above, in the strip's axes.
    const double ln = std::sqrt(0.5 * 0.5 * 2 + 0.55 * 0.55);
    const float La = float(-0.5 * (s.along.x() + s.along.y()) / ln);
    const float Lc = float(-0.5 * (s.across.x() + s.across.y()) / ln);
    const float Lz = float(0.55 / ln);
    // The strip is rounded across, nearly a tube, and arched along, lowest where it dives under
    // the turn beside it and under the next loop. The light on it is taken as the sum of what
    // the two curves give, each a table a pixel apart, so a pixel costs two look-ups.
    constexpr float kRound = 0.95f, kArch = 0.55f;
    const float archMiddle = 0.45f * (cap + W), toArch = kArch / (0.65f * (cap + W));
    const float invW = 1 / W, invSoft = 1 / kShadowSoft;
    const float aLo = std::min(-W * float(Dot(s.across, s.inward) < 0 ? -1 : 1) * 0.0f, hLo) - W * 2 - under;
    const int nA = std::clamp(int(std::ceil((aHi - aLo) * ppu)) + 2, 2, 2048);
    const int nC = std::clamp(int(std::ceil(2 * W * ppu)) + 2, 2, 1024);
    const float toA = float(nA - 2) / (aHi - aLo), toC = float(nC - 2) / (2 * W);
    along_.resize(std::size_t(nA));
    across_.resize(std::size_t(nC));
    fibres_.resize(std::size_t(nC));
    for (int i = 0; i < nA; ++i) {
        const float av = aLo + (float(i) + 0.5f) / toA, capX = av - cap;
        const float arch = std::clamp((av - archMiddle) * toArch, -kArch, kArch);
        const float na = capX > 0 ? std::min(0.95f, std::max(0.8f * capX * invW, arch)) : arch;
        along_[std::size_t(i)] = na * La + Lz * (std::sqrt(1 - na * na) - 1);
    }
    // The fibres run along the strip, each its own shade; which ones, the strip's place decides.
    const auto& noise = Noise();
    const uint32_t seed = Hash(int(std::lround(s.origin.x() * 8)), int(std::lround(s.origin.y() * 8)));
    for (int i = 0; i < nC; ++i) {
        const float cv = std::clamp((float(i) + 0.5f) / toC - W, -W, W), qc = cv * invW, nc = kRound * qc;
        across_[std::size_t(i)] = nc * Lc + Lz * (std::sqrt(1 - nc * nc) - 1);
        // Its sides fold down between the strips beside it, where little light reaches.
        const int fibre = int((cv + W) * kFibresPerUnit);
        fibres_[std::size_t(i)] = -kSideDepth * qc * qc + kFibreDepth * noise[Hash(fibre, int(seed & 0xffff)) & 1023];
    }
    // The shade side is lit by the room too: it darkens by a little over half of what the
    // light alone would give.
    const float toLight = 0.6f * float(1 - TWoolWriter::kDarkest) / Lz,
                aboveLight = float(TWoolWriter::kLightest) / (1 - Lz);

    const QRgb* lutA = fabric.swatch ? nullptr : Lut(fabric.colour);
    const QRgb* lutB = fabric.kind != 0 && !fabric.swatch ? Lut(fabric.second) : lutA;
    const uint32_t heather = uint32_t(std::clamp(fabric.secondShare, 0.0, 1.0) * 65535);
    const float toSwatch = fabric.swatch ? float(fabric.swatch->width() / kSwatchUnits) : 0;
    const float* alongShade = along_.data();
    const float* acrossShade = across_.data();
    const float* fibreShade = fibres_.data();

    // The strip's colour at a point of it. Everything it reads is its own copy: the pixels it
    // writes might otherwise, for all the compiler knows, change any of it.
    const int kind = fabric.kind;
    const QImage* swatch = fabric.swatch;
    auto shade = [=](float a, float c, float h) __attribute__((always_inline))->QRgb {
        // Inside the bounds the tables were made for; clamped all the same against rounding.
        const int ia = std::min(int(std::max(0.0f, (a - aLo) * toA)), nA - 1);
        const int ic = std::min(int(std::max(0.0f, (c + W) * toC)), nC - 1);
        const float light = alongShade[ia] + acrossShade[ic];
        float sh2 = light * (light < 0 ? toLight : aboveLight) + fibreShade[ic];
        if (h < kContactUnits) {
            const float k = 1 - std::max(0.0f, h) * (1 / kContactUnits);
            sh2 -= kContactDepth * k * k;
        }
        if (kind == 0 && !swatch) return lutA[std::clamp(int((sh2 - kLow) * kToStep + 0.5f), 0, 255)];
        sh2 = std::clamp(sh2, kLow, kHigh);
        if (swatch) {
            const int w = swatch->width(), hh = swatch->height();
            const int tx = ((int(std::floor(a * toSwatch)) % w) + w) % w;
            const int ty = ((int(std::floor((c + W) * toSwatch)) % hh) + hh) % hh;
            const QRgb t = reinterpret_cast<const QRgb*>(swatch->constScanLine(ty))[tx];
            return Shaded(TColor(uint8_t(qRed(t)), uint8_t(qGreen(t)), uint8_t(qBlue(t))), sh2);
        }
        const QRgb* lut = lutA;
        if (kind == 1) {
            // Tweed: each fibre dyed one colour or the other, in runs along the strip.
            const int fi = int((c + W) * kFibresPerUnit);
            const uint32_t hash = Hash(fi, int(std::floor(a * (1 / kFibreRun) + float(fi) * 0.37f)));
            if (((hash >> 10) & 0xffff) < heather) lut = lutB;
        } else {
            // Plaid: lines of the second colour along and across, denser where they cross.
            const float fa = a * (1 / kPlaidPeriod), fc = (c + W) * (1 / kPlaidPeriod);
            const bool la = fa - std::floor(fa) < kPlaidLine, lc = fc - std::floor(fc) < kPlaidLine;
            if (la || lc) lut = lutB;
            if (la && lc) sh2 = std::max(kLow, sh2 - 0.18f);
        }
        return lut[int((sh2 - kLow) * kToStep + 0.5f)];
    };

    const float da = place.da, dc = place.dc, dh = place.dh;
    const int width = clip_.width();
    if (!rugFound_) FindRug();
    if (edge_.size() < std::size_t(width) + 4) edge_.resize(std::size_t(width) + 4);
    const bool plain = kind == 0 && !swatch;
    const TPlainShade plainShade{alongShade,    acrossShade, fibreShade, lutA,          aLo,     toA,
                                 float(nA - 1), W,           toC,        float(nC - 1), toLight, aboveLight};
    for (std::size_t k = first; k < end; ++k) {
        const TRow& r = rows_[k];
        const int y = r.y, x0 = r.x0, x1 = r.x1, i0 = r.i0, i1 = r.i1;
        const float a00 = r.a, c00 = r.c, h00 = r.h;
        const uint32_t* own = owners + std::ptrdiff_t(y - clip_.top()) * width - clip_.left();
        QRgb* line = reinterpret_cast<QRgb*>(bits_ + std::ptrdiff_t(y) * stride_);
        // The floor's pixels of the row, for the shadows: none beyond the box.
        const bool rowInBox = y >= outsideBox_.top() && y <= outsideBox_.bottom();
        const uint8_t* floor =
            rowInBox ? outside_ + std::ptrdiff_t(y - outsideBox_.top()) * outsideStride_ - outsideBox_.left() : nullptr;
        const int boxLeft = outsideBox_.left(), boxRight = outsideBox_.right();
        const auto [rugFrom, rugTo] = rug_[std::size_t(y - clip_.top())];
        const bool floorFree = floor && x0 >= rugFrom && x1 <= rugTo;
        if (plain) {
            plainShade.Run(line, own, id, i0, i1, a00, c00, h00, da, dc, dh);
        } else {
            float a = a00 + da * float(i0), c = c00 + dc * float(i0), h = h00 + dh * float(i0);
            for (int x = i0; x <= i1; ++x, a += da, c += dc, h += dh)
                if (own[x] <= id) line[x] = shade(a, c, h);
        }
        // Near the edges, on both sides of the middle: the soft edge, the rounded end, the floor
        // and the shadow.
#if defined(__SSE2__)
        // The pixels no later strip covers, of both sides together, four at once, as one by one.
        int* shown = edge_.data();
        int n = 0;
        for (const auto& [from, to] : {std::pair{x0, i0 - 1}, std::pair{std::max(i1 + 1, i0), x1}})
            for (int x = from; x <= to; ++x) {
                shown[n] = x;
                n += own[x] <= id;
            }
        if (n == 0) continue;
        for (int k = n; k < n + 3; ++k) shown[k] = shown[n - 1];
        const __m128 vW = _mm_set1_ps(W), zero = _mm_setzero_ps(), one = _mm_set1_ps(1);
        const __m128 sign = _mm_set1_ps(-0.0f);
        for (int g = 0; g < n; g += 4) {
            const __m128 xs = _mm_cvtepi32_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(shown + g)));
            const __m128 a = _mm_add_ps(_mm_set1_ps(a00), _mm_mul_ps(_mm_set1_ps(da), xs));
            const __m128 c = _mm_add_ps(_mm_set1_ps(c00), _mm_mul_ps(_mm_set1_ps(dc), xs));
            const __m128 h = _mm_add_ps(_mm_set1_ps(h00), _mm_mul_ps(_mm_set1_ps(dh), xs));
            const __m128 capX = _mm_sub_ps(a, _mm_set1_ps(cap));
            __m128 d = _mm_min_ps(_mm_sub_ps(vW, _mm_andnot_ps(sign, c)), _mm_add_ps(h, _mm_set1_ps(under)));
            const __m128 round = _mm_sub_ps(vW, _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(capX, capX), _mm_mul_ps(c, c))));
            const __m128 pastStart = _mm_cmpgt_ps(capX, zero);
            d = _mm_or_ps(_mm_and_ps(pastStart, _mm_min_ps(d, round)), _mm_andnot_ps(pastStart, d));
            // The lanes past the last hold it again: all four are worked, and the same pixel
            // written again with the same value.
            int floorLanes = floorFree ? 0 : 15;
            if (floor && !floorFree) {
                floorLanes = 0;
                for (int k = 0; k < 4; ++k) {
                    const int x = shown[g + k];
                    floorLanes |= int(x >= boxLeft && x <= boxRight && floor[x]) << k;
                }
            }
            const __m128i bits = _mm_setr_epi32(1, 2, 4, 8);
            const __m128 onFloor =
                _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(floorLanes), bits), bits));
            const __m128 inBraid = _mm_min_ps(d, _mm_min_ps(h, _mm_sub_ps(_mm_set1_ps(far), h)));
            d = _mm_or_ps(_mm_and_ps(onFloor, inBraid), _mm_andnot_ps(onFloor, d));
            const __m128 cover =
                _mm_min_ps(_mm_max_ps(_mm_add_ps(_mm_mul_ps(d, _mm_set1_ps(ppu)), _mm_set1_ps(0.5f)), zero), one);
            // The shadow, where the strip leaves what is there showing.
            const __m128 a2 = _mm_sub_ps(_mm_sub_ps(a, _mm_set1_ps(sa)), _mm_set1_ps(cap));
            const __m128 c2 = _mm_sub_ps(c, _mm_set1_ps(sc)), h2 = _mm_sub_ps(h, _mm_set1_ps(sh));
            __m128 ds = _mm_min_ps(_mm_sub_ps(vW, _mm_andnot_ps(sign, c2)), h2);
            const __m128 round2 = _mm_sub_ps(vW, _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(a2, a2), _mm_mul_ps(c2, c2))));
            const __m128 past2 = _mm_cmpgt_ps(a2, zero);
            ds = _mm_or_ps(_mm_and_ps(past2, _mm_min_ps(ds, round2)), _mm_andnot_ps(past2, ds));
            const __m128 k =
                _mm_min_ps(_mm_max_ps(_mm_add_ps(_mm_mul_ps(ds, _mm_set1_ps(invSoft)), _mm_set1_ps(0.5f)), zero), one);
            // No shadow on the floor; none either where k is 0, as keep is then 1.
            const __m128 keep = _mm_or_ps(
                _mm_and_ps(onFloor, one),
                _mm_andnot_ps(onFloor, _mm_sub_ps(one, _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(kShadowStrength), k), k))));
            // What is there, darkened by the shadow, then the strip over it by its cover: a cover of
            // 0 leaves it, a cover of 1 replaces it, as a keep of 1 leaves it, to the last bit.
            __m128i shaded;
            if (plain) {
                shaded = plainShade.Four(a, c, h);
            } else {
                alignas(16) float as[4], cs[4], hs[4];
                _mm_store_ps(as, a);
                _mm_store_ps(cs, c);
                _mm_store_ps(hs, h);
                shaded = _mm_setr_epi32(int(shade(as[0], cs[0], hs[0])), int(shade(as[1], cs[1], hs[1])),
                                        int(shade(as[2], cs[2], hs[2])), int(shade(as[3], cs[3], hs[3])));
            }
            const __m128i old = _mm_setr_epi32(int(line[shown[g]]), int(line[shown[g + 1]]), int(line[shown[g + 2]]),
                                               int(line[shown[g + 3]]));
            const __m128i byte = _mm_set1_epi32(0xff);
            const __m128 half = _mm_set1_ps(0.5f), rest = _mm_sub_ps(one, cover);
            __m128i out = _mm_set1_epi32(int(0xff000000u));
            for (const int shift : {0, 8, 16}) {
                const __m128 was = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(old, shift), byte));
                const __m128 now = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(shaded, shift), byte));
                const __m128 dark = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(was, keep), half)));
                const __m128i mixed =
                    _mm_cvttps_epi32(_mm_add_ps(_mm_add_ps(_mm_mul_ps(dark, rest), _mm_mul_ps(now, cover)), half));
                out = _mm_or_si128(out, _mm_slli_epi32(mixed, shift));
            }
            // A pixel neither covered nor shadowed keeps its every bit, its alpha too.
            const __m128 touched = _mm_or_ps(_mm_cmpgt_ps(cover, zero), _mm_cmplt_ps(keep, one));
            out = _mm_or_si128(_mm_and_si128(_mm_castps_si128(touched), out),
                               _mm_andnot_si128(_mm_castps_si128(touched), old));
            alignas(16) QRgb pixels[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(pixels), out);
            for (int lane = 0; lane < 4; ++lane) line[shown[g + lane]] = pixels[lane];
        }
#else
        for (const auto& [from, to] : {std::pair{x0, i0 - 1}, std::pair{std::max(i1 + 1, i0), x1}}) {
            int x = from;
            for (; x <= to; ++x) {
                if (own[x] > id) continue;
                const float a = a00 + da * float(x), c = c00 + dc * float(x), h = h00 + dh * float(x);
                const float capX = a - cap;
                float d = std::min(W - std::abs(c), h + under);
                if (capX > 0) d = std::min(d, W - std::sqrt(capX * capX + c * c));
                const bool onFloor = floor ? x >= boxLeft && x <= boxRight && floor[x] : true;
                // Under the turn beside it, not out over the floor at the rug's outer edge.
                if (onFloor) d = std::min(d, std::min(h, far - h));
                const float cover = std::clamp(d * ppu + 0.5f, 0.0f, 1.0f);
                if (cover < 1) {
                    // The shadow: the strip moved away from the light, on what is already there.
                    if (!onFloor) {
                        const float a2 = a - sa - cap, c2 = c - sc, h2 = h - sh;
                        float ds = std::min(W - std::abs(c2), h2);
                        if (a2 > 0) ds = std::min(ds, W - std::sqrt(a2 * a2 + c2 * c2));
                        const float k = std::clamp(ds * invSoft + 0.5f, 0.0f, 1.0f);
                        if (k > 0) line[x] = Darken(line[x], 1 - kShadowStrength * k * k);
                    }
                    if (cover <= 0) continue;
                }
                const QRgb shaded = shade(a, c, h);
                line[x] = cover >= 1 ? shaded : Blend(line[x], shaded, cover);
            }
        }
#endif
    }
}
