// A drawing surface that keeps every operation with its arguments, for tests that assert what
// was drawn (points, colours, order) without pixels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/tdc.h"

// Which of the fields below mean something depends on kind; the others keep their defaults.
struct TRecordedOp {
    enum Kind {
        Pen,
        StockPen,
        Brush,
        PatternBrush,
        StockBrush,
        Rop,
        Polygon,
        Rectangle,
        TextColor,
        BkTransparent,
        TextAlign,
        Text,
        Font,
        RestoreFont,
        Picture,
        SetPixel
    } kind;
    TColor colour{};
    int value = 0;               // stock pen/brush, rop, align, font weight
    std::vector<TPoint> points;  // polygon points, or rectangle (l, t), (r, b), or text origin
    std::string text;            // text, font face
    TBitmap bitmap{};

    explicit TRecordedOp(Kind k, TColor c = {}, int v = 0) : kind(k), colour(c), value(v) {}
};

// A polygon as drawn, with the pen and brush in effect.
struct TDrawnPolygon {
    std::vector<TPoint> points;
    TColor pen;
    bool pattern = false;
    // Counts only when pattern is false; otherwise bitmap is the fill, and this still holds the
    // brush selected before it.
    TColor brush;
    TBitmap bitmap;
};

// Each recorded call appends to ops, and the pen and brush calls also update the current state in
// pen_, brush_, bitmap_ and pattern_. Polygon copies that state into polygons, so a test can check
// a polygon's colours without replaying ops. Nothing is cleared between drawings; a test that
// wants only the later ones must empty the lists itself.
class TRecordingDC : public TDC {
public:
    std::vector<TRecordedOp> ops;
    std::vector<TDrawnPolygon> polygons;
    // Filled by SetPixel alone: polygons and rectangles leave no pixels here.
    std::map<std::pair<int, int>, TColor> pixels;

    void SelectPen(TColor c) override {
        Add(TRecordedOp(TRecordedOp::Pen, c));
        pen_ = c;
    }
    void SelectStockPen(TStockPen p) override {
        Add(TRecordedOp(TRecordedOp::StockPen, TColor(), static_cast<int>(p)));
        // The stock pen is turned into its colour, so that a drawn polygon shows the same pen
        // whether it was stock or selected by colour.
        pen_ = p == TStockPen::White ? TColor(255, 255, 255) : TColor(0, 0, 0);
    }
    void SelectBrush(TColor c) override {
        Add(TRecordedOp(TRecordedOp::Brush, c));
        brush_ = c;
        // Without this, polygons after a pattern brush would still be reported as patterned.
        pattern_ = false;
    }
    void SelectPatternBrush(const TBitmap& b) override {
        TRecordedOp op(TRecordedOp::PatternBrush);
        op.bitmap = b;
        Add(op);
        bitmap_ = b;
        pattern_ = true;
    }
    void SelectStockBrush(TStockBrush b) override {
        Add(TRecordedOp(TRecordedOp::StockBrush, TColor(), static_cast<int>(b)));
        pattern_ = false;
        // The state becomes white for every stock brush; which one was chosen can be read only
        // from the value of the operation.
        brush_ = TColor(255, 255, 255);
    }
    // The mode is not part of a drawn polygon. To learn which mode a polygon was drawn in, look
    // for the last Rop before it in ops.
    void SetRop(TRop r) override { Add(TRecordedOp(TRecordedOp::Rop, TColor(), static_cast<int>(r))); }
    void Polygon(const TPoint* p, int n) override {
        TRecordedOp op(TRecordedOp::Polygon);
        // The points are copied, so the caller may reuse its array; n is a count, not a last
        // index.
        op.points.assign(p, p + n);
        Add(op);
        polygons.push_back({op.points, pen_, pattern_, brush_, bitmap_});
    }
    void Rectangle(int l, int t, int r, int b) override {
        TRecordedOp op(TRecordedOp::Rectangle);
        // The corners are kept as passed, neither ordered nor clipped, and a rectangle is not
        // added to polygons.
        op.points = {TPoint(l, t), TPoint(r, b)};
        Add(op);
    }
    void SetTextColor(TColor c) override { Add(TRecordedOp(TRecordedOp::TextColor, c)); }
    void SetBkTransparent() override { Add(TRecordedOp(TRecordedOp::BkTransparent)); }
    void SetTextAlign(TTextAlign a) override {
        Add(TRecordedOp(TRecordedOp::TextAlign, TColor(), static_cast<int>(a)));
    }
    void TextOut(int x, int y, const std::string& s) override {
        TRecordedOp op(TRecordedOp::Text);
        op.points = {TPoint(x, y)};
        op.text = s;
        Add(op);
    }
    void SelectFont(const std::string& face, int weight) override {
        TRecordedOp op{TRecordedOp::Font, {}, weight};
        op.text = face;
        Add(op);
    }
    void RestoreFont() override { Add(TRecordedOp(TRecordedOp::RestoreFont)); }
    // Only the target rectangle is kept; the picture itself is ignored, so a test cannot tell from
    // the operation which one was drawn.
    void StretchPicture(const TPicture&, const TRect& d) override {
        TRecordedOp op(TRecordedOp::Picture);
        op.points = {TPoint(d.left, d.top), TPoint(d.right, d.bottom)};
        Add(op);
    }
    TColor GetPixel(int x, int y) override {
        // Reading is not recorded as an operation, and find, unlike operator[], adds no entry for
        // a point never set.
        auto it = pixels.find({x, y});
        return it == pixels.end() ? TColor() : it->second;
    }
    void SetPixel(int x, int y, TColor c) override {
        // The map keeps the last colour of a point, while ops keeps each write in turn.
        pixels[{x, y}] = c;
        TRecordedOp op(TRecordedOp::SetPixel, c);
        op.points = {TPoint(x, y)};
        Add(op);
    }

    // The operations of one kind, in order.
    std::vector<TRecordedOp> Of(TRecordedOp::Kind k) const {
        // Returns copies, which stay valid when further drawing makes ops grow.
        std::vector<TRecordedOp> out;
        for (const auto& op : ops)
            if (op.kind == k) out.push_back(op);
        return out;
    }

private:
    void Add(TRecordedOp op) { ops.push_back(std::move(op)); }
    TColor pen_{}, brush_{};
    TBitmap bitmap_{};
    bool pattern_ = false;
};
