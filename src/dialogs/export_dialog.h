// The Export Picture dialog: which view, which kind of file, its size in pixels or its paper,
// then the file's name.
#pragma once

#include <QPageSize>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "dialogs/save_place.h"
#include "output/picture_export.h"

class QWidget;
class TSwatchSource;

// What the dialog starts from: the view shown, and the default size of each view's picture.
struct TExportDefaults {
    bool preview = false;  // the preview is shown: it is the view offered first
    QSize flatSize{1600, 1200};
    QSize previewSize{1600, 1000};
    QPageSize paper;   // the locale's paper
    TSavePlace place;  // where the file is first offered
};

// What the user asked for.
struct TExportRequest {
    bool preview = false;  // the realistic preview, else the flat design view
    TPictureFormat format = TPictureFormat::Png;
    QSize size{1600, 1200};  // of a PNG or SVG
    QPageSize paper;         // of a PDF
    QString path;
    // The photos the preview draws the library's fabrics with; none from the dialog itself.
    std::shared_ptr<const TSwatchSource> swatches;
    TPreviewFloor floor;  // what the preview lies on: the one the window shows it on
};

// Runs the dialog, then the file dialog; nothing when either is cancelled.
std::optional<TExportRequest> RunExportDialog(QWidget* parent, const TExportDefaults& defaults);
