/*
 * Shows the shelf's fabric library as a table with a picture panel beside it, and carries out
 * adding, editing, removing, importing and exporting. The table is only a view: Fill rebuilds it
 * from the shelf, and a row number doubles as the index into the library's fabrics. A change is
 * made on a copy of the library, which Keep offers to the shelf before Fill runs again, so the
 * rows show what the shelf holds. While the shelf refuses its file, the buttons that change or
 * export are disabled.
 */
#include "dialogs/fabrics_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/display_units.h"
#include "dialogs/fabric_editor.h"
#include "output/fabric_file.h"
#include "output/fabric_shelf.h"
#include "platform/file_io.h"
#include "platform/printable.h"

namespace {

constexpr int kSwatchSide = 120;
const char* const kColumns[] = {"Name", "Color", "On hand", "Weight", "Width"};

// Zero or less reads as "-", a figure not given. Others get two decimals, so 9.144 with "m"
// becomes "9.14 m" and 0.004 still shows as "0.00 m".
QString Figure(double v, const char* unit) {
    return v > 0 ? QStringLiteral("%1 %2").arg(QString::number(v, 'f', 2), QString::fromUtf8(unit))
                 : QStringLiteral("-");
}

}  // namespace

QPixmap FabricPicture(const TFabric& fabric, const std::string& libraryPath, int side) {
    const QImage photo =
        fabric.swatch.empty() ? QImage() : QImage(QString::fromStdString(SwatchPath(libraryPath, fabric)));
    // A photo that is missing or cannot be decoded loads as a null image and falls through to the
    // drawn colours. A good one is scaled to cover the square and cut from its top left: 400 by
    // 200 at side 120 becomes 240 by 120, of which the left 120 columns stay.
    if (!photo.isNull())
        return QPixmap::fromImage(
            photo.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation).copy(0, 0, side, side));
    const TFabricIdentity id = fabric.identity.Normal();
    QPixmap p(side, side);
    p.fill(QColor(id.colour.r, id.colour.g, id.colour.b));
    QPainter painter(&p);
    if (id.kind != 0) {
        // The second colour in stripes, as the panel shows a patterned strand.
        painter.setPen(QPen(QColor(id.second.r, id.second.g, id.second.b), std::max(1, side / 16)));
        // Each stripe rises from the bottom edge to the top, side pixels to the right. Starting at
        // -side covers the upper left half too. At side 120 the stripes are 20 apart and 7 wide;
        // at 16 the lower limits hold, 3 apart and 1 wide.
        for (int x = -side; x < side; x += std::max(3, side / 6)) painter.drawLine(x, side, x + side, 0);
    }
    // This also replaces the wide stripe pen. A one pixel outline extends one past the given size,
    // so side - 1 keeps the right and bottom edges inside the picture.
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, side - 1, side - 1);
    return p;
}

TFabricsDialog::TFabricsDialog(QWidget* parent, TFabricShelf& shelf) : QDialog(parent), shelf_(shelf) {
    setWindowTitle(QStringLiteral("Fabrics"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ChooseFile = [this](bool save) {
        const QString filter = QStringLiteral("Fabric libraries (*.json)");
        if (!save) return QFileDialog::getOpenFileName(this, QStringLiteral("Import fabrics"), QString(), filter);
        QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export fabrics"),
                                                    QStringLiteral("fabrics.json"), filter);
        // A name typed without an extension gains one, "wool" becoming "wool.json", while a typed
        // extension is kept. The empty path must stay empty, because CmExport takes it as
        // cancelled.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".json");
        return path;
    };
    RunEditor = [](TFabricEditor& editor) { return editor.exec() == QDialog::Accepted; };

    List = new QTableWidget(0, 5, this);
    for (int c = 0; c < 5; ++c) List->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kColumns[c])));
    List->verticalHeader()->hide();
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    List->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    List->setWordWrap(false);
    List->setMinimumSize(600, 220);
    Swatch = new QLabel(this);
    Swatch->setFixedSize(kSwatchSide, kSwatchSide);
    Swatch->setAlignment(Qt::AlignCenter);
    Details = new QLabel(this);
    Details->setWordWrap(true);
    Details->setFixedWidth(kSwatchSide);
    Details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Problem = new QLabel(this);
    Problem->setStyleSheet(QStringLiteral("color: #b00000"));
    Problem->setWordWrap(true);
    Problem->setTextFormat(Qt::PlainText);

    AddButton = new QPushButton(QStringLiteral("&Add..."), this);
    EditButton = new QPushButton(QStringLiteral("&Edit..."), this);
    RemoveButton = new QPushButton(QStringLiteral("&Remove"), this);
    ImportButton = new QPushButton(QStringLiteral("&Import..."), this);
    ExportButton = new QPushButton(QStringLiteral("E&xport..."), this);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addWidget(Swatch);
    side->addWidget(Details, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(List, 1);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {AddButton, EditButton, RemoveButton, ImportButton, ExportButton}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Problem);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connect(AddButton, &QPushButton::clicked, this, &TFabricsDialog::CmAdd);
    connect(EditButton, &QPushButton::clicked, this, &TFabricsDialog::CmEdit);
    connect(RemoveButton, &QPushButton::clicked, this, &TFabricsDialog::CmRemove);
    connect(ImportButton, &QPushButton::clicked, this, &TFabricsDialog::CmImport);
    connect(ExportButton, &QPushButton::clicked, this, &TFabricsDialog::CmExport);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(List, &QTableWidget::itemSelectionChanged, this, &TFabricsDialog::ShowSelected);
    connect(List, &QTableWidget::cellDoubleClicked, this, [this] { CmEdit(); });

    // A file mended or moved away since it was refused is taken up now.
    if (!shelf_.Refusal().empty()) shelf_.Load();
    Fill();
}

