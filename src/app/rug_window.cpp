#include "app/rug_window.h"

#include <QDir>

#include "app/pictures.h"
#include "app/printing.h"
#include "app/qt_window_services.h"

std::unique_ptr<TWindow> TRugWindow::QtServices(TCanvas& canvas) { return std::make_unique<TQtWindowServices>(canvas); }

TRugWindow::TRugWindow(QWidget* parent, const TServicesFactory& services)
    : TCanvas(parent),
      directorio(QDir::currentPath()),
      WindowServices(services(*this)),
      Rug(std::make_unique<TRug>(WindowServices.get())),
      Files(WindowServices.get(), Rug) {
    // Moves arrive without a button pressed, and the move that leaves the client area arrives
    // as a leave event: together they stand for holding the mouse capture.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    PrintDialog = [this](QPrinter& printer) { return TPrinting::AskDialog(printer, this); };
    LoadPicture(QStringLiteral("WELCOME.BMP"));
}

TRugWindow::~TRugWindow() = default;

bool TRugWindow::CanClose() { return Files.CanClose(); }

void TRugWindow::LoadPicture(const QString& name) {
    Bitmap.reset();
    QString error;
    Bitmap = pictures::Load(name, directorio, error);
    if (error != statusText_) {
        statusText_ = error;
        emit StatusMessage(error);
    }
}

TPoint TRugWindow::PicturePoint(TPoint client, TSize size) {
    if (size.cx <= 0 || size.cy <= 0) return TPoint(-1, -1);
    const double x = static_cast<double>(client.x) * 640.0 / size.cx;
    const double y = static_cast<double>(client.y) * 480.0 / size.cy;
    return TPoint(static_cast<int>(x), static_cast<int>(y));
}

void TRugWindow::Paint(TDC& dc, int, const TRect& rect) {
    const TSize client = WindowServices->ClientSize();
    const int w = client.cx, h = client.cy;
    dc.SelectStockPen(TStockPen::White);
    dc.SelectStockBrush(TStockBrush::White);
    dc.Rectangle(0, 0, w, h);
    switch (operacion) {
        case 0:
            Rug->Paint(&dc, color, rect);
            if (color == 1) Rug->PaintColor(dc, color, rect);
            break;
        case 1:
        case 223:
        case 224:
            if (Bitmap) dc.StretchPicture(*Bitmap, TRect(0, 0, w, h));
            break;
        case 204:
            if (Bitmap) dc.StretchPicture(*Bitmap, TRect(0, 0, w, h));
            if (imprimir == 1) PaintOrderForm(dc, w, h);
            break;
        default:
            break;
    }
}

void TRugWindow::PaintView(TDC& dc) {
    Paint(dc, 0, TRect());
    // A full repaint wipes the outline off the canvas; while the pointer is over the window it
    // belongs there, so it is put back, at the size the new view gives it.
    if (outlineOn_) {
        outlineOn_ = false;
        if (zoom == 1) {
            dc.SetRop(TRop::Invert);
            dc.SelectStockBrush(TStockBrush::Hollow);
            Fant = OutlineSize();
            DrawOutline(dc);
            outlineOn_ = true;
            dc.SetRop(TRop::CopyPen);
        }
    }
}
