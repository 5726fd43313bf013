#include "output/realistic_renderer.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/braid.h"
#include "geometry/layout_engine.h"
#include "geometry/loop_sink.h"
#include "model/design_names.h"
#include "model/rug_limits.h"
#include "output/render_bands.h"
#include "output/wool_strip.h"
#include "platform/qt/qt_dc.h"

static_assert(TRealisticRenderer::kDarkest == TWoolWriter::kDarkest &&
              TRealisticRenderer::kLightest == TWoolWriter::kLightest);

// One loop as the layout gave it, in layout units, with its colour.
struct TStoredLoop {
    int32_t placa = 0;
    int vuelta = 0;
    TLoopColour colour;
    QPointF p[5];
    bool taper = false;  // part of the braid's free end, narrowed into the turn before
};

namespace {

// The view every preview lays out in: fitted, not magnified. The loops' layout units do not
// depend on it.
TLayoutView PreviewView() {
    TLayoutView v;
    v.client = TSize{640, 480};
    return v;
}

// A braid is this many layout units across, whatever the product.
constexpr double kBraidUnits = 50;
// A braider tapers about this many inches of the braid's free end.
constexpr double kTaperInches = 10;

// The colour a share of the way from c to white (share > 0) or kept at a share of itself
// (share < 0: c × (1 + share)).
TColor Shade(TColor c, double share) {
    auto ch = [share](int v) {
        const double r = share >= 0 ? v + (255 - v) * share : v * (1 + share);
        return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(r)), 0, 255));
    };
    return TColor(ch(c.r), ch(c.g), ch(c.b));
}

double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// Every loop of the layout, coloured, and whether the layout leaves the braid's free end out.
class TCollectSink : public TLoopSink {
public:
    TCollectSink(const TColourSources& sources, std::vector<TStoredLoop>& out) : sources_(sources), out_(out) {}
    void Loop(int32_t placa, int vuelta, const TPunto* pts, const TLayoutScale&) override {
        TStoredLoop l;
        l.placa = placa;
        l.vuelta = vuelta;
        l.colour = colourer_.Colour(sources_, placa, vuelta);
        for (int i = 0; i < 5; ++i) l.p[i] = QPointF(pts[i].x, pts[i].y);
        out_.push_back(l);
    }
    void Trim(int, bool, const TLayoutScale&, TSize) override { trimmed = true; }
    bool trimmed = false;

private:
    const TColourSources& sources_;
    std::vector<TStoredLoop>& out_;
    TLoopColourer colourer_;
};

// Where the flat view cuts the braid's free end off square, a braider narrows the last inches
// of it into the turn before, so the rug's outline runs on unbroken. Over those loops the
// braid's outer edge comes in smoothly to its inner edge, which lies against the turn before
// (the side towards the rug's middle).
void Taper(std::vector<TStoredLoop>& loops, int product, QPointF middle) {
    const int count =
        std::min(int(loops.size()), std::max(2, int(std::lround(2 * kTaperInches / braid::Width(product)))));
    // Neighbouring loops share points; each shared point goes where its loops together take it,
    // so the narrowed braid keeps no crack and no spike.
    std::map<std::pair<double, double>, std::pair<QPointF, int>> moved;
    auto key = [](QPointF q) { return std::make_pair(q.x(), q.y()); };
    for (int k = 0; k < count; ++k) {
        TStoredLoop& l = loops[loops.size() - 1 - std::size_t(k)];
        const QPointF base = l.p[1] - l.p[0];
        const double len = std::hypot(base.x(), base.y());
        if (len <= 0) continue;
        const QPointF mid = (l.p[0] + l.p[1]) / 2.0;
        QPointF inward(-base.y() / len, base.x() / len);
        if (Dot(l.p[3] - mid, inward) < 0) inward = -inward;
        QPointF toMiddle = inward;
        if (Dot(middle - mid, toMiddle) < 0) toMiddle = -toMiddle;
        // A point on the braid's inner edge: the base itself, or a braid's width in from it.
        const QPointF edge = Dot(inward, toMiddle) < 0 ? mid : mid + inward * kBraidUnits;
        // Each point by how far it lies from the braid's end, so that the edge comes in
        // smoothly: the loops follow each other half a base apart, leaning forward.
        const QPointF forward = Dot(l.p[3] - mid, base) >= 0 ? base / len : -base / len;
        for (const QPointF& q : l.p) {
            const double t = std::clamp((k * len / 2 - Dot(q - mid, forward)) / (count * len / 2), 0.0, 1.0);
            const double keep = t * t * (3 - 2 * t);
            auto& m = moved[key(q)];
            m.first += q - toMiddle * (Dot(q - edge, toMiddle) * (1 - keep));
            ++m.second;
        }
        l.taper = true;
    }
    for (int k = 0; k < count; ++k)
        for (QPointF& q : loops[loops.size() - 1 - std::size_t(k)].p) {
            const auto& m = moved[key(q)];
            if (m.second > 0) q = m.first / m.second;
        }
}