// Rebuilds the rows from the shelf in library order. Selected depends on that order, so sorting
// the table would make the commands act on the wrong fabric.
void TFabricsDialog::Fill() {
    const int keep = Selected();
    const TFabricLibrary& lib = shelf_.Library();
    List->setRowCount(static_cast<int>(lib.fabrics.size()));
    for (int r = 0; r < List->rowCount(); ++r) {
        const TFabric& f = lib.fabrics[static_cast<size_t>(r)];
        auto* name = new QTableWidgetItem(QString::fromStdString(f.name));
        name->setIcon(QIcon(FabricPicture(f, shelf_.Path(), 16)));
        List->setItem(r, 0, name);
        // The library keeps yards, inches and ounces; only the text is converted. A width of 60 in
        // shows as 152.40 cm.
        const bool metric = DisplayUnits() == text_format::TUnits::Centimetres;
        const QString cells[] = {
            QString::fromStdString(f.identity.Text()),
            metric ? Figure(f.onHandYards * fabric_units::kMetresPerYard, "m") : Figure(f.onHandYards, "yd"),
            metric ? Figure(f.ouncesPerYard > 0 ? fabric_units::GramsPerSquareMetre(f.ouncesPerYard, f.widthInches) : 0,
                            "g/m\u00B2")
                   : Figure(f.ouncesPerYard, "oz/yd"),
            metric ? Figure(f.widthInches * fabric_units::kCmPerInch, "cm") : Figure(f.widthInches, "in")};
        for (int c = 0; c < 4; ++c) List->setItem(r, c + 1, new QTableWidgetItem(cells[c]));
    }
    // The same row number is selected again, not the same fabric. With five fabrics, removing row
    // 2 selects the one that followed it; removing row 4, the last, falls back to row 0.
    if (keep >= 0 && keep < List->rowCount())
        List->selectRow(keep);
    else if (List->rowCount() > 0)
        List->selectRow(0);
    const bool refused = !shelf_.Refusal().empty();
    Problem->setText(refused ? QString::fromStdString(shelf_.Refusal()) +
                                   QStringLiteral(" It is left as it is: mend it or move it away, then open Fabrics "
                                                  "again.")
                             : QString());
    Problem->setVisible(refused);
    // Edit, Remove and Export also depend on the selection or the library's contents, so
    // ShowSelected sets those.
    for (QPushButton* b : {AddButton, ImportButton}) b->setEnabled(!refused);
    // Called outright because selecting a row that is already selected sends no signal, though the
    // fabric in it may have changed.
    ShowSelected();
}

