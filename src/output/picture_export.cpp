#include "output/picture_export.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "color/loop_colourer.h"
#include "geometry/layout_engine.h"
#include "model/design.h"
#include "model/design_names.h"
#include "model/loop_sinks.h"
#include "model/rug_limits.h"
#include "output/fast_png.h"
#include "output/paper_font.h"
#include "output/svg_dc.h"
#include "platform/qt/qt_dc.h"

namespace picture {

const TFormatRow kFormats[3] = {{TPictureFormat::Png, "png", "PNG picture"},
                                {TPictureFormat::Svg, "svg", "SVG drawing"},
                                {TPictureFormat::Pdf, "pdf", "PDF page"}};

const TFormatRow& Row(TPictureFormat format) {
    for (const TFormatRow& row : kFormats)
        if (row.format == format) return row;
    return kFormats[0];
}

std::optional<TPictureFormat> FormatOf(const std::string& path) {
    const QString p = QString::fromStdString(path).toLower();
    for (const TFormatRow& row : kFormats)
        if (p.endsWith(QLatin1Char('.') + QLatin1String(row.suffix))) return row.format;
    return std::nullopt;
}

std::string SuffixList() {
    std::string list;
    const std::size_t n = std::size(kFormats);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) list += i + 1 == n ? " or " : ", ";
        list += std::string(".") + kFormats[i].suffix;
    }
    return list;
}

namespace {

const char* const kTitle = "Braided rug design";
// The pixels of an SVG are CSS pixels: 96 to the inch.
constexpr int kSvgDpi = 96;
std::string Png(const QImage& image, QIODevice& out) {
    QImageWriter writer(&out, "png");
    if (!writer.write(image)) return writer.errorString().toStdString();
    return {};
}

void SetUpPdf(QPdfWriter& pdf, const QPageSize& paper, int dpi, const std::string& creator = "Plexaro") {
    // Before anything is drawn, so that the fonts are written in one order.
    TPaperFont::FixPdfOrder();
    pdf.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(QString::fromLatin1(kTitle));
    pdf.setCreator(QString::fromStdString(creator));
    if (dpi > 0) pdf.setResolution(dpi);
}

// An SVG picture of size pixels into out, described as what drew it; dpi 0 keeps the
// generator's own resolution. The title and description are fixed and the generator writes no
// date, so the same design gives the same bytes.
void SetUpSvg(QSvgGenerator& svg, QIODevice& out, QSize size, const QString& description, int dpi = kSvgDpi) {
    svg.setOutputDevice(&out);
    svg.setSize(size);
    if (dpi > 0) svg.setResolution(dpi);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QString::fromLatin1(kTitle));
    svg.setDescription(description);
}

// The view as a compact SVG of size pixels at dpi (the generator's own 72 when 0): what the Qt
// surface draws on the generator, element for element, but without its per-shape groups and held
// in bytes, not in UTF-16. False, out emptied, when the view drew what only the generator draws.
bool CompactSvg(const std::function<void(TDC&)>& paint, QSize size, int dpi, const QString& description,
                const QTransform& map, const QRect& window, QByteArray& out) {
    out = TSvgDC::Head(size, dpi > 0 ? dpi : 72, QString::fromLatin1(kTitle), description);
    TSvgDC dc(out, map, QRectF(QPoint(0, 0), size), window);
    paint(dc);
    dc.Finish();
    if (dc.Unsupported()) {
        out.clear();
        return false;
    }
    out += TSvgDC::Tail();
    return true;
}

// Hands every loop on to the drawing with the picture's own scale instead of the window's.
class TRefitSink final : public TLoopSink {
public:
    TRefitSink(TLoopSink& to, const TLayoutScale& scale, TSize picture) : to_(to), scale_(scale), picture_(picture) {}
    void Loop(int32_t placa, int vuelta, const TPunto* points, const TLayoutScale&) override {
        to_.Loop(placa, vuelta, points, scale_);
    }
    void Trim(int top, bool ownPen, const TLayoutScale&, TSize) override { to_.Trim(top, ownPen, scale_, picture_); }

private:
    TLoopSink& to_;
    TLayoutScale scale_;
    TSize picture_;
};

// What the design view shows of the design, in layout units: its loops above the trim.
class TFlatExtentSink final : public TLoopSink {
public:
    void Loop(int32_t, int, const TPunto* p, const TLayoutScale&) override {
        for (int i = 0; i < 5; ++i) {
            minX = std::min(minX, double(p[i].x));
            maxX = std::max(maxX, double(p[i].x));
            minY = std::min(minY, double(p[i].y));
            maxY = std::max(maxY, double(p[i].y));
        }
        ++loops;
    }
    void Trim(int top, bool, const TLayoutScale&, TSize) override {
        trimmed = true;
        trimTop = top;
    }
    double minX = 1e18, maxX = -1e18, minY = 1e18, maxY = -1e18;
    int64_t loops = 0;
    bool trimmed = false;
    double trimTop = 0;
};

}  // namespace

