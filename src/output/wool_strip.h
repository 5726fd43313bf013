// The loops of the realistic preview as wool: each loop a folded strip of fabric lying across
// the braid at the braid's angle, matte, with fibres that run along the strip, written straight
// into a 32-bit image's pixels.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/types.h"

// What a strip's face is made of: a plain colour, a tweed (a heathered mix of its two colours),
// a plaid (a small crossing pattern of them), or a photo of the fabric.
struct TWoolFabric {
    TColor colour;
    TColor second;
    int kind = 0;                    // 0 plain, 1 tweed, 2 plaid
    double secondShare = 0.5;        // how much of a tweed is its second colour
    const QImage* swatch = nullptr;  // 32-bit, tiled over the strip when the fabric has a photo
};

// One loop's strip in layout units, from the loop's five points: its base on the braid's edge
// (points 0 and 1) and its tip (point 3) reaching past the braid's middle.
struct TWoolStrip {
    QPointF origin;        // where the strip's middle line leaves the braid's edge
    QPointF along{1, 0};   // unit, from the edge towards the strip's end
    QPointF across{0, 1};  // unit, across the strip
    QPointF inward{0, 1};  // unit, perpendicular to the edge, into the braid
    double halfWidth = 0;  // of the strip
    double capCentre = 0;  // along the strip: the middle of its rounded end
    double braid = 0;      // how far the braid's other edge lies in from this one
    QPointF middle;        // of the five points

    // False for a loop too thin to draw.
    bool Make(const QPointF* p);
};

class TWoolWriter {
public:
    // The lightest a strip gets, as a share of the way to white, and the darkest, as the share
    // of its colour kept: the light is soft, and wool has no sheen.
    static constexpr double kLightest = 0.10;
    static constexpr double kDarkest = 0.45;

    // Writes within clip of image. outside: one byte a pixel of box, set where the floor shows
    // around the rug, which no strip's shadow darkens (the rug's own shadow falls there); all
    // that lies beyond box is floor.
    TWoolWriter(QImage& image, const QRect& clip, const uint8_t* outside, const QRect& box);

    // The strip in fabric, through scale pixels a unit and offset (pixels = units × scale +
    // offset), lit from the top left; first its soft shadow on what it covers.
    void Strip(const TWoolStrip& s, const TWoolFabric& fabric, double scale, QPointF offset);
    // The rows the strip, its soft edge and its shadow may touch, unclipped; false when it
    // touches none.
    static bool Rows(const TWoolStrip& s, double scale, QPointF offset, int& top, int& bottom);
    // Marks the pixels within the clip that the strip covers wholly, so that the strips drawn
    // before it there leave them alone: within one clip, every strip is marked in the order they
    // are drawn, before the first is drawn. A strip never marked is drawn where no later strip
    // has marked a pixel.
    void Cover(const TWoolStrip& s, double scale, QPointF offset);
    // Writes within clip from now on; the marks of the clip before are forgotten.
    void SetClip(const QRect& clip);

private:
    struct TLut {
        TColor colour;
        uint32_t used = 0;
        bool ready = false;
        QRgb shade[256];
    };
    // The shades of c, kept until eight other colours have been asked for since.
    const QRgb* Lut(TColor c);

    uchar* bits_;
    qsizetype stride_;
    QRect clip_;
    const uint8_t* outside_;
    int outsideStride_;
    QRect outsideBox_;
    // The pixels' marks for the clip (its rows, its columns): the number of the last strip that
    // covers each wholly. Numbers rise from strip to strip and from clip to clip.
    uint32_t* Owners();
    std::vector<uint32_t> owners_;
    uint32_t base_ = 0, covered_ = 0, drawn_ = 0;
    // The rows of the strips marked in the clip, each strip's from its start on: the columns it
    // touches (x0 to x1) and covers wholly (i0 to i1), and its place in the strip at column 0.
    struct TRow {
        int y, x0, x1, i0, i1;
        float a, c, h;
    };
    std::vector<TRow> rows_;
    std::size_t rowCount_ = 0;
    std::vector<uint32_t> starts_;
    // For each row of the clip, the first run of columns of the box that are not floor.
    void FindRug();
    std::vector<std::pair<int, int>> rug_;
    bool rugFound_ = false;
    // The columns of a row's soft edges that are drawn.
    std::vector<int> edge_;
    TLut luts_[8];
    uint32_t tick_ = 0;
    // A strip's shading along it and across it, and its fibres, kept between strips.
    std::vector<float> along_, across_, fibres_;
};
