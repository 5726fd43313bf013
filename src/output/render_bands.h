// The realistic preview's strips are written in bands of rows, taken in turn by a thread a core:
// how a picture is cut into bands, how many threads draw them, and how a cancel stops them.
#pragma once

#include <QRect>
#include <functional>

#include "output/realistic_renderer.h"

namespace render_bands {

// The bands of a clip: so many rows each, the last maybe fewer, small enough to stay in the
// processor's cache.
struct TCut {
    int rows = 0;
    int count = 0;

    // The rows of band b of clip.
    QRect Band(const QRect& clip, int b) const;
};
TCut Cut(const QRect& clip);

// Draws one band on one thread; each thread makes its own.
using TDrawer = std::function<void(int band)>;

// Draws every band of cut, each once, by drawers made one a thread, on at most a thread a usable
// core. told(finished) is called on the calling thread after each band it draws, with the count
// of bands finished on all threads, unless the render is to stop. Answers false when it stopped
// on a cancel, before or after the last band.
bool Draw(const TCut& cut, const TPreviewControl& control, const std::function<TDrawer()>& drawer,
          const std::function<void(int finished)>& told);

}  // namespace render_bands
