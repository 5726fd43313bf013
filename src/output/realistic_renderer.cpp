#include "output/realistic_renderer.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

#include "color/multi_color.h"
#include "geometry/layout_engine.h"
#include "geometry/loop_sink.h"
#include "platform/qt/qt_dc.h"

namespace {

// The view every preview lays out in: fitted, not magnified, the braid's free end covered. The
// loops' layout units do not depend on it.
TLayoutView PreviewView() {
    TLayoutView v;
    v.client = TSize{640, 480};
    return v;
}

QPointF Point(const TPunto& p) { return QPointF(p.x, p.y); }

// The colour a share of the way from c to white (share > 0) or kept at a share of itself
// (share < 0: c × (1 + share)).
QColor Shade(TColor c, double share) {
    auto ch = [share](int v) {
        const double r = share >= 0 ? v + (255 - v) * share : v * (1 + share);
        return std::clamp(static_cast<int>(std::lround(r)), 0, 255);
    };
    return QColor(ch(c.r), ch(c.g), ch(c.b));
}

// What shows of the design: the extent of its loops above the trim, and their number.
class TExtentSink : public TLoopSink {
public:
    void Loop(int32_t, int, const TPunto* p, const TLayoutScale&) override {
        for (int i = 0; i < 5; ++i) {
            minX = std::min(minX, static_cast<int>(p[i].x));
            maxX = std::max(maxX, static_cast<int>(p[i].x));
            minY = std::min(minY, static_cast<int>(p[i].y));
            maxY = std::max(maxY, static_cast<int>(p[i].y));
        }
        ++loops;
    }
    void Trim(int top, bool, const TLayoutScale&, TSize) override {
        trimmed = true;
        trimTop = top;
    }
    int minX = std::numeric_limits<int>::max(), maxX = std::numeric_limits<int>::min();
    int minY = std::numeric_limits<int>::max(), maxY = std::numeric_limits<int>::min();
    int64_t loops = 0;
    bool trimmed = false;
    int trimTop = 0;
};

// The shape of one lobe in layout units, from its five points: its middle, its long axis (the
// strand's run across the braid) with the half-lengths along and across it, and the direction
// from its base on the braid's edge towards its tip.
struct TLobe {
    // The shading frame's radii: the half-lengths along and across, widened to round the lobe.
    static constexpr double kAlong = 0.98;
    static constexpr double kAcross = 1.12;

    QPointF p[5];
    QPointF centre;
    QPointF axis{1, 0}, across{0, 1};
    double along = 1, wide = 1;
    QPointF inward{0, -1};

    explicit TLobe(const TPunto* pts) {
        for (int i = 0; i < 5; ++i) {
            p[i] = Point(pts[i]);
            centre += p[i] / 5.0;
        }
        // The principal axis of the five points.
        double sxx = 0, syy = 0, sxy = 0;
        for (const QPointF& q : p) {
            const QPointF d = q - centre;
            sxx += d.x() * d.x();
            syy += d.y() * d.y();
            sxy += d.x() * d.y();
        }
        const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
        axis = QPointF(std::cos(angle), std::sin(angle));
        across = QPointF(-axis.y(), axis.x());
        along = wide = 0.5;
        for (const QPointF& q : p) {
            const QPointF d = q - centre;
            along = std::max(along, std::abs(d.x() * axis.x() + d.y() * axis.y()));
            wide = std::max(wide, std::abs(d.x() * across.x() + d.y() * across.y()));
        }
        const QPointF base = (p[0] + p[1]) / 2.0;
        const QPointF in = p[3] - base;
        const double len = std::hypot(in.x(), in.y());
        if (len > 0) inward = in / len;
    }

