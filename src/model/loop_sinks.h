// The sinks of the loop stream that colour their loops: the drawing on a surface and the loop
// listing. (The counting pass is geometry's TCountingSink, the census the materials estimate's.)
#pragma once

#include <cstdint>
#include <functional>

#include "color/loop_colourer.h"
#include "geometry/loop_sink.h"
#include "platform/tdc.h"
#include "platform/types.h"

// One braid loop as it was coloured and taken to pixels: its number, turn and strand, its colour
// and strand kind (0 plain, 1 tweed, 2 plaid), and its outline in pixels. serie is the series whose
// strand coloured it: a solid series, or the multicolour colour of a multicolour design.
struct TLoopDrawn {
    int32_t placa = 0;
    int vuelta = 0;
    int strand = 0;
    TColor colour;
    int kind = 0;
    TPoint points[5];
    int serie = 0;
};

using TLoopObserver = std::function<void(const TLoopDrawn&)>;

// The drawing: each loop coloured, taken to pixels and filled on the surface with the one-pixel
// border of its colour; the trim in white. The observer, when set, is told of each loop right
// after it is drawn. While the sink draws, nothing else selects on the surface: a loop of the
// colour (and pattern) of the loop before it leaves the pen and brush as they are.
class TDrawingSink final : public TLoopSink {
public:
    TDrawingSink(TDC& dc, TLoopColourer& colourer, const TColourSources& sources,
                 const TLoopObserver* observer = nullptr)
        : dc_(dc), colourer_(colourer), sources_(sources), observer_(observer && *observer ? observer : nullptr) {}
    void Loop(int32_t placa, int vuelta, const TPunto* points, const TLayoutScale& scale) override;
    void Trim(int top, bool ownPen, const TLayoutScale& scale, TSize client) override;

private:
    // Loop placa's five points in pixels, its back and its last two taken from the loops before
    // it where they are theirs.
    void LoopPixels(int32_t placa, const TPunto* points, const TLayoutScale& scale, TPoint* pixels);

    TDC& dc_;
    TLoopColourer& colourer_;
    TColourSources sources_;
    const TLoopObserver* observer_;
    // The pen and brush the latest loop selected; none before the first loop and after the trim.
    bool selected_ = false;
    TColor colour_;
    const TBitmap* pattern_ = nullptr;
    // The base and tip of the latest loop of each parity of loop number, in layout units and in
    // pixels, at scale_. The frames step each loop back from the loop two before it and the one
    // before that, so that its back and its last point are the base and tip two loops back, and
    // its fourth point the tip of the loop before: those found here are not worked out again.
    struct TEnd {
        TPunto base, tip;
        TPoint pixels[2];
        bool kept = false;
    };
    TLayoutScale scale_;
    TEnd ends_[2];
};

// The listing: each loop coloured and taken to pixels, as the drawing would draw it, and told.
class TListingSink final : public TLoopSink {
public:
    TListingSink(TLoopColourer& colourer, const TColourSources& sources, TLoopObserver tell)
        : colourer_(colourer), sources_(sources), tell_(std::move(tell)) {}
    void Loop(int32_t placa, int vuelta, const TPunto* points, const TLayoutScale& scale) override;

private:
    TLoopColourer& colourer_;
    TColourSources sources_;
    TLoopObserver tell_;
};
