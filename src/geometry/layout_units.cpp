/*
 * Gives the client size, 640 × 480 when there is no window.
 */
#include "geometry/layout_units.h"

#include "model/rug.h"

namespace lay {

TSize Client(const TRug& rug) { return rug.Window ? rug.Window->ClientSize() : TSize{640, 480}; }

}  // namespace lay
