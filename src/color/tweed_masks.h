// The pattern masks of tweed and plaid strands, held as the program's own bitmap resources.
#pragma once

#include <optional>

#include "platform/types.h"

namespace masks {

// Resource numbers of the two masks.
constexpr int kTweed = 250;
constexpr int kPlaid = 251;

// The colours a mask is drawn in: black marks where the second colour goes.
constexpr TColor kMark(0, 0, 0);
constexpr TColor kGround(255, 255, 255);

// A fresh copy of bitmap resource id; nothing for a number that names no mask.
std::optional<TBitmap> Load(int id);

}  // namespace masks
