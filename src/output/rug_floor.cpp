/*
 * Tells the drawn rug apart from the page round it, closes the gaps left inside the rug, and
 * paints a floor with a soft shadow behind it. Outside must run while the page still has its plain
 * background colour. Its mask holds one byte per pixel of the box, row by row, and both FillHoles
 * and Lay read it. FillHoles writes only box pixels the mask leaves at 0 and Lay only the rest of
 * the target, so these two can run in either order.
 */
#include "output/rug_floor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Unsigned arithmetic wraps, so equal inputs give equal results everywhere and the floor needs no
// stored random state.
inline uint32_t Hash(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9e3779b1u ^ b * 0x85ebca77u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

// One pass of a running-sum blur of radius r along a line of n values, stride apart.
void BoxBlur(float* v, int n, int stride, int r, std::vector<float>& tmp) {
    // The results go to tmp first because the running sum still has to subtract original values
    // behind i. The caller keeps tmp between lines to reuse its memory.
    tmp.assign(std::size_t(n), 0.0f);
    float sum = 0;
    const float k = 1.0f / float(2 * r + 1);
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? v[std::ptrdiff_t(i) * stride] : 0.0f;
    for (int i = 0; i < n; ++i) {
        tmp[std::size_t(i)] = sum * k;
        const int out = i - r, in = i + r + 1;
        if (out >= 0) sum -= v[std::ptrdiff_t(out) * stride];
        if (in < n) sum += v[std::ptrdiff_t(in) * stride];
    }
    for (int i = 0; i < n; ++i) v[std::ptrdiff_t(i) * stride] = tmp[std::size_t(i)];
}

// A wooden floor of planks running across the picture, drawn from the pixel's place alone.
class TWood {
public:
    explicit TWood(const QRect& target)
        : top_(target.top()), left_(target.left()), plank_(std::max(14.0, target.height() / 9.0)) {}

    QRgb At(int x, int y) const {
        const double py = (y - top_) / plank_;
        const int row = int(std::floor(py));
        const double in = py - row;
        // Planks of a few lengths, their ends staggered from row to row.
        const double length = plank_ * (5.5 + (Hash(uint32_t(row), 7) % 100) / 40.0);
        // The shift is less than one piece length and not negative, so px stays at or above zero
        // from the target's left edge on.
        const double shift = (Hash(uint32_t(row), 11) % 1000) / 1000.0 * length;
        const double px = (x - left_ + shift) / length;
        const int piece = int(std::floor(px));
        const double along = (px - piece) * length;
        // One hash for the whole piece sets its three colour offsets and the phase of its grain,
        // so these stay constant along it.
        const uint32_t tone = Hash(uint32_t(row) * 131u + uint32_t(piece), 3);
        // Each piece its own warm brown; the grain in soft bands along it.
        double r = 150 + int(tone % 36) - 18, g = 104 + int((tone >> 8) % 24) - 12, b = 64 + int((tone >> 16) % 16) - 8;
        // The factor 19 gives about three waves across a plank; the inner sine bends them slowly
        // along its length.
        const double wave = std::sin(in * 19.0 + 2.2 * std::sin(along / plank_ * 1.7 + row * 1.3) + (tone & 15));
        const double grain = 0.07 * wave + 0.025 * (double(Hash(uint32_t(x) >> 1, uint32_t(y)) % 256) / 255 - 0.5);
        double k = 1 + grain;
        // The joints between planks and between pieces.
        if (in * plank_ < 1.2 || along < 1.2) k *= 0.62;
        r *= k, g *= k, b *= k;
        return qRgb(std::clamp(int(r), 0, 255), std::clamp(int(g), 0, 255), std::clamp(int(b), 0, 255));
    }

private:
    int top_, left_;
    double plank_;
};

}  // namespace

std::optional<TPreviewFloor> TPreviewFloor::Parse(const std::string& text) {
    TPreviewFloor f;
    if (text == "white") {
        f.kind = Kind::White;
        return f;
    }
    if (text == "floor") {
        f.kind = Kind::Wood;
        return f;
    }
    // The cast keeps a negative char from reaching isxdigit, whose behaviour would be undefined.
    // This check also means stoul below cannot throw: six hex digits fit easily.
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(uint8_t(c)); }))
        return std::nullopt;
    // "8040ff" gives red 128, green 64 and blue 255.
    const unsigned v = unsigned(std::stoul(text, nullptr, 16));
    f.kind = Kind::Colour;
    f.colour = QColor(int(v >> 16), int((v >> 8) & 255), int(v & 255));
    return f;
}

