/*
 * Turns the view the pages show into a one-page print job and a failure into a message. CmPrint
 * lets the caller's ask adjust the printer, then hands the printout to Print, whose empty text
 * means success. PrintToPdf takes the same path with a printer of its own, set up for a PDF file.
 */
#include "app/printing.h"

#include <QAbstractPrintDialog>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>

#include "platform/file_io.h"

QString TPrinting::Print(const TWindowPrintout& printout, QPrinter& printer) {
    printer.setDocName(QString::fromLatin1(TWindowPrintout::kTitle));
    // Clears a page range left in the printer by its earlier use; 0 to 0 means none is set.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        const QByteArray pdf = printout.Pdf(printer.pageLayout(), printer.resolution(), printer.creator());
        if (pdf.isEmpty()) return QStringLiteral("Error encountered during print");
        const std::string why = file_io::Replace(QFile::encodeName(path).toStdString(), pdf.constData(),
                                                 static_cast<std::size_t>(pdf.size()));
        // A non-empty reason can still mean that the file is in place, so this case is told apart
        // before the plain failure below.
        if (file_io::Written(why)) return QString::fromStdString(file_io::Failure(path.toStdString(), why));
        // Both places are filled in one pass, so a path such as a%2.pdf keeps its %2.
        if (!why.empty())
            return QStringLiteral("The file %1 could not be written: %2").arg(path, QString::fromStdString(why));
        return QString();
    }
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("Error encountered during print");
    printout.PrintPage(painter, QSize(printer.width(), printer.height()));
    // The job ends with end(), so the printer's state is read only after it.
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

TPrinting::TResult TPrinting::CmPrint(TPages& pages, TRug& rug, int color, QSize client, QPrinter& printer,
                                      const TAsk& ask) {
    TResult result;
    if (!pages.Printable()) return result;
    // Lives until every return below, so it spans the dialog as well as the painting.
    TPrintingFlag flag(pages);
    printer.setDocName(QString::fromLatin1(TWindowPrintout::kTitle));
    // A cancelled dialog leaves printed false and error empty, which tells it from a failure.
    if (ask && !ask(printer)) return result;
    const QString why = Print(TWindowPrintout::OfPages(pages, rug, color, client), printer);
    if (why.isEmpty())
        result.printed = true;
    else
        result.error = ErrorText(why);
    return result;
}

void TPrinting::PdfPrinter(QPrinter& printer, const QString& path, const QPageSize& paper) {
    // Set explicitly, so that a path without the .pdf ending gives a PDF too.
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

// The full stop is added here, so the reasons from Print's own texts carry none.
QString TPrinting::ErrorText(const QString& why) {
    return QStringLiteral("'%1' not printed. %2.").arg(QString::fromLatin1(TWindowPrintout::kTitle), why);
}
