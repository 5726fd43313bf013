// A rug in a client area of 640 by 480 pixels, drawn on a recording surface, with its drawing
// counters at their start: the common ground of the layout tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "color/draw_counters.h"
#include "color/loop_colourer.h"
#include "geometry/layout_engine.h"
#include "geometry/layout_units.h"
#include "geometry/loop_sink.h"
#include "model/loop_sinks.h"
#include "model/rug.h"
#include "recording_dc.h"

class LayoutTest : public ::testing::Test {
protected:
    std::unique_ptr<TRug> rug;
    // The parts of a layout run on an engine of the test's own: they go on from its rows
    // (Poligono) at its scale (Zoom), as a whole layout leaves them.
    TLayoutEngine engine;
    // Colours the loops the parts hand on as the rug's drawing colours them.
    TLoopColourer colourer;

    void SetUp() override {
        rug = std::make_unique<TRug>();
        rug->ClientSize({640, 480});
        rug->Counters().Reset();
    }

    // The test's engine with the rug's record and view.
    TLayoutEngine& Engine() {
        engine.Prepare(rug->Value().Rug, rug->View());
        return engine;
    }

    // The drawing of loops on dc, coloured from the rug's series and table.
    TDrawingSink Drawing(TRecordingDC& dc) { return TDrawingSink(dc, colourer, rug->Value().Sources()); }

    // A solid design of the given shape and size (inches) and product, applied to its series.
    void Design(int shape, float width, float height, int design = 0) {
        rug->Value().Rug.shape = static_cast<int16_t>(shape);
        rug->Value().Rug.width = width;
        rug->Value().Rug.height = height;
        rug->Value().Rug.design = static_cast<int16_t>(design);
        EXPECT_TRUE(rug->Asigna(0));
    }

    // The magnified view with no offset: zoom 0.8, so that a layout coordinate that is a multiple
    // of 5 lands exactly on 4/5 of itself.
    void Magnify(TPoint at = TPoint(0, 0)) { rug->Zoom(2, at); }

    TRecordingDC Draw() {
        TRecordingDC dc;
        rug->Paint(&dc, 0, TRect());
        return dc;
    }

    // The counting pass: no surface, nothing drawn.
    int32_t Count() {
        rug->Paint(nullptr, 0, TRect());
        return rug->TotalPlacas();
    }

    // Layout point p as drawn at zoom 0.8 with no offset (coordinates multiples of 5).
    static TPoint At08(int x, int y) { return TPoint(x * 4 / 5, y * 4 / 5); }

    static std::vector<TPoint> Points(std::initializer_list<TPoint> p) { return std::vector<TPoint>(p); }
};
