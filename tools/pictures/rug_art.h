// Braided rugs, braid strips and the colouring panel drawn by the program's own core, as images
// for the picture pages.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <vector>

#include "model/rug.h"
#include "platform/types.h"

class TRugArt {
public:
    // One series: its share of the turns (or its percentage) and its three strands. kind 1 makes strand s tweed, 2
    // plaid, with the second colour of the same strand.
    struct TSeries {
        int turns;
        TColor strand[3];
        signed char kind[3] = {0, 0, 0};
        TColor second[3] = {};
    };

    // The design record with the series applied, drawn as the program draws it in a window of
    // the given client size (fitted, never larger than one braid width in 15 pixels) and cut to
    // the drawing. Pure white is the background; the returned image has it transparent.
    static QImage Rug(const SRug& record, const std::vector<TSeries>& series, QSize client);
    // A multicolour design: its colours with their percentages, mixed at random by the core.
    static QImage Multicolor(const SRug& record, const std::vector<TSeries>& colours, QSize client);
    // The design view of a client of the given size, whole: fitted, or magnified about a point
    // of the fitted view. scale, when given, receives the fitted scale.
    static QImage View(const SRug& record, const std::vector<TSeries>& series, QSize client, const QPoint* at,
                       float* scale = nullptr);
    // The colouring panel of a design, as the coloring view shows it (client pixels 40..500 by
    // 0..180).
    static QImage Panel(const SRug& record, const std::vector<TSeries>& series, bool multicolor = false);
    // A straight braid of the three given strands, `loops` loops long, running left to right,
    // at the given scale (0.3 is the largest the design view uses).
    static QImage Strip(const TColor (&strands)[3], int loops, float zoom = 0.3f);
    static QImage Strip(const TSeries& series, int loops, float zoom);
    // The 8 by 8 pattern of a tweed or plaid strand as the core paints it.
    static TBitmap Pattern(signed char kind, TColor colour, TColor second);

    // Draws image centred in target, made smaller with its proportions kept when it does not fit.
    static QRectF DrawFit(QPainter& p, const QImage& image, const QRectF& target);

    // Some colours of wool braid.
    static constexpr TColor kBurgundy{128, 28, 44}, kNavy{28, 42, 88}, kGold{206, 152, 46}, kForest{38, 92, 60},
        kCream{236, 226, 200}, kBrown{104, 66, 38}, kSlate{88, 110, 142}, kRust{176, 84, 40}, kBlack{30, 30, 30},
        kRose{196, 110, 120}, kSage{140, 160, 120};

private:
    static void Apply(TRug& rug, const std::vector<TSeries>& series, bool multi);
    static QImage Draw(const std::function<void(TRug&, TDC&)>& draw, TRug& rug, QSize client);
    static QImage Trim(const QImage& image);
};
