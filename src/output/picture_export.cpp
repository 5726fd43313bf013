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
// The PNG writer's quality that asks zlib for its fastest compression.
constexpr int kPreviewPngQuality = 80;

// quality: the writer's, -1 for its default. zlib's effort beyond its fastest level shrinks a
// shaded preview by a few per cent and takes twice as long.
std::string Png(const QImage& image, QIODevice& out, int quality = -1) {
    QImageWriter writer(&out, "png");
    writer.setQuality(quality);
    if (!writer.write(image)) return writer.errorString().toStdString();
    return {};
}

void SetUpPdf(QPdfWriter& pdf, const QPageSize& paper, int dpi, const std::string& creator = "Plexaro") {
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

}  // namespace

QSize Fitted(double width, double height, int longer) {
    if (!(width > 0) || !(height > 0)) return QSize(longer, longer);
    if (width >= height)
        return QSize(longer, std::max(1, static_cast<int>(std::lround(longer * height / width))));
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
        error = Png(image, buffer, kPreviewPngQuality);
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
                paint(dc);
            } else {
                map(painter, image.rect());
                TQtDC dc(painter);
                paint(dc);
            }
        }
        return Png(image, buffer);
    }
    QPainter painter;
    if (format == TPictureFormat::Svg) {
        QSvgGenerator svg;
        SetUpSvg(svg, buffer, size, QString::fromStdString(maker.description), oneToOne ? 0 : kSvgDpi);
        if (!painter.begin(&svg)) return "cannot draw the SVG picture";
        if (!oneToOne) map(painter, QRect(QPoint(0, 0), size));
        {
            TQtDC dc(painter);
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
        paint(dc);
    }
    painter.end();
    return {};
}

}  // namespace picture
