// The loop points of the half-circles, kept once computed: the extended-precision tangent and
// square root are the dearest steps of the round and oval layouts, and a half-circle's angles and
// radii are the same at every drawing of a design.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TCircleOffsets {
public:
    // The most the kept points may take, in bytes; beyond it points are computed afresh.
    static constexpr size_t kMaxBytes = size_t(8) << 20;

    // One loop of a half-circle: for its base (slot 0) and tip (slot 1), the offsets x and -y from
    // the centre, each as floor and whether a fraction lies above it. That is all a point needs:
    // for a whole c, trunc(c + v) is c + floor(v), plus one when the sum is negative and v has a
    // fraction.
    struct TEntry {
        int16_t floor[4] = {0, 0, 0, 0};  // x0, -y0, x1, -y1
        uint8_t flags = 0;                // bits 0 to 3: a fraction above floor[i]; bits 4, 5: slot kept

        bool Kept(int slot) const { return (flags >> (4 + slot)) & 1; }
        // trunc(c + v) for value i, as a 64-bit value.
        long long Trunc(int i, int c) const {
            const long long k = static_cast<long long>(c) + floor[i];
            return (k < 0 && ((flags >> i) & 1)) ? k + 1 : k;
        }
        // Keeps slot's offsets x and v = -y; false (nothing kept) when a floor leaves 16 bits.
        bool Keep(int slot, float x, float v);
    };

    // The loops of half-circle n. A row answers for one side s and one row r0 of its first loop:
    // with them, the angle and the radii of every loop z follow from n and z alone. Another side
    // or row starts the row afresh. loops is the most loops the half-circle may have. Null when
    // the points of this half-circle are not kept (the bound reached, or n out of the table).
    class TRow {
    public:
        TEntry* At(int z) { return z >= 0 && static_cast<size_t>(z) < entries.size() ? &entries[z] : nullptr; }

    private:
        friend class TCircleOffsets;
        int s = 0, r0 = -1;
        std::vector<TEntry> entries;
    };
    TRow* Row(int n, int s, int r0, int loops);

    void Clear();
    // Bytes held now, and the most held since the last Clear.
    size_t Bytes() const { return bytes_; }
    size_t PeakBytes() const { return peak_; }

private:
    static constexpr int kMaxCurves = 4096;
    size_t RowsBytes() const { return rows_.capacity() * sizeof(TRow); }
    void Account(long long delta);

    std::vector<TRow> rows_;
    size_t bytes_ = 0, peak_ = 0;
};