    // The shading's frame: the unit circle of a gradient laid over the lobe's ellipse, its middle
    // moved a little from the base towards the tip, so that the base lies in the shade.
    QTransform Frame() const {
        const QPointF c = centre + inward * (0.18 * wide);
        return QTransform(axis.x() * along * kAlong, axis.y() * along * kAlong, across.x() * wide * kAcross,
                          across.y() * wide * kAcross, c.x(), c.y());
    }
};

// What the drawing passes share: the painter, the design's colours and the caller's control.
struct TPass {
    QPainter& painter;
    const TColourSources sources;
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

// The average of a pattern's pixels: how a woven strand looks from afar.
TColor Average(const TBitmap& b) {
    int r = 0, g = 0, bl = 0;
    for (const TColor& c : b.pixels) {
        r += c.r;
        g += c.g;
        bl += c.b;
    }
    return TColor(r / 64, g / 64, bl / 64);
}

// The bed under the lobes: each loop's outline in a deep shade of its colour, filling every
// crevice between the rounded lobes. Lobes too small to shade are drawn here alone, flat.
class TBedSink : public TLoopSink {
public:
    TBedSink(TPass& pass, TDC& dc, const QTransform& fit, bool flat) : pass_(pass), dc_(dc), fit_(fit), flat_(flat) {}
    void Loop(int32_t placa, int vuelta, const TPunto* pts, const TLayoutScale&) override {
        const TLoopColour c = colourer_.Colour(pass_.sources, placa, vuelta);
        if (!pass_.Next()) return;
        TColor base = c.colour;
        if (c.pattern) {
            if (c.pattern != lastPattern_) {
                lastPattern_ = c.pattern;
                lastAverage_ = Average(*c.pattern);
            }
            base = lastAverage_;
        }
        TPoint poly[5];
        for (int i = 0; i < 5; ++i) {
            const QPointF d = fit_.map(Point(pts[i]));
            poly[i] = TPoint(static_cast<int>(std::lround(d.x())), static_cast<int>(std::lround(d.y())));
        }
        const QColor shade = flat_ ? Shade(base, -0.12) : Shade(base, -0.72);
        const TColor t(shade.red(), shade.green(), shade.blue());
        dc_.SelectPen(t);
        dc_.SelectBrush(t);
        dc_.Polygon(poly, 5);
    }

private:
    TPass& pass_;
    TDC& dc_;
    QTransform fit_;
    bool flat_;
    TLoopColourer colourer_;
    const TBitmap* lastPattern_ = nullptr;
    TColor lastAverage_;
};

// Writes the shaded lobes, their shadows and the lacing straight into the image's pixels: a
// lobe is an ellipse about its five points, lit from the top left like a rounded fold of fabric,
// with antialiased edges. (Painting each lobe with a gradient brush costs many times more.)
class TLobeWriter {
public:
    TLobeWriter(QImage& image, const QRect& clip) : image_(image), clip_(clip) {}

