// The main window: owns the design and the pages, holds the colouring and magnifier state,
// answers the commands and the mouse, and paints the current view.
#pragma once

#include <QImage>
#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/canvas.h"
#include "app/previewer.h"
#include "dialogs/export_dialog.h"
#include "dialogs/plan_dialog.h"
#include "dialogs/save_place.h"
#include "model/rug.h"
#include "model/shelf_check.h"
#include "output/fabric_shelf.h"
#include "platform/types.h"
#include "platform/window.h"
#include "ui/file_commands.h"
#include "ui/pages.h"

class QPrinter;
class TSwatchSource;

// The enabled and checked state of one command, as its enabler leaves it, and the menu text of
// a command whose text follows the design (empty: the text stays).
struct TCommandEnabler {
    bool enabled = true;
    bool checked = false;
    QString text;
    void Enable(bool e) { enabled = e; }
    void SetCheck(bool c) { checked = c; }
    void SetText(const QString& t) { text = t; }
};

class TRugWindow : public TCanvas {
    Q_OBJECT
public:
    // Makes the window services for the window's canvas; tests give their own.
    using TServicesFactory = std::function<std::unique_ptr<TWindow>(TCanvas&)>;
    static std::unique_ptr<TWindow> QtServices(TCanvas& canvas);

    explicit TRugWindow(QWidget* parent = nullptr, const TServicesFactory& services = QtServices);
    ~TRugWindow() override;

    // The command table: runs command id (nothing for an unknown number) and reports the new
    // state of the commands.
    void Command(int id);
    TCommandEnabler State(int id) const;
    bool CanClose();
    // Opens a file chosen outside the Open dialog (dropped, recent, given at start), asking
    // about the unsaved design first as Open does; true when it became the design.
    bool OpenChosen(const std::string& path);
    // Shows the design of a design file's bytes as a changed design, in the design view, under
    // name when hasName; true when it was read.
    bool Restore(const std::vector<uint8_t>& design, bool hasName, const std::string& name);

    // The last line for the status bar: what went wrong when a picture was read, or what the
    // product, shape and size command had to say.
    const QString& StatusText() const { return statusText_; }

    // Mouse, in client pixels.
    void EvLButtonDown(unsigned int ui, TPoint point);
    void EvRButtonDown(unsigned int ui, TPoint point);
    void EvMouseMove(unsigned int ui, TPoint point);
    void Paint(TDC& dc, int erase, const TRect& rect);

    // The colouring and magnifier state; the view shown is kept by Pages.
    int color = 0;                            // 1: the design view shows the colouring panel
    int fantasma = 0;                         // 1 while the pointer is in the client area
    int zoom = 0;                             // magnifier: 0 off, 1 armed, 2 magnified
    TPoint P1{0, 0};                          // top-left corner of the outline last drawn
    TPoint Fant{0, 0};                        // width and height of the magnifier outline
    std::unique_ptr<TWindow> WindowServices;  // declared before the design, which uses them
    std::unique_ptr<TRug> Rug;                // the design, never null
    TFileCommands Files;                      // IsDirty, IsNewFile, canclose and the file name
    TPages Pages;                             // the view shown, the page commands and their pictures
    TFabricShelf Fabrics;                     // the fabric library in use and its file
    std::unique_ptr<QPrinter> Printer;        // made at the first print and kept for the next ones
    // The print dialog; answers false when cancelled. Tests put a printer to a file in its place.
    std::function<bool(QPrinter&)> PrintDialog;
    // The export dialog with its file dialog; answers nothing when cancelled. Tests answer it.
    std::function<std::optional<TExportRequest>(const TExportDefaults&)> ExportDialog;
    // The Preview Floor dialog; answers nothing when cancelled. Tests answer it.
    std::function<std::optional<TPreviewFloor>(const TPreviewFloor&)> FloorDialog;
    // Draws an export's picture into bytes on the export's own thread, telling control how far
    // it has come; the error, empty on success. Tests hold it back to press Cancel at the end.
    using TExportDrawing =
        std::function<std::string(const TExportRequest&, const TPreviewDesign&, const TPreviewControl&, QByteArray&)>;
    TExportDrawing ExportDrawing = &TRugWindow::DrawExport;
    static std::string DrawExport(const TExportRequest& request, const TPreviewDesign& design,
                                  const TPreviewControl& control, QByteArray& bytes);

