// Paragraphs and tables flowed onto numbered pages, as every printout of the program lays them.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "output/paper_table.h"

class QByteArray;
class QPageLayout;
class QPageSize;
class QPagedPaintDevice;
class QPainter;
class QRectF;

// Lines are added top to bottom in points, for a page of the device's width; Print puts them on
// as many pages as they take. Every page has the running header at its top and "Page n of N" at
// its foot, at the same place whatever the content; a page that goes on with a table opens with
// its column titles.
class TPaperPages {
public:
    explicit TPaperPages(double width) : width_(width) {}

    double Width() const { return width_; }
    void Paragraph(const QString& text, int pixels, bool bold = false);
    void Space(double points);
    // The table's rows, laid out already; the table must outlive the pages.
    void Rows(const TPaperTable& table);

    // Lays the lines out on the device, in points from its margins. Returns the number of pages,
    // 0 when the device could not be drawn on.
    int Print(QPagedPaintDevice& device, const QString& header) const;

    // The width of a device's page in points, within its margins.
    static double PageWidth(const QPagedPaintDevice& device);

private:
    struct TLine {
        double height = 0;
        std::function<void(QPainter&, double top)> draw;
        const TPaperTable* table = nullptr;
    };
    std::vector<TLine> lines_;
    double width_;
};

// The page layout of every paper the program makes itself: portrait, half-inch margins.
QPageLayout PaperLayout(const QPageSize& size);
// A PDF in memory of the pages draw puts on it (it answers their number, 0 when nothing could be
// drawn), titled and credited to the program, its fonts written in one order so that the same
// paper is the same bytes in any run; empty when nothing was drawn.
QByteArray PaperPdf(const QString& title, const QPageLayout& layout, int resolution,
                    const std::function<int(QPagedPaintDevice&)>& draw);
