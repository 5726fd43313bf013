// The order form's text: the design's data that the printed order page carries under its picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/design.h"
#include "platform/tdc.h"

class TOrderForm {
public:
    static constexpr int kValues = 25;  // values of one series row, as the series list gives them

    // The line pitch for a client area w pixels wide: trunc(w × 15 / 640), multiplied first.
    static int Step(int w);

    // "RUG DATA", the design line, then one row per series of the list in use.
    static std::vector<std::string> Lines(const TDesign& design);
    // Two blanks, then width, length, shape, material, colouring and product, comma-separated.
    static std::string DesignLine(const SRug& r);
    // The values of a series, each followed by a comma. A multicolour colour uses one strand, so
    // its row keeps only that strand's colour, second colour and kind, and its percentage.
    static std::string SeriesRow(const int16_t (&d)[kValues], bool multi);

    // Writes the lines in black from x = 0 on a client area of width w and height h: the heading
    // at y = h, the design line one pitch lower, series row i at h + pitch × (i + 2).
    static void Paint(TDC& dc, const TDesign& design, int w, int h);

private:
    // The rows of the list in use, in one walk: a damaged file may bring thousands of series.
    static std::vector<std::string> Rows(const TDesign& design);
};
