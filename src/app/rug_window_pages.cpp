// The main window's picture pages, which its pages keep, and printing.
#include "app/commands.h"
#include "app/printing.h"
#include "app/rug_window.h"

// A page's view code is the number of the command that opens it, which the enablers check.
static_assert(int(TPages::kOrder) == cmd::RugOrder && int(TPages::kInstructions) == cmd::Instructions &&
              int(TPages::kExample) == cmd::Plus);

void TRugWindow::CmRugOrder() { Pages.CmRugOrder(); }
void TRugWindow::CmPlus() { Pages.CmPlus(); }
void TRugWindow::CmInstructions() { Pages.CmInstructions(); }

void TRugWindow::CmPrint() {
    if (!Printer) {
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Printer->setPageSize(DefaultPageSize());
    }
    const TSize client = WindowServices->ClientSize();
    Place().OfferTo(*Printer, QStringLiteral(".pdf"));
    const TPrinting::TResult result =
        TPrinting::CmPrint(Pages, *Rug, color, QSize(client.cx, client.cy), *Printer, PrintDialog);
    if (!result.error.isEmpty())
        WindowServices->MessageBox(result.error.toStdString(), "Print Error", TMsgButtons::Ok, TMsgIcon::Exclamation);
    else if (!Pages.Printable())
        SetStatus(QStringLiteral("This page does not print: Print prints the design and the rug order form."));
}
