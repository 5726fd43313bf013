// The main window's realistic preview and its Export Picture command.
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QThread>
#include <atomic>

#include "app/rug_window.h"
#include "dialogs/floor_dialog.h"
#include "output/picture_export.h"
#include "output/realistic_renderer.h"
#include "platform/file_io.h"
#include "platform/qt/page_size.h"

// Shows a rendered picture of the design in place of the flat drawing, and exports either one to a
// file. While the preview is shown, PaintView calls SchedulePreview, which queues one request to
// previewer_; its Finished signal stores the picture, and paintEvent draws it. Leaving the preview
// cancels the render and gives painting back to TCanvas. Export does not reuse the stored picture:
// ExportBytes draws afresh, on a worker thread for the preview, and CmExportPicture writes the
// file only after the drawing has succeeded.
void TRugWindow::ConnectPreview() {
    connect(previewer_, &TPreviewer::Progress, this, [this](int percent) {
        // A value of 40 is passed on as it is, while 100 becomes -1, the sign that no render runs.
        // Reports arriving after the view has changed are dropped.
        if (PreviewShown()) emit PreviewProgress(percent < 100 ? percent : -1);
    });
    connect(previewer_, &TPreviewer::Finished, this, [this](const QImage& picture) {
        previewPicture_ = picture;
        emit PreviewProgress(-1);
        update();
    });
}

void TRugWindow::CePreview(TCommandEnabler& ce) const { ce.SetCheck(preview); }

void TRugWindow::CmPreview() {
    preview = !preview;
    if (preview) {
        // The colouring view and the magnifier belong to the flat view.
        color = 0;
        zoom = 0;
        Rug->Zoom(0, TPoint(0, 0));
    } else {
        previewer_->Cancel();
        emit PreviewProgress(-1);
    }
    // No render is requested here: with the preview on, the repaint reaches PaintView, which
    // schedules it.
    WindowServices->Invalidate();
}

void TRugWindow::CmPreviewFloor() {
    const TPreviewFloor now = previewer_->Floor();
    const std::optional<TPreviewFloor> f = FloorDialog ? FloorDialog(now) : RunFloorDialog(this, now);
    if (!f || *f == now) return;
    previewer_->SetFloor(*f);
    if (PreviewShown()) SchedulePreview();
}

void TRugWindow::LeavePreview() {
    if (!preview) return;
    // Cleared before the repaint is asked for, so that PaintView draws the flat view.
    preview = false;
    previewer_->Cancel();
    emit PreviewProgress(-1);
    WindowServices->Invalidate();
}

void TRugWindow::SchedulePreview() {
    if (previewPending_) return;
    previewPending_ = true;
    // After the event that asked for it: a resize sends many, and one render is enough.
    QMetaObject::invokeMethod(
        this,
        [this] {
            previewPending_ = false;
            if (!PreviewShown()) return;
            const double ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
            const QSize pixels(std::max(1, qRound(width() * ratio)), std::max(1, qRound(height() * ratio)));
            previewer_->Request(*Rug, pixels, ratio, swatches_);
        },
        Qt::QueuedConnection);
}

