// The loop points of the half-circles, kept once computed: the extended-precision tangent and
// square root are the dearest steps of the round and oval layouts, and a half-circle's points are
// the same at every drawing of a design.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/punto.h"

class TCircleOffsets {
public:
    // The most the kept points may take, in bytes; beyond it points are computed afresh.
    static constexpr size_t kMaxBytes = size_t(8) << 20;

    // Points 1 (the base) and 2 (the tip) of one loop of a half-circle, as the loop outline takes
    // them.
    struct TLoopPoints {
        TPunto base, tip;
    };

    // The loops of half-circle n on side s about the centre (c, e), its first loop on row r0: the
    // angle of every loop follows from n and s, its radii from n and its row, so these four and
    // the centre name all its points. Another side, row or centre starts the row afresh.
    class TRow {
    public:
        // Whether the whole arc is kept: every loop past the first, the arc's length and the angle
        // it ended at. An arc that left the 16-bit range anywhere is never kept.
        bool Complete() const { return loops_ >= 0; }
        int Loops() const { return loops_; }  // the arc's loops, the first included
        float EndBeta() const { return endBeta_; }
        const TLoopPoints& At(int z) const { return points_[static_cast<size_t>(z)]; }

        // While the arc is laid afresh: loop z's points (false when z lies past the row's room),
        // then the arc's end; Refuse when a value left the range.
        bool Keep(int z, TPunto base, TPunto tip) {
            if (z < 0 || static_cast<size_t>(z) >= points_.size()) return false;
            points_[static_cast<size_t>(z)] = TLoopPoints{base, tip};
            return true;
        }
        void End(int loops, float endBeta) {
            if (loops_ == -1) loops_ = loops, endBeta_ = endBeta;
        }
        void Refuse() { loops_ = -2; }

        // The first loop's points are computed only where the frame left them off the centre's
        // vertical; each is kept on its own (slot 0 the base, 1 the tip).
        bool FirstKept(int slot) const { return (first_ >> slot) & 1; }
        TPunto First(int slot) const { return firstPoint_[slot]; }
        void KeepFirst(int slot, TPunto p) {
            firstPoint_[slot] = p;
            first_ = static_cast<uint8_t>(first_ | (1u << slot));
        }

    private:
        friend class TCircleOffsets;
        int s_ = 0, r0_ = -1, c_ = 0, e_ = 0;
        int loops_ = -1;  // -1 while being laid, -2 refused
        float endBeta_ = 0;
        uint8_t first_ = 0;
        TPunto firstPoint_[2];
        std::vector<TLoopPoints> points_;
    };
    // The row of half-circle n for side s, first row r0 and centre (c, e), with room for loops
    // loops. Null when its points are not kept: the bound reached, n out of the table, or the arc
    // known to leave the range.
    TRow* Row(int n, int s, int r0, int loops, int c = 0, int e = 0);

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
