// Pictures of the design view written by plexaro-cli: PNG, SVG or PDF.
#pragma once

#include <QPageSize>
#include <string>

#include "cli/design.h"

enum class TPictureKind { None, Png, Svg, Pdf };

// The kind of picture a file name asks for by its extension, either case.
TPictureKind PictureKind(const std::string& path);

// Draws the design view through the Qt surface into path, as the kind asks; a PDF has one page
// of the given paper. The picture is drawn in memory, then the file is written whole: it
// appears only when every byte is written; otherwise the old file, if any, is untouched.
// Returns the error, empty on success. Needs a QGuiApplication.
std::string WritePicture(TCliDesign& design, TPictureKind kind, const QPageSize& paper, const std::string& path);
