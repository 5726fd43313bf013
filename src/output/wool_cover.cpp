// The strip writer's marks: which strip covers each pixel of a clip wholly, and where the rug
// lies in the clip's rows.
#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "output/wool_place.h"
#include "output/wool_strip.h"

void TWoolWriter::SetClip(const QRect& clip) {
    clip_ = clip;
    // Marks of the clip before are forgotten: every one is below the numbers used from now on.
    base_ += std::max(covered_, drawn_) + 1;
    covered_ = drawn_ = 0;
    rowCount_ = 0;
    starts_.clear();
    rugFound_ = false;
}

void TWoolWriter::FindRug() {
    // In each row of the clip, the first run of the box's columns that are not floor: a row of a
    // strip within it needs no look at the floor.
    rug_.assign(std::size_t(std::max(0, clip_.height())), {1, 0});
    for (int y = std::max(clip_.top(), outsideBox_.top()); y <= std::min(clip_.bottom(), outsideBox_.bottom()); ++y) {
        const uint8_t* row = outside_ + std::ptrdiff_t(y - outsideBox_.top()) * outsideStride_;
        const std::size_t w = std::size_t(outsideBox_.width());
        const void* rug = std::memchr(row, 0, w);
        if (!rug) continue;
        const std::size_t from = std::size_t(static_cast<const uint8_t*>(rug) - row);
        const void* floor = std::memchr(row + from, 1, w - from);
        const std::size_t to = floor ? std::size_t(static_cast<const uint8_t*>(floor) - row) - 1 : w - 1;
        rug_[std::size_t(y - clip_.top())] = {outsideBox_.left() + int(from), outsideBox_.left() + int(to)};
    }
    rugFound_ = true;
}

uint32_t* TWoolWriter::Owners() {
    const std::size_t need = std::size_t(std::max(0, clip_.width())) * std::size_t(std::max(0, clip_.height()));
    if (owners_.size() < need) owners_.resize(need, 0);
    return owners_.data();
}

void TWoolWriter::Cover(const TWoolStrip& s, double scale, QPointF offset) {
    const uint32_t id = base_ + ++covered_;
    starts_.push_back(uint32_t(rowCount_));
    if (scale <= 0) return;
    const TPlace place(s, scale, offset, clip_);
    uint32_t* owners = Owners();
    const int width = clip_.width();
    if (place.y0 > place.y1) return;
    if (rows_.size() < rowCount_ + std::size_t(place.y1 - place.y0 + 1))
        rows_.resize(std::max(2 * rows_.size(), rowCount_ + std::size_t(place.y1 - place.y0 + 1)));
    const int left = clip_.left(), right = clip_.right();
    for (int y = place.y0; y <= place.y1; ++y) {
        TRow& r = rows_[rowCount_];
        r.y = y;
        if (!place.Row(y, left, right, r.a, r.c, r.h, r.x0, r.x1, r.i0, r.i1)) continue;
        ++rowCount_;
        if (r.i0 > r.i1) continue;
        uint32_t* row = owners + std::ptrdiff_t(y - clip_.top()) * width - clip_.left();
        int x = r.i0;
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(int(id));
        for (; x + 3 <= r.i1; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
        if (x <= r.i1 && r.i1 - r.i0 >= 3) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + r.i1 - 3), four);
            x = r.i1 + 1;
        }
#endif
        for (; x <= r.i1; ++x) row[x] = id;
    }
}