    // The lobe itself, in colour c or the pattern (one bitmap pixel to unitsPerCell layout
    // units, laid along the lobe), shaded by the light from the top left and above; its base,
    // where the fold turns under the braid's edge, lies in the shade.
    //
    // Around it, on what it covers, falls its soft shadow: the lobe's ellipse grown by
    // kShadowGrow, moved by shadowOffset pixels away from the light, darkest in its middle.
    void Lobe(const QTransform& frame, const TLobe& lobe, TColor c, const TBitmap* pattern, double unitsPerCell,
              QPointF shadowOffset, float shadowStrength) {
        TEllipse e;
        if (!Ellipse(frame, 0, e)) return;
        const float soft = e.reach;  // the soft edge is one pixel wide
        const float edge2 = (1 + soft) * (1 + soft);
        // The shadow's middle in the unit circle, and the scale of its own circle.
        const float su = float(e.a * shadowOffset.x() + e.b * shadowOffset.y());
        const float sv = float(e.c * shadowOffset.x() + e.d * shadowOffset.y());
        const float sk = 1.0f / (kShadowGrow * kShadowGrow);
        const float inner2 = soft < 1 ? (1 - soft) * (1 - soft) : 0.0f;
        const float toSoft = 1 / soft;
        // The rows the lobe or its shadow touches.
        {
            const float outer = std::max(1 + soft, kShadowGrow + std::hypot(su, sv));
            const double hy = outer * std::hypot(frame.m12(), frame.m22()) + 1;
            e.top = std::max(clip_.top(), static_cast<int>(std::floor(e.cy - hy)));
            e.bottom = std::min(clip_.bottom(), static_cast<int>(std::ceil(e.cy + hy)));
        }
        const float scx = e.cx + float(shadowOffset.x()), scy = e.cy + float(shadowOffset.y());
        const float shadowLimit = kShadowGrow * kShadowGrow;
        if (c != lutColour_ || !lutReady_) {
            // The plain colour at every step of the shading, from the darkest to the lightest.
            for (int i = 0; i < kSteps; ++i) lut_[i] = Shaded(c, kLow + (kHigh - kLow) * i / (kSteps - 1));
            lutColour_ = c;
            lutReady_ = true;
        }
        constexpr float toStep = (kSteps - 1) / (kHigh - kLow);
        const float ribs = float(lobe.along * kAlong / kUnitsPerRib);
        // The light in the lobe's axes, normalised.
        const double lx = -M_SQRT1_2 * (lobe.axis.x() + lobe.axis.y());
        const double ly = -M_SQRT1_2 * (lobe.across.x() + lobe.across.y());
        const double lz = 1.6;
        const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
        const float Lx = float(lx / ln), Ly = float(ly / ln), Lz = float(lz / ln);
        const float top = Lz;  // the light on the lobe's flat top: its own colour
        const float toTop = 1 / top, aboveTop = 1 / (1 - top);
        const float ix = float(lobe.inward.x() * lobe.axis.x() + lobe.inward.y() * lobe.axis.y());
        const float iy = float(lobe.inward.x() * lobe.across.x() + lobe.inward.y() * lobe.across.y());
        const float darkest = float(TRealisticRenderer::kDarkest), lightest = float(TRealisticRenderer::kLightest);
        const float cellU = float(lobe.along * kAlong / unitsPerCell), cellV = float(lobe.wide * kAcross / unitsPerCell);
        for (int y = e.top; y <= e.bottom; ++y) {
            int x0, x1, s0, s1;
            const bool lobeRow = e.Span(y, e.cx, e.cy, edge2, x0, x1);
            const bool shadowRow = e.Span(y, scx, scy, shadowLimit, s0, s1);
            if (!lobeRow && !shadowRow) continue;
            if (!lobeRow) x0 = s0, x1 = s1;
            if (lobeRow && shadowRow) x0 = std::min(x0, s0), x1 = std::max(x1, s1);
            QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            const float dy = y + 0.5f - e.cy;
            float u = e.a * (x0 + 0.5f - e.cx) + e.b * dy, v = e.c * (x0 + 0.5f - e.cx) + e.d * dy;
            for (int x = x0; x <= x1; ++x, u += e.a, v += e.c) {
                const float r2 = u * u + v * v;
                const float cover = r2 <= inner2  ? 1.0f
                                    : r2 < edge2 ? std::min(1.0f, 0.5f + (1 - std::sqrt(r2)) * toSoft)
                                                 : 0.0f;
                if (cover < 1) {
                    const float du = u - su, dv = v - sv;
                    const float s2 = (du * du + dv * dv) * sk;
                    if (s2 < 1) {
                        const float k = 1 - s2;
                        line[x] = Darken(line[x], 1 - shadowStrength * k * k);
                    }
                    if (cover <= 0) continue;
                }
                // The dome's normal is (u, v, z) on the unit sphere.
                const float z = r2 < 1 ? std::sqrt(1 - r2) : 0.0f;
                const float light = std::max(0.0f, u * Lx + v * Ly + z * Lz);
                float share = light < top ? (1 - darkest) * (light * toTop - 1) : lightest * (light - top) * aboveTop;
                const float toward = u * ix + v * iy;
                if (toward < 0) share -= 0.30f * toward * toward;
                // The weave's ribs run across the strand.
                const float rib = u * ribs;
                share += kRib * (std::abs(rib - std::floor(rib) - 0.5f) - 0.25f);
                share = std::clamp(share, darkest - 1, lightest);
                QRgb shaded;
                if (pattern) {
                    const int pu = static_cast<int>((u + 1) * cellU);
                    const int pv = static_cast<int>((v + 1) * cellV);
                    shaded = Shaded(pattern->Pixel(pu, pv), share);
                } else {
                    shaded = lut_[static_cast<int>((share - kLow) * toStep + 0.5f)];
                }
                line[x] = cover >= 1 ? shaded : Blend(line[x], shaded, cover);
            }
        }
    }

