// The sizes the layouts can draw: every layout value is 16-bit, so a design whose counts would
// push one out of range is refused with a message instead of being drawn wrapped round.
#pragma once

#include <string>

#include "geometry/design_record.h"

namespace rug_limits {

// Empty when the record can be laid out; otherwise why not, naming the largest size that can.
[[nodiscard]] std::string Unsupported(const SRug& r);

}  // namespace rug_limits
