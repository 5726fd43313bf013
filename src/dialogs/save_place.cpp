/*
 * Works out where a file made from a design is first offered, asks the user for a path, writes the
 * pages and reports errors. Folder and name both derive from the one stored path, and the save
 * dialog and the printer's file name are built from that same pair. Printing takes one of two
 * routes by the printer's output format: straight to the device, or through PDF bytes in memory.
 * Errors travel back as text, empty on success.
 */
#include "dialogs/save_place.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QStandardPaths>

#include "output/paper_pages.h"
#include "platform/file_io.h"
#include "platform/printable.h"

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform can name a documents folder that does not exist on disk, so it is used only
    // when it is a real directory.
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

TSavePlace::TSavePlace(const QString& path) : path_(path) {}

QString TSavePlace::Folder() const { return path_.isEmpty() ? DocumentsFolder() : QFileInfo(path_).absolutePath(); }

QString TSavePlace::Name() const {
    if (path_.isEmpty()) return QStringLiteral("Untitled");
    // Only the last ending goes: "A.B.RUG" is the design "A.B".
    return QFileInfo(path_).completeBaseName();
}

QString TSavePlace::Offer(const QString& ending) const { return QDir(Folder()).filePath(Name() + ending); }

void TSavePlace::OfferTo(QPrinter& printer, const QString& ending) const {
    // Naming a PDF file turns the printer into a PDF writer: a printer that was not one goes
    // back to printing, and the dialog shows the name under Print to File.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    printer.setOutputFileName(Offer(ending));
    if (!toFile) printer.setOutputFormat(QPrinter::NativeFormat);
}

QString AskSavePath(QWidget* parent, const QString& title, const TSavePlace& place, const QString& what,
                    const std::vector<TFileKind>& kinds) {
    // The first kind supplies the starting name and suffix below, so an empty list ends here like
    // a cancel.
    if (kinds.empty()) return {};
    QStringList filters;
    for (const TFileKind& k : kinds) filters << k.filter;
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(place.Folder());
    dialog.setDefaultSuffix(kinds.front().suffix);
    dialog.selectFile(place.Name() + what + QLatin1Char('.') + kinds.front().suffix);
    // The dialog changes the ending of the name shown with the kind; a name typed without one
    // takes the kind chosen last.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &kinds](const QString& filter) {
        // The kinds are captured by reference, which holds because the dialog lives and runs only
        // inside this call.
        for (const TFileKind& k : kinds)
            if (k.filter == filter) dialog.setDefaultSuffix(k.suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    QString path = dialog.selectedFiles().front();
    // Only a name with no ending gets one: "rug" with the PDF kind becomes "rug.pdf", while
    // "rug.v2" already has the suffix "v2" and stays.
    if (QFileInfo(path).suffix().isEmpty()) {
        const QString filter = dialog.selectedNameFilter();
        for (const TFileKind& k : kinds)
            if (k.filter == filter) path += QLatin1Char('.') + k.suffix;
    }
    return path;
}

QString PrintPages(QPrinter& printer, const QString& title, const std::function<void(QPagedPaintDevice&)>& draw) {
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        draw(printer);
        return printer.printerState() == QPrinter::Error ? QStringLiteral("Error encountered during print") : QString();
    }
    const QString path = printer.outputFileName();
    const QByteArray bytes =
        PaperPdf(title, printer.pageLayout(), printer.resolution(), [&draw](QPagedPaintDevice& device) {
            draw(device);
            return 1;
        });
    // With no bytes there is nothing to write, so this returns before the file at path is touched.
    if (bytes.isEmpty()) return QStringLiteral("Cannot write %1: the PDF pages cannot be drawn").arg(path);
    const std::string why = file_io::Replace(QFile::encodeName(path).toStdString(), bytes.constData(),
                                             static_cast<std::size_t>(bytes.size()));
    // Asked before the general test, because a reason that Written accepts is worded by Failure
    // instead of as "Cannot write".
    if (file_io::Written(why)) return QString::fromStdString(file_io::Failure(path.toStdString(), why));
    if (!why.empty()) return QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(why));
    return {};
}

void ShowFileError(QWidget* parent, const QString& caption, const QString& error) {
    QMessageBox box(QMessageBox::Warning, caption, QString::fromStdString(Printable(error.toStdString())),
                    QMessageBox::Ok, parent);
    // Plain text stops the box from reading angle brackets in a file name as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
