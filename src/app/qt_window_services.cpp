#include "app/qt_window_services.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

#include "dialogs/save_place.h"
#include "dialogs/tweed_dialog.h"
#include "platform/printable.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TMsgResult TQtWindowServices::MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons,
                                         TMsgIcon icon) {
    QMessageBox::StandardButtons qbuttons = QMessageBox::Ok;
    if (buttons == TMsgButtons::YesNoCancel) qbuttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (buttons == TMsgButtons::YesNo) qbuttons = QMessageBox::Yes | QMessageBox::No;
    // A file name in a message is shown as it is spelt, never as markup, and its control
    // characters escaped.
    QMessageBox box(icon == TMsgIcon::Question ? QMessageBox::Question : QMessageBox::Warning, Q(Printable(caption)),
                    Q(Printable(text)), qbuttons, DialogParent());
    box.setTextFormat(Qt::PlainText);
    // A Yes/No question is one of replacing something: Enter keeps it, as Esc does.
    if (buttons == TMsgButtons::YesNo) box.setDefaultButton(QMessageBox::No);
    switch (box.exec()) {
        case QMessageBox::Yes: return TMsgResult::Yes;
        case QMessageBox::No: return TMsgResult::No;
        case QMessageBox::Ok: return TMsgResult::Ok;
        default:
            if (buttons == TMsgButtons::YesNo) return TMsgResult::No;
            return buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
    }
}

bool TQtWindowServices::InputDialog(const std::string& caption, const std::string& prompt, std::string& text,
                                    int maxLength) {
    QDialog dialog(DialogParent());
    dialog.setWindowTitle(Q(caption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(Q(prompt), &dialog);
    auto* edit = new QLineEdit(&dialog);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    edit->setText(Q(text));
    edit->selectAll();
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    text = edit->text().toStdString();
    return true;
}

bool TQtWindowServices::ColorDialog(TColor& colour, std::array<TColor, 16>& custom) {
    for (int i = 0; i < 16; ++i) {
        const TColor& c = custom[static_cast<size_t>(i)];
        QColorDialog::setCustomColor(i, QColor(c.r, c.g, c.b));
    }
    QColorDialog dialog(QColor(colour.r, colour.g, colour.b), DialogParent());
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The user may edit the custom colours and then cancel: the table follows the dialog either way.
    for (int i = 0; i < 16; ++i) {
        const QColor c = QColorDialog::customColor(i);
        custom[static_cast<size_t>(i)] = TColor(c.red(), c.green(), c.blue());
    }
    if (!ok) return false;
    const QColor chosen = dialog.selectedColor();
    colour = TColor(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

bool TQtWindowServices::TweedDialog(signed char& kind) { return RunTweedDialog(DialogParent(), kind); }

bool TQtWindowServices::FileDialog(bool save, std::string& path) {
    QFileDialog dialog(DialogParent());
    dialog.setNameFilter(QStringLiteral("Rug Files (*.RUG *.rug)"));
    dialog.setDefaultSuffix(QStringLiteral("RUG"));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The program asks its own questions: whether to overwrite the design's own file, and
        // whether to replace another one.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // The design's folder with its name chosen, or, for a design without a file, the user's
    // documents; never the folder the program happens to run in.
    if (path.empty()) {
        dialog.setDirectory(DocumentsFolder());
    } else {
        const QFileInfo file(Q(path));
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return false;
    path = files.first().toStdString();
    return true;
}

int TQtWindowServices::PopupMenu(const std::vector<std::string>& items, TPoint at) {
    QMenu menu(&canvas_);
    for (size_t i = 0; i < items.size(); ++i) menu.addAction(Q(items[i]))->setData(static_cast<int>(i));
    const QAction* chosen = menu.exec(canvas_.mapToGlobal(QPoint(at.x, at.y)));
    return chosen ? chosen->data().toInt() : -1;
}
