/*
 * Builds the rug and sends a repaint to the layout of its shape, unless the colouring view is on
 * or the design's size is refused.
 */
#include "model/rug.h"

#include <cstdio>

#include "geometry/braid.h"

TRug::TRug(TWindow* w) : design_(w), Window(w) { zoom = normal; }

TRug::~TRug() = default;

void TRug::Paint(TDC* dc, int _color, const TRect&) {
    if (_color) return;
    if (!Unsupported().empty()) return;
    switch (Rug.shape) {
        case 0: PaintOvalada(dc); break;
        case 1: PaintRedonda(dc); break;
        case 2: PaintRectangular(dc); break;
        case 3: PaintRectang(dc); break;
        // Unsupported accepts a shape outside 0 to 3, so such a record gets this far and draws
        // nothing.
        default: break;
    }
}

std::string TRug::Unsupported() const { return Unsupported(Rug); }
