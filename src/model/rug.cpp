/*
 * Guards the layout: Paint reaches LayOut only outside the colouring view, for a supported design
 * whose shape is known.
 */
#include "model/rug.h"

#include "geometry/braid.h"
#include "model/design_names.h"
#include "model/rug_limits.h"

TRug::TRug() = default;

TRug::~TRug() = default;

void TRug::Paint(TDC* dc, int _color, const TRect&) {
    if (_color) return;
    if (!Unsupported().empty()) return;
    if (!design_names::Shape(design_.Rug.shape)) return;
    LayOut(dc);
}

std::string TRug::Unsupported() const { return rug_limits::Unsupported(design_.Rug); }
