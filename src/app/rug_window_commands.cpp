// The main window's command table, its enablers and the commands that change the view.
#include <QApplication>
#include <algorithm>
#include <vector>

#include "app/commands.h"
#include "app/rug_window.h"
#include "dialogs/fabrics_dialog.h"
#include "dialogs/format_command.h"
#include "dialogs/info_dialogs.h"
#include "dialogs/materials_dialog.h"
#include "dialogs/plan_dialog.h"
#include "ui/rug_warnings.h"

const TRugWindow::TCommandEntry* TRugWindow::FindCommand(int id) {
    static const TCommandEntry table[] = {
        {cmd::FileNew, &TRugWindow::CmFileNew, nullptr},
        {cmd::FileOpen, &TRugWindow::CmFileOpen, nullptr},
        {cmd::FileSave, &TRugWindow::CmFileSave, nullptr},
        {cmd::FileSaveAs, &TRugWindow::CmFileSaveAs, nullptr},
        {cmd::Print, &TRugWindow::CmPrint, nullptr},
        {cmd::RugOrder, &TRugWindow::CmRugOrder, &TRugWindow::CeRugOrder},
        {cmd::About, &TRugWindow::CmAbout, nullptr},
        {cmd::Color, &TRugWindow::CmColor, &TRugWindow::CeColor},
        {cmd::Zoom, &TRugWindow::CmZoom, &TRugWindow::CeZoom},
        {cmd::Remix, &TRugWindow::CmRemix, &TRugWindow::CeRemix},
        {cmd::Format, &TRugWindow::CmFormat, nullptr},
        {cmd::Programer, &TRugWindow::CmProgramer, nullptr},
        {cmd::License, &TRugWindow::CmLicense, nullptr},
        {cmd::Instructions, &TRugWindow::CmInstructions, &TRugWindow::CeInstructions},
        {cmd::Plus, &TRugWindow::CmPlus, &TRugWindow::CePlus},
        {cmd::Exit, &TRugWindow::CmExit, nullptr},
        {cmd::Materials, &TRugWindow::CmMaterials, nullptr},
        {cmd::Preview, &TRugWindow::CmPreview, &TRugWindow::CePreview},
        {cmd::ExportPicture, &TRugWindow::CmExportPicture, nullptr},
        {cmd::PreviewFloor, &TRugWindow::CmPreviewFloor, nullptr},
        {cmd::BraidingPlan, &TRugWindow::CmBraidingPlan, nullptr},
        {cmd::Fabrics, &TRugWindow::CmFabrics, nullptr},
        {cmd::EditUndo, &TRugWindow::CmUndo, &TRugWindow::CeUndo},
        {cmd::EditRedo, &TRugWindow::CmRedo, &TRugWindow::CeRedo},
    };
    for (const auto& e : table)
        if (e.id == id) return &e;
    return nullptr;
}

// The frame offers only enabled commands; the table itself runs whatever it is asked.
void TRugWindow::Command(int id) {
    const TCommandEntry* e = FindCommand(id);
    if (!e) return;
    (this->*e->handler)();
    // Sent after the handler, so State already sees its result; it is sent even when a dialog was
    // cancelled.
    emit StateChanged();
}

TCommandEnabler TRugWindow::State(int id) const {
    TCommandEnabler ce;
    const TCommandEntry* e = FindCommand(id);
    if (!e) {
        ce.Enable(false);
        return ce;
    }
    // Without an enabler the defaults stand: enabled, unchecked, and an empty text that leaves the
    // menu's own text alone.
    if (e->enabler) (this->*e->enabler)(ce);
    return ce;
}

void TRugWindow::CeRugOrder(TCommandEnabler& ce) const { ce.SetCheck(Pages.operacion == TPages::kOrder); }
void TRugWindow::CeColor(TCommandEnabler& ce) const { ce.SetCheck(color == 1); }
void TRugWindow::CeZoom(TCommandEnabler& ce) const { ce.SetCheck(zoom != 0); }
void TRugWindow::CeRemix(TCommandEnabler& ce) const { ce.Enable(Rug->Value().Rug.coloring == 1); }
void TRugWindow::CeInstructions(TCommandEnabler& ce) const { ce.SetCheck(Pages.operacion == TPages::kInstructions); }
void TRugWindow::CePlus(TCommandEnabler& ce) const { ce.SetCheck(Pages.operacion == TPages::kExample); }

