// The colouring panel on a solid or a multicolour design, for the tests of the panel and of the
// edits it makes: the design with given counts, its window and its panel, and readers of what a
// paint drew and what a click asked of the window.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "color/custom_colors.h"
#include "color/multi_color.h"
#include "model/rug.h"
#include "recording_dc.h"
#include "scripted_window.h"
#include "series_helpers.h"
#include "ui/color_panel.h"

namespace panel {

enum class TColoring { Solid, Multi };

inline const char* Name(TColoring c) { return c == TColoring::Solid ? "solid" : "multicolour"; }

// A design shown on the panel. Its list (the solid series, or the multicolour colours) holds the
// given counts, twice the turns or twice the percentages, the first for the centre or the first
// colour; without counts the list is the one a new design has.
template <class W = TScriptedWindow>
struct TPanelDesign {
    explicit TPanelDesign(TColoring coloring, const std::vector<int>& counts = {}) {
        if (coloring == TColoring::Multi) {
            rug.Value().Rug.coloring = 1;
            rug.Value().Multi = std::make_unique<TMultiColor>(0);
        }
        if (counts.empty()) return;
        List().vueltas = static_cast<int16_t>(counts[0]);
        for (size_t i = 1; i < counts.size(); ++i) List().Agrega()->vueltas = static_cast<int16_t>(counts[i]);
    }
    TPanelDesign(const TPanelDesign&) = delete;

    TObjetoColor& List() { return rug.Value().Rug.coloring == 1 ? *rug.Value().Multi : *rug.Value().Color; }

    // The whole panel, as the design view paints it.
    TRecordingDC Paint() {
        TRecordingDC dc;
        panel.PaintColor(dc, 1, TRect());
        return dc;
    }

    W win;
    TRug rug;
    TColorPanel panel{rug, &win};
};

// Strand s of series nc becomes tweed or plaid on the given second colour, its pattern painted.
inline void MakeStrand(TObjetoColor& list, int nc, int s, signed char kind, TColor second) {
    TObjetoColor* p = list.Nodo(nc);
    p->extra[s][0] = kind;
    p->tweed[s] = second;
    p->ActualizaTweed(s);
}

inline std::string Rgb(TColor c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// One line per drawing operation, so that a test reads as the list of what was drawn.
inline std::string Describe(const TRecordedOp& op) {
    auto pt = [](TPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    switch (op.kind) {
        case TRecordedOp::Pen: return "pen " + Rgb(op.colour);
        case TRecordedOp::StockPen: return op.value == static_cast<int>(TStockPen::Black) ? "black pen" : "white pen";
        case TRecordedOp::Brush: return "brush " + Rgb(op.colour);
        case TRecordedOp::PatternBrush: return "pattern brush";
        case TRecordedOp::StockBrush:
            return op.value == static_cast<int>(TStockBrush::Hollow) ? "hollow brush" : "white brush";
        case TRecordedOp::Rectangle: return "rect " + pt(op.points[0]) + "," + pt(op.points[1]);
        case TRecordedOp::Polygon: {
            std::string s = "polygon";
            for (TPoint p : op.points) s += " " + pt(p);
            return s;
        }
        case TRecordedOp::TextColor: return "text colour " + Rgb(op.colour);
        case TRecordedOp::BkTransparent: return "transparent";
        case TRecordedOp::TextAlign:
            return op.value == static_cast<int>(TTextAlign::CenterTop) ? "align centre" : "align left";
        case TRecordedOp::Text: return "text " + pt(op.points[0]) + " " + op.text;
        case TRecordedOp::Font: return "font " + op.text + " " + std::to_string(op.value);
        case TRecordedOp::RestoreFont: return "restore font";
        default: return "other";
    }
}

inline std::vector<std::string> Describe(const std::vector<TRecordedOp>& ops) {
    std::vector<std::string> out;
    for (const auto& op : ops) out.push_back(Describe(op));
    return out;
}

// The texts drawn, in order.
inline std::vector<std::string> Texts(const TRecordingDC& dc) {
    std::vector<std::string> out;
    for (const auto& op : dc.Of(TRecordedOp::Text)) out.push_back(op.text);
    return out;
}

// What a click asked of the window: which dialog, opened on what.
struct TAsked {
    enum What { Nothing, Number, Colour, Kind } what = Nothing;
    std::string number;  // initial text of the turns or percentage dialog
    TColor colour;       // initial colour of the colour dialog
    int kind = 0;        // kind handed to the tweed choice
};

inline TAsked WhatWasAsked(const TScriptedWindow& w) {
    const size_t calls = w.inputs.size() + w.colourCalls.size() + w.tweedCalls.size();
    if (calls > 1) return {TAsked::Nothing, "more than one dialog", {}, 0};
    if (!w.inputs.empty()) return {TAsked::Number, w.inputs[0].initial, {}, 0};
    if (!w.colourCalls.empty()) return {TAsked::Colour, "", w.colourCalls[0].initial, 0};
    if (!w.tweedCalls.empty()) return {TAsked::Kind, "", {}, w.tweedCalls[0]};
    return {};
}

// Each test starts from the program's custom colours as they are before the first colour dialog.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override { TCustomColors::Program().Reset(); }
};

}  // namespace panel