    // The lacing: a round-ended line of width pixels from a to b, in colour with its opacity.
    void Line(QPointF a, QPointF b, float width, QRgb colour, float opacity) {
        const float half = width / 2;
        const int left = std::max(clip_.left(), static_cast<int>(std::floor(std::min(a.x(), b.x()) - half - 1)));
        const int right = std::min(clip_.right(), static_cast<int>(std::ceil(std::max(a.x(), b.x()) + half + 1)));
        const int top = std::max(clip_.top(), static_cast<int>(std::floor(std::min(a.y(), b.y()) - half - 1)));
        const int bottom = std::min(clip_.bottom(), static_cast<int>(std::ceil(std::max(a.y(), b.y()) + half + 1)));
        const float ax = float(a.x()), ay = float(a.y());
        const float dx = float(b.x() - a.x()), dy = float(b.y() - a.y());
        const float len2 = dx * dx + dy * dy;
        const float len = std::sqrt(len2);
        const float reachOut = (half + 1) * len;
        for (int y = top; y <= bottom; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            const float py = y + 0.5f - ay;
            // Only the columns near the line through a and b: |px dy − py dx| ≤ (half + 1) len.
            int from = left, to = right;
            if (std::abs(dy) > 1e-3f) {
                const float p1 = (py * dx - reachOut) / dy, p2 = (py * dx + reachOut) / dy;
                from = std::max(left, static_cast<int>(std::floor(std::min(p1, p2) + ax - 0.5f)));
                to = std::min(right, static_cast<int>(std::ceil(std::max(p1, p2) + ax - 0.5f)));
            }
            for (int x = from; x <= to; ++x) {
                const float px = x + 0.5f - ax;
                const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
                const float ex = px - t * dx, ey = py - t * dy;
                const float dist = std::sqrt(ex * ex + ey * ey);
                const float cover = std::clamp(half + 0.5f - dist, 0.0f, 1.0f) * opacity;
                if (cover > 0) line[x] = Blend(line[x], colour, cover);
            }
        }
    }

    // The ribs of the weave: one every this many layout units, this deep in the shading.
    static constexpr double kUnitsPerRib = 4.0;
    static constexpr float kRib = 0.16f;
    // How much larger than its lobe a shadow is.
    static constexpr float kShadowGrow = 1.12f;

private:
    static constexpr double kAlong = TLobe::kAlong;
    static constexpr double kAcross = TLobe::kAcross;

    // An ellipse in device pixels: the unit circle through a frame.
    struct TEllipse {
        float cx, cy;        // middle
        float a, b, c, d;    // the inverse of the frame's linear part: device offset to unit circle
        float qa, qb, qc;    // r² = qa dx² + 2 qb dx dy + qc dy²
        float limit;         // r² at the outer edge of the pixels touched
        float reach;         // how far one pixel reaches in the unit circle
        int top, bottom;     // rows it may touch, clipped
        int left, right;     // the clip's columns