void TRugWindow::CeUndo(TCommandEnabler& ce) const {
    ce.Enable(Files.History.CanUndo());
    ce.SetText(QString::fromStdString(Files.History.UndoText()));
}
void TRugWindow::CeRedo(TCommandEnabler& ce) const {
    ce.Enable(Files.History.CanRedo());
    ce.SetText(QString::fromStdString(Files.History.RedoText()));
}

void TRugWindow::CmFileNew() { Files.CmFileNew(); }
void TRugWindow::CmFileOpen() { Files.CmFileOpen(); }
void TRugWindow::CmFileSave() { Files.CmFileSave(); }
void TRugWindow::CmFileSaveAs() { Files.CmFileSaveAs(); }

void TRugWindow::CmColor() {
    LeavePreview();
    color = color == 0 ? 1 : 0;
    Rug->PrimerMulti(0);
    WindowServices->Invalidate();
}

void TRugWindow::CmZoom() {
    LeavePreview();
    // Both 1 (armed) and 2 (magnified) go back to 0. The step from 1 to 2 is made by the left
    // click in EvLButtonDown.
    zoom = zoom == 0 ? 1 : 0;
    if (zoom == 0) {
        Rug->Zoom(0, TPoint(0, 0));
        // Arming needs no repaint, since the outline is drawn on the next pointer move. Turning
        // off does: it restores the normal scale and wipes an outline still on the canvas, after
        // which PaintView clears outlineOn_.
        WindowServices->Invalidate();
    }
}

void TRugWindow::CmRemix() {
    // A design too large for the table is refused and left as it was, with a warning. The table
    // is stored with the design, so a new spread is a change to save.
    // Redo of a mix puts its table back; it does not draw again.
    bool done = true;
    if (Edit("Color Mixer", [&] { done = Rug->Remix(); })) Files.IsDirty = 1;
    if (!done) rug_warnings::AvisoRugGrande(*WindowServices);
    WindowServices->Invalidate();
}

void TRugWindow::CmFormat() {
    std::string status;
    bool confirmed = false;
    // An OK that leaves the design as it was is no edit: no undo step, and no unsaved change
    // that Undo could not take back.
    if (Edit("Product, Shape and Size", [&] { confirmed = RunFormatCommand(this, *Rug, *WindowServices, status); }))
        Files.IsDirty = 1;
    if (confirmed) WindowServices->Invalidate();
    if (!status.empty()) SetStatus(QString::fromStdString(status));
    if (confirmed) WarnShelf();
}

void TRugWindow::CmUndo() { Files.CmUndo(); }
void TRugWindow::CmRedo() { Files.CmRedo(); }

bool TRugWindow::Edit(const std::string& step, const std::function<void()>& change) {
    // Must be taken before change runs, as the old value cannot be had from Rug afterwards.
    TDesign before = Rug->Value();
    change();
    return Files.Record(step, std::move(before));
}

void TRugWindow::CmAbout() { RunAboutDialog(this); }
void TRugWindow::CmProgramer() { RunProgramerDialog(this); }
void TRugWindow::CmLicense() { RunLicenseDialog(this); }

// The top-level window is closed, not just this canvas inside it.
void TRugWindow::CmExit() { window()->close(); }

void TRugWindow::CmMaterials() { RunMaterialsDialog(this, *Rug, Place(), &Fabrics.Library()); }
void TRugWindow::CmBraidingPlan() { RunPlanDialog(this, *Rug, Place(), planTicks_, &Fabrics.Library()); }

TSavePlace TRugWindow::Place() const {
    return Files.IsNewFile ? TSavePlace() : TSavePlace(QString::fromStdString(Files.fileName));
}

// The panel names the strands by their fabrics, which the dialog may have changed.
void TRugWindow::CmFabrics() {
    RunFabricsDialog(this, Fabrics);
    FabricsChanged();
    WindowServices->Invalidate();
}
