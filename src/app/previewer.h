// The realistic preview of the main window, rendered off the GUI thread: each request copies the
// design, renders it on a thread of its own and hands the picture back to the GUI thread; a new
// request cancels the one before, whose picture is then dropped.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "output/rug_floor.h"

class QThread;
class TRug;
class TSwatchSource;

class TPreviewer : public QObject {
    Q_OBJECT
public:
    explicit TPreviewer(QObject* parent = nullptr);
    // Cancels every render and waits for their threads.
    ~TPreviewer() override;

    // Renders rug as it is now into a picture of pixels with the device-pixel ratio, its fabrics
    // drawn with the photos of swatches when given; the picture arrives by Finished.
    void Request(const TRug& rug, QSize pixels, double ratio, std::shared_ptr<const TSwatchSource> swatches = nullptr);
    // The floor of the requests from now on.
    void SetFloor(const TPreviewFloor& floor) { floor_ = floor; }
    const TPreviewFloor& Floor() const { return floor_; }
    // Cancels the latest request; no picture arrives for it.
    void Cancel();
    // A request is being rendered.
    bool Busy() const { return busy_; }
    // Waits until no render runs (tests, and the window's end).
    void WaitForAll();

signals:
    // Percent done of the latest request, 0 to 100.
    void Progress(int percent);
    // The picture of the latest request.
    void Finished(const QImage& picture);

private:
    struct TJob {
        std::atomic<bool> cancel{false};
        std::atomic<int> percent{-1};
    };
    uint64_t generation_ = 0;
    std::shared_ptr<TJob> latest_;
    std::vector<QThread*> threads_;
    bool busy_ = false;
    TPreviewFloor floor_;
};
