/*
 * Renders the realistic picture of a rug on a worker thread and reports progress and the result by
 * signals on the previewer's own thread. Each request cancels the one before it. A cancel flag
 * stops the old render, and a generation number discards messages it had already queued.
 */
#include "app/previewer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <algorithm>

#include "model/rug.h"
#include "output/realistic_renderer.h"

TPreviewer::TPreviewer(QObject* parent) : QObject(parent) {}

TPreviewer::~TPreviewer() {
    // The threads use this object, so each must have ended before it goes. Threads whose end was
    // already handled have left the list and are not deleted twice.
    Cancel();
    for (QThread* t : threads_) {
        t->wait();
        delete t;
    }
}

void TPreviewer::Cancel() {
    if (latest_) latest_->cancel = true;
    latest_.reset();
    // Outdates calls still in the queue: a result that captured generation 1 is dropped once this
    // makes it 2.
    ++generation_;
    busy_ = false;
}

void TPreviewer::WaitForAll() {
    // The threads delete themselves once finished; wait for those still running.
    const std::vector<QThread*> running = threads_;
    for (QThread* t : running) t->wait();
    // Delivers the queued results and thread ends now, without waiting for the message loop.
    QCoreApplication::sendPostedEvents(this);
}

void TPreviewer::Request(const TRug& rug, QSize pixels, double ratio, std::shared_ptr<const TSwatchSource> swatches) {
    Cancel();
    const uint64_t generation = generation_;
    auto job = std::make_shared<TJob>();
    latest_ = job;
    busy_ = true;
    // The copy is taken here, on the GUI thread: the render reads nothing of the window's rug.
    auto design = std::make_shared<const TPreviewDesign>(rug);
    // The job, design and swatches are shared pointers held by the thread, so they outlive a later
    // request; the floor is copied.
    QThread* thread = QThread::create([this, job, design, swatches, pixels, ratio, generation, floor = floor_] {
        TRealisticRenderer renderer(*design);
        renderer.SetSwatches(swatches.get());
        renderer.SetFloor(floor);
        TPreviewControl control;
        control.cancel = &job->cancel;
        control.progress = [this, job, generation](int64_t done, int64_t total) {
            const int percent = total > 0 ? static_cast<int>(100 * done / total) : 100;
            // Posts only when the whole percent changes: 50 and 51 of 400 both give 12, so the
            // second sends nothing.
            if (job->percent.exchange(percent) == percent) return;
            QMetaObject::invokeMethod(
                this,
                [this, generation, percent] {
                    if (generation == generation_) emit Progress(percent);
                },
                Qt::QueuedConnection);
        };
        QImage picture = renderer.RenderImage(pixels, control);
        if (picture.isNull() || job->cancel) return;
        picture.setDevicePixelRatio(ratio);
        QMetaObject::invokeMethod(
            this,
            [this, generation, picture] {
                if (generation != generation_) return;
                // Cleared before the signal, so that a slot which requests another render leaves
                // busy_ set.
                busy_ = false;
                emit Finished(picture);
            },
            Qt::QueuedConnection);
    });
    threads_.push_back(thread);
    connect(thread, &QThread::finished, this, [this, thread] {
        threads_.erase(std::remove(threads_.begin(), threads_.end(), thread), threads_.end());
        thread->deleteLater();
    });
    thread->start(QThread::LowPriority);
}