// The fabrics of a render: each loop's colour, pattern and photo, looked up once per fabric.
class TFabrics {
public:
    explicit TFabrics(const TSwatchSource* swatches) : swatches_(swatches) {}

    int Of(const TLoopColour& c) {
        if (last_ >= 0 && keys_[std::size_t(last_)].colour == c.colour && patterns_[std::size_t(last_)] == c.pattern)
            return last_;
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i].colour == c.colour && patterns_[i] == c.pattern) return last_ = int(i);
        TWoolFabric f;
        f.colour = c.colour;
        f.second = c.colour;
        if (c.pattern) {
            // The pattern holds the strand's two colours; the share of the second makes the mix.
            int seconds = 0;
            for (const TColor& px : c.pattern->pixels)
                if (px != c.colour) f.second = px, ++seconds;
            f.secondShare = seconds / 64.0;
            f.kind = c.kind == 2 ? 2 : 1;
        }
        const TFabricKey key{f.colour, f.kind, f.second};
        swatchImages_.push_back(swatches_ ? swatches_->Swatch(key).convertToFormat(QImage::Format_RGB32) : QImage());
        keys_.push_back(key);
        patterns_.push_back(c.pattern);
        fabrics_.push_back(f);
        return last_ = int(keys_.size() - 1);
    }
    // The fabrics, their photos in place; valid once every loop has been looked up.
    std::vector<TWoolFabric> Done() {
        for (std::size_t i = 0; i < fabrics_.size(); ++i)
            if (!swatchImages_[i].isNull()) fabrics_[i].swatch = &swatchImages_[i];
        return fabrics_;
    }

private:
    const TSwatchSource* swatches_;
    std::vector<TFabricKey> keys_;
    std::vector<const TBitmap*> patterns_;
    std::vector<TWoolFabric> fabrics_;
    std::vector<QImage> swatchImages_;
    int last_ = -1;
};

// What the drawing passes share: the caller's control and the count of loops drawn.
struct TPass {
    const TPreviewControl& control;
    int64_t total = 0;
    int64_t done = 0;
    bool stopped = false;

    // Counts a loop; answers false once the render is to stop.
    bool Next() {
        if (stopped) return false;
        if ((++done & 255) == 0) {
            if (control.Cancelled()) {
                stopped = true;
                return false;
            }
            if (control.progress) control.progress(done, total);
        }
        return true;
    }
};

// The whole number nearest v, halves away from zero, as std::lround gives it, for v well within
// an int's range.
inline int NearestInt(double v) {
    const int i = static_cast<int>(v);
    const double rest = v - i;
    return i + (rest >= 0.5) - (rest <= -0.5);
}

// Below this many pixels across a braid the loops are drawn flat: their shading would not show.
constexpr double kShadedBraidPixels = 6.0;

}  // namespace

TPreviewDesign::TPreviewDesign(const TRug& rug) : design_(rug.Value()) {}

TPreviewDesign::~TPreviewDesign() = default;

TColourSources TPreviewDesign::Sources() const { return design_.Sources(); }

