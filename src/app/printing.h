// Printing of the main window's view: one page, the client area mapped onto it from the top-left
// corner with its proportions kept, painted by the window's own paint routine.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "ui/pages.h"
#include "model/rug.h"
#include "platform/qt/page_size.h"
#include "platform/tdc.h"

class QWidget;

class TWindowPrintout {
public:
    static constexpr const char* kTitle = "Braided Rug by Orvane";
    using TPaint = std::function<void(TDC&)>;

    // client: the screen window's client size, which the paint routine draws in. textPixels: the
    // font size, in client units, of the text the routine writes; 0 keeps the surface's own.
    TWindowPrintout(QSize client, TPaint paint, int textPixels = 0)
        : client_(client), paint_(std::move(paint)), textPixels_(textPixels) {}

    // The part of a page of the given size that the client area covers: as large as fits with
    // the client's proportions, from the page's top-left corner.
    static QRect Viewport(QSize client, QSize page);
    // The order-form font for a client width w: a little smaller than the line pitch, so that
    // the lines do not touch.
    static int OrderTextPixels(int w);

    // Paints the page on painter, whose device has the given size in its own pixels.
    void PrintPage(QPainter& painter, QSize page) const;

    // The page as a PDF file of the given layout and resolution, drawn in memory. Empty when it
    // could not be drawn.
    QByteArray Pdf(const QPageLayout& layout, int resolution, const QString& creator) const;

    // Prints one page on printer, which is ready (dialog already answered). Returns an empty
    // text on success, else why not. A printer that prints to a PDF file has the page drawn in
    // memory and the file written whole by the program's own writer, so that a full disk
    // leaves the old file and is reported.
    QString Print(QPrinter& printer) const;

private:
    QSize client_;
    TPaint paint_;
    int textPixels_;
};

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

    // Sets printer up to print to the PDF file path on paper of the given size.
    static void PdfPrinter(QPrinter& printer, const QString& path, const QPageSize& paper = DefaultPageSize());

    // The same page as Print makes, into a PDF file.
    static TResult PrintToPdf(TPages& pages, TRug& rug, int color, QSize client, const QString& path,
                              const QPageSize& paper = DefaultPageSize());
    // The bytes of that file; empty when pages shows a view that does not print, or the page
    // could not be drawn.
    static QByteArray PdfBytes(TPages& pages, TRug& rug, int color, QSize client,
                               const QPageSize& paper = DefaultPageSize());

    // The message of a failed print job.
    static QString ErrorText(const QString& why);
};