std::string PaintWhole(const TPreviewDesign& design, TDC& dc, const QRect& target) {
    const SRug& r = design.Record();
    if (!design_names::Shape(r.shape)) return "The design's shape is not one that can be laid out.";
    if (std::string why = rug_limits::Unsupported(r); !why.empty()) return why;
    const TColourSources sources = design.Sources();
    if (r.coloring == 1 ? !sources.multi : !sources.color) return "The design has no colours.";
    // One pass for the extent of what the view shows, one to draw it fitted.
    TLayoutEngine engine;
    engine.Prepare(r, TLayoutView());
    TFlatExtentSink extent;
    engine.Paint(extent);
    if (extent.loops == 0 || target.isEmpty()) return {};
    const double maxY = extent.trimmed ? std::min(extent.maxY, extent.trimTop) : extent.maxY;
    const QRectF shown(QPointF(extent.minX, extent.minY), QPointF(extent.maxX, std::max(maxY, extent.minY + 1.0)));
    const double margin = TRealisticRenderer::kMargin * std::min(target.width(), target.height());
    const QRectF room = QRectF(target).adjusted(margin, margin, -margin, -margin);
    const double zoom = std::min(room.width() / shown.width(), room.height() / shown.height());
    TLayoutScale scale;
    scale.zoom = static_cast<float>(zoom);
    scale.ox = static_cast<int>(std::lround(shown.center().x() * zoom - room.center().x()));
    scale.oy = static_cast<int>(std::lround(shown.center().y() * zoom - room.center().y()));
    TLoopColourer colourer;
    TDrawingSink drawing(dc, colourer, sources);
    TRefitSink refit(drawing, scale, TSize{target.right() + 1, target.bottom() + 1});
    engine.Prepare(r, TLayoutView());
    engine.Paint(refit);
    return {};
}

std::string WholeView(const TPreviewDesign& design, TPictureFormat format, QSize size, const QPageSize& paper, int dpi,
                      QByteArray& out, const TPreviewControl& control, const TPictureMaker& maker) {
    out.clear();
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    std::string error;
    if (format == TPictureFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull())
            return "not enough memory for a picture of " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height());
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TQtDC dc(painter, &image);
            dc.SetTextFamily(TPaperFont::Family());
            error = PaintWhole(design, dc, image.rect());
        }
        if (control.Cancelled()) return "cancelled";
        return error.empty() ? Png(image, buffer) : error;
    }
    QPainter painter;
    if (format == TPictureFormat::Svg) {
        buffer.close();
        const QRect all(QPoint(0, 0), size);
        if (CompactSvg([&](TDC& dc) { error = PaintWhole(design, dc, all); }, size, kSvgDpi,
                       QString::fromStdString(maker.description), QTransform(), all, out))
            return control.Cancelled() ? "cancelled" : error;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        SetUpSvg(svg, buffer, size, QString::fromStdString(maker.description));
        if (!painter.begin(&svg)) return "cannot draw the SVG picture";
        {
            TQtDC dc(painter);
            dc.SetTextFamily(TPaperFont::Family());
            error = PaintWhole(design, dc, all);
        }
        painter.end();
        return control.Cancelled() ? "cancelled" : error;
    }
    QPdfWriter pdf(&buffer);
    SetUpPdf(pdf, paper, dpi, maker.creator);
    if (!painter.begin(&pdf)) return "cannot draw the PDF page";
    {
        TQtDC dc(painter);
        dc.SetTextFamily(TPaperFont::Family());
        error = PaintWhole(design, dc, painter.viewport());
    }
    painter.end();
    return control.Cancelled() ? "cancelled" : error;
}

QSize Fitted(double width, double height, int longer) {
    if (!(width > 0) || !(height > 0)) return QSize(longer, longer);
    if (width >= height) return QSize(longer, std::max(1, static_cast<int>(std::lround(longer * height / width))));
    return QSize(std::max(1, static_cast<int>(std::lround(longer * width / height))), longer);
}

QSize PreviewSize(const TRealisticRenderer& renderer, int longer) {
    const QRectF e = renderer.Extent();
    if (e.isEmpty()) return Fitted(4, 3, longer);
    // The margin is a share k of the shorter side on each side: the longer side L and the
    // shorter S hold the extent's proportions r once 2kS is taken from each.
    const double k = TRealisticRenderer::kMargin;
    const double r = std::max(e.width(), e.height()) / std::min(e.width(), e.height());
    const double shorter = longer / (r * (1 - 2 * k) + 2 * k);
    return e.width() >= e.height() ? Fitted(longer, shorter, longer) : Fitted(shorter, longer, longer);
}

