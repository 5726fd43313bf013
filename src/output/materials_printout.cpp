/*
 * Turns the materials into a title, a table and notes queued on pages in reading order, then
 * prints them to a given device or into PDF bytes.
 */
#include "output/materials_printout.h"

#include <QPagedPaintDevice>

#include "output/paper_pages.h"

int PrintMaterials(const TMaterialsPaper& paper, QPagedPaintDevice& device) {
    TPaperPages pages(TPaperPages::PageWidth(device));
    TPaperTable table(paper.columns, 9, pages.Width());
    for (const auto& row : paper.rows) table.AddRow(row);
    // Rows copies each row's height, so the layout must come first; the pages also point at this
    // local table until Print returns.
    table.Layout();
    pages.Paragraph(QStringLiteral("Materials"), 15, true);
    pages.Paragraph(paper.title, 10);
    pages.Space(6);
    pages.Rows(table);
    pages.Space(8);
    for (const QString& note : paper.notes) pages.Paragraph(note, 9);
    return pages.Print(device, QStringLiteral("Materials: %1").arg(paper.title));
}

QByteArray MaterialsPdf(const TMaterialsPaper& paper, const QPageSize& size) {
    return PaperPdf(QStringLiteral("Materials"), PaperLayout(size), 288,
                    [&paper](QPagedPaintDevice& device) { return PrintMaterials(paper, device); });
}
