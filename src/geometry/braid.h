// Braid sizes of the four products and the size counts of a design.
#pragma once

#include <cstdint>

namespace braid {

// Braid width in inches: rugs 1.25, chair pads 0.5, stair treads 1.0, placemats 0.375.
// A product code outside 0 to 3 (only a damaged file brings one) takes the rug sizes.
double Width(int design);
// Loop pitch in inches, 0.84 × the braid width: 1.05, 0.42, 0.84, 0.315.
double Pitch(int design);
// A valid product code for the sizes: the code itself, or 0 (rugs) outside 0 to 3.
int Product(int design);

// w = trunc(width / W), in extended precision: braid widths across, and half-turns of the series.
int16_t CountW(float width, int design);
// h of the round rug: trunc(height / p).
int16_t CountHRound(float height, int design);
// h of the oval, rectangular and fringed rugs: trunc(height / p / 52 × 45), in that order.
int16_t CountH(float height, int design);

}  // namespace braid