// The selected row, or -1 when there is none. Single selection of whole rows leaves at most one
// range of one row, so its top row is the answer.
int TFabricsDialog::Selected() const {
    const QList<QTableWidgetSelectionRange> ranges = List->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void TFabricsDialog::ShowSelected() {
    const int i = Selected();
    const bool any = i >= 0 && shelf_.Refusal().empty();
    EditButton->setEnabled(any);
    RemoveButton->setEnabled(any);
    // Export writes the whole library, so it needs a fabric in the list but no selection.
    ExportButton->setEnabled(shelf_.Refusal().empty() && !shelf_.Library().fabrics.empty());
    if (i < 0) {
        Swatch->setPixmap(QPixmap());
        Details->clear();
        return;
    }
    const TFabric& f = shelf_.Library().fabrics[static_cast<size_t>(i)];
    Swatch->setPixmap(FabricPicture(f, shelf_.Path(), kSwatchSide));
    QString text = QString::fromStdString(f.name);
    if (!f.note.empty()) text += QStringLiteral("\n") + QString::fromStdString(f.note);
    // FabricPicture silently draws the colours when the photo is gone, so the text under it says
    // why.
    if (!f.swatch.empty() && !file_io::Exists(SwatchPath(shelf_.Path(), f)))
        text += QStringLiteral("\n(photo %1 not found)").arg(QString::fromStdString(f.swatch));
    Details->setText(text);
}

// Messages can carry file names and fabric names; plain text keeps Qt from reading a "<" in them
// as markup.
void TFabricsDialog::Tell(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Fabrics"), QString::fromStdString(Printable(text)),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool TFabricsDialog::Keep(const TFabricLibrary& library) {
    const std::string why = shelf_.Keep(library);
    if (!why.empty()) Tell(why);
    // Refilled after a failure as well, so that the table again matches the library the shelf
    // holds.
    Fill();
    return why.empty();
}

// f is assigned only at the very end, so a cancelled editor, fields that make no fabric or a photo
// that cannot be copied leave it untouched.
bool TFabricsDialog::Edit(const QString& caption, TFabric& f) {
    TFabricEditor editor(this, caption, f, QString::fromStdString(SwatchFolder(shelf_.Path())));
    if (!RunEditor(editor)) return false;
    QString why;
    TFabric edited;
    if (!editor.Read(edited, why)) return false;
    if (!editor.NewPhoto().isEmpty()) {
        std::string name;
        const std::string e = ImportSwatch(shelf_.Path(), editor.NewPhoto().toStdString(), name);
        if (!e.empty()) {
            Tell("The photo " + editor.NewPhoto().toStdString() + " cannot be kept: " + e + ".");
            return false;
        }
        // The fabric records the name ImportSwatch gave the copy, not the path the user chose,
        // since SwatchPath looks it up from the library's path.
        edited.swatch = name;
    }
    f = edited;
    return true;
}

void TFabricsDialog::CmAdd() {
    TFabric f;
    f.name = "New fabric";
    if (!Edit(QStringLiteral("Add a fabric"), f)) return;
    TFabricLibrary lib = shelf_.Library();
    if (const std::string e = lib.Add(f); !e.empty()) {
        Tell(e);
        return;
    }
    // Counts on Add putting the new fabric last, so that the last row is the one just added.
    if (Keep(lib)) List->selectRow(List->rowCount() - 1);
}

void TFabricsDialog::CmEdit() {
    const int i = Selected();
    // Checked here as well as on the button, because a double click on a row calls this even when
    // Edit is disabled.
    if (i < 0 || !shelf_.Refusal().empty()) return;
    TFabric f = shelf_.Library().fabrics[static_cast<size_t>(i)];
    if (!Edit(QStringLiteral("Edit a fabric"), f)) return;
    TFabricLibrary lib = shelf_.Library();
    if (const std::string e = lib.Replace(static_cast<size_t>(i), f); !e.empty()) {
        Tell(e);
        return;
    }
    Keep(lib);
}

void TFabricsDialog::CmRemove() {
    const int i = Selected();
    if (i < 0 || !shelf_.Refusal().empty()) return;
    TFabricLibrary lib = shelf_.Library();
    lib.Remove(static_cast<size_t>(i));
    Keep(lib);
}

// The other file's fabrics join these, all of them or, when one clashes or the file cannot be
// read, none; their photos are copied in beside this library.
void TFabricsDialog::CmImport() {
    const QString path = ChooseFile(false);
    if (path.isEmpty()) return;
    const std::string file = QFile::encodeName(path).toStdString();
    TFabricRead read = ReadFabricLibrary(file);
    if (!read.error.empty()) {
        Tell(read.error);
        return;
    }
    TFabricLibrary lib = shelf_.Library();
    // A trial merge into a temporary copy, whose result is dropped. It finds a clash before any
    // photo has been copied into this library's folder.
    if (const std::string e = TFabricLibrary(lib).Merge(read.library); !e.empty()) {
        Tell("The fabrics of " + file + " are not imported. " + e);
        return;
    }
    for (TFabric& f : read.library.fabrics) {
        if (f.swatch.empty()) continue;
        const std::string photo = SwatchPath(file, f);
        std::string name;
        // The photo is looked up beside the imported file and renamed to the copy's name. When it
        // is missing or cannot be copied, the fabric still joins, without a photo.
        f.swatch = file_io::Exists(photo) && ImportSwatch(shelf_.Path(), photo, name).empty() ? name : std::string();
    }
    // The merge that counts comes after the loop, so that lib receives the new photo names.
    if (const std::string e = lib.Merge(read.library); !e.empty()) {
        Tell("The fabrics of " + file + " are not imported. " + e);
        return;
    }
    Keep(lib);
}

void TFabricsDialog::CmExport() {
    const QString path = ChooseFile(true);
    if (path.isEmpty()) return;
    const std::string file = QFile::encodeName(path).toStdString();
    // Choosing the library's own file ends the command without a message, before the photos and
    // the list are written over their own source.
    if (file_io::SameFile(file, shelf_.Path())) return;
    TFabricLibrary lib = shelf_.Library();
    // lib is a copy, so the photo names changed or cleared here go to the exported file only.
    for (TFabric& f : lib.fabrics) {
        if (f.swatch.empty()) continue;
        std::string name;
        const std::string photo = SwatchPath(shelf_.Path(), f);
        f.swatch = file_io::Exists(photo) && ImportSwatch(file, photo, name).empty() ? name : std::string();
    }
    // Written after the photos, because the list must name the copies as ImportSwatch called them.
    if (const std::string e = WriteFabricLibrary(file, lib); !e.empty())
        Tell("The fabrics cannot be exported to " + file + ": " + e + ".");
}

void RunFabricsDialog(QWidget* parent, TFabricShelf& shelf) {
    TFabricsDialog dialog(parent, shelf);
    dialog.exec();
}