namespace rug_floor {

// Marks with 1 the background pixels that can be reached from the box's border by steps up, down
// or sideways. Background shut in by the rug, or touching the outside only at a corner, stays 0
// and counts as a hole. The box must lie within a 32-bit image, since rows are addressed directly.
std::vector<uint8_t> Outside(const QImage& image, const QRect& box, QRgb background) {
    const int w = box.width(), h = box.height();
    std::vector<uint8_t> out(std::size_t(std::max(0, w)) * std::size_t(std::max(0, h)), 0);
    if (w <= 0 || h <= 0) return out;
    // The alpha byte is forced on both sides of the comparison, so only the colour decides.
    background |= 0xff000000u;
    const uchar* bits = image.constBits() + box.top() * image.bytesPerLine() + 4 * box.left();
    const qsizetype stride = image.bytesPerLine();
    // Whether pixel x of the box's row y is background not yet reached.
    auto open = [&](const uint8_t* o, const QRgb* row, int x) { return !o[x] && (row[x] | 0xff000000u) == background; };
    auto row = [&](int y) { return reinterpret_cast<const QRgb*>(bits + y * stride); };
    // A scanline fill from every pixel of the border.
    std::vector<std::pair<int, int>> seeds;
    for (int x = 0; x < w; ++x) seeds.push_back({x, 0}), seeds.push_back({x, h - 1});
    for (int y = 0; y < h; ++y) seeds.push_back({0, y}), seeds.push_back({w - 1, y});
    while (!seeds.empty()) {
        const auto [x, y] = seeds.back();
        seeds.pop_back();
        uint8_t* o = out.data() + std::ptrdiff_t(y) * w;
        const QRgb* line = row(y);
        // A seed may have been reached by another span since it was pushed; corners are even
        // pushed twice. Dropping it here also makes the loop end, since each span that is filled
        // marks at least one new pixel.
        if (!open(o, line, x)) continue;
        int l = x, r = x;
        while (l > 0 && open(o, line, l - 1)) --l;
        while (r + 1 < w && open(o, line, r + 1)) ++r;
        std::fill(o + l, o + r + 1, uint8_t(1));
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            const uint8_t* no = out.data() + std::ptrdiff_t(ny) * w;
            const QRgb* next = row(ny);
            bool before = false;  // whether the pixel left of nx is open
            // One seed per open run is enough, as the fill widens it both ways, even past l and r.
            // With l = 2, r = 8 and pixels 3, 4 and 7 open, only 3 and 7 are pushed.
            for (int nx = l; nx <= r; ++nx) {
                const bool now = open(no, next, nx);
                if (now && (nx == l || !before)) seeds.push_back({nx, ny});
                before = now;
            }
        }
    }
    return out;
}

void FillHoles(QImage& image, const QRect& box, const std::vector<uint8_t>& outside, QRgb background) {
    FillHoles(image, box, outside, background, box.top(), box.bottom());
}

// The rows top to bottom are inclusive and in image coordinates, cut here to the box. Only those
// rows of the image are read or written, so separate bands can be filled independently.
void FillHoles(QImage& image, const QRect& box, const std::vector<uint8_t>& outside, QRgb background, int top,
               int bottom) {
    background |= 0xff000000u;
    const int w = box.width();
    for (int y = std::max(0, top - box.top()); y <= std::min(box.height() - 1, bottom - box.top()); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y + box.top())) + box.left();
        const uint8_t* out = outside.data() + std::ptrdiff_t(y) * w;
        QRgb beside = 0;
        bool known = false;
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time past those with no hole: most are the rug's or the floor's.
        const __m128i back = _mm_set1_epi32(int(background)), opaque = _mm_set1_epi32(int(0xff000000u));
        const __m128i zero = _mm_setzero_si128();
        // At the first group with a hole this stops with x on the group's first pixel, and the
        // plain loop below finishes the row.
        for (; x + 3 < w; x += 4) {
            const __m128i pixels = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x)), opaque);
            uint32_t four;
            std::memcpy(&four, out + x, 4);
            const __m128i floor = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero), zero);
            const __m128i rug = _mm_cmpeq_epi32(floor, zero);
            const __m128i hole = _mm_and_si128(_mm_cmpeq_epi32(pixels, back), rug);
            if (_mm_movemask_epi8(hole) != 0) break;
            // The last of the four that is the rug's is beside what comes next.
            const int onRug = _mm_movemask_ps(_mm_castsi128_ps(rug));
            // Bit 3 stands for the rightmost pixel. With onRug = 5, pixels 0 and 2 are the rug's
            // and line[x + 2] is kept.
            if (onRug) beside = line[x + (onRug & 8 ? 3 : onRug & 4 ? 2 : onRug & 2 ? 1 : 0)], known = true;
        }
