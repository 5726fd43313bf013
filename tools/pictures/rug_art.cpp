/*
 * Makes pictures of rugs by running the program's own drawing code on a window of fixed size. Most
 * functions follow one path: set up a TRug, let Apply write the colours into its list, paint
 * through Draw into a white image, and cut the white away with Trim. View and Panel skip the
 * trimming because positions in the window matter there. DrawFit then places a picture on a page
 * and tells where it went.
 */
#include "rug_art.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "color/draw_counters.h"
#include "geometry/braid.h"
#include "platform/fixed_window.h"
#include "platform/qt/qt_dc.h"
#include "ui/color_panel.h"

namespace {

// Large enough that every design of the pages is drawn at the largest scale.
constexpr QSize kCanvas(2400, 1800);

// ActualizaTweed comes last because it works from the colour, kind and second colour stored before
// it. A plain strand, kind 0, leaves the second colour unset.
void SetStrand(TObjetoColor& s, int n, const TRugArt::TSeries& from) {
    s.color[n] = from.strand[n];
    s.extra[n][0] = from.kind[n];
    if (from.kind[n] != 0) {
        s.tweed[n] = from.second[n];
        s.ActualizaTweed(n);
    }
}

}  // namespace

// A series of its own serves to build one strand's pattern. The bitmap is returned by value
// because the series ends with the call; if none was built, the result is an empty bitmap.
TBitmap TRugArt::Pattern(signed char kind, TColor colour, TColor second) {
    TObjetoColor series(0);
    series.color[0] = colour;
    series.extra[0][0] = kind;
    series.tweed[0] = second;
    series.ActualizaTweed(0);
    return series.Bmp[0] ? *series.Bmp[0] : TBitmap();
}

// The record must be in rug.Rug before the call, as the width decides the total, and with multi
// set rug.Multi must exist. The head of the list is reused and its followers are replaced.
void TRugArt::Apply(TRug& rug, const std::vector<TSeries>& series, bool multi) {
    TObjetoColor* head = multi ? static_cast<TObjetoColor*>(rug.Multi.get()) : rug.Color.get();
    head->BorraSiguiente();
    // The counts are shares of the whole: the half-turns across the design, or 200 for the
    // percentages of a multicolour list. The last series takes what rounding leaves.
    int given = 0;
    for (const TSeries& t : series) given += t.turns;
    const int total = multi ? 200 : braid::CountW(rug.Rug.width, rug.Rug.design);
    int used = 0;
    TObjetoColor* s = head;
    for (size_t i = 0; i < series.size(); ++i) {
        if (i > 0) s = s->Agrega();
        if (!s) return;
        // Turns 4, 3 and 5 with a total of 24 give 4 * 24 / 12 = 8, then 6, and the last takes 24
        // - 14 = 10. Percentages of 30 become 60 of 200.
        int count = given > 0 ? static_cast<int>(std::lround(double(series[i].turns) * total / given)) : 0;
        // Whole turns need an even number of half-turns: 7 becomes 6, and a series keeps at least
        // one turn.
        if (!multi) count = std::max(2, count / 2 * 2);
        if (i + 1 == series.size()) count = total - used;
        used += count;
        s->vueltas = static_cast<int16_t>(count);
        for (int n = 0; n < s->Hebras(); ++n) SetStrand(*s, n, series[i]);
    }
}

QImage TRugArt::Draw(const std::function<void(TRug&, TDC&)>& draw, TRug& rug, QSize client) {
    QImage img(client, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the device and then the painter before the image is returned.
        QPainter p(&img);
        TQtDC dc(p, &img);
        draw(rug, dc);
    }
    return img;
}

QImage TRugArt::Trim(const QImage& image) {
    // The limits start reversed, so the first coloured pixel sets all four; right stays -1 if the
    // image is blank.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xff000000u) != white) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return QImage();
    QImage out = image.copy(left, top, right - left + 1, bottom - top + 1).convertToFormat(QImage::Format_ARGB32);
    // Pure white inside the drawing turns transparent too, not just the background.
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xff000000u) == white) line[x] = 0;
    }
    return out;
}

