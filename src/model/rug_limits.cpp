// The sizes the layouts can draw: every layout value is 16-bit, so a design whose counts would
// push one out of range is refused with a message instead of being drawn wrapped round.
#include "model/rug_limits.h"

#include <cmath>

#include "geometry/braid.h"
#include "model/design_names.h"
#include "model/text_format.h"
#include "platform/numbers.h"

namespace {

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

std::string rug_limits::Unsupported(const SRug& r) {
    if (!std::isfinite(r.width) || !std::isfinite(r.height)) return "The size of the design is not a number.";
    if (r.width < 0 || r.height < 0) return "The width and the length of a design cannot be negative.";
    const design_names::TShapeTraits* shape = design_names::Shape(r.shape);
    if (!shape) return {};
    const int p = braid::Product(r.design);
    const design_names::TLayoutLimit& limit = shape->limit;
    const bool lengthwise = !shape->circular;
    if (Count(r.width, braid::Width(p), false) <= limit.w && Count(r.height, braid::Pitch(p), lengthwise) <= limit.h)
        return {};
    using text_format::Fixed;
    return std::string("The design is too large to draw: ") + shape->article + " design of " +
           design_names::Product(p)->plural + " can be at most " +
           Fixed(LargestInches(limit.w, braid::Width(p), false), 2, text_format::kPrintf) + " inches wide and " +
           Fixed(LargestInches(limit.h, braid::Pitch(p), lengthwise), 2, text_format::kPrintf) + " inches long.";
}
