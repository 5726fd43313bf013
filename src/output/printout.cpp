/*
 * Prints a window's view by letting its own paint routine draw in client units while the painter
 * scales them onto the page. OfPages ties the routine to a TPages and a rug, PrintPage sets up the
 * mapping on a painter, and Pdf runs PrintPage on a PDF held in memory. PdfBytes joins these with
 * the printing flag set.
 */
#include "output/printout.h"

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>

#include "model/order_form.h"
#include "output/paper_font.h"
#include "platform/qt/qt_dc.h"

QRect TWindowPrintout::Viewport(QSize client, QSize page) {
    if (client.isEmpty() || page.isEmpty()) return QRect();
    // Compare the two proportions in integers: page.w / client.w against page.h / client.h.
    const long long across = static_cast<long long>(page.width()) * client.height();
    const long long down = static_cast<long long>(page.height()) * client.width();
    // A client of 800 x 600 on a page of 2000 x 3000 gives across 1200000 and down 2400000, so the
    // width fills the page and the height is 2000 * 600 / 800 = 1500.
    if (across <= down) {
        // The page is narrower than the client's proportions: the width fills the page.
        const long long h = static_cast<long long>(page.width()) * client.height() / client.width();
        return QRect(0, 0, page.width(), static_cast<int>(std::max(1LL, h)));
    }
    const long long w = static_cast<long long>(page.height()) * client.width() / client.height();
    return QRect(0, 0, static_cast<int>(std::max(1LL, w)), page.height());
}

// At least 1, since 0 would ask for the surface's own font size; a step of 20 gives 16.
int TWindowPrintout::OrderTextPixels(int w) { return std::max(1, TOrderForm::Step(w) * 4 / 5); }

QPageLayout TWindowPrintout::PdfLayout(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

TWindowPrintout TWindowPrintout::OfPages(TPages& pages, TRug& rug, int color, QSize client) {
    const bool order = pages.operacion == TPages::kOrder;
    // The routine keeps references, so pages and rug must outlive the printout.
    return TWindowPrintout(
        client, [&pages, &rug, color](TDC& dc) { pages.Paint(dc, rug, color); },
        order ? OrderTextPixels(client.width()) : 0);
}

void TWindowPrintout::PrintPage(QPainter& painter, QSize page) const {
    const QRect viewport = Viewport(client_, page);
    if (viewport.isEmpty()) return;
    painter.save();
    painter.setWindow(0, 0, client_.width(), client_.height());
    painter.setViewport(viewport);
    {
        // The inner scope ends the surface before restore puts back the painter's font, window and
        // viewport.
        TQtDC dc(painter);
        if (textPixels_ > 0) {
            QFont f = TQtDC::DefaultFont();
            f.setPixelSize(textPixels_);
            painter.setFont(f);
        }
        dc.SetTextFamily(TPaperFont::Family());
        paint_(dc);
    }
    painter.restore();
}

QByteArray TWindowPrintout::Pdf(const QPageLayout& layout, int resolution, const QString& creator) const {
    QByteArray bytes;
    {
        // The inner scope destroys the painter, writer and buffer before bytes is returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TPaperFont::FixPdfOrder();
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(layout);
        pdf.setResolution(resolution);
        pdf.setTitle(QString::fromLatin1(kTitle));
        pdf.setCreator(creator);
        QPainter painter;
        if (!painter.begin(&pdf)) return {};
        PrintPage(painter, QSize(pdf.width(), pdf.height()));
        if (!painter.end()) return {};
    }
    return bytes;
}

QByteArray TWindowPrintout::PdfBytes(TPages& pages, TRug& rug, int color, QSize client, const QPageSize& paper) {
    if (!pages.Printable()) return {};
    // Stays set until the bytes are made, as Pdf paints before it returns.
    TPrintingFlag flag(pages);
    return OfPages(pages, rug, color, client).Pdf(PdfLayout(paper), kPdfResolution, QString());
}
