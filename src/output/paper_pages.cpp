/*
 * Collects paragraphs, gaps and table rows as a list of lines, each with a height and a function
 * that draws it, and paginates only when printing. Print first splits the list into page ranges,
 * then draws them, because the footer needs the total page count. PaperPdf runs such a print into
 * a buffer in memory.
 */
#include "output/paper_pages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "output/paper_font.h"

namespace {

constexpr double kHeader = 16;  // height of the running header above every page's content
constexpr double kFooter = 16;  // height of the page number under it
constexpr int kRunning = 8;     // pixel size of the header and the page number

}  // namespace

void TPaperPages::Paragraph(const QString& text, int pixels, bool bold) {
    // The drawing function runs long after this call returns, so it shares ownership of the block;
    // the 4 added below is the gap to the next line.
    auto block = std::make_shared<TPaperText>(text, TPaperFont::Font(pixels, bold), width_);
    lines_.push_back({block->Height() + 4, [block](QPainter& p, double top) {
                          p.setPen(Qt::black);
                          block->Draw(p, QPointF(0, top));
                      }});
}

void TPaperPages::Space(double points) {
    lines_.push_back({points, [](QPainter&, double) {}});
}

void TPaperPages::Rows(const TPaperTable& table) {
    for (size_t i = 0; i < table.Rows(); ++i)
        lines_.push_back({table.RowHeight(i),
                          [&table, i](QPainter& p, double top) { table.DrawRow(p, i, QPointF(0, top)); }, &table});
}

double TPaperPages::PageWidth(const QPagedPaintDevice& device) { return device.width() * 72.0 / device.logicalDpiX(); }

int TPaperPages::Print(QPagedPaintDevice& device, const QString& header) const {
    QPainter p;
    if (!p.begin(&device)) return 0;
    // Everything is laid out in points; the painter is scaled to the device.
    p.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    // Sizes are in points: an 842-point page with 36-point margins leaves 770, and 738 for the
    // body once header and footer are taken off.
    const double height = device.height() * 72.0 / device.logicalDpiY();
    const double body = height - kHeader - kFooter;

    // Column titles go above a table row that starts a page or follows a line of another table or
    // none. Both passes use this test, so the space reserved matches what is drawn.
    auto opens = [this](size_t i, size_t first) {
        return lines_[i].table && (i == first || lines_[i - 1].table != lines_[i].table);
    };
    std::vector<std::pair<size_t, size_t>> pages;  // first line, end
    size_t first = 0;
    double y = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const double h = lines_[i].height + (opens(i, first) ? lines_[i].table->HeaderHeight() : 0);
        // A line taller than the body still gets a page of its own and runs over; without the
        // second condition an empty page would be closed before it.
        if (y + h > body && i > first) {
            pages.emplace_back(first, i);
            first = i;
            // The height is worked out again because the line now starts a page, so a table row
            // here gains its titles.
            y = lines_[i].height + (opens(i, first) ? lines_[i].table->HeaderHeight() : 0);
            continue;
        }
        y += h;
    }
    // Closes the last page; with no lines at all this still gives one page, holding just the
    // header and number.
    pages.emplace_back(first, lines_.size());

    const QFont running = TPaperFont::Font(kRunning);
    for (size_t n = 0; n < pages.size(); ++n) {
        if (n > 0) device.newPage();
        p.setFont(running);
        p.setPen(QColor(90, 90, 90));
        // One line, cut short rather than pushed into the page's content.
        p.drawText(QRectF(0, 0, width_, kHeader - 4), Qt::AlignLeft | Qt::AlignTop,
                   QFontMetricsF(running).elidedText(header, Qt::ElideRight, width_));
        p.drawText(QRectF(0, height - kFooter + 4, width_, kFooter - 4), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size()));
        double top = kHeader;
        for (size_t i = pages[n].first; i < pages[n].second; ++i) {
            if (opens(i, pages[n].first)) {
                lines_[i].table->DrawHeader(p, QPointF(0, top));
                top += lines_[i].table->HeaderHeight();
            }
            lines_[i].draw(p, top);
            top += lines_[i].height;
        }
    }
    return p.end() ? static_cast<int>(pages.size()) : 0;
}

QPageLayout PaperLayout(const QPageSize& size) {
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}

QByteArray PaperPdf(const QString& title, const QPageLayout& layout, int resolution,
                    const std::function<int(QPagedPaintDevice&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TPaperFont::FixPdfOrder();
    {
        // The scope ends the writer's life before the bytes it wrote through the buffer are
        // returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Plexaro"));
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        if (draw(writer) == 0) return {};
    }
    return bytes;
}
