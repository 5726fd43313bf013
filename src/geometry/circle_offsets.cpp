/*
 * Keeps computed half-circle points in two layers: a table in each set, indexed by the key's n,
 * and a mutex-guarded cache shared between sets. The order of calls is Kept, then on null Lay,
 * filling the arc, and Laid, which shares a complete arc or remembers a refusal. Each layer counts
 * bytes against its own bound: a full set declines new arcs, while the cache drops those used
 * longest ago. A set takes no lock of its own, so threads must not use one set at once.
 */
#include "geometry/circle_offsets.h"

#include <algorithm>
#include <functional>
#include <utility>

void TCircleOffsets::Account(long long delta) {
    bytes_ = static_cast<size_t>(static_cast<long long>(bytes_) + delta);
    if (bytes_ > peak_) peak_ = bytes_;
}

TCircleOffsets::TSlot* TCircleOffsets::Slot(int n) {
    if (n < 0 || n >= kMaxCurves) return nullptr;
    if (slots_.size() <= static_cast<size_t>(n)) {
        const size_t before = SlotsBytes();
        const size_t want = static_cast<size_t>(n) + 1;
        if (slots_.capacity() < want) {
            // Grow by doubling, counted before it is done so that the bound holds.
            const size_t cap = std::max(want, slots_.capacity() * 2);
            // The old table's bytes are taken out and the new one's put in. With a capacity of 5,
            // n = 5 wants 6 slots and asks for 10, so n = 6 to 9 need no further growth.
            if (bytes_ - before + cap * sizeof(TSlot) > kMaxBytes) return nullptr;
            slots_.reserve(cap);
        }
        slots_.resize(want);
        Account(static_cast<long long>(SlotsBytes()) - static_cast<long long>(before));
    }
    // A later call that grows the table moves the slots, so this pointer must not be held across
    // one.
    return &slots_[static_cast<size_t>(n)];
}

void TCircleOffsets::Drop(TSlot& slot) {
    if (slot.arc) Account(-static_cast<long long>(slot.arc->Bytes()));
    if (slot.laying) Account(-static_cast<long long>(slot.laying->Bytes()));
    if (slot.adopted) --adopted_;
    slot = TSlot{};
}

const TCircleOffsets::TArc* TCircleOffsets::Kept(const TArcKey& key) {
    if (key.n < 0 || key.n >= kMaxCurves) return nullptr;
    TSlot* slot = static_cast<size_t>(key.n) < slots_.size() ? &slots_[static_cast<size_t>(key.n)] : nullptr;
    // A refused arc under the same key answers null without asking the shared cache; a slot
    // holding another key falls through to it.
    if (slot && slot->arc && slot->arc->Key() == key) return slot->arc->Complete() ? slot->arc.get() : nullptr;
    if (!shared_) return nullptr;
    THalfCircleCache::TArcPtr arc = shared_->Find(key);
    if (!arc || !(slot = Slot(key.n))) return nullptr;
    // The slot is emptied before the bound is tested, so its old arc goes even when the new one
    // does not fit. An arc still being laid there goes too, ending the pointer Lay returned.
    Drop(*slot);
    if (bytes_ + arc->Bytes() > kMaxBytes) return nullptr;
    Account(static_cast<long long>(arc->Bytes()));
    slot->arc = std::move(arc);
    slot->adopted = true;
    ++adopted_;
    return slot->arc.get();
}

TCircleOffsets::TArc* TCircleOffsets::Lay(const TArcKey& key, int loops) {
    if (loops <= 0) return nullptr;
    TSlot* slot = Slot(key.n);
    if (!slot) return nullptr;
    if (slot->arc && slot->arc->Key() == key && !slot->arc->Complete()) return nullptr;  // refused before
    Drop(*slot);
    const size_t bytes = static_cast<size_t>(loops) * sizeof(TLoopPoints);
    if (bytes_ + bytes > kMaxBytes) return nullptr;
    // The arc lives on the heap, so the pointer returned survives a growing table, but not another
    // Lay for the same n, nor Clear.
    slot->laying = std::make_unique<TArc>(key, loops);
    Account(static_cast<long long>(slot->laying->Bytes()));
    return slot->laying.get();
}

void TCircleOffsets::Laid(const TArcKey& key) {
    if (key.n < 0 || static_cast<size_t>(key.n) >= slots_.size()) return;
    TSlot& slot = slots_[static_cast<size_t>(key.n)];
    if (!slot.laying || !(slot.laying->Key() == key)) return;
    std::unique_ptr<TArc> arc = std::move(slot.laying);
    if (!arc->Complete()) {
        // Only the refusal is kept, so that the arc is not laid for keeping again.
        Account(-static_cast<long long>(arc->Bytes()));
        // The swap frees the storage, which clear would not; Bytes reads the capacity, so the
        // count had to be taken first.
        std::vector<TLoopPoints>().swap(arc->points_);
        arc->Refuse();
        slot.arc = std::move(arc);
        return;
    }
    THalfCircleCache::TArcPtr done = std::move(arc);
    if (shared_) {
        THalfCircleCache::TArcPtr kept = shared_->Share(done);
        if (kept != done) {
            // Another engine shared the same arc first: hold that one, and let this one go.
            Account(static_cast<long long>(kept->Bytes()) - static_cast<long long>(done->Bytes()));
            done = std::move(kept);
        }
    }
    slot.arc = std::move(done);
}

void TCircleOffsets::Clear() {
    std::vector<TSlot>().swap(slots_);
    bytes_ = peak_ = 0;
    adopted_ = 0;
}

size_t THalfCircleCache::THash::operator()(const TArcKey& k) const {
    size_t h = std::hash<int>()(k.n);
    for (int v : {k.s, k.r0, k.c, k.e}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

THalfCircleCache& THalfCircleCache::Program() {
    static THalfCircleCache cache;
    return cache;
}

THalfCircleCache::TArcPtr THalfCircleCache::Find(const TArcKey& key) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterators held in index_ stay valid.
    used_.splice(used_.begin(), used_, it->second);
    return *it->second;
}

THalfCircleCache::TArcPtr THalfCircleCache::Share(TArcPtr arc) {
    if (!arc || !arc->Complete()) return arc;
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto it = index_.find(arc->Key());
    if (it != index_.end()) {
        used_.splice(used_.begin(), used_, it->second);
        return *it->second;
    }
    const size_t bytes = arc->Bytes();
    // An arc larger than the whole bound is handed back unkept; otherwise the loop below would
    // empty the cache for nothing.
    if (bytes > max_) return arc;
    // With a bound of 16 MiB, 15 held and 3 arriving, arcs go from the back until at most 13
    // remain. Size and key are read through the last node, so it is popped last.
    while (bytes_ + bytes > max_ && !used_.empty()) {
        bytes_ -= used_.back()->Bytes();
        index_.erase(used_.back()->Key());
        used_.pop_back();
    }
    used_.push_front(arc);
    index_.emplace(arc->Key(), used_.begin());
    bytes_ += bytes;
    peak_ = std::max(peak_, bytes_);
    return arc;
}

void THalfCircleCache::Reset() {
    // Declared outside the locked scope, so the arcs it takes over are released after the mutex is
    // free.
    TList gone;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        index_.clear();
        gone.swap(used_);
        bytes_ = peak_ = 0;
    }
}

size_t THalfCircleCache::Bytes() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

size_t THalfCircleCache::PeakBytes() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return peak_;
}

size_t THalfCircleCache::Arcs() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return used_.size();
}