void TRugWindow::paintEvent(QPaintEvent* event) {
    if (!PreviewShown()) {
        TCanvas::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect client = rect();
    if (previewPicture_.isNull()) {
        painter.fillRect(client, TRealisticRenderer::Background());
        return;
    }
    const QSizeF logical = previewPicture_.deviceIndependentSize();
    // Compared in logical units, so a 1200 by 900 picture with ratio 1.5 matches an 800 by 600
    // client and is drawn unscaled.
    if (logical == QSizeF(client.size())) {
        painter.drawImage(QPointF(0, 0), previewPicture_);
        return;
    }
    // The picture of another size, until the one of this size arrives: scaled, centred.
    painter.fillRect(client, TRealisticRenderer::Background());
    const QSizeF fitted = logical.scaled(QSizeF(client.size()), Qt::KeepAspectRatio);
    // An 800 by 600 picture in a 1000 by 600 client keeps its size and starts at x = 100, y = 0.
    const QRectF to(QPointF((client.width() - fitted.width()) / 2, (client.height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(to, previewPicture_);
}

std::string TRugWindow::DrawExport(const TExportRequest& r, const TPreviewDesign& design,
                                   const TPreviewControl& control, QByteArray& bytes) {
    // The design view's whole rug, not the window's cut of it: the picture is made to be shown.
    if (!r.preview) return picture::WholeView(design, r.format, r.size, r.paper, 0, bytes, control);
    TRealisticRenderer renderer(design);
    renderer.SetSwatches(r.swatches.get());
    renderer.SetFloor(r.floor);
    return picture::Preview(renderer, r.format, r.size, r.paper, picture::kDefaultDpi, control, bytes);
}

std::string TRugWindow::ExportBytes(const TExportRequest& r, QByteArray& bytes) {
    // The picture is drawn on a thread of its own, from a copy of the design, while the progress
    // dialog keeps the window alive; the dialog shows only for an export that takes a while.
    const TPreviewDesign design(*Rug);
    std::atomic<bool> cancel{false};
    std::atomic<int> percent{0};
    std::string error;
    // The preview is drawn with the library's photos, on the floor it is shown on.
    TExportRequest withPhotos = r;
    withPhotos.swatches = swatches_;
    withPhotos.floor = previewer_->Floor();
    QThread* thread = QThread::create([&] {
        TPreviewControl control;
        control.cancel = &cancel;
        control.progress = [&percent](int64_t done, int64_t total) {
            percent = total > 0 ? static_cast<int>(100 * done / total) : 100;
        };
        error = ExportDrawing(withPhotos, design, control, bytes);
    });
    QProgressDialog progress(QStringLiteral("Drawing the picture..."), QStringLiteral("Cancel"), 0, 100, this);
    progress.setWindowTitle(QStringLiteral("Export Picture"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Escape closes the dialog through its shortcut, which cancels, or, when the key reaches the
    // dialog before the shortcut is live, through a plain reject, which only hides it: both mean
    // the user stopped the export, and nothing may go to the file after either.
    QObject::connect(&progress, &QDialog::rejected, [&cancel] { cancel = true; });
    // The flat view tells no progress: the bar only shows that it works.
    if (!r.preview) progress.setRange(0, 0);
    // The start: the dialog comes up once the minimum duration has passed, however far the
    // drawing has come by then.
    progress.setValue(0);
    thread->start();
    while (!thread->wait(15)) {
        if (r.preview) progress.setValue(std::min(percent.load(), 99));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 15);
        if (progress.wasCanceled()) cancel = true;
    }
    delete thread;
    // A Cancel pressed while the last of the picture was made, after the drawing stopped
    // listening, still holds: nothing goes to the file after it.
    QCoreApplication::processEvents();
    if (cancel || progress.wasCanceled()) return "cancelled";
    return error;
}

void TRugWindow::CmExportPicture() {
    TExportDefaults d;
    d.preview = PreviewShown();
    {
        // Both views show the whole rug with the same margin: the same size fits both.
        const TPreviewDesign design(*Rug);
        d.previewSize = picture::PreviewSize(TRealisticRenderer(design));
        d.flatSize = d.previewSize;
    }
    d.paper = DefaultPageSize();
    d.place = Place();
    const std::optional<TExportRequest> r = ExportDialog ? ExportDialog(d) : RunExportDialog(this, d);
    if (!r) return;
    QByteArray bytes;
    std::string error = ExportBytes(*r, bytes);
    if (error == "cancelled") return;
    const std::string path = r->path.toStdString();
    if (error.empty()) error = file_io::Replace(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!error.empty())
        WindowServices->MessageBox(file_io::Written(error)
                                       ? file_io::Failure(path, error) + "."
                                       : "The picture could not be written to " + path + ": " + error + ".",
                                   "Export Picture", TMsgButtons::Ok, TMsgIcon::Exclamation);
}