std::string Preview(const TRealisticRenderer& renderer, TPictureFormat format, QSize size, const QPageSize& paper,
                    int dpi, const TPreviewControl& control, QByteArray& out) {
    out.clear();
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    std::string error;
    if (format == TPictureFormat::Png) {
        const QImage image = renderer.RenderImage(size, control);
        if (control.Cancelled()) return "cancelled";
        if (image.isNull())
            return "not enough memory for a picture of " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height());
        // The shaded preview is large and its bytes are not recorded: our own writer at zlib's
        // fastest level takes a fraction of the time of Qt's, whose filter search costs most.
        buffer.close();
        if (!fast_png::Write(image, out)) error = "cannot write the PNG picture";
    } else if (format == TPictureFormat::Svg) {
        // The preview has no shapes of its own to keep: the SVG holds its picture.
        const QImage image = renderer.RenderImage(size, control);
        if (control.Cancelled()) return "cancelled";
        if (image.isNull()) return "not enough memory for the picture";
        QSvgGenerator svg;
        SetUpSvg(svg, buffer, size, QStringLiteral("Realistic preview drawn by Plexaro"));
        QPainter painter;
        if (!painter.begin(&svg)) return "cannot draw the SVG picture";
        painter.drawImage(QPoint(0, 0), image);
        painter.end();
    } else {
        QPdfWriter pdf(&buffer);
        SetUpPdf(pdf, paper, dpi > 0 ? dpi : kDefaultDpi);
        QPainter painter;
        if (!painter.begin(&pdf)) return "cannot draw the PDF page";
        // The page's picture at the page's resolution, put on the page as one image.
        const QRect page = painter.viewport();
        const QImage image = renderer.RenderImage(page.size(), control);
        if (!image.isNull()) painter.drawImage(page, image);
        painter.end();
        if (control.Cancelled()) return "cancelled";
        if (image.isNull()) return "not enough memory for the page's picture";
    }
    buffer.close();
    return error;
}

std::string View(const std::function<void(TDC&)>& paint, TSize client, TPictureFormat format, QSize size,
                 const QPageSize& paper, int dpi, QByteArray& out, TViewFit fit, const TPictureMaker& maker) {
    out.clear();
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (client.cx <= 0 || client.cy <= 0) return "the view is empty";
    const bool oneToOne = fit == TViewFit::OneToOne;
    if (oneToOne) size = QSize(client.cx, client.cy);
    // The client area scaled onto the picture with its proportions kept, from the top left.
    auto map = [client](QPainter& painter, const QRect& room) {
        const double scale = std::min(double(room.width()) / client.cx, double(room.height()) / client.cy);
        painter.setViewport(room.x(), room.y(), std::max(1, int(client.cx * scale)),
                            std::max(1, int(client.cy * scale)));
        painter.setWindow(0, 0, client.cx, client.cy);
    };
    if (format == TPictureFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull())
            return "not enough memory for a picture of " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height());
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            if (oneToOne) {
                TQtDC dc(painter, &image);
                dc.SetTextFamily(TPaperFont::Family());
                paint(dc);
            } else {
                map(painter, image.rect());
                TQtDC dc(painter);
                dc.SetTextFamily(TPaperFont::Family());
                paint(dc);
            }
        }
        return Png(image, buffer);
    }
    QPainter painter;
    if (format == TPictureFormat::Svg) {
        // The map the painter's window and viewport give, below.
        QTransform mapped;
        QRect window(QPoint(0, 0), size);
        if (!oneToOne) {
            const double scale = std::min(double(size.width()) / client.cx, double(size.height()) / client.cy);
            const int vw = std::max(1, int(client.cx * scale)), vh = std::max(1, int(client.cy * scale));
            mapped = QTransform(double(vw) / client.cx, 0, 0, double(vh) / client.cy, 0, 0);
            window = QRect(0, 0, client.cx, client.cy);
        }
        buffer.close();
        if (CompactSvg(paint, size, oneToOne ? 0 : kSvgDpi, QString::fromStdString(maker.description), mapped, window,
                       out))
            return {};
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        SetUpSvg(svg, buffer, size, QString::fromStdString(maker.description), oneToOne ? 0 : kSvgDpi);
        if (!painter.begin(&svg)) return "cannot draw the SVG picture";
        if (!oneToOne) map(painter, QRect(QPoint(0, 0), size));
        {
            TQtDC dc(painter);
            dc.SetTextFamily(TPaperFont::Family());
            paint(dc);
        }
        painter.end();
        return {};
    }
    QPdfWriter pdf(&buffer);
    SetUpPdf(pdf, paper, dpi, maker.creator);
    if (!painter.begin(&pdf)) return "cannot draw the PDF page";
    const QRect page = painter.viewport();
    const int margin =
        oneToOne ? 0 : static_cast<int>(TRealisticRenderer::kMargin * std::min(page.width(), page.height()));
    map(painter, page.adjusted(margin, margin, -margin, -margin));
    {
        TQtDC dc(painter);
        dc.SetTextFamily(TPaperFont::Family());
        paint(dc);
    }
    painter.end();
    return {};
}

}  // namespace picture
