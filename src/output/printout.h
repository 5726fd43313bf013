// The printout of the main window's view: one page, the client area mapped onto it from the
// top-left corner with its proportions kept, painted by the window's own paint routine. It paints
// on any QPainter (a printer's, a PDF writer's, an image's); the printer and its dialog belong to
// the program.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "model/rug.h"
#include "platform/qt/page_size.h"
#include "platform/tdc.h"
#include "ui/pages.h"

class TWindowPrintout {
public:
    static constexpr const char* kTitle = "Braided Rug by Orvane";
    // The resolution of a printer in high resolution mode printing to a PDF file.
    static constexpr int kPdfResolution = 1200;
    using TPaint = std::function<void(TDC&)>;

    // client: the screen window's client size, which the paint routine draws in. textPixels: the
    // font size, in client units, of the text the routine writes; 0 keeps the surface's own.
    TWindowPrintout(QSize client, TPaint paint, int textPixels = 0)
        : client_(client), paint_(std::move(paint)), textPixels_(textPixels) {}

    // The page of the view that pages shows, painted as for a screen client area of the given
    // size; the order page has its form in the printout's font.
    static TWindowPrintout OfPages(TPages& pages, TRug& rug, int color, QSize client);

    // The part of a page of the given size that the client area covers: as large as fits with
    // the client's proportions, from the page's top-left corner.
    static QRect Viewport(QSize client, QSize page);
    // The order-form font for a client width w: a little smaller than the line pitch, so that
    // the lines do not touch.
    static int OrderTextPixels(int w);
    // The page a printer printing to a PDF file lays out on paper: upright, with margins of 10
    // points.
    static QPageLayout PdfLayout(const QPageSize& paper);

    // Paints the page on painter, whose device has the given size in its own pixels.
    void PrintPage(QPainter& painter, QSize page) const;

    // The page as a PDF file of the given layout and resolution, drawn in memory. Empty when it
    // could not be drawn.
    QByteArray Pdf(const QPageLayout& layout, int resolution, const QString& creator) const;

    // The bytes of the PDF file that the program's Print to File makes of the view pages shows,
    // on paper of the given size; empty when pages shows a view that does not print, or the page
    // could not be drawn.
    static QByteArray PdfBytes(TPages& pages, TRug& rug, int color, QSize client,
                               const QPageSize& paper = DefaultPageSize());

private:
    QSize client_;
    TPaint paint_;
    int textPixels_;
};

// imprimir is 1 only while the order page is being printed, whatever way the print ends.
class TPrintingFlag {
public:
    explicit TPrintingFlag(TPages& pages) : flag_(pages.imprimir) { flag_ = pages.operacion == TPages::kOrder ? 1 : 0; }
    ~TPrintingFlag() { flag_ = 0; }
    TPrintingFlag(const TPrintingFlag&) = delete;
    TPrintingFlag& operator=(const TPrintingFlag&) = delete;

private:
    int& flag_;
};
