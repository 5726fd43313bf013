#include "app/printing.h"

#include <QAbstractPrintDialog>
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrintDialog>
#include <algorithm>

#include "model/order_form.h"
#include "platform/file_io.h"
#include "platform/qt/qt_dc.h"

QRect TWindowPrintout::Viewport(QSize client, QSize page) {
    if (client.isEmpty() || page.isEmpty()) return QRect();
    // Compare the two proportions in integers: page.w / client.w against page.h / client.h.
    const long long across = static_cast<long long>(page.width()) * client.height();
    const long long down = static_cast<long long>(page.height()) * client.width();
    if (across <= down) {
        // The page is narrower than the client's proportions: the width fills the page.
        const long long h = static_cast<long long>(page.width()) * client.height() / client.width();
        return QRect(0, 0, page.width(), static_cast<int>(std::max(1LL, h)));
    }
    const long long w = static_cast<long long>(page.height()) * client.width() / client.height();
    return QRect(0, 0, static_cast<int>(std::max(1LL, w)), page.height());
}

int TWindowPrintout::OrderTextPixels(int w) { return std::max(1, TOrderForm::Step(w) * 4 / 5); }

void TWindowPrintout::PrintPage(QPainter& painter, QSize page) const {
    const QRect viewport = Viewport(client_, page);
    if (viewport.isEmpty()) return;
    painter.save();
    painter.setWindow(0, 0, client_.width(), client_.height());
    painter.setViewport(viewport);
    {
        TQtDC dc(painter);
        if (textPixels_ > 0) {
            QFont f = TQtDC::DefaultFont();
            f.setPixelSize(textPixels_);
            painter.setFont(f);
        }
        paint_(dc);
    }
    painter.restore();
}

QByteArray TWindowPrintout::Pdf(const QPageLayout& layout, int resolution, const QString& creator) const {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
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

QString TWindowPrintout::Print(QPrinter& printer) const {
    printer.setDocName(QString::fromLatin1(kTitle));
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        const QByteArray pdf = Pdf(printer.pageLayout(), printer.resolution(), printer.creator());
        if (pdf.isEmpty()) return QStringLiteral("Error encountered during print");
        const std::string why = file_io::Replace(QFile::encodeName(path).toStdString(), pdf.constData(),
                                                 static_cast<std::size_t>(pdf.size()));
        if (!why.empty())
            return QStringLiteral("The file %1 could not be written: %2").arg(path, QString::fromStdString(why));
        return QString();
    }
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("Error encountered during print");
    PrintPage(painter, QSize(printer.width(), printer.height()));
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Error encountered during print");
    if (printer.printerState() == QPrinter::Aborted) return QStringLiteral("Printing canceled");
    return QString();
}

bool TPrinting::AskDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// imprimir is 1 only while the order page is being printed, whatever way the print ends.
struct TPrintingFlag {
    int& flag;
    TPrintingFlag(int& f, bool on) : flag(f) { flag = on ? 1 : 0; }
    ~TPrintingFlag() { flag = 0; }
    TPrintingFlag(const TPrintingFlag&) = delete;
    TPrintingFlag& operator=(const TPrintingFlag&) = delete;
};

// The page of the view pages shows, painted as for a screen client area of the given size; the
// order page has its form in the printout's font.
TWindowPrintout PrintoutOf(TPages& pages, TRug& rug, int color, QSize client) {
    const bool order = pages.operacion == TPages::kOrder;
    return TWindowPrintout(
        client, [&pages, &rug, color](TDC& dc) { pages.Paint(dc, rug, color); },
        order ? TWindowPrintout::OrderTextPixels(client.width()) : 0);
}

}  // namespace

TPrinting::TResult TPrinting::CmPrint(TPages& pages, TRug& rug, int color, QSize client, QPrinter& printer,
                                      const TAsk& ask) {
    TResult result;
    if (!pages.Printable()) return result;
    TPrintingFlag flag(pages.imprimir, pages.operacion == TPages::kOrder);
    printer.setDocName(QString::fromLatin1(TWindowPrintout::kTitle));
    if (ask && !ask(printer)) return result;
    const QString why = PrintoutOf(pages, rug, color, client).Print(printer);
    if (why.isEmpty())
        result.printed = true;
    else
        result.error = ErrorText(why);
    return result;
}

void TPrinting::PdfPrinter(QPrinter& printer, const QString& path, const QPageSize& paper) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(paper);
}

TPrinting::TResult TPrinting::PrintToPdf(TPages& pages, TRug& rug, int color, QSize client, const QString& path,
                                         const QPageSize& paper) {
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, path, paper);
    return CmPrint(pages, rug, color, client, printer, nullptr);
}

QByteArray TPrinting::PdfBytes(TPages& pages, TRug& rug, int color, QSize client, const QPageSize& paper) {
    if (!pages.Printable()) return {};
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, QString(), paper);
    TPrintingFlag flag(pages.imprimir, pages.operacion == TPages::kOrder);
    return PrintoutOf(pages, rug, color, client).Pdf(printer.pageLayout(), printer.resolution(), printer.creator());
}

QString TPrinting::ErrorText(const QString& why) {
    return QStringLiteral("'%1' not printed. %2.").arg(QString::fromLatin1(TWindowPrintout::kTitle), why);
}
