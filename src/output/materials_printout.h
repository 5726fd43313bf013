// The printed materials: the design's data, the table of what each colour takes and the total,
// and the notes under it (the assumptions, the rule of thumb).
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QStringList>
#include <vector>

#include "output/paper_table.h"

class QPagedPaintDevice;

// What the dialog shows, as text: the printout lays it out and does not work anything out.
struct TMaterialsPaper {
    QString title;  // the design's data in one line
    std::vector<TPaperColumn> columns;
    std::vector<std::vector<TPaperCell>> rows;
    QStringList notes;  // paragraphs under the table; a note's lines break where it has "\n"
};

// Lays the materials out on the device's pages, as many as they take, each numbered; the
// device's page size and margins are kept. Returns the number of pages, 0 when the device could
// not be drawn on.
int PrintMaterials(const TMaterialsPaper& paper, QPagedPaintDevice& device);

// The materials as the bytes of a PDF on paper with half-inch margins; empty when it cannot be
// drawn.
QByteArray MaterialsPdf(const TMaterialsPaper& paper, const QPageSize& size);
