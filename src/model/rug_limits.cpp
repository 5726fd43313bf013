// The sizes the layouts can draw: every layout value is 16-bit, so a design whose counts would
// push one out of range is refused with a message instead of being drawn wrapped round.
#include <cmath>

#include "geometry/braid.h"
#include "model/rug.h"
#include "model/text_format.h"
#include "platform/numbers.h"

namespace {

// The largest width count w and length count h of each shape whose layout keeps every value in
// 16 bits:
// - oval and round: w × 50 and h × 50 (the scale fit, the curve centres) reach 655 × 50 = 32750;
//   the outermost right half-circle then reaches x = 32760;
// - rectangular: the line where a run across an end stops takes nCurva × 50 with nCurva up to
//   4 × (w / 2) − 1, which stays in range up to w / 2 = 164;
// - fringed: the braids reach x = 50 × h + 45, in range up to h = 654.
struct TLimit {
    const char* name;
    long long w, h;
};
constexpr TLimit kLimits[4] = {
    {"an oval", 655, 655}, {"a round", 655, 655}, {"a rectangular", 329, 655}, {"a fringed rectangular", 655, 654}};
constexpr const char* kProducts[4] = {"rugs", "chair pads", "stair treads", "placemats"};

// A size count as the layouts take it, in extended precision and without losing its high bits:
// trunc(inches / unit), the length of the spiral and fringed shapes also times 45 / 52.
long long Count(float inches, double unit, bool lengthwise) {
    long double v = static_cast<long double>(inches) / static_cast<long double>(unit);
    if (lengthwise) v = v / 52.0L * 45.0L;
    return num::TruncLL(v);
}

// The largest size with two decimals whose count stays within max.
double LargestInches(long long max, double unit, bool lengthwise) {
    const double scale = lengthwise ? 52.0 / 45.0 : 1.0;
    double v = std::floor((static_cast<double>(max) + 1) * unit * scale * 100) / 100 + 0.02;
    while (v > 0 && Count(static_cast<float>(v), unit, lengthwise) > max) v -= 0.01;
    return v;
}

}  // namespace

std::string TRug::Unsupported(const SRug& r) {
    if (!std::isfinite(r.width) || !std::isfinite(r.height)) return "The size of the design is not a number.";
    if (r.width < 0 || r.height < 0) return "The width and the length of a design cannot be negative.";
    if (r.shape < 0 || r.shape > 3) return {};
    const int p = braid::Product(r.design);
    const TLimit& limit = kLimits[r.shape];
    const bool lengthwise = r.shape != 1;  // the round rug counts its length by the pitch alone
    if (Count(r.width, braid::Width(p), false) <= limit.w && Count(r.height, braid::Pitch(p), lengthwise) <= limit.h)
        return {};
    // The figures with a point whatever locale the program runs in, as in every other message.
    return std::string("The design is too large to draw: ") + limit.name + " design of " + kProducts[p] +
           " can be at most " + text_format::Fixed(LargestInches(limit.w, braid::Width(p), false), 2) +
           " inches wide and " + text_format::Fixed(LargestInches(limit.h, braid::Pitch(p), lengthwise), 2) +
           " inches long.";
}
