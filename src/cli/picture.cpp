#include "cli/picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "platform/file_io.h"
#include "output/picture_export.h"
#include "platform/qt/qt_dc.h"
#include "output/realistic_renderer.h"

namespace {

const char* const kTitle = "Braided rug design";
const char* const kDescription = "Design view drawn by plexaro-cli";

std::string WritePng(TCliDesign& design, QIODevice& out) {
    const TSize c = design.Client();
    QImage img(c.cx, c.cy, QImage::Format_RGB32);
    if (img.isNull()) return "not enough memory for a picture of " + std::to_string(c.cx) + "x" + std::to_string(c.cy);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        TQtDC dc(painter, &img);
        design.PaintView(dc);
    }
    QImageWriter writer(&out, "png");
    if (!writer.write(img)) return writer.errorString().toStdString();
    return {};
}

// The title and description are fixed and the generator writes no date, so the same design
// gives the same bytes.
std::string WriteSvg(TCliDesign& design, QIODevice& out) {
    const TSize c = design.Client();
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(QSize(c.cx, c.cy));
    svg.setViewBox(QRect(0, 0, c.cx, c.cy));
    svg.setTitle(QString::fromLatin1(kTitle));
    svg.setDescription(QString::fromLatin1(kDescription));
    QPainter painter;
    if (!painter.begin(&svg)) return "cannot draw the SVG picture";
    {
        TQtDC dc(painter);
        design.PaintView(dc);
    }
    painter.end();
    return {};
}

// The view is scaled onto the page with its proportions kept, from the page's top-left corner,
// as a printout of the window is.
std::string WritePdf(TCliDesign& design, const QPageSize& paper, QIODevice& out, int dpi) {
    const TSize c = design.Client();
    QPdfWriter pdf(&out);
    if (dpi > 0) pdf.setResolution(dpi);
    pdf.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(QString::fromLatin1(kTitle));
    pdf.setCreator(QStringLiteral("plexaro-cli " PLEXARO_VERSION));
    QPainter painter;
    if (!painter.begin(&pdf)) return "cannot draw the PDF page";
    const QRect page = painter.viewport();
    const double scale = std::min(double(page.width()) / c.cx, double(page.height()) / c.cy);
    painter.setViewport(0, 0, int(c.cx * scale), int(c.cy * scale));
    painter.setWindow(0, 0, c.cx, c.cy);
    {
        TQtDC dc(painter);
        design.PaintView(dc);
    }
    painter.end();
    return {};
}

}  // namespace

TPictureKind PictureKind(const std::string& path) {
    const QString p = QString::fromStdString(path).toLower();
    if (p.endsWith(QLatin1String(".png"))) return TPictureKind::Png;
    if (p.endsWith(QLatin1String(".svg"))) return TPictureKind::Svg;
    if (p.endsWith(QLatin1String(".pdf"))) return TPictureKind::Pdf;
    return TPictureKind::None;
}

std::string WritePicture(TCliDesign& design, TPictureKind kind, const QPageSize& paper, const std::string& path,
                         int dpi) {
    QByteArray bytes;
    std::string error;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        switch (kind) {
            case TPictureKind::Png:
                error = WritePng(design, buffer);
                break;
            case TPictureKind::Svg:
                error = WriteSvg(design, buffer);
                break;
            case TPictureKind::Pdf:
                error = WritePdf(design, paper, buffer, dpi);
                break;
            case TPictureKind::None:
                error = "no picture kind";
                break;
        }
    }
    if (error.empty()) error = file_io::Replace(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!error.empty()) return "cannot write " + path + ": " + error;
    return {};
}

std::string WriteRealistic(TCliDesign& design, TPictureKind kind, const QPageSize& paper,
                           const std::optional<TSize>& size, const std::optional<int>& dpi, const std::string& path) {
    const TPreviewDesign copy(design.Rug());
    const TRealisticRenderer renderer(copy);
    std::string error = renderer.Error();
    QByteArray bytes;
    if (error.empty()) {
        const TPictureFormat format = kind == TPictureKind::Png   ? TPictureFormat::Png
                                      : kind == TPictureKind::Svg ? TPictureFormat::Svg
                                                                  : TPictureFormat::Pdf;
        const QSize pixels = size ? QSize(size->cx, size->cy) : picture::PreviewSize(renderer);
        error = picture::Preview(renderer, format, pixels, paper, dpi.value_or(picture::kDefaultDpi), {}, bytes);
    }
    if (error.empty()) error = file_io::Replace(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!error.empty()) return "cannot write " + path + ": " + error;
    return {};
}
