#include "rug_art.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "geometry/draw_counters.h"
#include "platform/fixed_window.h"
#include "platform/qt/qt_dc.h"

namespace {

// Large enough that every design of the pages is drawn at the largest scale.
constexpr QSize kCanvas(2400, 1800);

void SetStrand(TObjetoColor& s, int n, const TRugArt::TSeries& from) {
    s.color[n] = std::make_unique<TColor>(from.strand[n]);
    s.extra[n][0] = from.kind[n];
    if (from.kind[n] != 0) {
        s.tweed[n] = std::make_unique<TColor>(from.second[n]);
        s.Bmp[n] = std::make_unique<TBitmap>(TRugArt::Pattern(from.kind[n], from.strand[n], from.second[n]));
    }
}

}  // namespace

TBitmap TRugArt::Pattern(signed char kind, TColor colour, TColor second) {
    TObjetoColor series(nullptr, 0);
    series.color[0] = std::make_unique<TColor>(colour);
    series.extra[0][0] = kind;
    series.tweed[0] = std::make_unique<TColor>(second);
    series.ActualizaTweed(0);
    if (series.Bmp[0]) return *series.Bmp[0];
    static const char* const kTweed[8] = {"TTTTSSSS", "TTTTSSSS", "TTTTSSSS", "TTTTSSSS",
                                          "SSSSTTTT", "SSSSTTTT", "SSSSTTTT", "SSSSTTTT"};
    static const char* const kPlaid[8] = {"STSTSSSS", "TTTTTTTT", "STSTSSSS", "TTTTTTTT",
                                          "STSTSSSS", "STSTSSSS", "STSTSSSS", "STSTSSSS"};
    const char* const* mask = kind == 1 ? kTweed : kPlaid;
    TBitmap b;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) b.SetPixel(x, y, mask[y][x] == 'T' ? second : colour);
    return b;
}

void TRugArt::Apply(TRug& rug, const std::vector<TSeries>& series, bool multi) {
    TObjetoColor* head = multi ? static_cast<TObjetoColor*>(rug.Multi.get()) : rug.Color.get();
    head->BorraSiguiente();
    TObjetoColor* s = head;
    for (size_t i = 0; i < series.size(); ++i) {
        if (i > 0) s = s->Agrega();
        if (!s) return;
        // Half-turns for a solid series; twice the percentage for a multicolour colour.
        s->vueltas = static_cast<int16_t>(2 * series[i].turns);
        for (int n = 0; n < s->Hebras(); ++n) SetStrand(*s, n, series[i]);
    }
}

QImage TRugArt::Draw(const std::function<void(TRug&, TDC&)>& draw, TRug& rug, QSize client) {
    QImage img(client, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        TQtDC dc(p, &img);
        draw(rug, dc);
    }
    return img;
}

QImage TRugArt::Trim(const QImage& image) {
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
    if (!rug.Multi) rug.Multi = std::make_unique<TMultiColor>(&win, 0);
    Apply(rug, colours, true);
    rug.totalPlacas = 0;
    rug.Remix();
    return Trim(Draw([](TRug& r, TDC& dc) { r.Paint(&dc, 0, TRect()); }, rug, client));
}

QImage TRugArt::Zoomed(const SRug& record, const std::vector<TSeries>& series, QSize client, QPoint at) {
    TFixedWindow win({client.width(), client.height()});
    TRug rug(&win);
    rug.Rug = record;
    Apply(rug, series, false);
    rug.Zoom(2, TPoint(at.x(), at.y()));
    return Draw([](TRug& r, TDC& dc) { r.Paint(&dc, 0, TRect()); }, rug, client);
}

QImage TRugArt::Panel(const SRug& record, const std::vector<TSeries>& series, bool multicolor) {
    TFixedWindow win({640, 480});
    TRug rug(&win);
    rug.Rug = record;
    rug.Rug.coloring = multicolor ? 1 : 0;
    if (multicolor) rug.Multi = std::make_unique<TMultiColor>(&win, 0);
    Apply(rug, series, multicolor);
    const QImage all = Draw([](TRug& r, TDC& dc) { r.PaintColor(dc, 1, TRect()); }, rug, QSize(640, 480));
    return all.copy(40, 0, 460, 180);
}

QImage TRugArt::Strip(const TColor (&strands)[3], int loops) {
    TFixedWindow win({kCanvas.width(), kCanvas.height()});
    TRug rug(&win);
    std::vector<TSeries> one{{1, {strands[0], strands[1], strands[2]}}};
    Apply(rug, one, false);
    TDrawCounters::Program().Reset();
    return Trim(Draw(
        [loops](TRug& r, TDC& dc) {
            int32_t placa = 0;
            r.zoom = 0.3f;
            r.Trenza(&dc, TPoint(5, 5), loops, placa, 1, 0, 0);
        },
        rug, kCanvas));
}

QRectF TRugArt::DrawFit(QPainter& p, const QImage& image, const QRectF& target) {
    if (image.isNull()) return QRectF();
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
