/*
 * Draws the order page through the program's own pages on a window of fixed size, turns it into
 * PDF bytes and replaces the file only once those exist.
 */
#include "cli/order.h"

#include <QDir>

#include "output/printout.h"
#include "platform/file_io.h"
#include "platform/fixed_window.h"
#include "platform/qt/pictures.h"
#include "ui/pages.h"

std::string WriteOrderPdf(TCliDesign& design, const QPageSize& paper, const std::string& path) {
    TFixedWindow window(design.Client());
    // Declared before pages, whose callback writes into it by reference, so that it outlives them.
    // An empty bitmap after the drawing means failure, and this text is the reason returned.
    std::string problem;
    TPages pages(&window, pictures::Loader(QDir::currentPath()),
                 [&problem](const std::string& text) { problem = text; });
    pages.operacion = TPages::kDesign;
    pages.CmRugOrder();
    if (pages.Bitmap.Empty()) return problem;

    // The page is drawn in memory and written whole, as every file is.
    const TSize c = design.Client();
    const QByteArray pdf = TWindowPrintout::PdfBytes(pages, design.Rug(), 0, QSize(c.cx, c.cy), paper);
    if (pdf.isEmpty()) return "cannot write " + path + ": cannot draw the PDF page";
    const std::string why = file_io::Replace(path, pdf.constData(), static_cast<std::size_t>(pdf.size()));
    if (!why.empty()) return file_io::Failure(path, why);
    return {};
}