TRealisticRenderer::TRealisticRenderer(const TPreviewDesign& design) : design_(design) {
    const SRug& r = design.Record();
    if (!design_names::Shape(r.shape)) {
        error_ = "The design's shape is not one that can be laid out.";
        return;
    }
    error_ = rug_limits::Unsupported(r);
    if (!error_.empty()) return;
    const TColourSources sources = design.Sources();
    if (r.coloring == 1 ? !sources.multi : !sources.color) {
        error_ = "The design has no colours.";
        return;
    }
    TLayoutEngine engine;
    engine.Prepare(r, PreviewView());
    TCollectSink sink(sources, stored_);
    engine.Paint(sink);
    loops_ = int64_t(stored_.size());
    if (loops_ == 0) return;
    auto extent = [this] {
        double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        for (const TStoredLoop& l : stored_)
            for (const QPointF& q : l.p)
                x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x()), y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
        return QRectF(QPointF(x0, y0), QPointF(x1, std::max(y1, y0 + 1)));
    };
    if (sink.trimmed) Taper(stored_, r.design, extent().center());
    extent_ = extent();
}

TRealisticRenderer::~TRealisticRenderer() = default;

QTransform TRealisticRenderer::Fit(const QRectF& target) const {
    if (extent_.isEmpty() || target.isEmpty()) return QTransform();
    const double margin = kMargin * std::min(target.width(), target.height());
    const QRectF room = target.adjusted(margin, margin, -margin, -margin);
    const double scale = std::min(room.width() / extent_.width(), room.height() / extent_.height());
    const QPointF middle = room.center() - extent_.center() * scale;
    return QTransform(scale, 0, 0, scale, middle.x(), middle.y());
}