QImage TRugArt::Rug(const SRug& record, const std::vector<TSeries>& series, QSize client) {
    TFixedWindow win({client.width(), client.height()});
    TRug rug(&win);
    rug.Rug = record;
    rug.Rug.coloring = 0;
    Apply(rug, series, false);
    return Trim(Draw([](TRug& r, TDC& dc) { r.Paint(&dc, 0, TRect()); }, rug, client));
}

QImage TRugArt::Multicolor(const SRug& record, const std::vector<TSeries>& colours, QSize client) {
    TFixedWindow win({client.width(), client.height()});
    TRug rug(&win);
    rug.Rug = record;
    rug.Rug.coloring = 1;
    rug.Asigna(0);
    if (!rug.Multi) rug.Multi = std::make_unique<TMultiColor>(0);
    Apply(rug, colours, true);
    // The mix is made after Apply, so that it works with the new colours and shares.
    rug.totalPlacas = 0;
    rug.Remix();
    return Trim(Draw([](TRug& r, TDC& dc) { r.Paint(&dc, 0, TRect()); }, rug, client));
}

QImage TRugArt::View(const SRug& record, const std::vector<TSeries>& series, QSize client, const QPoint* at,
                     float* scale) {
    TFixedWindow win({client.width(), client.height()});
    TRug rug(&win);
    rug.Rug = record;
    Apply(rug, series, false);
    if (at) rug.Zoom(2, TPoint(at->x(), at->y()));
    QImage img = Draw([](TRug& r, TDC& dc) { r.Paint(&dc, 0, TRect()); }, rug, client);
    // The scale is read after the image is done: zoom is switched off and a paint without a device
    // runs first, so the value belongs to the whole design even when a point was given.
    if (scale) {
        rug.Zoom(0, TPoint(0, 0));
        rug.Paint(nullptr, 0, TRect());
        *scale = rug.Zoom();
    }
    return img;
}

QImage TRugArt::Panel(const SRug& record, const std::vector<TSeries>& series, bool multicolor) {
    TFixedWindow win({640, 480});
    TRug rug(&win);
    rug.Rug = record;
    rug.Rug.coloring = multicolor ? 1 : 0;
    if (multicolor) rug.Multi = std::make_unique<TMultiColor>(0);
    Apply(rug, series, multicolor);
    const QImage all =
        Draw([&win](TRug& r, TDC& dc) { TColorPanel(r, &win).PaintColor(dc, 1, TRect()); }, rug, QSize(640, 480));
    return all.copy(40, 0, 460, 180);
}

QImage TRugArt::Strip(const TColor (&strands)[3], int loops, float zoom) {
    return Strip(TSeries{1, {strands[0], strands[1], strands[2]}}, loops, zoom);
}

QImage TRugArt::Strip(const TSeries& series, int loops, float zoom) {
    TFixedWindow win({kCanvas.width(), kCanvas.height()});
    TRug rug(&win);
    // A lone series takes the full count, so its turns do not matter.
    Apply(rug, {series}, false);
    rug.Counters().Reset();
    return Trim(Draw(
        [loops, zoom](TRug& r, TDC& dc) {
            int32_t placa = 0;
            r.zoom = zoom;
            r.Trenza(&dc, TPoint(5, 5), loops, placa, 1, 0, 0);
        },
        rug, kCanvas));
}

QRectF TRugArt::DrawFit(QPainter& p, const QImage& image, const QRectF& target) {
    if (image.isNull()) return QRectF();
    // The 1.0 keeps a small image from being enlarged. An image of 200 by 100 in a box of 252 by
    // 50 gets 0.5.
    const double s = std::min({1.0, target.width() / image.width(), target.height() / image.height()});
    const QSizeF size(image.width() * s, image.height() * s);
    QRectF r(target.center().x() - size.width() / 2, target.center().y() - size.height() / 2, size.width(),
             size.height());
    // Drawn at its own size, the image keeps its pixels: put it on whole pixels.
    if (s == 1.0) r.moveTopLeft(QPointF(std::round(r.left()), std::round(r.top())));
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(r, image);
    p.restore();
    return r;
}
