// Where a file made from the design is first offered: beside the design's file and named after
// it, so that the plan of one design never replaces another's; a design without a file yet
// offers the user's documents and "Untitled".
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

class TSavePlace {
public:
    // A design that has no file yet.
    TSavePlace() = default;
    // The design of the file at path (a new design when path is empty).
    explicit TSavePlace(const QString& path);

    // The design's file; empty for a new design.
    const QString& Path() const { return path_; }
    // The folder of the design's file, or the user's documents.
    QString Folder() const;
    // The design's file name without its ending, or "Untitled".
    QString Name() const;
    // The folder, then the name followed by ending: "RUG1 plan.pdf", "RUG1.png".
    QString Offer(const QString& ending) const;
    // Offers ending for the printer's Print to File, leaving its printer chosen as it was.
    void OfferTo(QPrinter& printer, const QString& ending) const;

private:
    QString path_;
};

// The user's documents folder, or the home folder when there is none.
QString DocumentsFolder();

// A kind of file a save dialog offers: its filter, "PDF files (*.pdf)", and its ending, "pdf".
struct TFileKind {
    QString filter, suffix;
};

// Runs the save dialog for a file made from the design, what it is (" plan") following the
// design's name: it starts in place's folder with the name of the first kind. Returns the path
// chosen, with the ending of the kind chosen when the name has none; empty when cancelled.
QString AskSavePath(QWidget* parent, const QString& title, const TSavePlace& place, const QString& what,
                    const std::vector<TFileKind>& kinds);

// Draws the pages with draw on the printer the print dialog chose. Print to File draws them in
// memory as a PDF on the printer's paper and writes it whole through the program's one writer,
// so that a failed write leaves the old file as it was. Returns the error, empty when printed.
QString PrintPages(QPrinter& printer, const QString& title, const std::function<void(QPagedPaintDevice&)>& draw);

// Tells the user of a file that could not be written or printed, the text as it is.
void ShowFileError(QWidget* parent, const QString& caption, const QString& error);