bool TRealisticRenderer::Render(QImage& image, const QRectF& target, const TPreviewControl& control) const {
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32) {
        // The loops are written as 32-bit pixels: another image gets them through a copy.
        QImage copy(target.toAlignedRect().size(), QImage::Format_RGB32);
        if (copy.isNull()) return false;
        const bool done = Render(copy, QRectF(QPointF(0, 0), QSizeF(copy.size())), control);
        QPainter painter(&image);
        painter.drawImage(target.topLeft(), copy);
        return done;
    }
    const QRgb background = Background().rgb();
    const QRect clip = target.toAlignedRect() & image.rect();
    {
        QPainter painter(&image);
        painter.fillRect(target, Background());
    }
    if (!error_.empty() || loops_ == 0 || target.isEmpty() || clip.isEmpty()) {
        if (control.progress) control.progress(0, 0);
        return !control.Cancelled();
    }
    const QTransform fit = Fit(target);
    const double scale = fit.m11();
    const QPointF offset(fit.dx(), fit.dy());
    const double braid = scale * kBraidUnits;
    const bool flat = braid < kShadedBraidPixels;

    TPass pass{control};
    pass.total = flat ? loops_ : 2 * loops_;
    TFabrics lookup(swatches_);
    std::vector<int> fabricOf(stored_.size());
    {
        // The bed: every loop's outline in a deep shade of its colour, filling each crevice
        // between the strips; alone, in a lighter shade, when the braids are too small to shade.
        QPainter painter(&image);
        TQtDC dc(painter, &image);
        for (std::size_t i = 0; i < stored_.size() && pass.Next(); ++i) {
            const TStoredLoop& l = stored_[i];
            fabricOf[i] = lookup.Of(l.colour);
            TColor base = l.colour.colour;
            if (l.colour.pattern) {
                int r = 0, g = 0, b = 0;
                for (const TColor& c : l.colour.pattern->pixels) r += c.r, g += c.g, b += c.b;
                base = TColor(uint8_t(r / 64), uint8_t(g / 64), uint8_t(b / 64));
            }
            TPoint poly[5];
            for (int k = 0; k < 5; ++k) {
                // As fit.map and std::lround give it, without a call a point: the fit only scales
                // and moves, and the picture's points are far within a double's whole numbers.
                const QPointF d(scale * l.p[k].x() + offset.x(), scale * l.p[k].y() + offset.y());
                poly[k] = TPoint(NearestInt(d.x()), NearestInt(d.y()));
            }
            const TColor shade = Shade(base, flat ? -0.12 : -0.35);
            dc.SelectPen(shade);
            dc.SelectBrush(shade);
            dc.Polygon(poly, 5);
        }
    }
    if (pass.stopped) return false;
    const std::vector<TWoolFabric> fabrics = lookup.Done();

    // The rug made whole, then laid on its floor.
    const QRect box = fit.mapRect(extent_).toAlignedRect().adjusted(-3, -3, 3, 3) & clip;
    const std::vector<uint8_t> outside = rug_floor::Outside(image, box, background);
    // The holes are filled band by band with the strips, while the band's rows are at hand;
    // neither the floor nor the fill touches what the other writes.
    if (flat) rug_floor::FillHoles(image, box, outside, background);
    rug_floor::Lay(image, clip, box, outside, floor_, braid);

    if (!flat && !pass.stopped) {
        // The strips in bands of rows small enough to stay in the processor's cache, taken in
        // turn by a thread a core: a band writes only its own rows, in the loops' order, so the
        // picture is the same however it is cut. Each strip goes to the bands it touches.
        const render_bands::TCut cut = render_bands::Cut(clip);
        const int bandCount = cut.count;
        std::vector<TWoolStrip> strips(stored_.size());
        std::vector<std::vector<uint32_t>> inBand(static_cast<std::size_t>(bandCount));
        for (std::size_t i = 0; i < stored_.size(); ++i) {
            int top = 0, bottom = 0;
            if (!strips[i].Make(stored_[i].p) || !TWoolWriter::Rows(strips[i], scale, offset, top, bottom)) continue;
            const int first = std::max(0, (top - clip.top()) / cut.rows);
            const int last = std::min(bandCount - 1, (bottom - clip.top()) / cut.rows);
            for (int b = first; b <= last && bottom >= clip.top(); ++b) inBand[std::size_t(b)].push_back(uint32_t(i));
        }
        const int64_t before = pass.done;
        auto drawer = [&]() -> render_bands::TDrawer {
            auto writer = std::make_shared<TWoolWriter>(image, clip, outside.data(), box);
            return [&, writer](int b) {
                const QRect rows = cut.Band(clip, b);
                writer->SetClip(rows);
                rug_floor::FillHoles(image, box, outside, background, rows.top(), rows.bottom());
                // What each strip covers wholly first, so that none is drawn where a later one
                // hides it.
                for (const uint32_t i : inBand[std::size_t(b)]) writer->Cover(strips[i], scale, offset);
                for (const uint32_t i : inBand[std::size_t(b)])
                    writer->Strip(strips[i], fabrics[std::size_t(fabricOf[i])], scale, offset);
            };
        };
        // The whole count is told once, at the end, when the picture is whole.
        auto told = [&](int finished) {
            if (control.progress)
                control.progress(std::min(before + loops_ * finished / bandCount, pass.total - 1), pass.total);
        };
        pass.stopped = !render_bands::Draw(cut, control, drawer, told);
        if (!pass.stopped && control.observer) {
            for (const TStoredLoop& l : stored_) {
                TPreviewLoop told;
                told.placa = l.placa;
                told.vuelta = l.vuelta;
                told.colour = l.colour;
                QPointF middle;
                for (const QPointF& q : l.p) told.outline << fit.map(q), middle += q / 5.0;
                told.centre = fit.map(middle);
                told.shown = !l.taper;
                control.observer(told);
            }
        }
    }
    if (pass.stopped) return false;
    if (control.progress) control.progress(pass.total, pass.total);
    // A cancel given while the last count was told (a progress dialog handles its events then)
    // still stops it: no picture comes of a render the user cancelled.
    return !control.Cancelled();
}

QImage TRealisticRenderer::RenderImage(QSize size, const TPreviewControl& control) const {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    const bool done = Render(image, QRectF(QPointF(0, 0), QSizeF(size)), control);
    return done ? image : QImage();
}
