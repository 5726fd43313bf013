// The printed order page written by plexaro-cli: the order picture with the design's order form
// under it, on one PDF page, as the program's Print makes it.
#pragma once

#include <QPageSize>
#include <string>

#include "cli/design.h"

// Writes the page, on paper of the given size, into path; the file appears only when the page
// is complete. Returns the error, empty on success. Needs a QGuiApplication.
[[nodiscard]] std::string WriteOrderPdf(TCliDesign& design, const QPageSize& paper, const std::string& path);
