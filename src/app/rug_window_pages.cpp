// The picture pages of the main window (order, instructions, example) and printing.
#include <QString>

#include "app/commands.h"
#include "app/printing.h"
#include "app/rug_window.h"
#include "model/order_form.h"

void TRugWindow::CmRugOrder() {
    if (operacion == cmd::RugOrder) {
        operacion = 0;
    } else {
        operacion = cmd::RugOrder;
        LoadPicture(QStringLiteral("RUGORDER.BMP"));
    }
    WindowServices->Invalidate();
}

void TRugWindow::CmPlus() {
    if (operacion == cmd::Plus) {
        operacion = 0;
    } else {
        operacion = cmd::Plus;
        LoadPicture(QStringLiteral("20PLUS1.BMP"));
    }
    WindowServices->Invalidate();
}

void TRugWindow::CmInstructions() {
    if (operacion == cmd::Instructions) {
        operacion = 0;
        WindowServices->Invalidate();
        return;
    }
    operacion = cmd::Instructions;
    LoadPicture(QStringLiteral("HLDE1.BMP"));
    WindowServices->Invalidate();
    help = 1;
}

void TRugWindow::CmInstructions(int h) {
    LoadPicture(QStringLiteral("HLDE%1.BMP").arg(h));
    WindowServices->Invalidate();
}

// The order form's text under the picture, written only while the order page is printed.
void TRugWindow::PaintOrderForm(TDC& dc, int w, int h) { TOrderForm::Paint(dc, *Rug, w, h); }

void TRugWindow::CmPrint() {
    if (!Printer) Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const TSize client = WindowServices->ClientSize();
    const TPrinting::TView view{operacion, &imprimir, QSize(client.cx, client.cy),
                                [this](TDC& dc) { Paint(dc, 0, TRect()); }};
    const TPrinting::TResult result = TPrinting::CmPrint(view, *Printer, PrintDialog);
    if (!result.error.isEmpty())
        WindowServices->MessageBox(result.error.toStdString(), "Print Error", TMsgButtons::Ok, TMsgIcon::Exclamation);
}
