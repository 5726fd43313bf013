// The main window's realistic preview and its Export Picture command.
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QThread>
#include <atomic>

#include "app/rug_window.h"
#include "platform/file_io.h"
#include "platform/qt/page_size.h"
#include "output/picture_export.h"
#include "output/realistic_renderer.h"

void TRugWindow::ConnectPreview() {
    connect(previewer_, &TPreviewer::Progress, this, [this](int percent) {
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
    WindowServices->Invalidate();
}

void TRugWindow::LeavePreview() {
    if (!preview) return;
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
            previewer_->Request(*Rug, pixels, ratio);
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
    if (logical == QSizeF(client.size())) {
        painter.drawImage(QPointF(0, 0), previewPicture_);
        return;
    }
    // The picture of another size, until the one of this size arrives: scaled, centred.
    painter.fillRect(client, TRealisticRenderer::Background());
    const QSizeF fitted = logical.scaled(QSizeF(client.size()), Qt::KeepAspectRatio);
    const QRectF to(QPointF((client.width() - fitted.width()) / 2, (client.height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(to, previewPicture_);
}

std::string TRugWindow::ExportBytes(const TExportRequest& r, QByteArray& bytes) {
    if (!r.preview) {
        // The design view as it is drawn for this client area, without the colouring panel.
        return picture::View(
            [this](TDC& dc) {
                const TSize c = ClientSize();
                dc.SelectStockPen(TStockPen::White);
                dc.SelectStockBrush(TStockBrush::White);
                dc.Rectangle(0, 0, c.cx, c.cy);
                Rug->Paint(&dc, 0, TRect());
            },
            ClientSize(), r.format, r.size, r.paper, 0, bytes);
    }
    // The preview is drawn on a thread of its own while the progress dialog keeps the window
    // alive; the dialog shows only for an export that takes a while.
    const TPreviewDesign design(*Rug);
    std::atomic<bool> cancel{false};
    std::atomic<int> percent{0};
    std::string error;
    QThread* thread = QThread::create([&] {
        const TRealisticRenderer renderer(design);
        TPreviewControl control;
        control.cancel = &cancel;
        control.progress = [&percent](int64_t done, int64_t total) {
            percent = total > 0 ? static_cast<int>(100 * done / total) : 100;
        };
        error = picture::Preview(renderer, r.format, r.size, r.paper, picture::kDefaultDpi, control, bytes);
    });
    QProgressDialog progress(QStringLiteral("Drawing the picture..."), QStringLiteral("Cancel"), 0, 100, this);
    progress.setWindowTitle(QStringLiteral("Export Picture"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    thread->start();
    while (!thread->wait(15)) {
        progress.setValue(std::min(percent.load(), 99));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 15);
        if (progress.wasCanceled()) cancel = true;
    }
    delete thread;
    return error;
}

void TRugWindow::CmExportPicture() {
    TExportDefaults d;
    d.preview = PreviewShown();
    d.flatSize = picture::Fitted(std::max(1, width()), std::max(1, height()));
    {
        const TPreviewDesign design(*Rug);
        d.previewSize = picture::PreviewSize(TRealisticRenderer(design));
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
        WindowServices->MessageBox("The picture could not be written to " + path + ": " + error + ".",
                                   "Export Picture", TMsgButtons::Ok, TMsgIcon::Exclamation);
}