        // The columns of row y within the ellipse's shape about (mx, my) whose r² is below limit.
        bool Span(int y, float mx, float my, float lim, int& x0, int& x1) const {
            const float dy = y + 0.5f - my;
            const float p = qb * dy, q = qc * dy * dy - lim;
            const float disc = p * p - qa * q;
            if (disc <= 0) return false;
            const float root = std::sqrt(disc);
            const float lo = (-p - root) / qa + mx - 0.5f, hi = (-p + root) / qa + mx - 0.5f;
            x0 = std::max(left, static_cast<int>(std::floor(lo)));
            x1 = std::min(right, static_cast<int>(std::ceil(hi)));
            return x0 <= x1;
        }
        // The columns of row y whose r² may lie within limit.
        bool Span(int y, int& x0, int& x1) const {
            const float dy = y + 0.5f - cy;
            // qa dx² + 2 qb dy dx + (qc dy² − limit) < 0
            const float p = qb * dy, q = qc * dy * dy - limit;
            const float disc = p * p - qa * q;
            if (disc <= 0) return false;
            const float root = std::sqrt(disc);
            const float lo = (-p - root) / qa + cx - 0.5f, hi = (-p + root) / qa + cx - 0.5f;
            x0 = std::max(left, static_cast<int>(std::floor(lo)));
            x1 = std::min(right, static_cast<int>(std::ceil(hi)));
            return x0 <= x1;
        }
    };

    // The ellipse of frame, grown by grow pixels' reach for a soft edge.
    bool Ellipse(const QTransform& frame, int grow, TEllipse& e) const {
        const double m11 = frame.m11(), m12 = frame.m12(), m21 = frame.m21(), m22 = frame.m22();
        const double det = m11 * m22 - m12 * m21;
        if (std::abs(det) < 1e-12) return false;
        // Local (u, v) goes to u × (m11, m12) + v × (m21, m22) + middle.
        e.cx = float(frame.dx());
        e.cy = float(frame.dy());
        e.a = float(m22 / det);
        e.b = float(-m21 / det);
        e.c = float(-m12 / det);
        e.d = float(m11 / det);
        e.qa = e.a * e.a + e.c * e.c;
        e.qb = e.a * e.b + e.c * e.d;
        e.qc = e.b * e.b + e.d * e.d;
        e.reach = std::max(std::sqrt(e.qa), std::sqrt(e.qc));
        const float outer = 1 + grow * e.reach;
        e.limit = outer * outer;
        const double hy = outer * std::hypot(m12, m22) + 1;
        e.left = clip_.left();
        e.right = clip_.right();
        e.top = std::max(clip_.top(), static_cast<int>(std::floor(e.cy - hy)));
        e.bottom = std::min(clip_.bottom(), static_cast<int>(std::ceil(e.cy + hy)));
        return e.top <= e.bottom && e.qa > 0;
    }

    static QRgb Shaded(TColor c, float share) {
        if (share >= 0) {
            return qRgb(int(c.r + (255 - c.r) * share + 0.5f), int(c.g + (255 - c.g) * share + 0.5f),
                        int(c.b + (255 - c.b) * share + 0.5f));
        }
        const float keep = 1 + share;
        return qRgb(int(c.r * keep + 0.5f), int(c.g * keep + 0.5f), int(c.b * keep + 0.5f));
    }
    static QRgb Blend(QRgb dst, QRgb src, float a) {
        if (a >= 1) return src | 0xff000000u;
        const float k = 1 - a;
        return qRgb(int(qRed(dst) * k + qRed(src) * a + 0.5f), int(qGreen(dst) * k + qGreen(src) * a + 0.5f),
                    int(qBlue(dst) * k + qBlue(src) * a + 0.5f));
    }
    static QRgb Darken(QRgb dst, float keep) {
        return qRgb(int(qRed(dst) * keep + 0.5f), int(qGreen(dst) * keep + 0.5f), int(qBlue(dst) * keep + 0.5f));
    }

    // The shading's steps for a plain colour, from kLow (the darkest) to kHigh (the lightest).
    static constexpr int kSteps = 256;
    static constexpr float kLow = float(TRealisticRenderer::kDarkest - 1);
    static constexpr float kHigh = float(TRealisticRenderer::kLightest);

