// The frame of the spiral layouts (round, oval, rectangular): it seeds the two rows of loops, lays
// the straight runs along the length and hands every end of the design to the shape's end routine.
#pragma once

#include <cstdint>

#include "geometry/layout_engine.h"
#include "geometry/loop_sink.h"
#include "geometry/punto.h"

// The running state of a spiral layout, shared by the frame and the end routines.
struct TSpiralState {
    int w = 0, h = 0;
    int borde = 0;      // x of the right end (right curve centre)
    int otroBorde = 0;  // x of the left end (left curve centre)
    int eje = 0;        // y of the right curve centre, the centre line of the ends
    int sentido = 1;    // 1 along the bottom towards +x, -1 along the top towards -x
    int nCurva = 0;     // curves or corners laid so far
    int32_t placa = 2;  // number of the current loop
    float zp = 0.3f;    // fitted scale, for the view offset
    int ox = 0, oy = 0;
};

// What a spiral shape tells the frame.
struct TSpiralShape {
    int h = 0;                 // length count: the scale fit and, for a long shape, the right end
    bool alongLength = false;  // the right end lies (h - w) braid widths right of the left end
    int curvesPerTurn = 2;     // two half-circles, or four square corners
    bool rectangular = false;  // the trim with its own white pen
    // Lays the end reached by the loop just stepped (the curve's first loop); on return placa
    // is the number of the end's last loop.
    void (*End)(TLayoutEngine& engine, TLoopSink& sink, TSpiralState& s) = nullptr;
};

// The end routine of the round and oval rugs: a half-circle (Curva) about the end reached.
void HalfCircleEnd(TLayoutEngine& engine, TLoopSink& sink, TSpiralState& s);

class TSpiralFrame {
public:
    TSpiralFrame(TLayoutEngine& engine, TLoopSink& sink, const TSpiralShape& shape)
        : engine_(engine), sink_(sink), shape_(shape) {}
    // Lays out the whole design, handing every loop to the sink; stores totalPlacas.
    void Run();

    // Moves a loop one step on: its back (points 0 and 4) is the front of the previous loop of its
    // row, point 3 the tip of the latest loop on the other row.
    static void StepBack(TPunto* row, const TPunto* other) {
        row[0] = row[1];
        row[4] = row[2];
        row[3] = other[2];
    }

private:
    void Seed(TSpiralState& s);
    void Trim(const TSpiralState& s);

    TLayoutEngine& engine_;
    TLoopSink& sink_;
    TSpiralShape shape_;
};
