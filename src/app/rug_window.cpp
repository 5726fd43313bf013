#include "app/rug_window.h"

#include <QDir>

#include "app/printing.h"
#include "app/qt_window_services.h"
#include "dialogs/display_units.h"
#include "output/fabric_swatches.h"
#include "platform/printable.h"
#include "platform/qt/pictures.h"

std::unique_ptr<TWindow> TRugWindow::QtServices(TCanvas& canvas) { return std::make_unique<TQtWindowServices>(canvas); }

// The pictures are looked up first in the directory the program was started in, whatever the
// current directory is later.
TRugWindow::TRugWindow(QWidget* parent, const TServicesFactory& services)
    : TCanvas(parent),
      WindowServices(services(*this)),
      Rug(std::make_unique<TRug>()),
      Files(WindowServices.get(), Rug),
      Pages(WindowServices.get(), pictures::Loader(QDir::currentPath()),
            [this](const std::string& problem) { SetStatus(QString::fromStdString(problem)); }),
      previewer_(new TPreviewer(this)) {
    // Moves arrive without a button pressed, and the move that leaves the client area arrives
    // as a leave event: together they stand for holding the mouse capture.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Rug->ClientSize(WindowServices->ClientSize());
    PrintDialog = [this](QPrinter& printer) { return TPrinting::AskDialog(printer, this); };
    Pages.LoadWelcome();
    if (const std::string refused = Fabrics.Load(); !refused.empty()) SetStatus(QString::fromStdString(refused));
    FabricsChanged();
    ConnectPreview();
}

TRugWindow::~TRugWindow() = default;

void TRugWindow::FabricsChanged() {
    swatches_ = std::make_shared<const TLibrarySwatches>(Fabrics.Library(), Fabrics.Path());
}

void TRugWindow::WarnShelf() {
    const std::string told = shelfWatch_.Check(DesignAgainstShelf(Rug->Value(), Rug->View(), Fabrics.Library()),
                                               DisplayUnits() == text_format::TUnits::Centimetres);
    if (!told.empty()) WindowServices->MessageBox(told, "Fabrics", TMsgButtons::Ok, TMsgIcon::Exclamation);
}

bool TRugWindow::CanClose() { return Files.CanClose(); }

bool TRugWindow::OpenChosen(const std::string& path) {
    const bool opened = Files.OpenChosen(path);
    emit StateChanged();
    return opened;
}

bool TRugWindow::Restore(const std::vector<uint8_t>& design, bool hasName, const std::string& name) {
    const bool restored = Files.Restore(design, hasName, name);
    if (restored) Pages.ShowDesign();
    emit StateChanged();
    return restored;
}

void TRugWindow::SetStatus(const QString& problem) {
    const QString text = QString::fromStdString(Printable(problem.toStdString()));
    if (text == statusText_) return;
    statusText_ = text;
    emit StatusMessage(text);
}

void TRugWindow::Paint(TDC& dc, int, const TRect&) { Pages.Paint(dc, *Rug, color); }

void TRugWindow::PaintView(TDC& dc) {
    // Every repaint follows a resize: the design is told the client size it is laid out in, also
    // while the preview hides it.
    Rug->ClientSize(WindowServices->ClientSize());
    if (PreviewShown()) {
        // The client area shows the preview's picture; the design may have changed, so it is
        // drawn again.
        SchedulePreview();
        return;
    }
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
