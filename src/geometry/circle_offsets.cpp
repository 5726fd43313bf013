#include "geometry/circle_offsets.h"

#include <algorithm>

void TCircleOffsets::Account(long long delta) {
    bytes_ = static_cast<size_t>(static_cast<long long>(bytes_) + delta);
    if (bytes_ > peak_) peak_ = bytes_;
}

TCircleOffsets::TRow* TCircleOffsets::Row(int n, int s, int r0, int loops, int c, int e) {
    if (n < 0 || n >= kMaxCurves || loops <= 0) return nullptr;
    if (rows_.size() <= static_cast<size_t>(n)) {
        const size_t before = RowsBytes();
        const size_t want = static_cast<size_t>(n) + 1;
        if (rows_.capacity() < want) {
            // Grow by doubling, counted before it is done so that the bound holds.
            const size_t cap = std::max(want, rows_.capacity() * 2);
            if (bytes_ - before + cap * sizeof(TRow) > kMaxBytes) return nullptr;
            rows_.reserve(cap);
        }
        rows_.resize(want);
        Account(static_cast<long long>(RowsBytes()) - static_cast<long long>(before));
    }
    TRow& row = rows_[static_cast<size_t>(n)];
    const bool same = row.s_ == s && row.r0_ == r0 && row.c_ == c && row.e_ == e;
    if (same && row.loops_ == -2) return nullptr;
    if (!same || row.points_.size() < static_cast<size_t>(loops)) {
        Account(-static_cast<long long>(row.points_.capacity() * sizeof(TLoopPoints)));
        std::vector<TLoopPoints>().swap(row.points_);
        row = TRow{};
        if (bytes_ + static_cast<size_t>(loops) * sizeof(TLoopPoints) > kMaxBytes) return nullptr;
        row.points_ = std::vector<TLoopPoints>(static_cast<size_t>(loops));
        row.s_ = s, row.r0_ = r0, row.c_ = c, row.e_ = e;
        Account(static_cast<long long>(row.points_.capacity() * sizeof(TLoopPoints)));
    }
    return &row;
}

void TCircleOffsets::Clear() {
    std::vector<TRow>().swap(rows_);
    bytes_ = peak_ = 0;
}