#endif
        for (; x < w; ++x) {
            const bool hole = !out[x] && (line[x] | 0xff000000u) == background;
            if (!hole) {
                // Outside pixels leave beside alone, so a floor already laid never colours a hole.
                if (!out[x]) beside = line[x], known = true;
                continue;
            }
            if (!known) {
                // A hole at the row's start: the first rug pixel to its right.
                for (int k = x + 1; k < w && !known; ++k)
                    if (!out[k] && (line[k] | 0xff000000u) != background) beside = line[k], known = true;
                // A row with no rug pixel to take a colour from falls back to a dark brown.
                if (!known) beside = qRgb(60, 50, 45), known = true;
            }
            // beside is not updated from the filled pixel, so a wide hole gets one even shade
            // instead of darkening step by step: 200, 100, 40 gives 150, 75, 30 throughout.
            line[x] = qRgb(qRed(beside) * 3 / 4, qGreen(beside) * 3 / 4, qBlue(beside) * 3 / 4);
        }
    }
}

// The target must lie within the image. Kind None leaves every pixel as it was.
void Lay(QImage& image, const QRect& target, const QRect& box, const std::vector<uint8_t>& outside,
         const TPreviewFloor& floor, double blur) {
    if (floor.kind == TPreviewFloor::Kind::None) return;
    // The rug's silhouette, blurred by three box passes each way, over the box grown by the
    // shadow's reach.
    const int r = std::max(1, int(std::lround(blur / 2)));
    // The shadow falls right and down. A blur of 20 gives r = 10, ox = 6 and oy = 9; three passes
    // spread it 30 pixels, within the 40 the area grows by.
    const int ox = int(std::lround(blur * 0.3)), oy = int(std::lround(blur * 0.45));
    const QRect area = box.adjusted(-4 * r, -4 * r, 4 * r + ox, 4 * r + oy) & target;
    const int w = area.width(), h = area.height();
    std::vector<float> shade(std::size_t(std::max(0, w)) * std::size_t(std::max(0, h)), 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Steps back by the shadow's offset to the box pixel that casts it. Holes cast shadow
            // like the rug, filled or not.
            const int bx = x + area.left() - ox - box.left(), by = y + area.top() - oy - box.top();
            if (bx >= 0 && by >= 0 && bx < box.width() && by < box.height())
                shade[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                    outside[std::size_t(by) * std::size_t(box.width()) + std::size_t(bx)] ? 0.0f : 1.0f;
        }
    std::vector<float> tmp;
    // Three box passes in a row come close to a Gaussian, at a cost that does not grow with r.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) BoxBlur(shade.data() + std::ptrdiff_t(y) * w, w, 1, r, tmp);
        for (int x = 0; x < w; ++x) BoxBlur(shade.data() + x, h, w, r, tmp);
    }
    const TWood wood(target);
    const QRgb plain = floor.kind == TPreviewFloor::Kind::White ? qRgb(255, 255, 255) : floor.colour.rgb();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = target.left(); x <= target.right(); ++x) {
            // Rug pixels and holes are skipped; holes are left to FillHoles.
            if (box.contains(x, y) &&
                !outside[std::size_t(y - box.top()) * std::size_t(box.width()) + std::size_t(x - box.left())])
                continue;
            const QRgb c = floor.kind == TPreviewFloor::Kind::Wood ? wood.At(x, y) : plain;
            float k = 1;
            // Full shade keeps 0.45 of the floor's colour, so white 255 becomes 114; outside the
            // area k stays 1.
            if (area.contains(x, y))
                k -= 0.55f * shade[std::size_t(y - area.top()) * std::size_t(w) + std::size_t(x - area.left())];
            line[x] = qRgb(int(qRed(c) * k), int(qGreen(c) * k), int(qBlue(c) * k));
        }
    }
}

}  // namespace rug_floor