    QImage& image_;
    QRect clip_;
    QRgb lut_[kSteps];
    TColor lutColour_;
    bool lutReady_ = false;
};

// The lobes: each loop's soft shadow on what lies under it, then the lobe, shaded over its
// colour or its woven pattern. The bases are kept for the lacing.
class TLobeSink : public TLoopSink {
public:
    // tell: the observer, if any, hears of this sink's loops.
    // shown: the rows of the whole picture, of which clip is this sink's band.
    TLobeSink(TPass& pass, QImage& image, const QRect& clip, const QRect& shown, const QTransform& fit, bool tell)
        : pass_(pass), writer_(image, clip), shown_(shown), fit_(fit), tell_(tell) {}
    void Loop(int32_t placa, int vuelta, const TPunto* pts, const TLayoutScale&) override {
        const TLoopColour c = colourer_.Colour(pass_.sources, placa, vuelta);
        if (!pass_.Next()) return;
        const TLobe lobe(pts);
        // The shadow falls away from the light, on the lobes this one covers.
        const QPointF shadow = fit_.map(QPointF(2.4, 3.0)) - fit_.map(QPointF(0, 0));
        writer_.Lobe(lobe.Frame() * fit_, lobe, c.colour, c.pattern, kUnitsPerPatternPixel, shadow, 0.42f);

        bases_.push_back(fit_.map(lobe.p[0]));
        bases_.push_back(fit_.map(lobe.p[1]));

        if (tell_ && pass_.control.observer) {
            TPreviewLoop told;
            told.placa = placa;
            told.vuelta = vuelta;
            told.colour = c;
            for (const QPointF& q : lobe.p) told.outline << fit_.map(q);
            told.centre = fit_.map(lobe.centre);
            told.shown = told.centre.y() < shown_.bottom() + 1;
            pass_.control.observer(told);
        }
    }

    // The groove between the turns, where the lacing thread pulls them together: a dark line
    // along every base.
    void Lace(double pixelsPerUnit) {
        const float width = float(std::max(2.2 * pixelsPerUnit, 0.8));
        for (std::size_t i = 0; i + 1 < bases_.size(); i += 2)
            writer_.Line(bases_[i], bases_[i + 1], width, qRgb(25, 15, 10), 0.67f);
    }

private:
    static constexpr double kUnitsPerPatternPixel = 3.0;