    // The realistic preview: chosen, and shown in the client area while the design view is.
    bool preview = false;
    bool PreviewShown() const { return preview && Pages.operacion == TPages::kDesign; }
    // The latest preview picture, and the renders behind it.
    const QImage& PreviewPicture() const { return previewPicture_; }
    TPreviewer& Previewer() { return *previewer_; }
    // Where the files made from the design are first offered: beside its file, after its name.
    TSavePlace Place() const;

signals:
    // A command or a click may have changed what the commands show.
    void StateChanged();
    // A line for the status bar; empty clears it.
    void StatusMessage(const QString& text);
    // What the colouring panel says of the strand under the pointer; empty when it is over none.
    void PanelHint(const QString& text);
    // How far the preview's render has come, 0 to 100; -1 when no render runs.
    void PreviewProgress(int percent);

protected:
    void PaintView(TDC& dc) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Command handlers.
    void CmFileNew();
    void CmFileOpen();
    void CmFileSave();
    void CmFileSaveAs();
    void CmPrint();
    void CmRugOrder();
    void CmAbout();
    void CmColor();
    void CmZoom();
    void CmRemix();
    void CmFormat();
    void CmProgramer();
    void CmLicense();
    void CmInstructions();
    void CmPlus();
    void CmExit();
    void CmMaterials();
    void CmPreview();
    void CmExportPicture();
    void CmPreviewFloor();
    void CmBraidingPlan();
    void CmFabrics();
    void CmUndo();
    void CmRedo();

    // Enablers.
    void CeRugOrder(TCommandEnabler& ce) const;
    void CeColor(TCommandEnabler& ce) const;
    void CeZoom(TCommandEnabler& ce) const;
    void CeRemix(TCommandEnabler& ce) const;
    void CeInstructions(TCommandEnabler& ce) const;
    void CePlus(TCommandEnabler& ce) const;
    void CeUndo(TCommandEnabler& ce) const;
    void CeRedo(TCommandEnabler& ce) const;
    void CePreview(TCommandEnabler& ce) const;

    // Back to the flat view from the preview, for the colouring view and the magnifier.
    void LeavePreview();
    void ConnectPreview();
    // A new preview picture of the design at the client's size, once the current event is done.
    void SchedulePreview();
    // The picture of an export, drawn in memory; the error, empty on success.
    std::string ExportBytes(const TExportRequest& request, QByteArray& bytes);

    struct TCommandEntry {
        int id;
        void (TRugWindow::*handler)();
        void (TRugWindow::*enabler)(TCommandEnabler&) const;
    };
    static const TCommandEntry* FindCommand(int id);

    // The magnifier outline: moved to P (the one on the canvas is erased first), or erased.
    void Fantasma(TPoint P);
    void Fantasma();
    void DrawOutline(TDC& dc) const;
    // The outline's width and height for the current client size and scale.
    TPoint OutlineSize() const;

    // Runs change, and records what it did to the design as the step named step; returns whether
    // the design changed.
    bool Edit(const std::string& step, const std::function<void()>& change);

    // Tells the panel's hint for the pointer at point, when it changed.
    void ShowHint(TPoint point);
    // Puts text on the status bar, when it is not there already.
    void SetStatus(const QString& text);

    // The library's photos are read again after the library has changed.
    void FabricsChanged();
    // Tells, once, of the fabrics whose need the design's last change took past what is on hand.
    void WarnShelf();

    QString statusText_;
    std::shared_ptr<const TSwatchSource> swatches_;  // the photos of the library in use
    TShelfWatch shelfWatch_;
    QString hint_;
    bool outlineOn_ = false;  // the magnifier outline is on the canvas now, at P1 with size Fant
    TPreviewer* previewer_;
    QImage previewPicture_;
    bool previewPending_ = false;
    // The braiding plan's ticks, kept between its openings.
    TPlanTicks planTicks_;
};
