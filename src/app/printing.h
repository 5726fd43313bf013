// Printing of the main window's view on a printer: the print dialog, the job and its messages.
// The page itself is the printout's (output/printout.h).
#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QSize>
#include <QString>
#include <functional>

#include "model/rug.h"
#include "output/printout.h"
#include "platform/qt/page_size.h"
#include "ui/pages.h"

class QWidget;

// The Print command of the main window.
class TPrinting {
public:
    // The print dialog: no page range, one page. Answers false when the user cancels.
    using TAsk = std::function<bool(QPrinter&)>;
    static bool AskDialog(QPrinter& printer, QWidget* parent);

    struct TResult {
        bool printed = false;  // a page went to the printer
        QString error;         // why printing failed; empty when it did not fail
    };

    // Prints the view that pages shows, as pages paints it for a screen client area of the given
    // size: the design view, or the order page with the order form under its picture; on any
    // other view nothing happens and ask is not called. ask may be null: the printer is then
    // used as configured, without a dialog.
    static TResult CmPrint(TPages& pages, TRug& rug, int color, QSize client, QPrinter& printer, const TAsk& ask);

    // Prints one page of printout on printer, which is ready (dialog already answered). Returns
    // an empty text on success, else why not. A printer that prints to a PDF file has the page
    // drawn in memory and the file written whole by the program's own writer, so that a full
    // disk leaves the old file and is reported.
    static QString Print(const TWindowPrintout& printout, QPrinter& printer);

    // Sets printer up to print to the PDF file path on paper of the given size.
    static void PdfPrinter(QPrinter& printer, const QString& path, const QPageSize& paper = DefaultPageSize());

    // The same page as Print makes, into a PDF file.
    static TResult PrintToPdf(TPages& pages, TRug& rug, int color, QSize client, const QString& path,
                              const QPageSize& paper = DefaultPageSize());

    // The message of a failed print job.
    static QString ErrorText(const QString& why);
};
