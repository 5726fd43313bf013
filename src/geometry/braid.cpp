/*
 * Looks up braid width and loop pitch by product code and divides a size by them, dropping the
 * fraction to get 16-bit counts.
 */
#include "geometry/braid.h"

#include "platform/numbers.h"

namespace braid {

namespace {
constexpr double kWidth[4] = {1.25, 0.5, 1.0, 0.375};
constexpr double kPitch[4] = {1.05, 0.42, 0.84, 0.315};
}  // namespace

int Product(int design) { return (design >= 0 && design <= 3) ? design : 0; }
double Width(int design) { return kWidth[Product(design)]; }
double Pitch(int design) { return kPitch[Product(design)]; }

int16_t CountW(float width, int design) {
    return num::Low16(num::TruncLL(static_cast<long double>(width) / static_cast<long double>(Width(design))));
}

int16_t CountHRound(float height, int design) {
    return num::Low16(num::TruncLL(static_cast<long double>(height) / static_cast<long double>(Pitch(design))));
}

int16_t CountH(float height, int design) {
    long double v = static_cast<long double>(height) / static_cast<long double>(Pitch(design));
    // For design 0 and height 100, 100 / 1.05 is about 95.24, which scales to about 82.42 and
    // gives 82.
    v = v / 52.0L * 45.0L;
    return num::Low16(num::TruncLL(v));
}

}  // namespace braid
