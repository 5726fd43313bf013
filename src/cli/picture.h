// Pictures of the design written by plexaro-cli: the design view and the realistic preview, as
// PNG, SVG or PDF, drawn by the program's one picture writer.
#pragma once

#include <QPageSize>
#include <optional>
#include <string>

#include "cli/design.h"
#include "output/picture_export.h"

class TSwatchSource;

// Draws the design view through the Qt surface into path, one to one, in the format given; a
// PDF has one page of the given paper. The picture is drawn in memory, then the file is written
// whole: it appears only when every byte is written; otherwise the old file, if any, is
// untouched. Returns the error, empty on success. Needs a QGuiApplication.
// dpi, when above 0, is the PDF's resolution; otherwise the writer's own.
[[nodiscard]] std::string WritePicture(TCliDesign& design, TPictureFormat format, const QPageSize& paper,
                                       const std::string& path, int dpi = 0);

// The whole rug of the design view into path, written whole the same way: a PNG or SVG of size,
// the rug fitted and centred with the preview's margin.
[[nodiscard]] std::string WriteWhole(TCliDesign& design, TPictureFormat format, TSize size, const std::string& path);

// The realistic preview of the design into path, written whole the same way: a PNG or SVG of
// size (unset: 1600 pixels on the longer side, the design's proportions), or a PDF page of paper
// with the design fitted in a margin, drawn at dpi (unset: 300), on floor. The fabrics swatches
// has photos of are drawn with them.
[[nodiscard]] std::string WriteRealistic(TCliDesign& design, TPictureFormat format, const QPageSize& paper,
                                         const std::optional<TSize>& size, const std::optional<int>& dpi,
                                         const std::string& path, const TSwatchSource* swatches = nullptr,
                                         const TPreviewFloor& floor = {});
