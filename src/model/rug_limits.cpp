#include <cstdio>

#include "geometry/braid.h"
#include "model/rug.h"

// Layout coordinates are 16-bit. The widest layout reaches a little beyond 50 units per count
// from the origin (the round and oval spirals about 50 × w + 100 across, the fringed rug
// 50 × h + 45 along), so counts up to kMaxCount keep every coordinate inside the range.
namespace {
constexpr int kMaxCount = 650;
}

std::string TRug::Unsupported(const SRug& r) {
    const int p = braid::Product(r.design);
    const long double w = static_cast<long double>(r.width) / braid::Width(p);
    const long double h = static_cast<long double>(r.height) / braid::Pitch(p);
    if (!(w == w) || !(h == h)) return "the design's size is not a number";
    if (w > kMaxCount || h > kMaxCount) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "the design is too large to lay out: at most %.2f by %.2f inches for this product",
                      kMaxCount * braid::Width(p), kMaxCount * braid::Pitch(p));
        return buf;
    }
    return {};
}
