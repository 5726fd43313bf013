// The loop points of the half-circles, kept once computed: the tangent and the square roots are
// the dearest steps of the round and oval layouts, and a half-circle's points are the same at
// every drawing of a design, in every engine. An engine keeps the arcs of its design; a complete
// arc is never written again, so the engines of the program share it through THalfCircleCache and
// a new engine (a second window, a dialog's, the preview's) finds the points another one laid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "geometry/punto.h"

class THalfCircleCache;

// What names the points of a half-circle: half-circle n on side s (1 right, -1 left) about the
// centre (c, e), its first loop on row r0. The angle of every loop follows from n and s, its radii
// from n and its row.
struct TArcKey {
    int n = 0, s = 0, r0 = -1, c = 0, e = 0;
    bool operator==(const TArcKey&) const = default;
};

class TCircleOffsets {
public:
    // The most one set of kept points may take, in bytes; beyond it points are computed afresh.
    static constexpr size_t kMaxBytes = size_t(8) << 20;

    // Points 1 (the base) and 2 (the tip) of one loop of a half-circle, as the loop outline takes
    // them.
    struct TLoopPoints {
        TPunto base, tip;
    };

    // The points of one arc of a half-circle. Laid once, by one engine; complete, it is read only.
    class TArc {
    public:
        TArc(const TArcKey& key, int loops) : key_(key), points_(static_cast<size_t>(loops)) {}
        const TArcKey& Key() const { return key_; }
        // Whether the whole arc is kept: every loop past the first, the arc's length and the angle
        // it ended at. An arc that left the 16-bit range anywhere is never kept.
        bool Complete() const { return loops_ >= 0; }
        int Loops() const { return loops_; }  // the arc's loops, the first included
        float EndBeta() const { return endBeta_; }
        const TLoopPoints& At(int z) const { return points_[static_cast<size_t>(z)]; }
        size_t Bytes() const { return points_.capacity() * sizeof(TLoopPoints); }

        // While the arc is laid: loop z's points (false when z lies past the arc's room), then the
        // arc's end; Refuse when a value left the range.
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
        // vertical; each is kept on its own (slot 0 the base, 1 the tip), while the arc is laid.
        bool FirstKept(int slot) const { return (first_ >> slot) & 1; }
        TPunto First(int slot) const { return firstPoint_[slot]; }
        void KeepFirst(int slot, TPunto p) {
            firstPoint_[slot] = p;
            first_ = static_cast<uint8_t>(first_ | (1u << slot));
        }

    private:
        friend class TCircleOffsets;
        TArcKey key_;
        int loops_ = -1;  // -1 while being laid, -2 refused
        float endBeta_ = 0;
        uint8_t first_ = 0;
        TPunto firstPoint_[2];
        std::vector<TLoopPoints> points_;
    };

    // A set that shares its complete arcs through shared (none when null).
    explicit TCircleOffsets(THalfCircleCache* shared = nullptr) : shared_(shared) {}

    // The complete arc kept for key: this set's own, or one the program's engines laid, which this
    // set then keeps too. Null when there is none, or it would pass the bound.
    const TArc* Kept(const TArcKey& key);
    // A new arc to lay for key, with room for loops loops; null when its points are not to be kept
    // (the bound reached, n out of the table, or the arc known to leave the range). Laid ends it.
    TArc* Lay(const TArcKey& key, int loops);
    // The arc being laid for key is done: kept, and shared, when complete; otherwise remembered as
    // refused, so that it is not laid for keeping again.
    void Laid(const TArcKey& key);

    void Clear();
    // Bytes held now, and the most held since the last Clear.
    size_t Bytes() const { return bytes_; }
    size_t PeakBytes() const { return peak_; }
    // Arcs held now that this set took from the program's engines rather than laid itself.
    int Adopted() const { return adopted_; }

private:
    static constexpr int kMaxCurves = 4096;
    struct TSlot {
        std::shared_ptr<const TArc> arc;  // complete, or refused with its points dropped
        std::unique_ptr<TArc> laying;     // between Lay and Laid
        bool adopted = false;
    };
    size_t SlotsBytes() const { return slots_.capacity() * sizeof(TSlot); }
    TSlot* Slot(int n);
    void Account(long long delta);
    void Drop(TSlot& slot);

    THalfCircleCache* shared_;
    std::vector<TSlot> slots_;
    size_t bytes_ = 0, peak_ = 0;
    int adopted_ = 0;
};

// The complete half-circle arcs the program's engines laid, for any engine to read: each arc is
// a pure function of its key, never written once here, and held as long as any engine or the
// cache holds it. The cache holds at most its bound; past it, the arc used longest ago goes
// first. Safe to use from any thread.
class THalfCircleCache {
public:
    // Two of the largest designs' points: a size edit and the design before it.
    static constexpr size_t kMaxBytes = 2 * TCircleOffsets::kMaxBytes;
    using TArcPtr = std::shared_ptr<const TCircleOffsets::TArc>;

    explicit THalfCircleCache(size_t maxBytes = kMaxBytes) : max_(maxBytes) {}
    THalfCircleCache(const THalfCircleCache&) = delete;
    THalfCircleCache& operator=(const THalfCircleCache&) = delete;

    // The one the program's engines share.
    static THalfCircleCache& Program();

    // The arc kept for key, or null.
    TArcPtr Find(const TArcKey& key);
    // Keeps a complete arc and returns the one kept for its key: an equal arc another engine
    // shared first, or this one.
    TArcPtr Share(TArcPtr arc);

    // Forgets every arc (engines keep the ones they hold).
    void Reset();
    size_t Bytes() const;
    size_t PeakBytes() const;
    size_t Arcs() const;
    size_t MaxBytes() const { return max_; }

private:
    struct THash {
        size_t operator()(const TArcKey& k) const;
    };
    using TList = std::list<TArcPtr>;  // the latest used first

    mutable std::mutex mutex_;
    const size_t max_;
    TList used_;
    std::unordered_map<TArcKey, TList::iterator, THash> index_;
    size_t bytes_ = 0, peak_ = 0;
};
