#include "geometry/circle_offsets.h"

#include <algorithm>
#include <cmath>

bool TCircleOffsets::TEntry::Keep(int slot, float x, float v) {
    const float fx = std::floor(x), fv = std::floor(v);
    if (!(fx >= INT16_MIN && fx <= INT16_MAX && fv >= INT16_MIN && fv <= INT16_MAX)) return false;
    const int i = 2 * slot;
    floor[i] = static_cast<int16_t>(fx);
    floor[i + 1] = static_cast<int16_t>(fv);
    const uint8_t fraction = static_cast<uint8_t>((x != fx ? 1 : 0) | (v != fv ? 2 : 0));
    flags = static_cast<uint8_t>((flags & ~(3u << i)) | (fraction << i) | (1u << (4 + slot)));
    return true;
}

void TCircleOffsets::Account(long long delta) {
    bytes_ = static_cast<size_t>(static_cast<long long>(bytes_) + delta);
    if (bytes_ > peak_) peak_ = bytes_;
}

TCircleOffsets::TRow* TCircleOffsets::Row(int n, int s, int r0, int loops) {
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
    if (row.s != s || row.r0 != r0 || row.entries.size() < static_cast<size_t>(loops)) {
        Account(-static_cast<long long>(row.entries.capacity() * sizeof(TEntry)));
        std::vector<TEntry>().swap(row.entries);
        row.s = s;
        row.r0 = -1;
        if (bytes_ + static_cast<size_t>(loops) * sizeof(TEntry) > kMaxBytes) return nullptr;
        row.entries = std::vector<TEntry>(static_cast<size_t>(loops));
        row.r0 = r0;
        Account(static_cast<long long>(row.entries.capacity() * sizeof(TEntry)));
    }
    return &row;
}

void TCircleOffsets::Clear() {
    std::vector<TRow>().swap(rows_);
    bytes_ = peak_ = 0;
}