    TPass& pass_;
    TLobeWriter writer_;
    QRect shown_;
    QTransform fit_;
    bool tell_;
    TLoopColourer colourer_;
    std::vector<QPointF> bases_;  // two points a loop, in pixels
};

// The lobes are written in bands of at least this many rows, at most this many at once.
constexpr int kBandRows = 160;
constexpr int kMaxBands = 4;

// The cores this process may run on. Each band lays the design out again, so bands beyond the
// cores only cost: pinned to one core, one band is fastest.
int UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// Below this many pixels across a braid the lobes are drawn flat: their shading would not show.
constexpr double kShadedBraidPixels = 6.0;

}  // namespace

TPreviewDesign::TPreviewDesign(const TRug& rug) : design_(rug.Value()) {}

TPreviewDesign::~TPreviewDesign() = default;

TColourSources TPreviewDesign::Sources() const {
    TColourSources s;
    s.coloring = design_.Rug.coloring;
    s.primeraPlaca = design_.Rug.shape == 3 ? 0 : 2;
    s.color = design_.Color.get();
    s.multi = design_.Multi.get();
    s.table = &design_.multiColor;
    s.nMultiColor = design_.nMultiColor;
    s.tableRows = TDesign::kMultiRows;
    return s;
}

TRealisticRenderer::TRealisticRenderer(const TPreviewDesign& design) : design_(design) {
    const SRug& r = design.Record();
    if (r.shape < 0 || r.shape > 3) {
        error_ = "The design's shape is not one that can be laid out.";
        return;
    }
    error_ = TRug::Unsupported(r);
    if (!error_.empty()) return;
    if (r.coloring == 1 ? !design.Sources().multi : !design.Sources().color) {
        error_ = "The design has no colours.";
        return;
    }
    TLayoutEngine engine;
    engine.Prepare(r, PreviewView());
    TExtentSink sink;
    engine.Paint(sink);
    loops_ = sink.loops;
    trimmed_ = sink.trimmed;
    trimTop_ = sink.trimTop;
    if (loops_ == 0) return;
    const int maxY = trimmed_ ? std::min(sink.maxY, sink.trimTop) : sink.maxY;
    extent_ = QRectF(QPointF(sink.minX, sink.minY), QPointF(sink.maxX, std::max(maxY, sink.minY + 1)));
}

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
        // The lobes are written as 32-bit pixels: another image gets them through a copy.
        QImage copy(target.toAlignedRect().size(), QImage::Format_RGB32);
        if (copy.isNull()) return false;
        const bool done = Render(copy, QRectF(QPointF(0, 0), QSizeF(copy.size())), control);
        QPainter painter(&image);
        painter.drawImage(target.topLeft(), copy);
        return done;
    }
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.fillRect(target, Background());
    if (!error_.empty() || loops_ == 0 || target.isEmpty()) {
        if (control.progress) control.progress(0, 0);
        return !control.Cancelled();
    }
    const QTransform fit = Fit(target);
    const double scale = fit.m11();
    const bool flat = scale * 50 < kShadedBraidPixels;

    QRect clip = target.toAlignedRect() & image.rect();
    if (trimmed_) {
        // The braid's free end below the last turn stays out of the picture, as in the flat view:
        // the rows whose pixel centres lie above the trim's row are kept.
        const double row = fit.map(QPointF(0, trimTop_)).y();
        clip.setBottom(std::min(clip.bottom(), static_cast<int>(std::ceil(row - 0.5)) - 1));
    }
    if (clip.isEmpty()) return !control.Cancelled();

    TPass pass{painter, design_.Sources(), control};
    pass.total = flat ? loops_ : 2 * loops_;
    TPreviewControl quiet;  // the other bands': the cancel only
    quiet.cancel = control.cancel;
    TLayoutEngine engine;
    engine.Prepare(design_.Record(), PreviewView());
    {
        // The bed goes straight into the pixels, as the flat view does; the braid's free end
        // below the trim is then covered again.
        TQtDC dc(painter, &image);
        TBedSink bed(pass, dc, fit, flat);
        engine.Paint(bed);
    }
    const QRect below(QPoint(clip.left(), clip.bottom() + 1), target.toAlignedRect().bottomRight());
    if (below.isValid()) painter.fillRect(below & image.rect(), Background());
    if (!flat && !pass.stopped) {
        // The lobes in bands of rows, each on a thread of its own with an engine and a colourer
        // of its own: a band writes only its own rows, in the loops' order, so the picture is
        // the same however it is cut. The first band tells the caller of its progress.
        const int bands = std::clamp(clip.height() / kBandRows, 1, std::min(kMaxBands, UsableCores()));
        std::vector<std::unique_ptr<TPass>> passes;
        for (int b = 0; b < bands; ++b) {
            passes.push_back(std::make_unique<TPass>(TPass{painter, design_.Sources(), b == 0 ? control : quiet}));
            passes.back()->total = pass.total;
            passes.back()->done = pass.done;
        }
        auto band = [&](int b) {
            QRect rows = clip;
            rows.setTop(clip.top() + clip.height() * b / bands);
            rows.setBottom(clip.top() + clip.height() * (b + 1) / bands - 1);
            TLayoutEngine own;
            own.Prepare(design_.Record(), PreviewView());
            TLobeSink lobes(*passes[b], image, rows, clip, fit, b == 0);
            own.Paint(lobes);
            if (!passes[b]->stopped) lobes.Lace(scale);
        };
        std::vector<std::thread> threads;
        for (int b = 1; b < bands; ++b) threads.emplace_back(band, b);
        band(0);
        for (std::thread& t : threads) t.join();
        for (const auto& p : passes) pass.stopped = pass.stopped || p->stopped;
    }
    painter.end();
    if (pass.stopped) return false;
    if (control.progress) control.progress(pass.total, pass.total);
    return true;
}

QImage TRealisticRenderer::RenderImage(QSize size, const TPreviewControl& control) const {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    const bool done = Render(image, QRectF(QPointF(0, 0), QSizeF(size)), control);
    return done ? image : QImage();
}
