#include "app/printing.h"

#include <QAbstractPrintDialog>
#include <QPrintDialog>
#include <algorithm>

#include "model/order_form.h"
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

QString TWindowPrintout::Print(QPrinter& printer) const {
    printer.setDocName(QString::fromLatin1(kTitle));
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            return QStringLiteral("The file %1 could not be written").arg(printer.outputFileName());
        return QStringLiteral("Error encountered during print");
    }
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

}  // namespace

TPrinting::TResult TPrinting::CmPrint(TPages& pages, TRug& rug, int color, QSize client, QPrinter& printer,
                                      const TAsk& ask) {
    TResult result;
    if (!pages.Printable()) return result;
    const bool order = pages.operacion == TPages::kOrder;
    TPrintingFlag flag(pages.imprimir, order);
    printer.setDocName(QString::fromLatin1(TWindowPrintout::kTitle));
    if (ask && !ask(printer)) return result;
    const TWindowPrintout printout(
        client, [&pages, &rug, color](TDC& dc) { pages.Paint(dc, rug, color); },
        order ? TWindowPrintout::OrderTextPixels(client.width()) : 0);
    const QString why = printout.Print(printer);
    if (why.isEmpty())
        result.printed = true;
    else
        result.error = ErrorText(why);
    return result;
}

TPrinting::TResult TPrinting::PrintToPdf(TPages& pages, TRug& rug, int color, QSize client, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return CmPrint(pages, rug, color, client, printer, nullptr);
}

QString TPrinting::ErrorText(const QString& why) {
    return QStringLiteral("'%1' not printed. %2.").arg(QString::fromLatin1(TWindowPrintout::kTitle), why);
}
