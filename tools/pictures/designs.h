// The designs shown on the picture pages: records and series, drawn by the core.
#pragma once

#include <vector>

#include "model/rug.h"
#include "rug_art.h"

namespace designs {

using S = TRugArt::TSeries;

// Fills a record from plain ints, narrowing them to the 16-bit fields; length goes into height and
// product into design. Fields not set here, such as coloring, keep what SRug gives them by
// default.
inline SRug Record(int shape, float width, float length, int product = 0, int material = 0) {
    SRug r;
    r.shape = static_cast<int16_t>(shape);
    r.width = width;
    r.height = length;
    r.design = static_cast<int16_t>(product);
    r.material = static_cast<int16_t>(material);
    return r;
}

// The example design of the example page: an oval wool rug of 31 by 50 inches in five series.
inline SRug HarvestRecord() { return Record(0, 31.0f, 50.0f); }
// Each entry holds a number, the three strand colours and, where needed, a kind per strand and a
// second colour per strand. The last two lists go by position: in the third series {0, 1, 0} marks
// the middle strand, and kBrown stands in the same place.
inline std::vector<S> Harvest() {
    using A = TRugArt;
    return {{3, {A::kBrown, A::kGold, A::kBrown}},
            {2, {A::kRust, A::kCream, A::kRust}},
            {3, {A::kForest, A::kGold, A::kForest}, {0, 1, 0}, {{}, A::kBrown, {}}},
            {2, {A::kCream, A::kRust, A::kGold}},
            {2, {A::kBrown, A::kBlack, A::kBrown}}};
}

// The rug of the welcome page.
inline std::vector<S> Welcome() {
    using A = TRugArt;
    return {{2, {A::kNavy, A::kGold, A::kNavy}},
            {2, {A::kBurgundy, A::kCream, A::kBurgundy}},
            {2, {A::kNavy, A::kSlate, A::kCream}},
            {3, {A::kGold, A::kBurgundy, A::kGold}},
            {3, {A::kNavy, A::kBurgundy, A::kNavy}}};
}

inline std::vector<S> RoundColours() {
    using A = TRugArt;
    return {{3, {A::kRose, A::kCream, A::kRose}},
            {3, {A::kSage, A::kCream, A::kForest}},
            {2, {A::kForest, A::kRose, A::kForest}}};
}

inline std::vector<S> RectColours() {
    using A = TRugArt;
    return {{3, {A::kSlate, A::kNavy, A::kSlate}},
            {2, {A::kCream, A::kSlate, A::kCream}},
            {3, {A::kNavy, A::kGold, A::kNavy}}};
}

inline std::vector<S> TweedColours() {
    using A = TRugArt;
    // Strands with a non-zero kind have a second colour at the same index; the others leave it as
    // {}. Kinds 1 and 2 both occur here.
    return {{4, {A::kBrown, A::kCream, A::kBrown}, {1, 0, 1}, {A::kGold, {}, A::kGold}},
            {3, {A::kForest, A::kCream, A::kForest}, {0, 2, 0}, {{}, A::kRust, {}}},
            {3, {A::kRust, A::kBrown, A::kRust}, {1, 0, 1}, {A::kBlack, {}, A::kBlack}}};
}

inline std::vector<S> MultiColours() {
    using A = TRugArt;
    // One colour per entry, in the first strand only. The numbers add up to 100: 30 + 30 + 25 +
    // 15.
    return {{30, {A::kNavy}}, {30, {A::kCream}}, {25, {A::kBurgundy}}, {15, {A::kGold}}};
}

}  // namespace designs
